#pragma once
// Helpers of the ANEU_QUIM_EAB tests: a fixture over the built program
// folder, one generation with fixed seeds, numbers read back from markup,
// rounding-aware comparison, and species in markup read as atoms and charge.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"

namespace eab_test {

using generator_test::NumeroEn;
using generator_test::NumerosAntesDe;
using generator_test::NumeroTras;
using generator_test::Problema;
using generator_test::Reproduce;
using EabTest = generator_test::GeneratorTest;

// One problem of ANEU_QUIM_EAB through the shared dispatcher: the code
// holds `tipo`, NumVariante = `variante` and `apartados` items; the
// dispatcher's reseed takes `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla, int apartados = 0);

// Whether `impreso`, shown with `decimales` decimals, is `recalculado`
// rounded to them.
::testing::AssertionResult ReproduceDecimales(double impreso, double recalculado, int decimales);

// A species in markup ("HPO#SPB(L2-#T)(4#SPB)", "H_3O^+", "CH_3-NH_2",
// "Ca(OH)_2") as its atoms and its charge.
struct Especie {
  std::map<std::string, int> atomos;
  int carga = 0;
  bool operator==(const Especie&) const = default;
};
Especie LeerEspecie(const std::string& markup);

// The molar mass of a formula from the rounded atomic masses the sheets
// print (H 1, C 12, N 14, O 16, F 19, Na 23, P 31, S 32, Cl 35.5, K 39.1,
// Br 79.9, I 126.9); NaN for another element.
double MasaImpresa(const std::string& formula);

// The printed text of the number that starts at `pos` ("0&.0340",
// "1&.8&E-5"), of the first number after `ancla`, and of every number that
// stands right before `despues`; "" (none) where there is no number.
using generator_test::TextoNumeroEn;
using generator_test::TextoNumeroTras;
inline std::vector<std::string> TextosAntesDe(const std::string& texto,
                                              const std::string& despues) {
  return generator_test::TextosNumeroAntesDe(texto, despues);
}

// A quantity worked out from printed data with the figures the rule gives
// it, worked out apart from the module (tests/generators/support/answer_figures.h).
using generator_test::Cifrada;
using generator_test::Exceso;
using generator_test::kExacta;
using generator_test::TieneCifras;
using generator_test::TieneDecimales;
// A printed datum (its figures from the text); a volume text in mL ("1&.20& L" is 1200 mL).
inline Cifrada Dato(const std::string& impreso) {
  return generator_test::Dada(impreso);
}
Cifrada VolumenML(const std::string& impreso);

// The structural faults of a markup text (the shared checks, with the
// units this module prints) and unbalanced style switches. Empty when there
// are none.
std::string FallosMarkup(const std::string& texto);

}  // namespace eab_test
