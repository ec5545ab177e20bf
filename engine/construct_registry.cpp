#include "engine/construct_registry.h"

#include "engine/constructs/plain_body.h"

const std::vector<FamiliaConstruccion>& FamiliasConstruccion() {
  // One line per family.
  static const std::vector<FamiliaConstruccion> table = {};
  return table;
}

MedirConstruccion BuscarMedidor(std::string_view etiqueta) {
  for (const FamiliaConstruccion& family : FamiliasConstruccion()) {
    for (const std::string& tag : family.etiquetas) {
      if (tag == etiqueta) return family.medir;
    }
  }
  return MedirCuerpoSimple;
}
