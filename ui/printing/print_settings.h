#pragma once
// The print settings the print dialog leaves for the print commands, the
// folder's offered files it lists, and the printer in use. Everything runs
// on the user-interface thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/collection/student_list.h"
#include "core/pages/page_selection.h"
#include "core/texts/language_files.h"

// Where a print job goes: an installed printer by its device name, or a
// PDF file chosen when the dialog is accepted.
struct DestinoImpresion {
  bool archivo_pdf = false;
  std::string impresora;           // device name (UTF-8), when not a PDF file
  std::filesystem::path ruta_pdf;  // when a PDF file
};

struct AjustesImpresion {
  // Results of the print dialog.
  bool ImpresionAceptada = false;
  bool Intercalar = true;
  int32_t NumCopias = 1;
  PaginasElegidas PaginasAImprimir = PaginasElegidas(kPaginasConMarca + 1);
  std::vector<bool> ArchivosElegidos;  // [1] to [NumArchivosCarpeta]

  // Inputs of the dialog's folder mode: 0 files prints the open collection.
  // Every collection file of the folder is offered, however many it holds.
  int32_t NumArchivosCarpeta = 0;
  std::filesystem::path CarpetaColecciones;
  std::vector<std::string> ArchivosCarpeta;  // [1] to [NumArchivosCarpeta]; [0] holds no name

  // The current printer: the dialog switches it as soon as another one is
  // chosen, and it stays after the dialog, however it closed. Empty at
  // first, which is the system's default printer.
  DestinoImpresion Impresora;
};

AjustesImpresion& Impresion();

// The print dialog's texts (file code "PRI"), loaded on first use.
TablaIdioma& IdiomaPRI();

// The current printer's name as the user sees it: the device name, the
// system's default printer when none was chosen yet, or the PDF file entry.
std::string NombreImpresoraActual();

// What the folder chooser and the per-student dialog leave for their
// openers.
struct ResultadosDialogo {
  bool CarpetaAceptada = false;
  // 0: a folder of saved collections; 1: the parent of a new folder.
  int16_t ModoBuscaCarpeta = 0;
  std::string NombreCarpetaNueva;  // one path component, Windows-1252
};
ResultadosDialogo& Resultados();

inline constexpr int kMaxProblemasElegibles = 500;

// The class list and the problems that get new data for every student.
struct ColeccionesPorAlumno {
  std::filesystem::path ArchivoAlumnos;
  std::vector<std::string> ListaAlumnos;  // Windows-1252, as typed
  // The names of ListaAlumnos that had letters Windows-1252 lacks (they
  // print with the closest it has), with the names as typed.
  std::vector<NombreCambiado> AlumnosCambiados;
  std::array<bool, kMaxProblemasElegibles + 1> ProblemaElegido{};  // 1 to NProb
};
ColeccionesPorAlumno& PorAlumno();

// The folder chooser's texts (file code "SEF").
TablaIdioma& IdiomaSEF();

// The names (Windows-1252) of the collection files of `carpeta`: regular,
// not hidden, ending in ".col" in any case; sorted without regard to case.
// Empty when the folder cannot be listed.
std::vector<std::string> ListarColecciones(const std::filesystem::path& carpeta);

// Offers `nombres` (in their order), every one, to the print dialog's folder
// mode, none of them chosen yet.
void OfrecerArchivos(AjustesImpresion& a, const std::vector<std::string>& nombres);

// A file of `carpeta` by its Windows-1252 name.
std::filesystem::path RutaEnCarpeta(const std::filesystem::path& carpeta,
                                    const std::string& nombre);

// The teacher's documents folder, when it exists; else the home folder (a
// fresh account may have no documents folder yet).
std::filesystem::path CarpetaDocumentos();

// `carpeta` when it is a folder, else the nearest folder above it, else the
// home folder: where a folder chooser can open.
std::filesystem::path CarpetaExistente(const std::filesystem::path& carpeta);
