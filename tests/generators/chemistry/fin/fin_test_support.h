#pragma once
// Helpers of the inorganic nomenclature tests: the composition of a formula
// in markup, the lettered items of an exercise, a check of oxidation states
// and a name-to-structure parser run over many names at once.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/name_parser.h"

namespace fin_test {

// Atoms per element and net charge.
struct Composicion {
  std::map<std::string, int> atomos;
  int carga = 0;
  bool operator==(const Composicion&) const = default;
};

// The composition of a markup formula ("Fe_2(SO_4)_3", "HPO_4^2^–",
// "HCl_(_a_q_)") as the shared formula reader reads it; nothing when the
// text is not a well-formed formula.
std::optional<Composicion> LeerFormula(const std::string& formula);

// True when the two compositions are the same up to a whole factor (a
// parser may give HgCl for Hg_2Cl_2).
bool Proporcionales(const Composicion& a, const Composicion& b);

// True when some choice of one common oxidation state per element, each
// from the element's known states, sums to the formula's charge. For an
// element alone (one kind of atom, no charge) that is state 0. The
// ammonium of a salt counts as a cation of its own (its nitrogen is -3
// while the anion's may be +5).
bool EstadosReales(const std::string& formula);

// The objection of handbook data written into the tests (metals in each
// state and the anions they form, the hydrides, hydrogenchalcogenides and
// peroxides that exist, names of species that do not exist) to a
// shown-names text, or "" when there is none. Independent of the
// program's tables.
std::string DefectoSegunManual(const std::string& mostrados);

struct Item {
  char letra;
  std::string texto;
};
// The lettered items of a statement ("&+Ba)&-B  text") or of a solution
// ("&-I&+Ba)&-B text"), in order.
std::vector<Item> ItemsEnunciado(const std::string& markup);
std::vector<Item> ItemsSolucion(const std::string& markup);

// The names of a shown-names text ("a&,  b&,  c", parted by the list
// separator).
std::vector<std::string> Nombres(const std::string& mostrados);

using testing_support::ParserNombres;

// Every name read by the parser in one run: the composition of each, or
// nothing for a name it could not read.
std::map<std::string, std::optional<Composicion>> LeerNombres(
    const std::vector<std::string>& nombres);

}  // namespace fin_test
