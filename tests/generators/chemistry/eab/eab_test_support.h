#pragma once
// Helpers of the ANEU_QUIM_EAB tests: a fixture over the built program
// folder, one generation with fixed seeds, numbers read back from markup,
// rounding-aware comparison, and species in markup read as atoms and charge.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eab_test {

struct Problema {
  std::string enunciado;
  std::string solucion;
  bool textosOK = false;
};

// The built program folder's texts, freshly loaded for each test.
class EabTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// One problem of ANEU_QUIM_EAB through the shared dispatcher: the code
// holds `tipo`, NumVariante = `variante` and `apartados` items; the
// dispatcher's reseed takes `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla, int apartados = 0);

// The markup number that starts at `pos` (its length in *largo); NaN when
// none starts there.
double NumeroEn(const std::string& texto, size_t pos, size_t* largo = nullptr);
// The first number after the first `ancla`; NaN when there is none.
double NumeroTras(const std::string& texto, const std::string& ancla);
// Every number of the text that ends right before `despues`.
std::vector<double> NumerosAntesDe(const std::string& texto, const std::string& despues);

// Whether `impreso`, shown with `cifras` significant figures, is
// `recalculado` rounded to those figures.
::testing::AssertionResult Reproduce(double impreso, double recalculado, int cifras);
// The same for a value shown with `decimales` decimals.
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

// The structural faults of a markup text: unbalanced constructs,
// placeholders left, "NaN"/"inf", empty numbers. Empty when there are none.
std::string FallosMarkup(const std::string& texto);

}  // namespace eab_test
