#pragma once
// The compounds of the formula-unit lists (types 6 and 7): nine skeleton
// formulas whose elements are replaced by others of the same family. A
// substitution is kept only when the shared chemical facts say that its
// result is a substance that can be isolated and weighed, so the lists
// never hold SS2, Cl2S3, HIO2, Au2SO4 or CuNO3.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dis {

struct Compuesto {
  std::string formula;   // markup: "H_2SO_4"
  double masaMolar = 0;  // g/mol, from the atomic masses every sheet prints
  int oxigenos = 0;
  // Symbol and count, in the order the formula writes them; a symbol
  // stands once.
  std::vector<std::pair<std::string, int>> atomos;
  // Amounts of it are counted in formula units (ionic lattices, networks,
  // polymers, formulas that are not the molecule's), not in molecules.
  bool unidadesFormula = false;
};

// Whether a formula (markup or plain) may stand in the lists: a neutral
// compound that writes each element once and that the facts say exists as
// a substance that can be isolated (not only in solution, not briefly).
bool CompuestoDeLista(std::string_view formula);

// One compound of the lists: the nine skeletons substituted afresh and one
// of them chosen, again and again until the facts admit it (and it holds
// oxygen when `conOxigeno`). It may be one of `usadas`: the callers apply
// their own repetition rule. When the draws run out it is the reserve
// compound below, which is never one of `usadas`.
Compuesto SortearCompuesto(const std::vector<std::string>& usadas, bool conOxigeno = false);

// The fixed compound taken when the draws run out: the first substitution
// of the table, in row and pool order, that the lists admit, is not among
// `usadas` (formulas in markup) and holds oxygen when `conOxigeno`.
Compuesto CompuestoDeReserva(const std::vector<std::string>& usadas, bool conOxigeno = false);

}  // namespace dis
