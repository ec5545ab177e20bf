#pragma once
// File > Print folder: the save question, the folder chooser, the print
// dialog in folder mode, then every chosen collection of the folder opened
// in turn and its chosen pages printed, all in one print job. A file that
// cannot be read as a collection is skipped (no message in the middle of
// the run) and named in the summary shown at the end, as is a file that has
// none of the chosen pages; when no file has any, nothing at all reaches
// the printer. The last printed collection stays open.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/printing/print_job.h"

class FormMain;
class QProgressDialog;

// What a folder print did: the files printed, those skipped and those that
// hold none of the chosen pages, by name.
struct ResultadoCarpeta {
  std::vector<std::string> impresas;
  std::vector<std::string> fallidas;
  std::vector<std::string> sin_paginas;
  // Damaged files printed for what they still hold: the name, then a line
  // for each damaged part left out and each picture missing.
  struct Danada {
    std::string nombre;
    std::vector<std::string> lineas;
  };
  std::vector<Danada> danadas;
  bool fallo_impresora = false;  // the printer failed: the run stopped there
  std::string fallo_archivo;     // the job's file could not be written: the message
  // Every chosen file printed.
  bool Completa() const {
    return fallidas.empty() && sin_paginas.empty() && danadas.empty() && !fallo_impresora;
  }
};

class ComandoImprimirCarpeta {
 public:
  explicit ComandoImprimirCarpeta(FormMain& ventana);
  ~ComandoImprimirCarpeta();

  // mnu_File_Print_folder_Click.
  void Ejecutar();
  // Prints the chosen files of Impresion()'s folder; nothing unless the
  // print dialog was accepted with at least one file.
  ResultadoCarpeta ImprimirCarpeta();
  bool EnCurso() const { return en_curso_; }

  // Replaceable for tests: the folder chooser and the print dialog (shown
  // modally, results in Resultados() and Impresion()), and the print job.
  std::function<void()> mostrar_buscador;
  std::function<void()> mostrar_dialogo;
  std::function<std::unique_ptr<TrabajoImpresion>(const DestinoImpresion&, const std::string&)>
      crear_trabajo = CrearTrabajoImpresion;
  // Called after every printed sheet with the file's name and the page.
  std::function<void(const std::string& archivo, int32_t pagina)> tras_hoja;

 private:
  FormMain& ventana_;
  QPointer<QProgressDialog> progreso_;
  bool en_curso_ = false;
};

// The summary of a folder print (Windows-1252): how many and which files
// printed, which did not, and a printer failure.
std::string ResumenCarpeta(const ResultadoCarpeta& r);

// The print dialog in folder mode over Impresion()'s folder.
void MostrarDialogoCarpeta(FormMain& ventana);
