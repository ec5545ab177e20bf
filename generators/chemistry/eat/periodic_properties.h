#pragma once
// The main-group elements of the periodic-properties problem (type 8) and
// the rules that keep its questions and its compound true to measured data.

#include <string>
#include <string_view>

namespace eat {

// A main-group element with its measured properties: first ionisation
// energy and electron affinity in kJ/mol (the affinity positive when energy
// is given out), Pauling electronegativity.
struct ElementoPrincipal {
  const char* simbolo;
  int z, grupo, periodo;  // grupo: 1 to 7, the valence electrons
  double ionizacion, afinidad, electronegatividad;
};

// The metal or non-metal of the problem's tables with this symbol, or null.
const ElementoPrincipal* ElementoPrincipalDe(std::string_view simbolo);

// Whether part b's question t (1 to 19) may be asked of E1, E2, E3 (from
// the most metallic): the simple trend it is answered by agrees with the
// measured values, and an electron-affinity question is asked only of
// elements that bind an extra electron (positive affinity).
bool PreguntaAdmitida(int t, const ElementoPrincipal& e1, const ElementoPrincipal& e2,
                      const ElementoPrincipal& e3);

// The text key of the bonding in the compound of `formula` (markup) for
// part c: ionic, a covalent network or a molecular substance, by the shared
// chemical facts; null when the compound does not exist as a substance (or
// its bonding is not one of the three), so that it is never asked.
const char* ClaveEnlace(const std::string& formula);

}  // namespace eat
