#pragma once
// Vapour pressures of the gases that liquefy, written into the tests from
// the handbooks (never the generators' tables), for the checks that a gas
// printed at a temperature and a pressure is one there.

#include <string>

namespace generator_test {

// Vapour pressure (atm) at `celsius` of a gas by its formula in markup
// ("Cl_2", "NH_3"; "NO_2" for the N2O4 it condenses to), interpolating ln P
// against 1/T between tabulated points (the first segment carried below
// the first point); infinite above the critical temperature and for gases
// that do not liquefy above 0 °C.
double PresionVaporTablas(const std::string& formula, double celsius);

}  // namespace generator_test
