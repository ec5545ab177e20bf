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
  std::vector<long> Posiciones;  // 1-based, where each name is first written
  std::optional<ErrorEscritura> Error;
};
// The search starts at character `desde` (1-based): a whole file's text
// has its header in the first 100 characters.
NombresImagenes BuscarNombresImagenes(std::string_view texto, long desde = 100);

// Looks a picture up by name: its bytes, an empty optional when it is in
// neither picture folder, or an error when it exists but cannot be read.
// A picture that is nowhere and known to be lost (the damaged file it came
// from had lost it) is `Perdida`: the file is written without it.
struct ImagenBuscada {
  std::optional<std::string> Bytes;
  std::optional<ErrorEscritura> Error;
  bool Perdida = false;
};
using BuscadorImagenes = std::function<ImagenBuscada(const std::string& nombre)>;

// The whole file, pictures included, or why it cannot be made.
struct ArchivoEscrito {
  std::string Bytes;
  std::optional<ErrorEscritura> Error;
  std::vector<std::string> Omitidas;  // lost pictures the file is written without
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
  // The pictures that the texts read draw and that neither the file holds
  // whole nor this computer has (found only when the reader is told what is
  // at hand): their problems show them missing.
  std::vector<std::string> ImagenesPerdidas;
};

// Problems named by their numbers in a message: "Problem 3", "Problems 3
// and 7", "Problems 3, 7 and 9"; past eight numbers the rest are counted.
std::string ListaProblemas(const std::vector<size_t>& numeros);

// Whether a picture of that name is on this computer, where the pages find
// pictures.
using ImagenAMano = std::function<bool(const std::string& nombre)>;

// Reads a collection file; never touches the open collection. A file whose
// header and problem table can be read gives what else it holds intact,
// with the damage named. With `a_mano`, the pictures the texts draw that
// are neither in the file nor at hand are named too.
LecturaColeccion LeerBytesColeccion(std::string_view bytes, const ImagenAMano& a_mano = {});

// The problem records of a parameter table (the text between "#PROPARAM("
// and "#PROPARAM)"), whose first byte is at `posicion` in the file. A
// table of whole 102-byte records that read, whose own numbers (columns
// 97-100) go up one by one from whatever the first is, is read in order:
// the numbers are not read back (a number alone out of step is named).
// Any other table is read record by record, each from the line end that
// closes it and checked: its module name has the form of one, its code is
// in digits, and its own number puts it in its place, so that a record
// gone, come twice or run into its neighbour is told by the numbers
// around it. Fills the problems by their numbers (a record left out among
// them) and the distinct module names of the records read. A record that
// cannot be read is left out and named; bytes between records that belong
// to none are passed over and named. The records' numbers count from the header's
// first problem number; without `base_segura` (that number was damaged)
// from the one most records agree on. The table cannot be read at all
// when none of its records reads.
struct TablaProblemas {
  std::optional<ErrorLectura> Error;
  std::vector<ErrorLectura> Danos;  // each ends "... is left out." or "... passed over."
  std::vector<bool> Leido;          // by problem number: its record was read
  std::vector<bool> Nombrado;       // by problem number: its record was named lost
};
TablaProblemas LeerParametrosProblemas(std::string_view tabla, size_t posicion,
                                       ColeccionLeida& coleccion, bool base_segura = true);
