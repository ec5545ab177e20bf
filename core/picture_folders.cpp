/*
 * Maps an image name to a file in one of two folders: the program's "img" folder or the "tbtemp"
 * cache under the temp folder. A name is looked up only if it is a single plain entry.
 */
#include "core/picture_folders.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/cp1252.h"
#include "platform/files.h"

std::filesystem::path CarpetaImagenesPrograma() {
  return Programa().CarpetaPrograma / "img";
}

std::filesystem::path CarpetaCacheImagenes() {
  return Programa().CarpetaTemp / "tbtemp";
}

// A name with a slash, backslash or control character, or that is empty, "." or "..", could leave
// the folder.
bool EsNombreImagenSimple(std::string_view nombre) {
  if (nombre.empty() || nombre == "." || nombre == "..") return false;
  return std::none_of(nombre.begin(), nombre.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127;
  });
}

std::filesystem::path ArchivoImagen(const std::filesystem::path& carpeta, std::string_view nombre) {
  // Names are held in cp1252 and are converted to UTF-8 for the path.
  return carpeta / std::filesystem::path(cp1252::ToUtf8(nombre));
}

std::optional<std::filesystem::path> BuscarArchivoImagen(std::string_view nombre) {
  if (!EsNombreImagenSimple(nombre)) return std::nullopt;
  // The program folder is searched first, so its image wins over a cached one with the same name.
  for (const auto& carpeta : {CarpetaImagenesPrograma(), CarpetaCacheImagenes()}) {
    const std::filesystem::path archivo = ArchivoImagen(carpeta, nombre);
    if (files::FileExists(archivo)) return archivo;
  }
  return std::nullopt;
}
