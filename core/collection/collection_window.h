#pragma once
// What the collection routines (reading, saving, composition, pagination,
// page drawing, re-creating a problem) do to the main window, as a plain
// interface: the main window implements it, tests implement it with a
// recorder, and tools run with the quiet default.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/collection/collection_state.h"

class Surface;

class VentanaColeccion {
 public:
  virtual ~VentanaColeccion() = default;

  // The window title (Windows-1252).
  virtual void PonerTitulo(const std::string& /*titulo*/) {}
  // The page view the pages are laid out and drawn on (796 × 1125 pixels
  // times the zoom); nullptr when the window has none.
  virtual Surface* VistaPagina() { return nullptr; }
  // The page view: shown or hidden while pages are made, given the focus,
  // scrolled to the top of the page.
  virtual void MostrarVistaPagina(bool /*visible*/) {}
  virtual void EnfocarVistaPagina() {}
  virtual void DesplazarVistaArriba() {}
  // Fill colour of the drop shadow behind the page view (red + 256 green +
  // 65536 blue).
  virtual void ColorSombra(int32_t /*color*/) {}
  // Tool bar, File and Help menus and the page arrows on or off.
  virtual void HabilitarMandos(bool /*habilitados*/) {}
  // Edit and Collection menus shown or hidden.
  virtual void MostrarMenusColeccion(bool /*visibles*/) {}
  // The page label under the page view.
  virtual void EtiquetaPagina(const std::string& /*texto*/) {}
  // The recent-file menu items: entry i of the list is item i + 1; an empty
  // path hides its item. The separator shows when any entry holds a file.
  virtual void MostrarRecientes(
      const std::array<std::filesystem::path, kMaxRecientes>& /*recientes*/) {}

  // The window's own states and commands.
  virtual void HayColeccion() {}
  // The window part of the state without a collection; the collection
  // state itself is reset by SinColeccion() (collection_io.h).
  virtual void NoColeccion() {}
  // An undo point with a description; an empty description drops it.
  virtual void SetUNDO(const std::string& /*descripcion*/) {}
  virtual void ActualizaMenusCheckeados() {}
  virtual void ActualizarBotones() {}
  // The Save As command (asks for a name, then saves).
  virtual void GuardarComo() {}
};

// The window in use; a quiet default until the main window installs itself.
VentanaColeccion& Ventana();
// Installs `ventana` (null restores the quiet default).
void InstalarVentana(VentanaColeccion* ventana);

// The page view in use, made the layout's page target (HTFC_Pantalla): the
// window's, or without one an unseen page of the same size with fixed
// metrics, so that the collection routines also run without a window.
Surface& VistaPaginaEnUso();
