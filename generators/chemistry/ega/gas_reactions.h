#pragma once
// The 24 gas-phase equilibria every type of ANEU_QUIM_EGA draws from:
// species, coefficients, Kc at one or two temperatures, reaction enthalpy,
// the equation and the Kc and Kp quotients in markup.

#include <array>
#include <optional>
#include <string>

namespace ega {

inline constexpr int kNumReacciones = 24;

// One reaction as prepared for a problem, written forwards or reversed.
struct ReaccionGas {
  int Numero = 0;                      // row of the table, 1 .. 24
  bool Invertida = false;              // written from right to left
  std::array<double, 4> Coef{};        // signed: reactant < 0, product > 0, 0 empty column
  std::array<double, 4> CoefGas{};     // the coefficient of a gas, 0 for a solid or empty column
  std::array<std::string, 4> Formula;  // a gas with "_(_g_)", a solid with its "_(_s_)"
  std::array<std::string, 4> Nombre;
  std::string Ecuacion;   // "N_2O_4_(_g_)  &Q  2NO_2_(_g_)"
  bool Homogenea = true;  // every species a gas
  double K1 = 0;          // Kc at T1 (°C)
  double T1 = 0;
  double K2 = 0;  // Kc at T2; 0 (and T2 0) where the table has none
  double T2 = 0;
  double DeltaH = 0;  // kJ for the equation as written
  std::string ExpresionKc;
  std::string ExpresionKp;

  // Gas moles on the larger side of the equation.
  int MolesGasMayorLado() const;
};

// The change in gas moles of the equation as written (0 below 0.01).
double VariacionGasMoles(const ReaccionGas& r);
// The number of gaseous reactant species.
int ReactivosGas(const ReaccionGas& r);

// Row `numero` (1 .. 24), reversed when `invertir` (coefficients negated,
// constants inverted, enthalpy negated). Looks up the species names of all
// 24 reactions, so that a missing name clears TextosOK whichever row is
// used.
ReaccionGas PrepararReaccion(int numero, bool invertir);

// A random row that is all-gas (`homogenea`) or has a solid, with at most
// `maxMolesGas` gas moles on either side. Nothing when no row qualifies or
// the draws run out (the module only asks for combinations that several
// rows meet).
//
// On a sheet, a reaction the sheet holds more often than the others (one
// its problems spread with Variar) is drawn again: at most
// kSorteosPorVariedad times for one problem, counted in `sobradas`.
std::optional<ReaccionGas> DatosEquilibrioGas(int maxMolesGas, bool homogenea, bool invertir,
                                              int* sobradas = nullptr);

}  // namespace ega
