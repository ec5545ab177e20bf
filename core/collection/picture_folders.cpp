#include "core/collection/picture_folders.h"

#include "core/program_state.h"
#include "engine/picture_files.h"
#include "platform/cp1252.h"

std::filesystem::path CarpetaImagenesPrograma() {
  return Programa().CarpetaPrograma / "img";
}

std::filesystem::path CarpetaCacheImagenes() {
  return Programa().CarpetaTemp / "tbtemp";
}

std::filesystem::path ArchivoImagen(const std::filesystem::path& carpeta, std::string_view nombre) {
  return carpeta / std::filesystem::path(cp1252::ToUtf8(nombre));
}

std::optional<std::filesystem::path> BuscarArchivoImagen(std::string_view nombre) {
  if (!imagenes::NombreSeguro(nombre)) return std::nullopt;
  if (auto archivo = imagenes::BuscarEnCarpeta(CarpetaImagenesPrograma(), nombre)) return archivo;
  if (Programa().CarpetaTemp.empty()) return std::nullopt;
  return imagenes::BuscarEnCarpeta(CarpetaCacheImagenes(), nombre);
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
  const std::filesystem::path cache = CarpetaCacheImagenes();
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(cache, ec)) {
    if (entrada.is_regular_file(ec)) files::DeleteFile(entrada.path());
  }
  return true;
}
