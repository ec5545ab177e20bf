#pragma once
// The class list a teacher writes (one student a line) and what the
// per-student collections make of each name: the line in the header, the
// name of the student's file, the name of the new folder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/collection_state.h"

// A name of a class list that prints otherwise than it was typed: its
// place among the names read, and the name as typed (UTF-8, as the file
// holds it, without the blanks around it).
struct NombreCambiado {
  size_t indice = 0;
  std::string tecleado;
  bool operator==(const NombreCambiado&) const = default;
};

// The student names of a class-list file's bytes, in file order. The line
// separator is CR LF when the text holds one anywhere, else LF, else CR.
// Each line loses its leading and trailing blanks; empty lines are skipped.
// A text that is valid UTF-8 with characters beyond ASCII (or starts with
// the UTF-8 byte-order mark) is turned into Windows-1252, so a list saved
// by any editor keeps its accents; a letter Windows-1252 lacks becomes the
// closest it has and a name in another script is written in Latin letters
// (cp1252::FromUtf8Latino), and `cambiados`, when given, receives the names
// that changed so, with their typed form. Anything else is Windows-1252 as
// it stands.
std::vector<std::string> LeerListaAlumnos(std::string_view bytes,
                                          std::vector<NombreCambiado>* cambiados = nullptr);

// Class lists longer than this ask before going on.
inline constexpr size_t kMaxAlumnosSinPreguntar = 101;

// `texto` written so that a header line, which reads the teacher's typed
// text (TextoComoEscrito), prints it as it stands: "#", "&" and "^" doubled,
// a "_" before a letter, a digit or a sign doubled, tabs and line breaks
// blanks. (Two underscores before a letter print as one: a header line
// reads that pair as the markup's underscore.)
std::string EscaparMarkup(std::string_view texto);

// The student's line of the header: `prefijo` (already escaped) and the
// first 140 characters of the name, escaped.
inline constexpr size_t kMaxNombreCabecera = 140;
std::string LineaAlumno(std::string_view prefijo, std::string_view nombre);

// The students whose header lines would print alike (the first 140
// characters of their names are the same): each group of two or more, by
// their places in `nombres`, in the order of each group's first student.
std::vector<std::vector<size_t>> NombresIguales(const std::vector<std::string>& nombres);

// Puts the student's line into a copy of the header whose two extra lines
// were `ti1` and `ti2` before the run: into the first when it was empty,
// else into the second when that was empty, else above the first.
void PonerLineaAlumno(TCabecera& cabecera, const std::string& ti1, const std::string& ti2,
                      const std::string& linea);

// The student's file name without folder and extension: runs of blanks
// shortened, only letters (Spanish accents included), digits, the blank and
// "_+-.,;" kept, at most 240 characters. Empty when nothing is left.
inline constexpr size_t kMaxNombreArchivo = 240;
std::string NombreArchivoAlumno(std::string_view nombre);

// Eight digits from 10000000 to 10999999, from a value of [0, 1).
std::string SufijoAleatorio(double r);

// The new folder's name, "yyyymmdd-hhmmss".
std::string NombreCarpetaFecha(int anio, int mes, int dia, int hora, int minuto, int segundo);
