#pragma once
// File > Collections for a class: one collection per student of a class
// list, each with the student's name in its header (printed as typed) and
// new data for the chosen problems, written into a new folder and then
// offered for printing in one job. A student whose file cannot be written
// is named in the summary and the run goes on. Afterwards the open
// collection is exactly as it was before the run, unsaved changes included.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collection/collection_state.h"
#include "ui/printing/folder_print.h"

class FormMain;

class ComandoPorAlumno {
 public:
  explicit ComandoPorAlumno(FormMain& ventana);

  // mnu_File_MuliColPer_Click.
  void Ejecutar();

  // Replaceable for tests: the per-student dialog and the print dialog
  // (shown modally; results in PorAlumno(), Resultados() and Impresion()).
  std::function<void()> mostrar_dialogo_alumnos;
  std::function<void()> mostrar_dialogo;
  // The folder printing the run prints with (its print job is replaceable).
  ComandoImprimirCarpeta& Carpeta() { return carpeta_; }

  // How long the run waits for the new folder to show up in a listing.
  int espera_carpeta_ms = 5000;

  // What the last run wrote: the files by name, and the students whose
  // file could not be written, with the reason.
  std::vector<std::string> escritos;
  std::vector<std::string> no_escritos;

 private:
  void EscribirAlumnos(const std::filesystem::path& destino);
  void PonerSolucionesAparte();

  FormMain& ventana_;
  ComandoImprimirCarpeta carpeta_;
};

// Draws new seeds for a problem until its statement differs from every one
// in `vistos` (a few tries), then regenerates it; the statement is added to
// `vistos`.
void RegenerarDistintoDe(TProblema& problema, int numero, std::vector<std::string>& vistos);
