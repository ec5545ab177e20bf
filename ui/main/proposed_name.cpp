#include "ui/main/proposed_name.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace {

// Any file of the folder whose name begins with `base` and ends in ".col".
bool HayColeccionesQueEmpiezan(const std::filesystem::path& carpeta, const std::string& base) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(carpeta, ec)) {
    const std::string nombre = e.path().filename().string();
    if (nombre.size() >= base.size() + 4 && nombre.compare(0, base.size(), base) == 0 &&
        cp1252::ToLower(nombre.substr(nombre.size() - 4)) == ".col") {
      return true;
    }
  }
  return false;
}

}  // namespace

std::filesystem::path PropuestaPorTitulo(const std::string& titulo,
                                         const std::filesystem::path& carpeta) {
  if (titulo.empty()) return {};
  // ":" cannot stand in a file name on every system, "/" on none.
  const std::string base = cp1252::ToUtf8(rt::Replace(rt::Replace(titulo, ":", ""), "/", ""));
  if (!HayColeccionesQueEmpiezan(carpeta, base)) return base;
  for (int n = 1; n <= 99; ++n) {
    const std::string numerado = base + (n < 10 ? "0" : "") + std::to_string(n);
    if (!files::FileExists(carpeta / (numerado + ".col"))) return numerado;
  }
  return base;
}
