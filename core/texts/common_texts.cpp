/*
 * Gives every caller the same single, lazily created set of common texts.
 */
#include "core/texts/common_texts.h"

TextosComunes& Comunes() {
  static TextosComunes texts;
  return texts;
}
