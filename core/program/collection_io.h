#pragma once
// Opening and saving collection files: the open collection read from and
// written to its ".COL" file, the pictures it carries restored to the
// picture cache, and the main window and recent files brought up to date.

#include <filesystem>
#include <optional>
#include <string>

#include "core/collection/collection_format.h"
#include "platform/files.h"

// Where a save writes: the open collection's own file (Save), or a name the
// teacher has just chosen (Save As).
enum class DestinoGuardado { Propio, Elegido };

// Writes the open collection to `Coleccion().ArchivoColeccion`. The file is
// replaced only by a complete, verified copy; on any failure the file on
// disk is as it was, `HayCambios` keeps its value and the user is told why.
// When that file is the one the collection was read from or last written
// to and has changed since (another running copy saved it), the teacher is
// asked first: write over it, or (for Save) save under another name with
// Save As instead, or leave it. The collection then holds the file: another
// running copy that opens it is told. True when saved to that file.
bool GuardarColeccion(DestinoGuardado destino = DestinoGuardado::Propio);

// Holds `archivo` as the file of this copy's open collection, letting go
// of the one held before; true when another running copy of the program
// holds it too. A copy that ends, however, holds nothing any more.
bool TomarArchivoAbierto(const std::filesystem::path& archivo);
// Whether this copy holds `archivo` so (by whatever path it was reached).
bool ArchivoAbiertoTomado(const std::filesystem::path& archivo);
void SoltarArchivoAbierto();

// Writes a copy of the open collection to `archivo` without a message and
// without touching the open collection's file or modified flag. Nothing
// when written, else why not (English). The pictures its file had lost,
// which the copy is written without, go to `omitidas`.
std::optional<std::string> EscribirCopiaColeccion(
    const std::filesystem::path& archivo,
    files::Limpieza limpieza = files::Limpieza::TemporalesViejos,
    std::vector<std::string>* omitidas = nullptr);

// A line for each picture a collection was written without: the problems
// of the open collection that draw it, and its name ("Problems 3 and 4:
// a.gif").
std::vector<std::string> LineasImagenesOmitidas(const std::vector<std::string>& omitidas);

// Opens the collection file `archivo`: on success it becomes the open
// collection, composed and shown, with its pictures in the cache and the
// file at the top of the recent files. A file that cannot be read, or is
// damaged anywhere, is refused with a message and leaves the open collection
// and the window as they were. The pictures the file carries become the
// collection's own (picture_folders.h). Pictures that cannot be stored in
// the cache do not stop it: the collection opens drawing them missing, a
// message names them, and a save still writes them. Another running copy
// that holds the file open is named in a message too. The temporary files that saves of it left
// when cut short are removed (files::QuitarTemporalesViejos). True when opened.
// With `avisos`, what the teacher would be told of a file that opened (its
// damage, the pictures not stored) is put there instead of shown, for a
// run over many files to report at its end.
struct AvisosApertura {
  std::vector<std::string> danos;         // a line each, as the message shows them
  std::vector<std::string> no_guardadas;  // pictures that could not be stored
};
bool AbrirColeccion(const std::filesystem::path& archivo, AvisosApertura* avisos = nullptr);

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
