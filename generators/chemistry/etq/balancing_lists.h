#pragma once
// Equations to balance: 27 templates whose element slots are filled at
// random.

#include <string>

namespace etq {

inline constexpr int kNumPlantillas = 27;

// Template `indice` mod 27 with its slots filled: the balanced equation and
// the same without coefficients, both with "&ars" between the sides.
void PlantillasAjusteReacciones(int indice, std::string& ajustada, std::string& sinAjustar);

}  // namespace etq
