#pragma once
// The twelve gases of the ideal-gas problems: formula, name, and what
// decides where each is a gas: its vapour-pressure curve and the partners
// it reacts with. Their molar masses and the atomic masses a statement
// gives are the sheets' own (generators/common/atomic_masses.h).

#include <string>
#include <vector>

namespace dis {

struct Gas {
  const char* formula;
  const char* clave;  // of the name
  // Two points of the liquid-vapour curve, K and atm: the normal boiling
  // point (carbon dioxide, which sublimes: the triple point) and the
  // critical point.
  double t0, p0, tc, pc;
};

// Rows 1 to 12 of the table at indices 0 to 11.
extern const Gas kGases[12];

// No pressure of the gas problems, given or found, goes above this: a
// steel vessel holds it and the ideal-gas law still describes the gas.
inline constexpr double kPresionMaxima = 40;  // atm

// The molar mass of the gas, g/mol, from the atomic masses the statement
// prints.
double MasaMolar(const Gas& gas);

// The vapour pressure (atm) at `kelvin`, on the straight line of ln P
// against 1/T through the two points of the curve; infinite at and above
// the critical temperature, where no pressure liquefies the gas.
double PresionVapor(const Gas& gas, double kelvin);

// Whether the gas stays a gas at partial pressure `atm` and `celsius`: at
// most 0.8 of its vapour pressure, clear of condensation and of the
// non-ideal region beside it.
bool EsGas(const Gas& gas, double atm, double celsius);

// Whether the gases of rows `fila1` and `fila2` (1 to 12) react when mixed
// at 0 to 150 °C, in light or in the dark.
bool Reaccionan(int fila1, int fila2);

// The atomic masses of the gases, each element once, as a data line:
// "&+IAtomic masses &-I(g/mol): C = 12&.01,  O = 16&.00.&LF".
std::string LineaMasas(const std::vector<const Gas*>& gases);

}  // namespace dis
