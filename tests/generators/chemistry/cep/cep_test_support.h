#pragma once
// Helpers of the ANEU_QUIM_CEP tests: the shared generator-test helpers
// under this module's names, and one generation of a type with a fixed seed.

#include <cstdint>
#include <string>

#include "tests/generators/support/generator_test_support.h"

namespace cep_test {

using generator_test::Codigo;
using generator_test::FallosMarkup;
using generator_test::LeerNumero;
using generator_test::MasaMolar;
using generator_test::MedioUlp;
using generator_test::NumeroEn;
using generator_test::NumerosAntesDe;
using generator_test::NumerosSueltos;
using generator_test::NumeroTras;
using generator_test::Problema;
using generator_test::Reproduce;
using CepTest = generator_test::GeneratorTest;

// One problem of ANEU_QUIM_CEP through the shared dispatcher, the code
// holding `tipo` and NumVariante = `variante`, the dispatcher's reseed
// taking `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla);

}  // namespace cep_test
