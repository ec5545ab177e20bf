#pragma once
// Chemical formulas and equations read back from the texts the generators
// print: markup ("Fe_2(SO_4)_3", "C_4H_1_0", "SO_4^2^-", "Hg_2^2^+",
// "CO#SPB(L2-#T)(3#SPB)", "HCl_(_a_q_)", "NO_2/G") or plain text
// ("Fe2(SO4)3", "SO4^2-", "NO3-"). A charge is written after "^" or, in
// plain text, as a sign at the very end (with its number after a blank:
// "SO4 2-"); its minus sign may be a hyphen or an en dash. Water of
// crystallisation follows a middle dot (or "&" and the dot, or "*"):
// "CuSO4*5H2O". A state mark at the end ("(aq)", "_(_s_)", "_(&+I_g&-I_)",
// "/D") is left out, and so are bond dashes and the markup's double and
// triple bonds ("CH_3-CH_2OH", "CH_2&=CH_2").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace comun::quimica {

// Atoms per element symbol.
using Composicion = std::map<std::string, int>;

// One part of a formula at its top level: an element with its count
// ("Fe_2") or a bracketed group with its count ("(SO_4)_3").
struct ParteFormula {
  std::string texto;   // one unit in plain text: "Fe", "SO4", "NH4"
  Composicion atomos;  // the atoms of one unit
  int veces = 1;
  bool entreParentesis = false;
};

struct Formula {
  std::vector<ParteFormula> partes;  // the top level, water of crystallisation apart
  Composicion atomos;                // every atom but those of the water of crystallisation
  int carga = 0;
  int aguas = 0;  // molecules of water of crystallisation

  // Atoms of one element (0 when it has none), water of crystallisation apart.
  int Atomos(std::string_view simbolo) const;
  // Every atom, the water of crystallisation included.
  Composicion AtomosTotales() const;
  // Plain text: "Fe2(SO4)3", "SO4^2-", "CuSO4*5H2O".
  std::string Texto() const;
};

// The formula of a text, or nothing when the text is not a formula (an
// unknown symbol, an unbalanced bracket, a stray character).
std::optional<Formula> LeerFormula(std::string_view texto);

// One side's term of an equation: its whole coefficient and its species
// (an electron, "e^-" or "e#SPB(L-#T)( #SPB)", has no formula).
struct TerminoEcuacion {
  int coeficiente = 1;
  bool electron = false;
  Formula formula;
  std::string texto;  // as written, without the coefficient
};

struct Ecuacion {
  std::vector<TerminoEcuacion> reactivos, productos;
};

// An equation whose sides are parted by an arrow ("&ars", "&alrs", "&ard",
// "&alrd", "->", "<=>" or a bare "=") and whose terms by a "+" with a blank
// on each side; nothing when a term is not a formula.
std::optional<Ecuacion> LeerEcuacion(std::string_view texto);

// Every element and the charge the same on both sides.
bool Ajustada(const Ecuacion& ecuacion);

// The coefficients share no common divisor above 1.
bool CoeficientesMinimos(const Ecuacion& ecuacion);

// The atoms of the formula of each row of a table (`campo` gives a row's
// formula text), read once by the caller and kept: for the tables whose
// rows are matched by composition.
template <typename Tabla, typename Campo>
std::vector<Composicion> ComposicionesDe(const Tabla& tabla, Campo campo) {
  std::vector<Composicion> r;
  for (const auto& fila : tabla) r.push_back(LeerFormula(campo(fila))->atomos);
  return r;
}

// The first row of `composiciones` equal to `atomos`, or -1.
int BuscarComposicion(const std::vector<Composicion>& composiciones, const Composicion& atomos);

}  // namespace comun::quimica
