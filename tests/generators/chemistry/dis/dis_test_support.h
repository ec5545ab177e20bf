#pragma once
// Helpers of the ANEU_QUIM_DIS tests: one generation of a type with a fixed
// seed, numbers read back from markup with the places they are printed to,
// and formulas read into element counts.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"

namespace dis_test {

using generator_test::Problema;
using DisTest = generator_test::GeneratorTest;

using generator_test::Codigo;

// One problem of ANEU_QUIM_DIS through the shared dispatcher, the
// dispatcher's reseed taking `semilla`.
Problema Generar(const std::string& codigo, uint64_t semilla);

// A printed number: its value and the text it was read from.
struct Numero {
  double valor = 0;
  std::string texto;
};

// Every number directly followed by `unidad` ("& g", "& mL"), in the order
// they stand in the text. A unit that is the start of a longer one ("& g"
// of "& g/mL") does not count.
std::vector<Numero> Antes(const std::string& texto, const std::string& unidad);

// The one number before `unidad`; fails the test when there is not exactly one.
Numero Uno(const std::string& texto, const std::string& unidad);

// Checks that `impreso` is `recalculado` to the last figure it shows
// ("1&.65&E3" to the ten): within `medios` halves of a unit of that place.
::testing::AssertionResult ALaCifra(const Numero& impreso, double recalculado, double medios = 1);

// Element counts of a formula in markup ("Ca_3(PO_4)_2", "C_1_0H_1_4N_2",
// "CH_3-NH-CH_3").
using generator_test::Atomos;

// The molar mass of a formula from a table of atomic masses; NaN when an
// element is missing.
double MasaMolar(const std::string& formula, const std::map<std::string, double>& masas);

}  // namespace dis_test
