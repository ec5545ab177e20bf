#include "core/collection/picture_folders.h"

#include <algorithm>
#include <cstdio>

#include "core/program_state.h"
#include "engine/engine_state.h"
#include "engine/picture_files.h"
#include "platform/cp1252.h"

namespace {

// Tries for a folder of its own when the bytes' folder holds other bytes
// under the same name (two pictures whose hashes meet).
constexpr int kMaxVariantes = 100;

// Whether `archivo` holds exactly `bytes`.
bool MismosBytes(const std::filesystem::path& archivo, std::string_view bytes) {
  std::error_code ec;
  if (std::filesystem::file_size(archivo, ec) != bytes.size() || ec) return false;
  const std::optional<std::string> leidos = files::ReadWholeFile(archivo);
  return leidos && *leidos == bytes;
}

// The folder of the cache kept for pictures of these bytes ("c" and the
// bytes' hash), the n-th when the ones before it were taken.
std::filesystem::path CarpetaDeBytes(std::string_view bytes, int n) {
  char nombre[40];
  std::snprintf(nombre, sizeof nombre, "c%016llx",
                static_cast<unsigned long long>(files::Huella(bytes)));
  std::string carpeta = nombre;
  if (n > 0) carpeta += "-" + std::to_string(n);
  return CarpetaCacheImagenes() / carpeta;
}

// Puts the picture at `archivo` unless a file is there: the file that now
// holds exactly `bytes`, nothing when `archivo` holds others, or an error.
enum class Colocada { Hecho, Otra, Fallo };
Colocada Colocar(const std::filesystem::path& archivo, std::string_view bytes,
                 std::string& motivo) {
  switch (files::WriteFileNew(archivo, bytes, &motivo)) {
    case files::Nuevo::Escrito:
      return Colocada::Hecho;
    case files::Nuevo::Existe:
      return MismosBytes(archivo, bytes) ? Colocada::Hecho : Colocada::Otra;
    case files::Nuevo::Fallo:
      break;
  }
  return Colocada::Fallo;
}

}  // namespace

std::filesystem::path CarpetaArchivosAbiertos() {
  return Programa().CarpetaTemp / "open";
}

std::filesystem::path CarpetaImagenesPrograma() {
  return Programa().CarpetaPrograma / "img";
}

std::filesystem::path CarpetaCacheImagenes() {
  return Programa().CarpetaTemp / "tbtemp";
}

std::filesystem::path ArchivoImagen(const std::filesystem::path& carpeta, std::string_view nombre) {
  return carpeta / std::filesystem::path(cp1252::ToUtf8(nombre));
}

std::optional<std::filesystem::path> BuscarEnCarpetasImagenes(std::string_view nombre) {
  if (!imagenes::NombreSeguro(nombre)) return std::nullopt;
  if (auto archivo = imagenes::BuscarEnCarpeta(CarpetaImagenesPrograma(), nombre)) return archivo;
  if (Programa().CarpetaTemp.empty()) return std::nullopt;
  return imagenes::BuscarEnCarpeta(CarpetaCacheImagenes(), nombre);
}

bool EnImagenesPrograma(std::string_view nombre) {
  return imagenes::NombreSeguro(nombre) &&
         imagenes::BuscarEnCarpeta(CarpetaImagenesPrograma(), nombre).has_value();
}

std::optional<std::filesystem::path> BuscarArchivoImagen(std::string_view nombre) {
  if (!imagenes::NombreSeguro(nombre)) return std::nullopt;
  if (auto archivo = imagenes::BuscarEnCarpeta(CarpetaImagenesPrograma(), nombre)) return archivo;
  if (const ImagenPropia* propia = BuscarImagenPropia(nombre)) {
    if (propia->Archivo.empty()) return std::nullopt;
    return propia->Archivo;
  }
  // What the cache holds under a lost picture's name is another
  // collection's picture.
  if (Programa().CarpetaTemp.empty() || EsImagenPerdida(nombre)) return std::nullopt;
  return imagenes::BuscarEnCarpeta(CarpetaCacheImagenes(), nombre);
}

std::optional<std::filesystem::path> GuardarImagenEnCache(std::string_view nombre,
                                                          std::string_view bytes,
                                                          std::string& motivo) {
  if (Programa().CarpetaTemp.empty()) {
    motivo = "There is no temporary folder for the pictures.";
    return std::nullopt;
  }
  const std::filesystem::path cache = CarpetaCacheImagenes();
  if (!files::CreateFolder(cache)) {
    motivo = "The folder " + cp1252::FromUtf8(cache.string()) + " cannot be made.";
    return std::nullopt;
  }
  // The cache's picture of that name, in whatever letter case it was
  // stored: the collection shares it only when the bytes are the same.
  const std::optional<std::filesystem::path> hallada = imagenes::BuscarEnCarpeta(cache, nombre);
  if (hallada && MismosBytes(*hallada, bytes)) return hallada;
  // The places tried in turn: the cache itself while no picture there
  // bears the name, then the folders kept for these bytes. A place that
  // holds other bytes under the name (another copy stored them meanwhile,
  // or two pictures' hashes meet) passes to the next.
  for (int n = hallada ? 0 : -1; n < kMaxVariantes; ++n) {
    const std::filesystem::path carpeta = n < 0 ? cache : CarpetaDeBytes(bytes, n);
    if (!files::CreateFolder(carpeta)) {
      motivo = "The folder " + cp1252::FromUtf8(carpeta.string()) + " cannot be made.";
      return std::nullopt;
    }
    const std::filesystem::path archivo = ArchivoImagen(carpeta, nombre);
    const Colocada colocada = Colocar(archivo, bytes, motivo);
    if (colocada == Colocada::Hecho) return archivo;
    if (colocada == Colocada::Fallo) return std::nullopt;
  }
  motivo = "No place in the cache is free for it.";
  return std::nullopt;
}

void PonerImagenesColeccion(std::vector<ImagenPropia> imagenes, std::vector<std::string> perdidas) {
  // The page drawing's own map: a picture of the collection's file, or none
  // (an empty file) for one it lost, so that the cache is not looked at.
  auto& mapa = EstadoHTFC().ImagenesColeccion;
  mapa.clear();
  for (const std::string& nombre : perdidas) mapa[cp1252::ToUpper(nombre)];
  for (const ImagenPropia& imagen : imagenes) mapa[cp1252::ToUpper(imagen.Nombre)] = imagen.Archivo;
  EstadoColeccion& col = Coleccion();
  col.ImagenesPropias = std::move(imagenes);
  col.ImagenesPerdidas = std::move(perdidas);
}

bool EsImagenPerdida(std::string_view nombre) {
  const std::string clave = cp1252::ToUpper(nombre);
  const std::vector<std::string>& perdidas = Coleccion().ImagenesPerdidas;
  return std::any_of(perdidas.begin(), perdidas.end(),
                     [&](const std::string& p) { return cp1252::ToUpper(p) == clave; });
}

const ImagenPropia* BuscarImagenPropia(std::string_view nombre) {
  const std::string clave = cp1252::ToUpper(nombre);
  for (const ImagenPropia& imagen : Coleccion().ImagenesPropias) {
    if (cp1252::ToUpper(imagen.Nombre) == clave) return &imagen;
  }
  return nullptr;
}

std::unique_ptr<files::UsoCompartido> UsarCacheImagenes() {
  if (Programa().CarpetaTemp.empty()) return nullptr;
  return std::make_unique<files::UsoCompartido>(Programa().CarpetaTemp / "tbtemp.lock");
}

bool DejarCacheImagenes(std::unique_ptr<files::UsoCompartido> uso) {
  if (!uso || !uso->Tomado()) uso = UsarCacheImagenes();
  // Without the lock no one can tell whether another copy still draws
  // from the cache: it is left as it is.
  if (!uso || !uso->Tomado() || !uso->SoloYo()) return false;
  std::error_code ec;
  for (const std::filesystem::path& carpeta : {CarpetaCacheImagenes(), CarpetaArchivosAbiertos()}) {
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta, ec)) {
      std::error_code e2;
      if (entrada.is_symlink(e2) || entrada.is_regular_file(e2)) {
        files::DeleteFile(entrada.path());
      } else if (entrada.is_directory(e2)) {
        std::filesystem::remove_all(entrada.path(), e2);
      }
    }
  }
  return true;
}
