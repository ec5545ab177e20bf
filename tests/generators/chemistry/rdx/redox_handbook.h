#pragma once
// What a teacher checks a redox sheet against, independently of the
// module's tables: oxidation numbers by the rules a student applies,
// standard reduction potentials from the handbooks, and the judgement of a
// printed equation built on them and on the shared chemical facts.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rdx_test {

// The oxidation number of every element of a species (markup or plain),
// by the usual rules: fluorine -1; the alkali and alkaline-earth metals,
// aluminium, zinc, cadmium and silver their group numbers; hydrogen +1 (-1
// in metal hydrides); oxygen -2 (-1 in H2O2); then the one element left
// from the charge, the more electronegative of two left its usual negative
// number, and the cation of an oxosalt its state in the salt. Nothing when
// the rules do not settle them.
std::optional<std::map<std::string, double>> NumerosOxidacion(std::string_view especie);

// E (V) of the couple in which `elemento` goes from oxidation number
// `desde` down to `hasta`, in acid or basic medium: a handbook value, or
// one combined from two adjacent couples (Latimer); NaN when the table
// cannot give it.
double PotencialManual(const std::string& elemento, double desde, double hasta, bool basico);

// "" when the equation is a redox reaction that goes by the standard
// potentials (every element reduced has a couple above that of every
// element oxidised) and is not one the handbooks say does not run all
// the same (perchlorate as an oxidant, hydrogen peroxide with chloride, a
// halate with nitrogen monoxide in base, ozone with a metal). Otherwise
// what is wrong.
std::string NoOcurre(const std::string& ecuacion, bool basico);

// "" unless the oxidant of the equation would go on where the equation
// stops: a bromide or an iodide left as such beside an oxidant whose
// couple stands above the halide's (X2/X- in acid, XO3-/X- in base, the
// handbook values), in acid a metal left in a state below one whose couple
// stands under the oxidant's (chromium(III) beside permanganate, which
// gives dichromate), or in base an element left in a state that the
// oxidant takes a step further, 0.3 V or more down (manganese(II) with
// chlorite gives MnO2, not Mn2O3). Otherwise what is left.
std::string SeQuedaCorta(const std::string& ecuacion, bool basico);

// The acid, as the equation writes it ("HCl", "H_2SO_4", "HNO_3"), of a
// reaction that runs only with that acid concentrated: a classic
// preparation (chlorine from MnO2 or dichromate and hydrochloric acid,
// bromine or iodine from their salts and sulfuric acid, SO2 from copper),
// or nitric acid taken down to nitrogen dioxide; "" for any other
// equation.
std::string AcidoConcentrado(const std::string& ecuacion);

// "" when the products are those the reagents give, by what the
// handbooks (Greenwood & Earnshaw, Chemistry of the Elements) say beyond
// the potentials: nitrate goes down to ammonium only with the active
// metals zinc, magnesium and aluminium (in very dilute acid), and zinc and
// the metals above it take dilute nitric acid past NO (to N2O); nitric acid
// leaves no metal ion that it oxidises further (iron(II), tin(II),
// mercury(I): their couples stand below NO3-/NO); a halogen set free in
// basic solution does not last (it disproportionates); water takes up an
// acid anhydride (P2O5, As2O5, SO3) into its acid; and where
// hydrochloric acid is only the medium, no element is oxidised to a state
// that would take the chloride to chlorine itself (chromium to dichromate
// with permanganate). Otherwise what is wrong.
std::string ProductosImposibles(const std::string& ecuacion, bool basico);

// "" unless the equation holds two different alkali metals that its
// products pair with different anions (KClO3 and NaOH, which could as well
// be NaClO3 and KOH): written with whole formulas, an equation keeps to
// one spectator cation. Otherwise what is wrong.
std::string CationesMezclados(const std::string& ecuacion);

// "" when every species of the equation exists (as a substance, or in
// solution for a dissolved one) and none of them reacts with water, by the
// shared facts; otherwise the first that does not.
std::string NoExiste(const std::string& ecuacion);

// "" when the equation balances in atoms and charge with the lowest whole
// coefficients, as the shared facts read it.
std::string NoMinima(const std::string& ecuacion);

}  // namespace rdx_test
