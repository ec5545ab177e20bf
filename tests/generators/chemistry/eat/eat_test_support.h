#pragma once
// Helpers of the ANEU_QUIM_EAT tests: one generation of a type with a fixed
// seed and item count.

#include <cstdint>
#include <string>

#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace eat_test {

using cep_test::Problema;

// The 16-character code of a type, NumVariante and NumApartados.
std::string Codigo(int tipo, int variante, int apartados = 0);

// One problem of ANEU_QUIM_EAT through the shared dispatcher, the
// dispatcher's reseed taking `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla, int apartados = 0);

// How often `aguja` occurs in `texto`.
int Cuenta(const std::string& texto, const std::string& aguja);

}  // namespace eat_test
