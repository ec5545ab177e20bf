// printed_giveaways_count FILE.col ...
// Reads collection files as they were saved and prints, for each, what one
// problem prints and another asks (tests/generators/support/
// printed_giveaways.h), then the totals: pairs of problems by kind, and
// rows or items that give away another of their own problem. A developer's
// count over sheets made by any build.
#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "core/collection/collection_format.h"
#include "platform/files.h"
#include "tests/generators/support/printed_giveaways.h"

int main(int argc, char** argv) {
  using generator_test::RegaloImpreso;
  int nucleos = 0, isomeros = 0, dentro = 0, hojas = 0, conRegalo = 0;
  for (int i = 1; i < argc; ++i) {
    const std::optional<std::string> bytes = files::ReadWholeFile(argv[i]);
    if (!bytes) {
      std::cerr << "cannot read " << argv[i] << '\n';
      return 1;
    }
    LecturaColeccion leida = LeerBytesColeccion(*bytes);
    if (!leida.Coleccion) {
      std::cerr << argv[i] << ": " << leida.Error.Mensaje << '\n';
      return 1;
    }
    const auto& hoja = leida.Coleccion->Problemas;
    ++hojas;
    std::set<std::pair<size_t, size_t>> pares;
    bool alguno = false;
    for (const RegaloImpreso& r : generator_test::RegalosImpresos(hoja)) {
      const TProblema& da = hoja[r.da];
      const TProblema& pide = hoja[r.pide];
      std::cout << argv[i] << ": " << r.da + 1 << " (" << da.Modulo << ":" << da.NumTipo << ") gives "
                << r.pide + 1 << " (" << pide.Modulo << ":" << pide.NumTipo << "): " << r.que << '\n';
      alguno = true;
      if (r.da == r.pide) {
        ++dentro;
        continue;
      }
      if (!pares.insert({std::min(r.da, r.pide), std::max(r.da, r.pide)}).second) continue;
      (r.clase == RegaloImpreso::Clase::kNucleo ? nucleos : isomeros) += 1;
    }
    conRegalo += alguno ? 1 : 0;
  }
  std::cout << "sheets " << hojas << ", with a give-away " << conRegalo << "; pairs: nuclides "
            << nucleos << ", isomers " << isomeros << "; within a problem " << dentro << '\n';
  return 0;
}
