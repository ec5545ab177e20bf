#pragma once
// The elements of the composition tables (types 7 and 12): symbol, atomic
// number, the mass number the rows are drawn around (the atomic mass
// rounded; the draw keeps only common stable nuclides) and the charges of the
// monatomic ions that exist, in the order the charge draw walks them.

#include <span>

namespace eat {

struct ElementoTabla {
  const char* simbolo;
  int z, a;
  int cargas[5];  // 0 ends the list
};

// The 48 rows, in table order.
std::span<const ElementoTabla> ElementosComposicion();

}  // namespace eat
