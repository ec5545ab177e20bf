/*
 * Hooks five shared science generators into the atomic-structure module and lists the module's
 * thirteen type routines. Each hosted wrapper first runs the catalogue branch with its class and
 * subtopic number. Only when that answers false, in problem mode, does the shared generator write
 * the whole problem.
 */
#include "generators/chemistry/eat/eat_module.h"

#include "generators/chemistry/eat/eat_text.h"
#include "generators/common/common_generators.h"

namespace eat {

// The hosted types: the type takes its place in the atomic-structure topic
// here, and in problem mode the shared generator writes the whole problem.

void TipoFotoelectrico() {
  if (RamaCatalogo("3", "120", nullptr)) return;
  comun::ProblemaFotoelectrico();
}

void TipoEspectroHidrogeno() {
  if (RamaCatalogo("3", "140", nullptr)) return;
  comun::ProblemaEspectroHidrogeno();
}

void TipoReaccionesNucleares() {
  // Unlike the other hosted types, this one passes a list limit of 027, which is written to
  // MaxApartados in both modes.
  if (RamaCatalogo("2", "160", "027")) return;
  comun::ProblemaReaccionesNucleares();
}

void TipoEnergiaEnlace() {
  if (RamaCatalogo("3", "280", nullptr)) return;
  comun::ProblemaEnergiaEnlace();
}

void TipoDesintegracion() {
  if (RamaCatalogo("3", "340", nullptr)) return;
  comun::ProblemaDesintegracion();
}

}  // namespace eat

const ModuloGenerador& ModuloEAT() {
  // Built on the first call as a function-local static, so every call returns the same object. A
  // routine's position in the list is its type number. The trailing comment gives the subtopic
  // number, so type 7 sits at subtopic 020.
  static const ModuloGenerador modulo{"ANEU_QUIM_EAT",
                                      {
                                          eat::ProblemaNumerosCuanticos,          // 1: 040
                                          eat::TipoFotoelectrico,                 // 2: 120
                                          eat::TipoEspectroHidrogeno,             // 3: 140
                                          eat::ProblemaConfiguracionElectronica,  // 4: 060
                                          eat::ListaLewisVSEPR,                   // 5: 110
                                          eat::TipoReaccionesNucleares,           // 6: 160
                                          eat::TipoComposicionIones,              // 7: 020
                                          eat::ProblemaPropiedadesPeriodicas,     // 8: 080
                                          eat::TipoEnergiaEnlace,                 // 9: 280
                                          eat::TipoDesintegracion,                // 10: 340
                                          eat::ProblemaMasaAtomicaMedia,          // 11: 150
                                          eat::TipoComposicionAtomos,             // 12: 015
                                          eat::ListaEstructurasLewis,             // 13: 100
                                      }};
  return modulo;
}
