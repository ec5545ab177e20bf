#pragma once
// Helpers of the ANEU_QUIM_EAT tests: one generation of a type with a fixed
// seed and item count.

#include <cstdint>
#include <string>

#include "tests/generators/support/generator_test_support.h"

namespace eat_test {

using generator_test::Problema;

using generator_test::Codigo;

// One problem of ANEU_QUIM_EAT through the shared dispatcher, the
// dispatcher's reseed taking `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla, int apartados = 0);

// How often `aguja` occurs in `texto`.
int Cuenta(const std::string& texto, const std::string& aguja);

}  // namespace eat_test
