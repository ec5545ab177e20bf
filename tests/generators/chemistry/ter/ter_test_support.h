#pragma once
// Helpers of the ANEU_QUIM_TER tests: one generation of a type with a
// fixed seed, and the chemistry a teacher checks a sheet with: formulas
// read into atoms, equations into signed species, balances, molar masses.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"

namespace ter_test {

using generator_test::Problema;

// The 16-character code of a type, NumVariante and OpcionB.
std::string Codigo(int tipo, int variante, int opcionB = 0);

// One problem of ANEU_QUIM_TER through the shared dispatcher, the
// dispatcher's reseed taking `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla, int opcionB = 0);

// Atoms of a formula in markup, without its state ("C_2H_5(OH)" gives C 2,
// H 6, O 1); empty when it cannot be read.
std::map<std::string, double> Atomos(const std::string& formula);

// Molar mass from standard atomic masses; NaN for an element not known here.
double MasaMolar(const std::string& formula);

// A term of an equation: its formula with the state as printed ("H_2O_ _(_l_)"),
// the formula alone ("H_2O") and its state ("l", "g", "s", "aq").
struct Termino {
  double coef;  // negative reactant, positive product
  std::string especie, formula, estado;
};

// "2_ H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  2_ H_2O_ _(_l_)" read into terms;
// empty when the text is not an equation.
std::vector<Termino> LeerEcuacion(const std::string& ecuacion);

// Empty when every element balances; else what does not.
std::string Desequilibrio(const std::vector<Termino>& terminos);

// The change in moles of gas of an equation.
double DeltaNGas(const std::vector<Termino>& terminos);

// Whether the statement holds one wording of the key (the wording up to its
// first placeholder).
bool ContieneTexto(const std::string& enunciado, const std::string& clave);

}  // namespace ter_test
