/*
 * Gives every caller the same tree state, created on first use.
 */
#include "core/modules/topic_tree.h"

EstadoArbol& ArbolTemas() {
  static EstadoArbol state;
  return state;
}
