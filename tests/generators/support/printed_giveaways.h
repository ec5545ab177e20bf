#pragma once
// A reader of a sheet's printed text that finds what one problem prints
// and another asks, where the two print it in other forms than the
// sheet's other finders read: a nuclide's mass number, neutrons or protons printed
// by a nuclear equation, a sentence, an isotope's name or a composition
// table's row, and asked by a table's row or a blank of an equation; an
// organic compound an isomer problem draws and names, printed by a list.
//
// It reads the texts alone: the statement and the solution of each
// problem, as a collection file holds them.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/collection/collection_state.h"

namespace generator_test {

// One give-away: problem `da` prints what problem `pide` asks (0 the first
// of the sheet; the same problem for a row or item that gives away
// another of its own), and what it is.
struct RegaloImpreso {
  enum class Clase {
    kNucleo,  // a nuclide's mass number, neutrons or protons
    kIsomero,  // an organic compound an isomer problem asks
  };
  Clase clase = Clase::kNucleo;
  size_t da = 0, pide = 0;
  std::string que;  // "Al-27 A" (the quantity), "1,2-dimethylbenzene"
};

std::vector<RegaloImpreso> RegalosImpresos(std::span<const TProblema> hoja);

// The same, one line each ("3 gives 5: Al-27 A"), for a test's message.
std::string Describir(const std::vector<RegaloImpreso>& regalos);

}  // namespace generator_test
