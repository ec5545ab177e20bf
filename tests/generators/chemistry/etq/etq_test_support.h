#pragma once
// Helpers of the ANEU_QUIM_ETQ tests: one generation with a fixed seed,
// formulas and equations read back from markup, atoms counted, and molar
// masses from the rounded atomic masses the module's ions use.

#include <map>
#include <string>
#include <vector>

#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace etq_test {

using cep_test::Problema;

class EtqTest : public cep_test::CepTest {};

// One problem of ANEU_QUIM_ETQ through the shared dispatcher; `items` fills
// the item count of the code.
Problema Generar(int tipo, int variante, uint64_t semilla, int items = 0);

// Atoms of a markup formula ("Al_2(SO_4)_3", "C_4H_1_0", "(NH_4)_2SO_4"),
// by element; empty when the formula cannot be read.
std::map<std::string, int> Atomos(const std::string& formula);

struct Termino {
  int coef = 1;
  std::string formula;
};
struct Ecuacion {
  std::vector<Termino> reactivos, productos;
};
// An equation written "a  +  b  &ars  c" (any run of blanks around the
// operators); coefficients are the digits a term starts with.
Ecuacion LeerEcuacion(const std::string& texto);

// Whether every element has as many atoms on each side (and the equation
// has two sides, each with a formula that can be read).
bool Ajustada(const Ecuacion& e);

// The same text with every coefficient removed.
std::string SinCoeficientes(const Ecuacion& e);

// Molar mass from the module's rounded atomic masses (H 1.0, O 16, Cl 35.5,
// Fe 55.8, ...); NaN for an element it lacks.
double MasaRedondeada(const std::string& formula);

}  // namespace etq_test
