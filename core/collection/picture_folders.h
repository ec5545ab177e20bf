#pragma once
// The two folders the problems' pictures come from: "img" under the program
// folder (the pictures the generators refer to) and the picture cache
// "tbtemp" under the program's private temporary folder (the pictures that
// opened collection files carried).

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/files.h"

std::filesystem::path CarpetaImagenesPrograma();
std::filesystem::path CarpetaCacheImagenes();

// The file of a picture (its Windows-1252 name) inside `carpeta`.
std::filesystem::path ArchivoImagen(const std::filesystem::path& carpeta, std::string_view nombre);

// The picture's file, found as the page drawing finds it (any letter case):
// in "img" first, then in the cache; nothing when it is in neither or the
// name is not a bare file name (imagenes::NombreSeguro).
std::optional<std::filesystem::path> BuscarArchivoImagen(std::string_view nombre);

// Every running copy of the program shares the cache: a problem copied
// from one copy into another draws the pictures the first unpacked, and a
// collection open in one needs its pictures however the others end. Each
// copy holds a share from its start (a lock in the temporary folder that
// goes with the program however it ends); nothing when there is no
// temporary folder.
std::unique_ptr<files::UsoCompartido> UsarCacheImagenes();

// The program ends: gives its share up and, when no other running copy
// holds one, empties the cache (every file in it; the folder stays). A
// program that took no share takes one to know. True when emptied.
bool DejarCacheImagenes(std::unique_ptr<files::UsoCompartido> uso);
