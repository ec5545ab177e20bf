/*
 * Hands out the one shared educational-system state, created on first use.
 */
#include "core/educational_system.h"

EstadoSistemaEducativo& SistemaEducativo() {
  static EstadoSistemaEducativo state;
  return state;
}
