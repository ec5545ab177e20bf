/*
 * Holds the module's one record: its name and its type routines, listed so that a routine's
 * position, counted from 1, is its type number.
 */
#include "generators/chemistry/eab/eab_module.h"

const ModuloGenerador& ModuloEAB() {
  // A function-local static, built on the first call and shared by every later one; moving an
  // entry renumbers its type.
  static const ModuloGenerador modulo{"ANEU_QUIM_EAB",
                                      {
                                          eab::ProblemaAcidosBasesFuertes,  // 1: subtopic 080
                                          eab::ProblemaAcidosBasesDebiles,  // 2: subtopic 100
                                          eab::ProblemaHidrolisis,          // 3: subtopic 120
                                          eab::ProblemaReguladoras,         // 4: subtopic 140
                                          eab::ListaEspeciesBronsted,       // 5: subtopic 080
                                          eab::ListaSalesAcidasBasicas,     // 6: subtopic 110
                                          eab::ListaReaccionesAcidoBase,    // 7: subtopic 060
                                          eab::ProblemaValoracion,          // 8: subtopic 160
                                      }};
  return modulo;
}
