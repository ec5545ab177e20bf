#pragma once
// Hess's-law oracle shared by the data test and the soak: the enthalpy of
// a target equation from given ones, by the combination of them that
// reproduces it species by species.

#include <string>
#include <vector>

#include "tests/generators/chemistry/ter/ter_test_support.h"

namespace ter_test {

struct EcuacionDada {
  std::vector<Termino> terminos;
  double entalpia;
};

// The target's enthalpy, or NaN when no combination of the given
// equations gives the target.
double EntalpiaHess(const std::vector<EcuacionDada>& dadas, const std::vector<Termino>& objetivo);

}  // namespace ter_test
