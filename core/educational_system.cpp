#include "core/educational_system.h"

#include "platform/files.h"

EstadoSistemaEducativo& SistemaEducativo() {
  static EstadoSistemaEducativo state;
  return state;
}

std::string LeerNombreSYSEDU(const std::filesystem::path& ruta) {
  if (ruta.empty() || !files::FileExists(ruta)) return {};
  const auto bytes = files::ReadWholeFile(ruta);
  if (!bytes) return {};
  const std::string abre = "<NOMSYS>", cierra = "</NOMSYS>";
  const size_t a = bytes->find(abre);
  const size_t b = bytes->find(cierra);
  if (a == std::string::npos || b == std::string::npos || b < a + abre.size()) return {};
  return bytes->substr(a + abre.size(), b - a - abre.size());
}
