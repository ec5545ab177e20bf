#include "engine/picture_files.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

#include "engine/engine_state.h"
#include "engine/surface.h"
#include "platform/cp1252.h"

namespace imagenes {
namespace {

namespace fs = std::filesystem;

// Enough for every picture of a few pages; beyond it the cache starts again.
constexpr size_t kMaxCache = 64;

struct Cargada {
  fs::file_time_type cambio;
  std::uintmax_t tamano = 0;
  std::shared_ptr<const Picture> imagen;  // nullptr: not a readable picture
};

struct Cache {
  PictureLoader* cargador = nullptr;  // the loader the pictures came from
  std::map<fs::path, Cargada> archivos;
};

Cache& LaCache() {
  static Cache cache;
  return cache;
}

// The Windows-1252 form of a file name on disk, when it has one.
std::optional<std::string> NombreWindows(const fs::path& archivo) {
  const std::string utf8 = archivo.filename().string();
  std::string texto = cp1252::FromUtf8(utf8);
  if (cp1252::ToUtf8(texto) != utf8) return std::nullopt;
  return texto;
}

std::shared_ptr<const Picture> Cargar(const fs::path& archivo, PictureLoader& cargador) {
  Cache& cache = LaCache();
  if (cache.cargador != &cargador) {
    cache.archivos.clear();
    cache.cargador = &cargador;
  }
  std::error_code ec;
  Cargada estado;
  estado.cambio = fs::last_write_time(archivo, ec);
  if (ec) return nullptr;
  estado.tamano = fs::file_size(archivo, ec);
  if (ec) return nullptr;
  auto it = cache.archivos.find(archivo);
  if (it != cache.archivos.end() && it->second.cambio == estado.cambio &&
      it->second.tamano == estado.tamano) {
    return it->second.imagen;
  }
  estado.imagen = cargador.Load(archivo);
  if (cache.archivos.size() >= kMaxCache) cache.archivos.clear();
  cache.archivos[archivo] = estado;
  return estado.imagen;
}

}  // namespace

bool NombreSeguro(std::string_view nombre) {
  if (nombre.empty() || nombre == "." || nombre == "..") return false;
  return std::none_of(nombre.begin(), nombre.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127;
  });
}

std::optional<fs::path> BuscarEnCarpeta(const fs::path& carpeta, std::string_view nombre) {
  if (carpeta.empty() || !NombreSeguro(nombre)) return std::nullopt;
  const std::string buscado = cp1252::ToUpper(nombre);
  std::vector<fs::path> hallados;
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    std::error_code e2;
    if (entry.is_symlink(e2) || !entry.is_regular_file(e2)) continue;
    const std::optional<std::string> nombre_archivo = NombreWindows(entry.path());
    if (nombre_archivo && cp1252::ToUpper(*nombre_archivo) == buscado) {
      hallados.push_back(entry.path());
    }
  }
  if (hallados.empty()) return std::nullopt;
  return *std::min_element(hallados.begin(), hallados.end());
}

std::shared_ptr<const Picture> CargarImagen(std::string_view nombre) {
  const HTFC_Estado& estado = EstadoHTFC();
  if (!estado.HTFC_CargadorImagenes) return nullptr;
  for (const fs::path* carpeta : {&estado.CarpetaImagenes, &estado.CarpetaCacheImagenes}) {
    const std::optional<fs::path> archivo = BuscarEnCarpeta(*carpeta, nombre);
    if (!archivo) continue;
    if (auto imagen = Cargar(*archivo, *estado.HTFC_CargadorImagenes)) return imagen;
  }
  return nullptr;
}

void VaciarCache() {
  LaCache() = Cache{};
}

}  // namespace imagenes
