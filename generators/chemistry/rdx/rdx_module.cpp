/*
 * Builds the module record once, as a function-local static made on the first call, and returns
 * that same object to every later caller.
 */
#include "generators/chemistry/rdx/rdx_module.h"

const ModuloGenerador& ModuloRDX() {
  // A routine's place in this list is its type number, so reordering the list changes which
  // routine each type number runs.
  static const ModuloGenerador modulo{"ANEU_QUIM_RDX",
                                      {
                                          rdx::ProblemaNumerosOxidacion,     // 1: subtopic 020
                                          rdx::ListaRedoxAcido,              // 2: subtopic 040
                                          rdx::ListaRedoxBasico,             // 3: subtopic 060
                                          rdx::ListaRedoxAcidoBasico,        // 4: subtopic 080
                                          rdx::ProblemaEstequiometriaRedox,  // 5: subtopic 100
                                          rdx::ProblemaValoracionRedox,      // 6: subtopic 120
                                          rdx::ProblemaPilaGalvanica,        // 7: subtopic 140
                                          rdx::ProblemaElectrolisis,         // 8: subtopic 160
                                      }};
  return modulo;
}
