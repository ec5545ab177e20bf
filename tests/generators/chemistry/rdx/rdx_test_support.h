#pragma once
// Helpers of the ANEU_QUIM_RDX tests: one generation of a type with a fixed
// seed, and the chemistry a teacher checks a redox sheet with: species in
// markup read into atoms and charge, equations into signed terms, balances.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace rdx_test {

using cep_test::Problema;

// The 16-character code of a type, NumVariante and the item count.
std::string Codigo(int tipo, int variante, int apartados = 0);

// One problem of ANEU_QUIM_RDX through the shared dispatcher, the
// dispatcher's reseed taking `semilla`.
Problema Generar(int tipo, int variante, uint64_t semilla, int apartados = 0);

// A species in markup ("Cr_2O#SPB(L2-#T)(7#SPB)", "Fe^3^+", "Zn_(&+I_s&-I_)",
// "e#SPB(L-#T)( #SPB)") read into its atoms and charge; `leida` false when
// the text is not a species.
struct Especie {
  std::map<std::string, double> atomos;
  double carga = 0;
  bool leida = false;
};
Especie LeerEspecie(const std::string& formula);

// A term of an equation: signed coefficient (negative on the left) and the
// species text without its coefficient.
struct Termino {
  double coef;
  std::string formula;
};

// "2HNO_3 + S &ars H_2SO_4 + 2NO" (also with "  +  ", "& +& " and
// "& &ars& ") read into terms; empty when it has no arrow.
std::vector<Termino> LeerEcuacion(const std::string& ecuacion);

// Empty when atoms and charge (electrons counted as charge) balance; else
// what does not.
std::string Desequilibrio(const std::string& ecuacion);

// The independent name-to-structure parser (Debian's OPSIN), or "" when it
// or Java is missing.
std::string ParserNombres();

// Every name read by the parser: atoms and charge, or nothing when it
// could not read the name.
std::map<std::string, std::optional<Especie>> LeerNombres(const std::vector<std::string>& nombres);

// Whether two compositions have the same elements in the same proportions
// and charges of the same proportion (Cl_2 and "chlorine" read as Cl agree).
bool Proporcionales(const Especie& a, const Especie& b);

// Molar mass from standard atomic masses; NaN for an element not known here.
double MasaMolar(const std::string& formula);

}  // namespace rdx_test
