/*
 * Shares one collection state, built on first use, and a guard that sets its busy flag.
 */
#include "core/collection/collection_state.h"

EstadoColeccion& Coleccion() {
  static EstadoColeccion state;
  return state;
}

Ocupada::Ocupada() : previous_(Coleccion().AppOcupada) {
  Coleccion().AppOcupada = true;
}

Ocupada::~Ocupada() {
  // Restoring the saved value rather than false keeps the flag set until the outermost of nested
  // guards ends.
  Coleccion().AppOcupada = previous_;
}
