#pragma once
// The wording and answer form every problem of a mixed sheet keeps, so
// that problems of different modules read alike: a question fits the verb
// that asks it, an answer of several quantities names each of them, a
// change of enthalpy or Gibbs energy carries its sign, a cell diagram has
// its phase boundaries and every ion of its half-reactions, a unit is
// written one way in a problem, and the atomic masses given are written one
// way, each element at one value.

#include <string>

namespace generator_test {

// The wording faults of one problem, one line each; empty when there are
// none.
std::string FallosDeRedaccion(const std::string& enunciado, const std::string& solucion);

// The atomic mass every sheet gives an element, g/mol: its IUPAC abridged
// standard atomic weight (CIAAW 2021) rounded half up to two decimals (lead
// to the one it is known to); NaN for an element no sheet gives.
double MasaAtomicaDeLaHoja(const std::string& simbolo);

}  // namespace generator_test
