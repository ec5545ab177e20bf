/*
 * Declares the collection state that the main window reads and writes, one shared instance reached
 * through Coleccion(). It also declares the VentanaColeccion interface, whose virtual hooks all do
 * nothing by default, so a window overrides only the ones it needs. Last come the routines for
 * opening, saving and the recent-file list.
 */
#pragma once
// TEMPORARY: the collection state and routines of the core, as far as the
// main window uses them, until the collection files arrive in core/.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// Size of the recent list. MostrarRecientes puts entry i-1 on menu item i, for i from 1 to 9.
inline constexpr int kMaxRecientes = 9;

struct TCabecera {
  int32_t NProb = 0;
  int32_t PosSol = 0;
  std::string Titulo;
};

struct EstadoColeccion {
  std::filesystem::path ArchivoColeccion;
  TCabecera Cabecera;
  int32_t NumBloques = 0;
  // A collection starts with one page, and pages are numbered from 1.
  int32_t NumPaginas = 1;
  int16_t PaginaActual = 1;
  bool HayCambios = false;
  bool AppOcupada = false;
  // Fixed size; an empty path marks an unused slot.
  std::array<std::filesystem::path, kMaxRecientes> ArchivosRecientes;
  double Zoom = 1.0;
};

// Built on first call; every caller shares the same instance for the whole run.
EstadoColeccion& Coleccion();

class VentanaColeccion {
 public:
  virtual ~VentanaColeccion() = default;
  virtual void PonerTitulo(const std::string&) {}
  virtual void MostrarVistaPagina(bool) {}
  virtual void EnfocarVistaPagina() {}
  virtual void DesplazarVistaArriba() {}
  virtual void ColorSombra(int32_t) {}
  virtual void HabilitarMandos(bool) {}
  virtual void MostrarMenusColeccion(bool) {}
  virtual void EtiquetaPagina(const std::string&) {}
  virtual void MostrarRecientes(const std::array<std::filesystem::path, kMaxRecientes>&) {}
  virtual void HayColeccion() {}
  virtual void NoColeccion() {}
  virtual void SetUNDO(const std::string&) {}
  virtual void ActualizaMenusCheckeados() {}
  virtual void ActualizarBotones() {}
  virtual void GuardarComo() {}
};
// The window that the collection routines report to.
void InstalarVentana(VentanaColeccion* ventana);

using ListaRecientes = std::array<std::filesystem::path, kMaxRecientes>;
std::string TituloReciente(const std::filesystem::path& archivo);
void PonerArchivoReciente(const std::filesystem::path& archivo);
void AbrirColeccion();
bool GuardarColeccion();
class SettingsStore;
void CargarRecientes(SettingsStore& store, ListaRecientes& lista);
void GuardarRecientes(SettingsStore& store, const ListaRecientes& lista);
