#pragma once
// File > Print and the print button: the print dialog, then every chosen
// page once per copy, first on the page view (which so shows the page
// being printed) and then on the printer, all in one print job. Copies and
// collation come from drawing the sheets again. While it runs the busy flag
// is set, the main window's commands are off, a progress panel shows the
// sheet being printed and can stop the run between sheets; afterwards the
// page view is as it was. A printer failure stops the run and is reported
// with the pages that had reached the printer; a file that could not be
// written (a full disk), with the file and the reason. Cancel on the
// progress panel gives the job up before its next sheet: nothing is
// printed, and a message says so.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/printing/print_job.h"

class FormMain;
class QProgressDialog;

class ComandoImprimir {
 public:
  explicit ComandoImprimir(FormMain& ventana);
  ~ComandoImprimir();

  // mnu_File_Print_Click.
  void Ejecutar();
  // Stops the run before its next sheet and gives its job up.
  void Cancelar() { cancelado_ = true; }
  bool EnCurso() const { return en_curso_; }

  // Replaceable for tests: the dialog (shown modally; the results are in
  // Impresion()), and the print job.
  std::function<void()> mostrar_dialogo;
  std::function<std::unique_ptr<TrabajoImpresion>(const DestinoImpresion&, const std::string&)>
      crear_trabajo = CrearTrabajoImpresion;
  // Called after every printed sheet with its page (tests stop runs here).
  std::function<void(int32_t pagina)> tras_hoja;

 private:
  void ImprimirHojas(const std::vector<int32_t>& hojas);
  void AvisarFallo(const TrabajoImpresion* trabajo, const std::vector<int32_t>& enviadas) const;

  FormMain& ventana_;
  QPointer<QProgressDialog> progreso_;
  bool cancelado_ = false;
  bool en_curso_ = false;
};

// The message for a job whose file could not be written (ErrorArchivo):
// the PDF file chosen or the print job's own file, and why ("the disk is
// full", or the system's text); "" when the job failed otherwise.
std::string TextoFalloArchivo(const TrabajoImpresion& trabajo, const DestinoImpresion& destino);

// The pages of the sheets that went out, as the failure message lists them:
// "2, 5-7" (each page once, runs of pages joined).
std::string ListaPaginas(std::vector<int32_t> paginas);

// Installs the print commands on the main window: File > Print, File >
// Print folder and File > Collections for a class.
void InstalarImpresion(FormMain& ventana);
