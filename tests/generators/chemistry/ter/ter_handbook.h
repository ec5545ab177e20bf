#pragma once
// Handbook data the thermochemistry tests check the module against: the
// NBS tables of chemical thermodynamic properties (1982) and the CRC
// Handbook of Chemistry and Physics, written here by hand, never taken
// from the module's own tables. Every lookup gives NaN (or nullptr) for a
// substance the handbook part here does not hold.

#include <string>

namespace ter_test {

// A species as "formula(state)" without markup: "H2O(l)", "ZnSO4(aq)".
std::string Especie(const std::string& formulaMarkup, const std::string& estado);

// Standard formation enthalpy and Gibbs energy (kJ/mol), standard molar
// entropy (J/(mol·K)), at 25 °C.
double EntalpiaFormacionManual(const std::string& especie);
double GibbsFormacionManual(const std::string& especie);
double EntropiaManual(const std::string& especie);

// The decimals the table gives those values to, zeros included (PCl3(g)'s
// -287.0 kJ/mol one): -1 for a substance not listed.
int DecimalesEntalpiaManual(const std::string& especie);
int DecimalesEntropiaManual(const std::string& especie);

// The temperatures (°C, 1 atm) between which a liquid or a solid keeps its
// state: melting and boiling points. A gas (or a species not listed) gives
// the whole scale.
struct Intervalo {
  double desde, hasta;
};
Intervalo EstadoManual(const std::string& especie);

// A fuel of the combustion problems by its name: its state at 25 °C and
// 1 atm ("l", "g", "s") and its formation enthalpy (kJ/mol).
struct CombustibleManual {
  const char* estado;
  double entalpiaF;
};
const CombustibleManual* CombustiblePorNombre(const std::string& nombre);

// Average bond enthalpy (kJ/mol) of a bond written "C-H", "O=O", "N#N".
double EnlaceManual(const std::string& enlace);

// Born-Haber data (kJ/mol). Atomisation: the formation enthalpy of the
// gaseous atom at 25 °C; fusion and vaporisation at the transition
// temperatures (0 for the metals the problems sublime); ionisation
// energies 1 .. 3 as far as the compounds need them.
struct MetalManual {
  double atomizacion, fusion, vaporizacion;
  double ionizacion[3];
};
const MetalManual* MetalPorSimbolo(const std::string& simbolo);

// X: dissociation enthalpy of X2(g) at 25 °C, vaporisation of liquid X2 or
// sublimation of solid X2 (0 for a gas), first electron affinity of X as an
// energy change (negative: given out).
struct NoMetalManual {
  double disociacion, cambioEstado, afinidad;
};
const NoMetalManual* NoMetalPorSimbolo(const std::string& simbolo);

// Formation enthalpy of an ionic solid by its plain formula ("CoI2").
double CompuestoManual(const std::string& formula);

}  // namespace ter_test
