#pragma once
// Handbook data for the ANEU_QUIM_EAB tests, written here and never taken
// from the module: dissociation constants at 25 °C, the solubility of the
// salts the lists print, the organic acids and bases the problems name,
// and the judgement of a species printed in an aqueous problem (the shared
// chemical facts for the inorganic ones, this list for the organic ones).

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eab_test {

// The successive pKa values at 25 °C of an acid, or of the conjugate acids
// of a base in the order it takes up hydrogen ions (for NH3 the pKa of
// NH4+; for CO3 2- those of HCO3- and then H2CO3); a strong acid has a
// negative value, a hydroxide ion takes a hydrogen ion at 15.7 (water).
// Empty for a formula the table lacks.
std::vector<double> PKaManual(const std::string& formula);

// pK of an acid's constant, or of a base's Kb, as the handbook gives it
// (Kb = Kw/Ka of the conjugate acid); NaN when the table lacks the formula.
double PKManual(const std::string& formula, bool base);

// The hydrogen ions an acid sample gives up to the phenolphthalein end
// point (about pH 9: every step with pKa below 8), or a base takes up to
// the methyl orange end point (about pH 4: every step whose conjugate acid
// has pKa above 6). 0 when the first step shows no end point (HCN,
// aniline) and -1 for a formula the table lacks.
int ProtonesHastaElViraje(const std::string& formula, bool base);

// Whether a sample of `formula`, an acid or (`base`) a base, at `c` mol/L
// shows its first end point to a visual indicator in water: its first
// handbook constant (Ka, or Kb = Kw/Ka of the conjugate acid) times c at
// least 1E-8. A later end point of a polyprotic species is not judged here.
::testing::AssertionResult FinalVisibleEnAgua(const std::string& formula, bool base, double c);

// The most concentrated solution of `formula` there can be at 25 °C, mol/L
// (a gas's saturated solution under 1 atm); infinity for an acid that
// mixes with water.
double ConcentracionMaxima(const std::string& formula);

// The pKa at 25 °C of an acid written in markup as the Brønsted lists
// write it ("HSO#SPB(L-#T)(4#SPB)", "H_2CO_3", "NH#SPB(L+#T)(4#SPB)"),
// read as atoms and charge; NaN for an acid the table lacks. A strong
// acid has a negative value: its conjugate base takes no hydrogen ion
// from water.
double PKaDeEspecie(const std::string& acido);

// Whether the solution of a salt, formula in markup ("Ca(NO_3)_2"), can
// be made: more than 1 g dissolves in 100 g of water at 25 °C and the
// salt does not react with it. Unknown salts fail.
::testing::AssertionResult SalDisuelveSinReaccionar(const std::string& formula);

// A species printed in an aqueous acid-base problem, in markup: the shared
// facts must know it as a substance or in solution (not unstable, not
// missing, not unknown), or it is one of the organic acids, bases, ions
// and salts of this module, all of them handbook compounds.
::testing::AssertionResult ExisteEnAgua(const std::string& especie);

// A substance weighed out in a statement: the shared facts know it as an
// isolable substance, or it is one of the organic compounds above.
::testing::AssertionResult SePuedePesar(const std::string& formula);

// Whether two species (markup) of different conjugate pairs, set side by
// side in an acid-base equilibrium, would react by electron transfer
// rather than by proton transfer: an oxidant with a reductant (HClO with
// HS-, IO3- with SO3 2-, HNO2 with HS-), or ammonia or an amine with a
// hypohalite or nitrous acid.
bool ReaccionanPorRedox(const std::string& a, const std::string& b);

}  // namespace eab_test
