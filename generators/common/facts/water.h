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
// reactant or product that does not exist or hydrolyses).
DobleDesplazamiento DobleDesplazamientoEnAgua(std::string_view ax, std::string_view by);

}  // namespace comun::quimica
