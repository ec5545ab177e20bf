#pragma once
// Equations to balance: 27 templates whose element slots are filled at
// random, each filling asked of the shared chemical facts before it goes on
// a sheet.

#include <string>
#include <vector>

namespace etq {

inline constexpr int kNumPlantillas = 27;

// Template `indice` mod 27 with its slots filled: the balanced equation and
// the same without coefficients, both with "&ars" between the sides.
void PlantillasAjusteReacciones(int indice, std::string& ajustada, std::string& sinAjustar);

// Whether the balanced equation `ajustada`, filled from template `indice`
// mod 27, is a reaction that occurs as written: every species a substance
// that exists (an acid neutralised may be one known in solution only), the
// salt of a reaction in water one that stands in water, the metal one that
// gives hydrogen with that acid, the neutralisation one that goes.
bool AjusteReal(int indice, const std::string& ajustada);

// Every balanced equation that template `indice` mod 27 can put on a sheet:
// its slots filled in every way, those that are not real left out.
std::vector<std::string> RellenosPosibles(int indice);

}  // namespace etq
