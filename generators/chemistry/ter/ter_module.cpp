#include "generators/chemistry/ter/ter_module.h"

#include "core/texts/common_texts.h"
#include "core/generator_params.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/common/common_generators.h"
#include "platform/runtime.h"

namespace ter {
namespace {
// The shared calorimetry generator, unless a test puts another in its place.
RutinaGenerador calorimetria = comun::ProblemaCalorimetria;
}  // namespace

void UsarCalorimetria(RutinaGenerador rutina) {
  calorimetria = rutina ? rutina : comun::ProblemaCalorimetria;
}

void ProblemaCalorimetriaTermo() {
  // No catalogue branch in the shared generator: the type describes
  // itself here and only asks it for problems.
  if (RamaCatalogo("010")) return;
  if (calorimetria) {
    calorimetria();
    return;
  }
  ParametrosGenerador& g = Generador();
  const TextosComunes& c = Comunes();
  g.Enunciado = "<" + c.TxtError_in_module + " ANEU__QUIM__TER:. " + c.TxtError_no_routine +
                g.NumTipoProblema + ">&LF";
  g.Solucion = "&LF";
}

}  // namespace ter

const ModuloGenerador& ModuloTER() {
  static const ModuloGenerador modulo{"ANEU_QUIM_TER",
                                      {
                                          ter::ProblemaPrimerPrincipio,    // 1: subtopic 020
                                          ter::ProblemaEntalpiaReaccion,   // 2: subtopic 040
                                          ter::ProblemaLeyHess,            // 3: subtopic 060
                                          ter::ProblemaEnergiasEnlace,     // 4: subtopic 080
                                          ter::ProblemaEnergiaGibbs,       // 5: subtopic 100
                                          ter::ProblemaBornHaber,          // 6: subtopic 120
                                          ter::ProblemaCalorimetriaTermo,  // 7: subtopic 010
                                      }};
  return modulo;
}
