#pragma once
// Helpers of the ANEU_QUIM_CEP tests: a fixture over the built program
// folder, one generation of a type with a fixed seed, numbers read back
// from markup, and rounding-aware comparison.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cep_test {

struct Problema {
  std::string enunciado;
  std::string solucion;
  bool textosOK = false;
};

// The built program folder's texts, freshly loaded for each test.
class CepTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The 16-character problem code of a type and a main seed.
std::string Codigo(int tipo, int variante);

// One problem of ANEU_QUIM_CEP through the shared dispatcher, the code
// holding `tipo` and NumVariante = `variante`, the dispatcher's reseed
// taking `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla);

// A markup number ("1&.7&E-10", "-0&.5", "250") as a double.
double LeerNumero(const std::string& markup);

// The markup number that starts at `pos` (its length in *largo); NaN when
// none starts there.
double NumeroEn(const std::string& texto, size_t pos, size_t* largo = nullptr);

// The first number after the first occurrence of `ancla` at or after
// `desde`; NaN when the anchor or the number is missing.
double NumeroTras(const std::string& texto, const std::string& ancla, size_t desde = 0);

// Every number of the text that directly follows `antes` and precedes
// `despues` (for example the numbers before "& mol/L").
std::vector<double> NumerosAntesDe(const std::string& texto, const std::string& despues);

// The numbers of an answer that stand on their own: after a blank (or at
// the start), not inside formulas, units or position codes.
std::vector<double> NumerosSueltos(const std::string& texto);

// Half a unit in the last place of x written with `cifras` significant figures.
double MedioUlp(double x, int cifras = 4);

// Checks that `impreso`, an answer shown with `cifras` significant figures,
// is `recalculado` rounded to those figures: the two may differ by half a
// unit in the answer's last place and by nothing more than the last bits
// of a double.
::testing::AssertionResult Reproduce(double impreso, double recalculado, int cifras = 4);

// The molar mass (g/mol) of a formula in markup ("Ca_3(PO_4)_2"), from
// standard atomic masses; NaN for an element the table lacks.
double MasaMolar(const std::string& formula);

// The structural faults of a markup text: unbalanced "#XYZ(" ... "#XYZ)"
// constructs (by our own count and by the engine's HTFC_ExtraerBloque), placeholders left,
// "NaN"/"inf" and numbers missing before a unit. Empty when there are none.
std::string FallosMarkup(const std::string& texto);

}  // namespace cep_test
