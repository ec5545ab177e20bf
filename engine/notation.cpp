/*
 * Notacion() returns one function-local static, shared by every caller.
 */
#include "engine/notation.h"

AjustesNotacion& Notacion() {
  static AjustesNotacion settings;
  return settings;
}
