/*
 * Builds the ANEU_QUIM_EGA module once, on first call, as a function-local static, and returns it
 * by reference; each routine's place in the list is its type number.
 */
#include "generators/chemistry/ega/ega_module.h"

const ModuloGenerador& ModuloEGA() {
  static const ModuloGenerador modulo{"ANEU_QUIM_EGA",
                                      {
                                          ega::ProblemaConstanteEquilibrio,       // 1: subtopic 020
                                          ega::ProblemaLeChatelier,               // 2: subtopic 040
                                          ega::ProblemaEquilibrioMolesIniciales,  // 3: subtopic 060
                                          ega::ProblemaEquilibrioDesdeConstante,  // 4: subtopic 080
                                      }};
  return modulo;
}
