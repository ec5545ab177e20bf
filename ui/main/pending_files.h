#pragma once
// Collection files that reach the program from outside: names on its
// command line and files dropped on the page view. At most 16 wait at a
// time; the first opens in this window, each further one in a new instance
// of the program.

#include <filesystem>
#include <string>
#include <vector>

inline constexpr size_t kMaxPendientes = 16;

using ListaArchivos = std::vector<std::filesystem::path>;

// A name ending in ".COL" in any letter case.
bool EsArchivoColeccion(const std::filesystem::path& archivo);

// The pending files of a command line, given its arguments without the
// program's own name: one argument is taken whatever it ends in (the reader
// judges it); of several, the collection files are taken, up to 16. Blank
// arguments are skipped; relative names are made absolute from `carpeta`.
ListaArchivos ArchivosDeLineaDeOrdenes(const std::vector<std::string>& argumentos,
                                       const std::filesystem::path& carpeta);

// Whether a drag may be dropped: it holds files and the first one is a
// collection file.
bool AceptaArrastre(const ListaArchivos& arrastrados);

// The pending files of a drop: its collection files in order, up to 16.
ListaArchivos ArchivosSoltados(const ListaArchivos& soltados);
