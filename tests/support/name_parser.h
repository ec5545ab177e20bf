#pragma once
// An independent name-to-structure parser (Debian's OPSIN, run on a Java
// runtime) for the chemistry tests: many names read in one run, each into
// its atoms and net charge.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Atoms per element (hydrogens included) and net charge of a name as read.
struct NombreLeido {
  std::map<std::string, int> atomos;
  int carga = 0;
};

// Where the parser is installed; empty when it or Java is missing.
std::string ParserNombres();

// Every name read by the parser in one run: what each reads as, or nothing
// for a name it could not read. Names are written one a line, so none may
// hold a line break; a name may write its hyphens as the markup's "&hy".
std::map<std::string, std::optional<NombreLeido>> LeerNombresParser(
    const std::vector<std::string>& nombres);

}  // namespace testing_support
