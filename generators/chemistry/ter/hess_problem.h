#pragma once
// The sets of thermochemical equations of the Hess's-law problems.

#include <array>

namespace ter {

struct EcuacionHess {
  const char* ecuacion;  // markup; nullptr for an empty fourth place
  double entalpia;       // kJ
};

struct ConjuntoHess {
  int tabulador;  // where the enthalpies stand, in percent of the width
  std::array<EcuacionHess, 4> ecuaciones;
};

inline constexpr int kNumConjuntosHess = 13;

// Set s, 1 .. 13.
const ConjuntoHess& ConjuntoHessNumero(int s);

}  // namespace ter
