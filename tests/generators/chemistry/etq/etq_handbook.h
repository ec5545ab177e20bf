#pragma once
// Handbook data of the ANEU_QUIM_ETQ tests, written here and not taken from
// the module or the shared facts: the activity series, the oxidising acids,
// compounds that do not exist, salts that water decomposes, and the school
// solubility rules; and the two checks built on them, for an equation to
// balance and for a double displacement.

#include <optional>
#include <string>

#include "tests/generators/chemistry/etq/etq_test_support.h"

namespace etq_test {

// A formula of one cation and one anion of the double displacements' ions
// ("Al_2(SO_4)_3": Al, SO_4, 2, 3); nothing when it is not one.
struct Iones {
  std::string cation, anion;
  int ic = 1, ja = 1;
  int CargaCation() const;
};
std::optional<Iones> LeerIones(const std::string& f);

// Whether the formula is a neutral compound of one cation and one anion of
// those ions, in lowest terms ("H_2O" counts as water).
bool Neutra(const std::string& f);

// Whether `metal` stands above hydrogen in the activity series (a metal
// missing from it does not).
bool SobreHidrogeno(const std::string& metal);

// Whether `acido` (markup) is one whose anion, not H+, oxidises metals.
bool AcidoOxidanteManual(const std::string& acido);

// Whether the formula (markup) is a compound that does not exist or cannot
// be isolated, or a salt that water decomposes (Al2S3).
bool Inexistente(const std::string& formula);
bool SeDescomponeEnAgua(const std::string& formula);

// The greatest percentage by mass of a reagent sold as its solution in
// water (hydrochloric acid 38, ammonia 35, perchloric acid 72.5 ...);
// nothing for one sold pure or as a solid.
std::optional<double> FuerzaComercialMaxima(const std::string& formula);

// The first place where a text counts a mass or an amount (given or asked)
// of a hydracid as the acid ("44&.0& g of hydrochloric acid", "the mass of
// hydrobromic acid"), where the grams or moles are those of the solute,
// hydrogen chloride (bromide, iodide, fluoride) or hydrogen cyanide; or
// names a solute as the solution of another acid. "" when there is none;
// a mass of the acid's solution is no fault.
std::string HidracidoContadoComoAcido(const std::string& texto);

// The molar mass of a formula (markup) of the elements of the reaction
// table and of the double displacements, from the IUPAC standard atomic
// weights to two decimals, in g/mol; NaN for an element it lacks.
double MasaMolarIupac(const std::string& formula);

// The greatest percentage by mass of a sulfuric acid that gives hydrogen
// with zinc or aluminium: the concentrated acid gives SO2 with zinc and
// leaves aluminium passive.
inline constexpr double kSulfuricoDiluidoMaximo = 30;

// What is wrong with an equation of a balancing list, by the handbook data
// and by the shared facts; "" when it is a reaction that occurs as
// written and needs balancing: it balances with the lowest whole
// coefficients, every species exists, a metal gives hydrogen only with a
// non-oxidising acid and from above hydrogen, and a neutralisation forms a
// salt that stays in water. `sinAjustar` is the form printed in the
// statement (empty: not checked).
std::string FalloDeAjuste(const std::string& ajustada, const std::string& sinAjustar = "");

// What is wrong with a double displacement AX + BY -> AY + BX (formulas of
// the module's ions, markup), by the school solubility rules and by the
// shared facts; "" when it goes: a precipitate from dissolved reactants,
// water, a gas or a weak acid drives it.
std::string FalloDeDobleDesplazamiento(const Ecuacion& e);

// The conditions a statement gives beside its equation, in parentheses
// ("(iron catalyst, 450& °C, 200& atm)"), "" when none; and the statement
// without them.
std::string CondicionesDeLaEcuacion(const std::string& enunciado);
std::string SinCondiciones(const std::string& enunciado);

// What is wrong with the conditions `condiciones` a sheet gives for the
// reaction `e`; "" when nothing: ammonia's synthesis is run over an iron
// catalyst at 400-450 °C and 150-300 atm, the reverse water-gas shift over
// a catalyst where ΔG° < 0, and every other reaction of the numeric types
// as it stands.
std::string FalloDeCondiciones(const Ecuacion& e, const std::string& condiciones);

// Whether `e` is ammonia's synthesis from its elements.
bool SintesisDeAmoniaco(const Ecuacion& e);

// The natural logarithm of the equilibrium constant of `e` (balanced) at
// `kelvin`, from the handbook's standard enthalpies of formation and
// entropies at 25 °C taken as constant (ΔG° = ΔH° - TΔS°), each species in
// the state it reacts in: every one a gas above 100 °C; below it, in water
// (as its ions, or its molecule for a weak electrolyte) when the equation
// holds an acid, a base or a salt that is handled only as its solution,
// and as the pure solid, liquid or gas otherwise. NaN when the handbook
// lacks a species.
double LnK(const Ecuacion& e, double kelvin);

// The least constant of a reaction a problem works as going to completion:
// with K of 1E6 or more, the equilibrium of reactants at 0.1 to 5 mol/L or
// about 1 atm leaves at most about a tenth of a per cent of them, below
// the third figure of an answer.
inline constexpr double kLnKCompleta = 13.815510557964274;  // ln 1E6

// What is wrong with working `e` (balanced) as if it went to completion
// under the conditions `condiciones` a sheet prints beside it (25 °C when
// they give no temperature); "" when its constant reaches kLnKCompleta.
std::string FalloDeCompletitud(const Ecuacion& e, const std::string& condiciones);

// The greatest yield, in per cent, `e` (balanced) reaches from its
// reactants in the ratio of the equation under `condiciones` (25 °C and
// 1 atm where they give none): 100 for a reaction of kLnKCompleta or more;
// for a reaction of gases its equilibrium as ideal gases at the pressure
// given; NaN for any other.
double RendimientoDeEquilibrio(const Ecuacion& e, const std::string& condiciones);

}  // namespace etq_test
