/*
 * Builds one ANEU_QUIM_CEP problem from a type, variant and seed through the shared generator-test
 * helper.
 */
#include "tests/generators/chemistry/cep/cep_test_support.h"

#include "generators/chemistry/cep/cep_module.h"

namespace cep_test {

Problema Generar(int tipo, int variante, uint64_t semilla) {
  return generator_test::GenerarCon(ModuloCEP(), Codigo(tipo, variante), semilla);
}

}  // namespace cep_test
