#include "generators/chemistry/cep/cep_module.h"

const ModuloGenerador& ModuloCEP() {
  static const ModuloGenerador modulo{
      "ANEU_QUIM_CEP",
      {
          cep::ProblemaSolubilidad,           // 1: topic 830, subtopic 020
          cep::ProblemaIonComun,              // 2: topic 830, subtopic 040
          cep::ProblemaVelocidadReaccion,     // 3: topic 800, subtopic 020
          cep::ProblemaVelocidadesIniciales,  // 4: topic 800, subtopic 040
          cep::ProblemaArrhenius,             // 5: topic 800, subtopic 060
      }};
  return modulo;
}
