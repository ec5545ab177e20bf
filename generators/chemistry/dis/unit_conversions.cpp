// Types 11 to 21: the shared unit-conversion lists, each described here
// for the catalogue and otherwise made by its shared generator.
#include "core/generator_params.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/common/common_generators.h"

namespace dis {
namespace {

// The maximum of items is set in both modes: the catalogue record shows it
// and the shared generator keeps within it. The fill-in lists letter their
// items a to z, so they offer 26.
void Hospedar(const char* maximo, const char* numSubtema, void (*generador)()) {
  Generador().MaxApartados = maximo;
  if (RamaCatalogo("2", "750", "T_Unid_formulas", numSubtema)) return;
  generador();
}

constexpr const char* kMetricas = "008";
constexpr const char* kRellenar = "026";

}  // namespace

void EjercicioUnidadesMasa() {
  Hospedar(kMetricas, "080", comun::ConversionMasa);
}
void EjercicioUnidadesLongitud() {
  Hospedar(kMetricas, "100", comun::ConversionLongitud);
}
void EjercicioUnidadesSuperficie() {
  Hospedar(kMetricas, "120", comun::ConversionSuperficie);
}
void EjercicioUnidadesSuperficieAgraria() {
  Hospedar(kMetricas, "140", comun::ConversionSuperficieAgraria);
}
void EjercicioUnidadesVolumen() {
  Hospedar(kMetricas, "160", comun::ConversionVolumen);
}
void EjercicioUnidadesCapacidad() {
  Hospedar(kMetricas, "180", comun::ConversionCapacidad);
}
void EjercicioUnidadesVolumenCapacidad() {
  Hospedar(kMetricas, "200", comun::ConversionVolumenCapacidad);
}
void EjercicioUnidadesTemperaturaCF() {
  Hospedar(kRellenar, "220", [] { comun::ConversionTemperatura(true); });
}
void EjercicioUnidadesTemperatura() {
  Hospedar(kRellenar, "240", [] { comun::ConversionTemperatura(false); });
}
void EjercicioUnidadesLongitudAnglosajona() {
  Hospedar(kRellenar, "260", comun::ConversionLongitudAnglosajona);
}
void EjercicioUnidadesMasaAnglosajona() {
  Hospedar(kRellenar, "280", comun::ConversionMasaAnglosajona);
}

}  // namespace dis

const ModuloGenerador& ModuloDIS() {
  static const ModuloGenerador modulo{
      "ANEU_QUIM_DIS",
      {
          dis::ProblemaConcentracionMasica,           // 1: topic 770, subtopic 020
          dis::ProblemaConcentracionMolar,            // 2: topic 770, subtopic 040
          dis::ProblemaDilucionMezcla,                // 3: topic 770, subtopic 060
          dis::ProblemaLeyesGases,                    // 4: topic 760, subtopic 010
          dis::ProblemaCrioscopiaEbulloscopia,        // 5: topic 770, subtopic 080
          dis::EjercicioMasaMolesParticulas,          // 6: topic 750, subtopic 020
          dis::EjercicioComposicionCentesimal,        // 7: topic 750, subtopic 040
          dis::ProblemaFormulaEmpirica,               // 8: topic 750, subtopic 060
          dis::ProblemaGasIdeal,                      // 9: topic 760, subtopic 020
          dis::ProblemaPresionOsmotica,               // 10: topic 770, subtopic 090
          dis::EjercicioUnidadesMasa,                 // 11: topic 750, subtopic 080
          dis::EjercicioUnidadesLongitud,             // 12: subtopic 100
          dis::EjercicioUnidadesSuperficie,           // 13: subtopic 120
          dis::EjercicioUnidadesSuperficieAgraria,    // 14: subtopic 140
          dis::EjercicioUnidadesVolumen,              // 15: subtopic 160
          dis::EjercicioUnidadesCapacidad,            // 16: subtopic 180
          dis::EjercicioUnidadesVolumenCapacidad,     // 17: subtopic 200
          dis::EjercicioUnidadesTemperaturaCF,        // 18: subtopic 220
          dis::EjercicioUnidadesTemperatura,          // 19: subtopic 240
          dis::EjercicioUnidadesLongitudAnglosajona,  // 20: subtopic 260
          dis::EjercicioUnidadesMasaAnglosajona,      // 21: subtopic 280
      }};
  return modulo;
}
