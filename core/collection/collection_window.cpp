/*
 * Keeps the window in use; installing null falls back to a default whose methods do nothing.
 */
#include "core/collection/collection_window.h"

namespace {
VentanaColeccion quiet_window;
VentanaColeccion* installed = &quiet_window;
}  // namespace

VentanaColeccion& Ventana() {
  return *installed;
}

void InstalarVentana(VentanaColeccion* ventana) {
  installed = ventana ? ventana : &quiet_window;
}
