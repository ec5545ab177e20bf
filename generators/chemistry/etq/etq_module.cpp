/*
 * Gathers the six stoichiometry type routines into one module: types 1 and 6 run the same
 * ProblemaEstequiometria and differ only in its flag, and ModuloETQ lists the routines so that
 * each one's place in the list, from 1, is its type number.
 */
#include "generators/chemistry/etq/etq_module.h"

namespace etq {

void ProblemaEstequiometriaCompleto() {
  ProblemaEstequiometria(false);
}

void ProblemaEstequiometriaBasico() {
  ProblemaEstequiometria(true);
}

}  // namespace etq

const ModuloGenerador& ModuloETQ() {
  // Built once, on the first call. Reordering entries renumbers the types, whatever subtopic codes
  // their comments name.
  static const ModuloGenerador modulo{"ANEU_QUIM_ETQ",
                                      {
                                          etq::ProblemaEstequiometriaCompleto,  // 1: subtopic 020
                                          etq::ProblemaPurezaRendimiento,       // 2: subtopic 060
                                          etq::ProblemaReactivoLimitante,       // 3: subtopic 080
                                          etq::ProblemaDobleDesplazamiento,     // 4: subtopic 040
                                          etq::ListaAjusteReacciones,           // 5: subtopic 010
                                          etq::ProblemaEstequiometriaBasico,    // 6: subtopic 015
                                      }};
  return modulo;
}
