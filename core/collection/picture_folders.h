#pragma once
// The two folders the problems' pictures come from: "img" under the program
// folder (the pictures the generators refer to) and the picture cache
// "tbtemp" under the program's private temporary folder (the pictures that
// opened collection files carried).

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/collection/collection_state.h"

#include "platform/files.h"

std::filesystem::path CarpetaImagenesPrograma();
std::filesystem::path CarpetaCacheImagenes();
// Where the running copies mark the collection files they hold open.
std::filesystem::path CarpetaArchivosAbiertos();

// The file of a picture (its Windows-1252 name) inside `carpeta`.
std::filesystem::path ArchivoImagen(const std::filesystem::path& carpeta, std::string_view nombre);

// The picture's file, found as the page drawing finds it (any letter case):
// in "img" first, then among the open collection's own pictures, then in
// the cache; nothing when it is in none, when the open collection's file
// named it without holding it whole (EsImagenPerdida), or when the name is
// not a bare file name (imagenes::NombreSeguro).
std::optional<std::filesystem::path> BuscarArchivoImagen(std::string_view nombre);

// The picture of that name in one of the two folders, "img" first, as a
// problem that its collection's file did not carry (one pasted from
// another running copy) finds it.
std::optional<std::filesystem::path> BuscarEnCarpetasImagenes(std::string_view nombre);

// Whether the program's own "img" folder has a picture of that name: the
// only place a picture that a collection's file lost may come from.
bool EnImagenesPrograma(std::string_view nombre);

// Stores a picture a collection file carried in the cache, never over a
// picture that is there: under its own name when no picture of that name
// (in any letter case) is in the cache or the one there has the same
// bytes; otherwise in a folder of the cache kept for those bytes, so that
// each collection keeps its own. The file that holds exactly these bytes,
// or nothing and `motivo` when they cannot be stored.
std::optional<std::filesystem::path> GuardarImagenEnCache(std::string_view nombre,
                                                          std::string_view bytes,
                                                          std::string& motivo);

// Makes `imagenes` the open collection's own pictures, and `perdidas` the
// pictures its file named without holding them whole: the pages draw the
// own ones and a save writes them, whatever the cache holds under their
// names; a lost one is drawn missing and left out of a save unless the
// program's "img" folder has it, never taken from another collection's
// pictures in the cache.
void PonerImagenesColeccion(std::vector<ImagenPropia> imagenes, std::vector<std::string> perdidas);

// The open collection's own picture of that name (any letter case).
const ImagenPropia* BuscarImagenPropia(std::string_view nombre);

// Whether the open collection's file named a picture of that name (any
// letter case) without holding it whole.
bool EsImagenPerdida(std::string_view nombre);

// Every running copy of the program shares the cache: a problem copied
// from one copy into another draws the pictures the first unpacked, and a
// collection open in one needs its pictures however the others end. Each
// copy holds a share from its start (a lock in the temporary folder that
// goes with the program however it ends); nothing when there is no
// temporary folder.
std::unique_ptr<files::UsoCompartido> UsarCacheImagenes();

// The program ends: gives its share up and, when no other running copy
// holds one, empties the cache (every file and folder in it, and the marks
// of the collections the copies held open; the folder stays). A
// program that took no share takes one to know. True when emptied.
bool DejarCacheImagenes(std::unique_ptr<files::UsoCompartido> uso);
