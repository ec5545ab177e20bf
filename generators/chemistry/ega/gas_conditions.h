#pragma once
// The physical conditions a gas-equilibrium problem may state: the
// constant of a reaction at the temperature of the problem, the vapour
// pressure that keeps each species a gas, and total pressures at which the
// ideal-gas laws hold.

#include <array>
#include <optional>
#include <string>

#include "generators/chemistry/ega/gas_reactions.h"

namespace ega {

// Kc of the reaction as written at t degrees C: its Kp at T1 carried to t
// by the van 't Hoff equation with the reaction enthalpy (taken as
// constant over the range), then back to Kc at t. Every problem of the
// module takes its constant from here, so that two problems about one
// reaction at one temperature state one constant, and the constant rises
// with the temperature exactly when the reaction is endothermic.
double KcATemperatura(const ReaccionGas& r, double t);

// The largest total pressure (atm) a problem puts in a vessel: the
// ideal-gas laws stay good to a few per cent below it.
inline constexpr double kPresionMaxima = 15;

// Whether the gases of `r` at t degrees C, with the amounts `cantidades`
// (partial pressures in atm when `presiones`, else concentrations in
// mol/L), stay under kPresionMaxima in total and each a gas by the shared
// vapour pressures (comun::SigueGas) (a gas beside its own solid is
// exempt: the equilibrium sets its pressure).
bool CondicionesOrdinarias(const ReaccionGas& r, double t, const std::array<double, 4>& cantidades,
                           bool presiones);

// A starting mixture brought to ordinary conditions and its equilibrium.
struct MezclaOrdinaria {
  double escala = 1;                // the power of ten the drawn amounts were multiplied by
  std::array<double, 4> inicial{};  // the drawn amounts times escala
  std::array<double, 4> equilibrio{};
};

// The equilibrium for the constant k (Kp when `presiones`, else Kc) from
// the drawn amounts `inicial` scaled by the first of 1, 0.1, 0.01 and
// 0.001 at which the solver settles and both the starting mixture and the
// equilibrium meet CondicionesOrdinarias at t degrees C; nothing when no
// scale does.
std::optional<MezclaOrdinaria> EquilibrioOrdinario(const ReaccionGas& r, double t, double k,
                                                   const std::array<double, 4>& inicial,
                                                   bool presiones);

}  // namespace ega
