#pragma once
// The two folders the problems' pictures come from: "img" under the program
// folder (the pictures the generators refer to) and the picture cache
// "tbtemp" under the program's private temporary folder (the pictures that
// opened collection files carried).

#include <filesystem>
#include <optional>
#include <string_view>

std::filesystem::path CarpetaImagenesPrograma();
std::filesystem::path CarpetaCacheImagenes();

// The file of a picture (its Windows-1252 name) inside `carpeta`.
std::filesystem::path ArchivoImagen(const std::filesystem::path& carpeta, std::string_view nombre);

// The picture's file, found as the page drawing finds it (any letter case):
// in "img" first, then in the cache; nothing when it is in neither or the
// name is not a bare file name (imagenes::NombreSeguro).
std::optional<std::filesystem::path> BuscarArchivoImagen(std::string_view nombre);
