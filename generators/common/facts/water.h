#pragma once
// Compounds in water: whether a salt, hydroxide, oxide or acid dissolves,
// dissolves slightly, stays insoluble, or cannot exist in water (it reacts
// with water, hydrolyses or disproportionates); and whether a double
// displacement between two compounds has a driving force.

#include <string>
#include <string_view>

namespace comun::quimica {

// At 20 to 25 C, as the usual solubility rules class them: soluble above
// about 20 g/L, slightly soluble from about 1 to 20 g/L, insoluble below
// about 1 g/L (CRC Handbook of Chemistry and Physics, 97th ed., "Aqueous
// solubility of inorganic compounds" and "Solubility product constants").
enum class Solubilidad {
  Soluble,
  PocoSoluble,
  Insoluble,
  SeDescompone,  // reacts with water or cannot form in it (Al2S3, CaS, Na2O, Cu2SO4)
  Desconocida,   // the compound does not exist, or the tables do not cover it
};

struct EnAgua {
  Solubilidad solubilidad = Solubilidad::Desconocida;
  std::string motivo;
};

// The compound of `metal` in state `estado` with `anion` in water (the
// arguments as ConsultarCompuesto takes them); an acid ("H") is soluble.
EnAgua ComportamientoEnAgua(std::string_view metal, int estado, std::string_view anion,
                            int cargaAnion = 0);

// The same for a printed formula ("CaCO_3", "Al_2S_3"), by its readings
// as cation and anion that exist.
EnAgua ComportamientoEnAguaFormula(std::string_view formula);

// "soluble", "slightly soluble", "insoluble", "decomposes", "unknown".
const char* TextoSolubilidad(Solubilidad s);

// An amphoteric hydroxide: in excess hydroxide ion it dissolves again as a
// hydroxo anion ([Zn(OH)4]2-, [Al(OH)4]-, [Pb(OH)3]-), so in a basic
// solution its solubility rises with the pH instead of falling as its
// solubility product alone would have it. Those of beryllium, aluminium,
// gallium, zinc, tin(II), tin(IV), lead(II) and chromium(III) (Greenwood
// and Earnshaw, Chemistry of the Elements, 2nd ed., ch. 5, 7, 10, 23, 29);
// the hydroxides of magnesium, calcium, manganese(II), iron(II),
// cobalt(II), nickel and cadmium are basic. The metal by its symbol and
// oxidation state.
bool HidroxidoAnfotero(std::string_view metal, int estado);

// The same for a hydroxide's printed formula ("Zn(OH)_2", "Al(OH)3");
// false for a formula that is no hydroxide of one metal.
bool HidroxidoAnfoteroFormula(std::string_view formula);

enum class FuerzaImpulsora {
  Ninguna,           // no reaction as written
  Precipitado,       // an insoluble product forms from dissolved reactants
  Gas,               // CO2, SO2, H2S or NH3 leaves
  Agua,              // an acid neutralises a hydroxide or an oxide
  ElectrolitoDebil,  // a strong acid sets free a weak one (HF, CH3COOH, HCN)
};

struct DobleDesplazamiento {
  FuerzaImpulsora fuerza = FuerzaImpulsora::Ninguna;
  std::string motivo;
};

// AX + BY -> AY + BX in water, the reactants given by their formulas: the
// driving force that makes it go, or Ninguna with the reason (both
// products soluble, an insoluble reactant that no acid attacks, a
// reactant or product that does not exist or hydrolyses, a product that
// does not come down as written).
DobleDesplazamiento DobleDesplazamientoEnAgua(std::string_view ax, std::string_view by);

// What forms when a solution of the cation meets one of the anion, at the
// strengths of a school laboratory (0.1 to 1 mol/L): not always the
// compound that exists as a solid.
enum class AlMezclar {
  Disueltos,     // nothing comes down: the ions stay free (NaCl; ZnF2, LiF)
  Precipita,     // the compound itself comes down (AgCl, BaSO4, CaF2, FeCO3)
  Complejo,      // the cation holds the anion as a soluble complex (FeF6 3-):
                 // nothing comes down, and the salt gives up no free anion
  OtroProducto,  // something else forms in its place: a basic carbonate
                 // (Cu2(OH)2CO3 and CO2), the hydroxide and H2S (Al2S3,
                 // Cr2S3), an oxide (AgOH gives Ag2O)
  Desconocido,   // the tables do not hold the cation or the anion
};

struct IonesEnAgua {
  AlMezclar resultado = AlMezclar::Desconocido;
  std::string motivo;  // what forms instead, or why nothing comes down
};

// The ions of `metal` in state `estado` and of `anion` (as
// ConsultarCompuesto takes them) meeting in water.
IonesEnAgua AlMezclarIones(std::string_view metal, int estado, std::string_view anion,
                           int cargaAnion = 0);

// The same for a printed formula ("CuCO_3", "Al_2S_3"), by its readings as
// cation and anion.
IonesEnAgua AlMezclarIonesFormula(std::string_view formula);

// A reagent sold only as its solution in water (a gas dissolved in it, or
// an acid whose pure form is not sold): the percentages by mass its
// commercial grades span. Such a reagent is given as "hydrochloric acid
// that is 36 % HCl by mass", never as a sample "of 36 % purity".
struct DisolucionComercial {
  const char* soluto;  // plain formula: "HCl"
  double minimo;       // % by mass
  double maximo;
};

// The solution `formula` (markup or plain) is sold as; null for a reagent
// sold pure or as a solid (NaOH, KOH, the salts).
const DisolucionComercial* DisolucionComercialDe(std::string_view formula);

// A reagent sold as a solid that is never quite pure: the purity its
// commercial grades span, % by mass. A sample of it is "a commercial
// sample ... that is 98 % pure".
struct SolidoComercial {
  const char* soluto;  // plain formula: "NaOH"
  double minimo;       // % by mass
  double maximo;
};

// The purity `formula` (markup or plain) is sold at; null for a reagent
// not in the table.
const SolidoComercial* SolidoComercialDe(std::string_view formula);

}  // namespace comun::quimica
