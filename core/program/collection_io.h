#pragma once
// Opening and saving collection files: the open collection read from and
// written to its ".COL" file, the pictures it carries restored to the
// picture cache, and the main window and recent files brought up to date.

#include <filesystem>
#include <optional>
#include <string>

#include "core/collection/collection_format.h"
#include "platform/files.h"

// Writes the open collection to `Coleccion().ArchivoColeccion`. The file is
// replaced only by a complete, verified copy; on any failure the file on
// disk is as it was, `HayCambios` keeps its value and the user is told why.
// True when saved.
bool GuardarColeccion();

// Writes a copy of the open collection to `archivo` without a message and
// without touching the open collection's file or modified flag. Nothing
// when written, else why not (English).
std::optional<std::string> EscribirCopiaColeccion(
    const std::filesystem::path& archivo,
    files::Limpieza limpieza = files::Limpieza::TemporalesViejos);

// Opens the collection file `archivo`: on success it becomes the open
// collection, composed and shown, with its pictures in the cache and the
// file at the top of the recent files. A file that cannot be read, or is
// damaged anywhere, is refused with a message and leaves the open collection
// and the window as they were. Pictures that cannot be stored in the cache
// do not stop it: the collection opens without them, and a message names
// them. The temporary files that saves of it left when cut short are
// removed (files::QuitarTemporalesViejos). True when opened.
bool AbrirColeccion(const std::filesystem::path& archivo);

// Why a file cannot be opened as a collection.
enum class MotivoArchivoNoValido {
  Danado,         // a collection file with a part missing or changed
  NoEsColeccion,  // something else altogether
  Ilegible,       // the file cannot be read
  Nombre,         // the name does not end in ".COL"
};

// The message about a file that cannot be opened: what is wrong in the
// user's words, the file's name, and the technical `detalle` on a line of
// its own. Without an open collection the window goes to its state
// without a collection.
void AvisoArchivoNoValido(const std::filesystem::path& archivo, const std::string& detalle,
                          MotivoArchivoNoValido motivo = MotivoArchivoNoValido::Danado);

// The message about a file that is not there, with its full path; without
// an open collection the window goes to its state without a collection.
void AvisoArchivoNoEncontrado(const std::filesystem::path& archivo);

// The state without a collection: no problems, no blocks, no file, nothing
// changed; then the window's own part of it.
void SinColeccion();

// Takes a collection read from `archivo` over as the open collection (no
// composing, no window changes).
void TomarColeccion(ColeccionLeida leida, const std::filesystem::path& archivo);

// A path as the program's texts show it (Windows-1252).
std::string TextoRuta(const std::filesystem::path& ruta);

// The main window's caption while the open collection has a file: the
// application title, "  -  " and the file's name without its folder.
std::string TituloConArchivo(const std::filesystem::path& archivo);
