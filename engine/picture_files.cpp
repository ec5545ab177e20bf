#include "engine/picture_files.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/engine_state.h"
#include "engine/surface.h"
#include "platform/cp1252.h"

namespace imagenes {
namespace {

namespace fs = std::filesystem;

// What the decoded pictures kept may take: every picture of a sheet of
// molecules (a hundred and more) and some to spare. Beyond it the picture
// used longest ago goes first.
constexpr double kMaxBytesCache = 64.0 * 1024 * 1024;

// A folder's time of change moves on in steps of the system's clock tick:
// a listing made within this much of the folder's last change may miss a
// file added in the same tick, so it is made again at the next look-up.
constexpr auto kMargenListado = std::chrono::milliseconds(200);

struct Cargada {
  fs::file_time_type cambio;
  std::uintmax_t tamano = 0;
  std::shared_ptr<const Picture> imagen;  // nullptr: not a readable picture
  double bytes = 0;
  std::list<fs::path>::iterator uso;  // its place in the order of use
};

// A folder's regular files by their upper-cased Windows-1252 names (the
// first in byte order when several differ only in case), as they were at
// the folder's time of change `cambio`.
struct Listado {
  fs::file_time_type cambio;
  bool seguro = false;  // made well after that change
  std::unordered_map<std::string, fs::path> archivos;
};

struct Cache {
  std::mutex mutex;
  PictureLoader* cargador = nullptr;  // the loader the pictures came from
  std::map<fs::path, Cargada> archivos;
  std::list<fs::path> usos;  // most recently used first
  double bytes = 0;
  std::map<fs::path, Listado> listados;
  Contadores contadores;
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

// The listing of `carpeta`, made again only when the folder has changed
// since; nullptr when the folder cannot be read.
const Listado* ListadoDe(Cache& cache, const fs::path& carpeta) {
  std::error_code ec;
  const fs::file_time_type cambio = fs::last_write_time(carpeta, ec);
  if (ec) {
    cache.listados.erase(carpeta);
    return nullptr;
  }
  auto it = cache.listados.find(carpeta);
  if (it != cache.listados.end() && it->second.seguro && it->second.cambio == cambio) {
    return &it->second;
  }
  Listado listado;
  listado.cambio = cambio;
  listado.seguro = fs::file_time_type::clock::now() - cambio > kMargenListado;
  for (fs::directory_iterator entrada(carpeta, ec), end; !ec && entrada != end;
       entrada.increment(ec)) {
    std::error_code e2;
    if (entrada->is_symlink(e2) || !entrada->is_regular_file(e2)) continue;
    const std::optional<std::string> nombre = NombreWindows(entrada->path());
    if (!nombre) continue;
    auto [hallado, nuevo] = listado.archivos.try_emplace(cp1252::ToUpper(*nombre), entrada->path());
    if (!nuevo && entrada->path() < hallado->second) hallado->second = entrada->path();
  }
  if (ec) {
    cache.listados.erase(carpeta);
    return nullptr;
  }
  ++cache.contadores.listados;
  return &(cache.listados[carpeta] = std::move(listado));
}

std::optional<fs::path> Buscar(Cache& cache, const fs::path& carpeta, std::string_view nombre) {
  if (carpeta.empty() || !NombreSeguro(nombre)) return std::nullopt;
  const Listado* listado = ListadoDe(cache, carpeta);
  if (!listado) return std::nullopt;
  const auto it = listado->archivos.find(cp1252::ToUpper(nombre));
  if (it == listado->archivos.end()) return std::nullopt;
  return it->second;
}

// Forgets every loaded picture.
void OlvidarImagenes(Cache& cache) {
  cache.archivos.clear();
  cache.usos.clear();
  cache.bytes = 0;
}

void Olvidar(Cache& cache, std::map<fs::path, Cargada>::iterator it) {
  cache.bytes -= it->second.bytes;
  cache.usos.erase(it->second.uso);
  cache.archivos.erase(it);
}

std::shared_ptr<const Picture> Cargar(Cache& cache, const fs::path& archivo,
                                      PictureLoader& cargador) {
  if (cache.cargador != &cargador) {
    OlvidarImagenes(cache);
    cache.cargador = &cargador;
  }
  std::error_code ec;
  Cargada estado;
  estado.cambio = fs::last_write_time(archivo, ec);
  if (ec) return nullptr;
  estado.tamano = fs::file_size(archivo, ec);
  if (ec) return nullptr;
  auto it = cache.archivos.find(archivo);
  if (it != cache.archivos.end()) {
    if (it->second.cambio == estado.cambio && it->second.tamano == estado.tamano) {
      cache.usos.splice(cache.usos.begin(), cache.usos, it->second.uso);
      return it->second.imagen;
    }
    Olvidar(cache, it);
  }
  ++cache.contadores.cargas;
  estado.imagen = cargador.Load(archivo);
  estado.bytes = estado.imagen ? std::max(0.0, estado.imagen->Bytes()) : 0;
  // The pictures used longest ago make room; the new one stays, however large.
  while (!cache.usos.empty() && cache.bytes + estado.bytes > kMaxBytesCache) {
    Olvidar(cache, cache.archivos.find(cache.usos.back()));
  }
  cache.usos.push_front(archivo);
  estado.uso = cache.usos.begin();
  cache.bytes += estado.bytes;
  return cache.archivos.emplace(archivo, std::move(estado)).first->second.imagen;
}

}  // namespace

bool NombreSeguro(std::string_view nombre) {
  if (nombre.empty() || nombre == "." || nombre == "..") return false;
  return std::none_of(nombre.begin(), nombre.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127;
  });
}

std::optional<fs::path> BuscarEnCarpeta(const fs::path& carpeta, std::string_view nombre) {
  Cache& cache = LaCache();
  const std::lock_guard<std::mutex> cierre(cache.mutex);
  return Buscar(cache, carpeta, nombre);
}

std::shared_ptr<const Picture> CargarImagen(std::string_view nombre) {
  const HTFC_Estado& estado = EstadoHTFC();
  if (!estado.HTFC_CargadorImagenes) return nullptr;
  Cache& cache = LaCache();
  const std::lock_guard<std::mutex> cierre(cache.mutex);
  PictureLoader& cargador = *estado.HTFC_CargadorImagenes;
  if (const auto archivo = Buscar(cache, estado.CarpetaImagenes, nombre)) {
    if (auto imagen = Cargar(cache, *archivo, cargador)) return imagen;
  }
  if (!NombreSeguro(nombre)) return nullptr;
  const auto propia = estado.ImagenesColeccion.find(cp1252::ToUpper(nombre));
  if (propia != estado.ImagenesColeccion.end()) {
    return propia->second.empty() ? nullptr : Cargar(cache, propia->second, cargador);
  }
  if (const auto archivo = Buscar(cache, estado.CarpetaCacheImagenes, nombre)) {
    return Cargar(cache, *archivo, cargador);
  }
  return nullptr;
}

void VaciarCache() {
  Cache& cache = LaCache();
  const std::lock_guard<std::mutex> cierre(cache.mutex);
  cache.cargador = nullptr;
  OlvidarImagenes(cache);
  cache.listados.clear();
  cache.contadores = {};
}

Contadores LeerContadores() {
  Cache& cache = LaCache();
  const std::lock_guard<std::mutex> cierre(cache.mutex);
  return cache.contadores;
}

}  // namespace imagenes
