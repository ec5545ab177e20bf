#pragma once
// File > Collections for a class: one collection per student of a class
// list, each with the student's name in its header (printed as typed, in
// Latin letters where a collection file cannot hold it) and new data for
// the chosen problems, written into a new folder (made with the folders
// above it that are missing) and then offered for printing in one job.
// The writing shows its progress with a Cancel that stops between two files
// and keeps what was written. A student whose file cannot be written is
// named in the summary and the run goes on. Afterwards the open collection
// is exactly as it was before the run, unsaved changes included.

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collection/collection_state.h"
#include "core/program/class_collections.h"
#include "ui/printing/folder_print.h"

class FormMain;
class QProgressDialog;

class ComandoPorAlumno {
 public:
  explicit ComandoPorAlumno(FormMain& ventana);
  ~ComandoPorAlumno();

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

  // Told before the first student file and after every one how many are
  // done out of how many; false stops the run there. The window's own
  // shows a bar with a Cancel button; replaceable for tests.
  std::function<bool(size_t hechos, size_t total)> progreso;

  // What the last run wrote: the files by name, and the students whose
  // file could not be written, with the reason.
  std::vector<std::string> escritos;
  std::vector<std::string> no_escritos;
  // The students' collections whose problems repeat one another.
  std::vector<RepeticionesAlumno> con_repeticion;
  std::vector<std::string> sin_imagenes;

 private:
  // Writes the students' files; true when the run was stopped.
  bool EscribirAlumnos(const std::filesystem::path& destino);
  void PonerSolucionesAparte();
  bool MostrarProgreso(size_t hechos, size_t total);
  void CerrarProgreso();

  FormMain& ventana_;
  ComandoImprimirCarpeta carpeta_;
  QPointer<QProgressDialog> dialogo_progreso_;
  QElapsedTimer ultimo_progreso_;
};
