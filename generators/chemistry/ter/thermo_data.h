#pragma once
// The thermochemical data table: 36 substances with their standard data at
// 25 °C and 35 reactions written with them, the source of the first-law,
// Gibbs-energy and reaction-enthalpy problems.

#include <string>

namespace ter {

// One reaction in four slots (reactants first, then products, empty slots
// last), each slot with its substance's data.
struct ReaccionTermo {
  int numero = 0;            // 1 .. 35
  double coef[4] = {};       // signed: negative reactant, positive product, 0 empty
  std::string formula[4];    // markup with its state, "H_2O_ _(_l_)"
  std::string nombre[4];     // name text
  double entalpiaF[4] = {};  // standard formation enthalpy, kJ/mol
  double gibbsF[4] = {};     // standard formation Gibbs energy, kJ/mol
  double entropia[4] = {};   // standard molar entropy, J/(mol·K)
  double masaMolar[4] = {};  // g/mol
  std::string ecuacion;      // "reactants  &ars  products"
  std::string tipoReaccion;  // "COM", "SIN", "FOR", "VAP", "HID" or ""
  double deltaNGas = 0;      // change in moles of gas
};

inline constexpr int kNumReaccionesTermo = 35;

// A reaction drawn at random (1 and 35 half as often as the others).
ReaccionTermo DatosTermoquimicos();

// Reaction number r (1 .. 35) of the table.
ReaccionTermo ReaccionTermoNumero(int r);

// The formation-enthalpy data of a statement: "&Delta&+IH&-I_f°(formula)& =& value"
// for every substance whose formation enthalpy is not 0, separated by
// "&,    ".
std::string DatosEntalpiasFormacion(const ReaccionTermo& d);

}  // namespace ter
