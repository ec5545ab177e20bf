/*
 * Hands out the single generator block, created on first call and shared.
 */
#include "core/generator_params.h"

ParametrosGenerador& Generador() {
  static ParametrosGenerador block;
  return block;
}
