#pragma once
// Writing one collection per student of a class: the open collection with
// the student's line in its header and new data for the chosen problems,
// one file after another into a new folder. Each student costs the same,
// however many came before: the folder is not listed again for every file,
// and a student's new statements are compared with the earlier students'
// through a set. The caller keeps the open collection and puts it back.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/collection/collection_state.h"
#include "core/collection/sheet_repeats.h"

struct EncargoClase {
  std::filesystem::path carpeta;     // the new folder, made for this run
  std::vector<std::string> alumnos;  // Windows-1252, as they print
  std::vector<bool> elegidos;        // [j] for problem j (1 to NProb): new data for each student
  std::string prefijo;               // before each name, escaped ("Student: ")
};

// A student's collection whose problems repeat one another: the problem
// tables held fewer different problems than asked for.
struct RepeticionesAlumno {
  std::string alumno;  // Windows-1252, as it prints
  std::vector<RepeticionEnHoja> repeticiones;
};

struct ResultadoClase {
  std::vector<std::string> escritos;     // the files written, by name
  std::vector<std::string> no_escritos;  // the students whose file was not, with the reason
  std::vector<RepeticionesAlumno> con_repeticion;  // the students' collections that repeat
  // Pictures the collection's file had lost, which the files were written
  // without; each once.
  std::vector<std::string> sin_imagenes;
  bool detenido = false;                 // stopped before the last student
};

// Told after every student how many are done out of how many; false stops
// the run there (what was written stays).
using AvisoClase = std::function<bool(size_t hechos, size_t total)>;

// Writes the students' collections from the open collection, whose header
// and chosen problems it changes (the caller puts them back).
ResultadoClase EscribirColeccionesClase(const EncargoClase& encargo, const AvisoClase& aviso);

// Draws new seeds for a problem until its statement is none of those seen
// before and it repeats nothing on the student's sheet `hoja` (a few
// tries; the try that comes closest is kept), regenerates it, and counts
// its statement as seen and the problem as on the sheet. The statements are
// kept as hashes: a class of any size takes little room, and two
// statements that share one only cost another try. The generator draws
// around the sheet, knowing that `pendientes` more of its type follow.
// True when the problem kept still repeats the sheet.
bool RegenerarDistintoDe(TProblema& problema, int numero, std::unordered_set<size_t>& vistos,
                         HojaSinRepetir& hoja, bool esLista, int pendientes = 0);
