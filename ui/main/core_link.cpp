/*
 * Holds one function-local static collection state and builds a recent-file caption. The window,
 * file and settings routines have empty bodies, and GuardarColeccion always returns false.
 */
#include "ui/main/core_link.h"

EstadoColeccion& Coleccion() {
  static EstadoColeccion c;
  return c;
}
void InstalarVentana(VentanaColeccion*) {}
std::string TituloReciente(const std::filesystem::path& archivo) {
  // An empty path gives the fixed caption "Reciente". Any other path gives only its file name,
  // without folders.
  return archivo.empty() ? "Reciente" : archivo.filename().string();
}
void PonerArchivoReciente(const std::filesystem::path&) {}
void AbrirColeccion() {}
bool GuardarColeccion() {
  return false;
}
void CargarRecientes(SettingsStore&, ListaRecientes&) {}
void GuardarRecientes(SettingsStore&, const ListaRecientes&) {}
