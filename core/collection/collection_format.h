#pragma once
// The collection file (".COL") as bytes: a tagged header with a table of
// fixed-width problem records, one element per problem with its statement
// and solution, and a directory with the bytes of the pictures the texts
// draw. These functions only turn a collection into bytes and back; reading
// and writing the file, the picture cache and the main window are in
// collection_io.h.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/collection_state.h"

// Widths of the fixed parts of the file.
inline constexpr size_t kLargoRegistroProblema = 102;  // one problem record, CR LF included
inline constexpr size_t kLargoEntradaImagen = 48;      // one picture directory entry
inline constexpr size_t kLargoNombreImagen = 32;       // picture name in the directory
inline constexpr size_t kMaxImagenes = 682;            // distinct pictures in one file
// Positions and lengths have eight digits: the file stays below this size.
inline constexpr size_t kMaxLargoArchivo = 100'000'000;
// The longest header text (title lines, texts around the problem numbers) a
// file may hold: far beyond what the windows let anyone type, and short
// enough for every page to lay its header out at once.
inline constexpr size_t kMaxLargoTextoCabecera = 4096;
// The first problem and page numbers the options admit; a file's numbers
// are brought into this range when it is read.
inline constexpr int32_t kMinNumeroInicial = 1;
inline constexpr int32_t kMaxNumeroInicial = 1999;

// A picture carried inside a collection file.
struct ImagenColeccion {
  std::string Nombre;  // bare file name, Windows-1252
  std::string Bytes;
};

// ---- Writing ---------------------------------------------------------------

// The 102-character parameter record of problem `indice` (1-based).
std::string RegistroPROPARAM(const TProblema& problema, int indice, int32_t pro_ini);

// The file without its picture directory: header, problem records and
// problem elements, with the directory position `bindir` (8 characters).
std::string TextoColeccion(const TCabecera& cabecera, std::span<const TProblema> problemas,
                           std::string_view bindir = "00000000");

// Why a collection could not be turned into bytes.
struct ErrorEscritura {
  int Numero = 0;                             // the error number the user sees
  std::string Descripcion;                    // English, for the message
  std::optional<std::string> ImagenFaltante;  // a picture in neither folder
};

// The distinct picture names that the "#IMG(" constructs of `texto` draw,
// in order of first appearance; an error when a construct lacks its end or
// the apostrophes around its name.
struct NombresImagenes {
  std::vector<std::string> Nombres;
  std::optional<ErrorEscritura> Error;
};
NombresImagenes BuscarNombresImagenes(std::string_view texto);

// Looks a picture up by name: its bytes, an empty optional when it is in
// neither picture folder, or an error when it exists but cannot be read.
struct ImagenBuscada {
  std::optional<std::string> Bytes;
  std::optional<ErrorEscritura> Error;
};
using BuscadorImagenes = std::function<ImagenBuscada(const std::string& nombre)>;

// The whole file, pictures included, or why it cannot be made.
struct ArchivoEscrito {
  std::string Bytes;
  std::optional<ErrorEscritura> Error;
};
ArchivoEscrito EscribirBytesColeccion(const TCabecera& cabecera,
                                      std::span<const TProblema> problemas,
                                      const BuscadorImagenes& buscar);

// ---- Reading ---------------------------------------------------------------

// A collection as read from a file, complete and checked, not yet taken
// into the open collection.
struct ColeccionLeida {
  TCabecera Cabecera;  // NProb is the number of problems
  std::vector<TProblema> Problemas;
  std::vector<std::string> CodigosColeccion;
  std::vector<ImagenColeccion> Imagenes;
};

// Why a file is no readable collection: where (1-based byte position, 0
// for the file as a whole) and what.
struct ErrorLectura {
  size_t Posicion = 0;
  std::string Mensaje;
  // The file is no collection at all (rather than a damaged one).
  bool NoEsColeccion = false;
  // The text shown to the user after the invalid-file message.
  std::string Detalle() const;
};

struct LecturaColeccion {
  std::optional<ColeccionLeida> Coleccion;
  ErrorLectura Error;  // meaningful when Coleccion is empty
  // What was damaged and left out or set aside, one line each, as shown to
  // the user; empty for a whole file.
  std::vector<std::string> Danos;
};

// Reads a collection file; never touches the open collection. A file whose
// header and problem table can be read gives what else it holds intact,
// with the damage named.
LecturaColeccion LeerBytesColeccion(std::string_view bytes);

// The problem records of a parameter table (the text between "#PROPARAM("
// and "#PROPARAM)"), whose first byte is at `posicion` in the file. Fills
// the problems and the distinct module names of `coleccion`.
std::optional<ErrorLectura> LeerParametrosProblemas(std::string_view tabla, size_t posicion,
                                                    ColeccionLeida& coleccion);
