#pragma once
// Helpers of the organic chemistry tests: the molecular formula counted
// from a structure drawn in chain-atom and ring markup, and the name as the
// name-to-structure parser should read it.

#include <optional>
#include <string>

#include "tests/generators/chemistry/fin/fin_test_support.h"

namespace for_test {

// Atoms counted from a drawn structure: symbols and subscripts as written,
// the hydrogens of ring atoms from the ring's bonds (four bonds a carbon,
// benzene rings aromatic). Nothing when the markup is not well formed.
std::optional<fin_test::Composicion> FormulaDibujada(const std::string& estructura);

// The first of a name's alternatives ("Ethene or ethylene",
// "Methylbenzene / toluene") with its markup removed.
std::string NombreParaParser(const std::string& nombre);

}  // namespace for_test
