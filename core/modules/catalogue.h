#pragma once
// The catalogue of problem types: every registered topic module describes
// its types, and the wizard builds its topic tree from the list. Built on
// demand, and again after its count has been set to 0 (the wizard does so
// when the educational system changes).

#include <cstdint>
#include <string>
#include <vector>

struct EstadoCatalogo {
  // Entries 1 to N_BUILT_CODE: the module tag ("ANEU_QUIM_CEP:") followed
  // by one 400-character catalogue record, CR LF included. Entry 0 is never
  // used; entries beyond the count are stale and never read.
  std::vector<std::string> BUILT_CODE;
  int32_t N_BUILT_CODE = 0;  // 0: not built
  // The distinct subjects the developer listings last counted.
  int32_t NumAsignaturas = 0;
};

EstadoCatalogo& Catalogo();

// Rebuilds the list from the ten topic modules in catalogue order. A module
// that fails while it describes its types adds nothing; the others still do.
void RecopilarCatalogo();
