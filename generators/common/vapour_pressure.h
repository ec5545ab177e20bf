#pragma once
// Vapour pressures of the substances the problems hold as gases: whether a
// gas printed at a temperature and a pressure stays a gas, or would
// condense to its liquid (or solid) there. Shared by every generator that
// states a gas at a temperature and a pressure.

#include <string_view>

namespace comun {

// A gas keeps clear of condensing and of the non-ideal region beside it:
// its partial pressure stays at most this fraction of its vapour pressure.
inline constexpr double kMargenVapor = 0.8;

// The vapour pressure (atm) at `celsius` of a liquid (or solid) of normal
// boiling (or sublimation) point `ebullicionK` and enthalpy of
// vaporization (or sublimation) `entalpiaKJ` kJ/mol, by the
// Clausius-Clapeyron equation with the enthalpy taken as constant.
double PresionVaporClausius(double ebullicionK, double entalpiaKJ, double celsius);

// The vapour pressure (atm) at `celsius` of the liquid or solid that the
// gas `formula` (markup without a state mark, "NH_3", "N_2O_4") condenses
// to (iodine below its triple point: the solid's); infinite for a gas the
// table does not hold, which no temperature of the problems condenses
// (H2, N2, O2, NO, CO, CH4, the noble gases).
double PresionVapor(std::string_view formula, double celsius);

// Whether the gas `formula` at partial pressure `atm` and `celsius` stays
// a gas: at most kMargenVapor of its vapour pressure.
bool SigueGas(std::string_view formula, double atm, double celsius);

}  // namespace comun
