/*
 * Carries out File > Print. Ejecutar checks that there is something to print and shows the dialog.
 * It then turns the window's commands off and hands the sheet list to ImprimirHojas, and finally
 * restores the page and zoom it saved. ImprimirHojas shows each page on screen, then draws it at
 * zoom 1 on the job's surface, yielding to events so the progress panel's Cancel can set
 * cancelado_ between sheets. The job is then given up, ended, or reported through AvisarFallo and
 * TextoFalloArchivo. InstalarImpresion creates the three commands the main window calls.
 */
#include "ui/printing/print_command.h"

#include <QProgressDialog>
#include <algorithm>

#include "core/collection/collection_state.h"
#include "core/pages/page_drawing.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "platform/qt/pdf_output.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_title.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_texts.h"
#include "ui/printing/folder_print.h"
#include "ui/printing/frm_imprimir.h"
#include "ui/printing/per_student_command.h"

namespace {

// An empty text from the language file falls back to the built-in English default.
std::string TextoPRI(const char* clave, const char* defecto) {
  const std::string t = IdiomaPRI().GetL_win(clave, true);
  return t.empty() ? std::string(defecto) : t;
}

// The name of the job in the printer's queue: the collection's file name.
std::string TituloTrabajo() {
  const std::filesystem::path& archivo = Coleccion().ArchivoColeccion;
  // The file name without folder or extension: a collection saved as acids.ext is queued as
  // "acids".
  return archivo.empty() ? std::string("Quillomar - Chemistry") : archivo.stem().string();
}

}  // namespace

ComandoImprimir::ComandoImprimir(FormMain& ventana) : ventana_(ventana) {
  mostrar_dialogo = [this] {
    const EstadoColeccion& col = Coleccion();
    frmImprimir dialogo(&ventana_, UltimaPaginaElegible(col.NumPaginas), col.PaginaActual,
                        col.NumPaginas);
    dialogo.exec();
  };
}

ComandoImprimir::~ComandoImprimir() {
  delete progreso_.data();
}

void ComandoImprimir::Ejecutar() {
  ventana_.SuprimirVentanaInicio();
  EstadoColeccion& col = Coleccion();
  // Without an installed printer the dialog still offers a PDF file.
  if (col.NumBloques == 0 || col.Cabecera.NProb == 0 || col.AppOcupada || en_curso_) return;
  HTFC_Pagina& pg = PaginaHTFC();
  // Saved because ImprimirHojas moves through the pages and sets zoom 1 for the printer; both are
  // put back after the run.
  const double zoom = pg.Zoom;
  const int16_t pagina = col.PaginaActual;

  AjustesImpresion& a = Impresion();
  a.NumArchivosCarpeta = 0;
  mostrar_dialogo();
  ventana_.TooltipImprimir(GetL_win("File_Print", true) + " (" + NombreImpresoraActual() + ")");
  if (!a.ImpresionAceptada) return;

  // Set before the loop yields to events, so a second Ejecutar reached from an event during the
  // run returns at the check above.
  en_curso_ = true;
  cancelado_ = false;
  ventana_.HabilitarMandosImpresion(false);
  ImprimirHojas(HojasAImprimir(a.PaginasAImprimir, col.NumPaginas, a.NumCopias, a.Intercalar));
  ventana_.HabilitarMandosImpresion(true);
  col.PaginaActual = pagina;
  pg.Zoom = zoom;
  ventana_.Form_Resize();
  ventana_.DibujarPaginaActual();
  // ImprimirHojas sets the busy flag on every sheet; it is cleared only here, once the view is
  // restored.
  col.AppOcupada = false;
  en_curso_ = false;
}

void ComandoImprimir::ImprimirHojas(const std::vector<int32_t>& hojas) {
  EstadoColeccion& col = Coleccion();
  // Pages the collection does not have: no job at all, so that not even a
  // blank sheet reaches the printer, and the teacher is told why.
  if (hojas.empty()) {
    ShowMessage(rt::Replace(TextoPRI("NoChosenPageInCollection",
                                     "None of the chosen pages is in this collection (it has %N% "
                                     "pages): nothing was printed."),
                            "%N%", rt::NumTextTrim(col.NumPaginas)));
    return;
  }
  HTFC_Pagina& pg = PaginaHTFC();
  const double zoom = pg.Zoom;
  const bool habia_impresora = pg.HayImpresora;
  // A null job, or one without a surface, skips the sheet loop and is reported below as a failure.
  std::unique_ptr<TrabajoImpresion> trabajo = crear_trabajo(Impresion().Impresora, TituloTrabajo());
  Surface* superficie = trabajo ? trabajo->Superficie() : nullptr;
  std::vector<int32_t> enviadas;
  if (superficie) {
    pg.HayImpresora = true;
    EmpezarImpresion(*superficie, [&trabajo] { trabajo->NuevaHoja(); });
    // progreso_ is a QPointer, so after the delete at the end of the run it reads null and the
    // destructor's delete does nothing.
    progreso_ = new QProgressDialog(&ventana_);
    PonerTituloEntero(*progreso_, ToQString(Programa().TituloApp));
    progreso_->setRange(0, static_cast<int>(hojas.size()));
    progreso_->setMinimumDuration(0);
    QObject::connect(progreso_.data(), &QProgressDialog::canceled, [this] { Cancelar(); });
    progreso_->setCancelButtonText(ToQString(
        Comunes().TxtBut_Cancel.empty() ? std::string("Cancel") : Comunes().TxtBut_Cancel));
    progreso_->show();
    const std::string texto_hoja = TextoPRI("PrintingPage", "Printing page");
    // The label names the page and the sheet's place; for hojas {1, 2, 1, 2} the third sheet reads
    // "Printing page 1  (3/4)".
    for (size_t i = 0; i < hojas.size() && !cancelado_; ++i) {
      const int32_t p = hojas[i];
      progreso_->setValue(static_cast<int>(i));
      progreso_->setLabelText(ToQString(texto_hoja + " " + rt::NumTextTrim(p) + "  (" +
                                        rt::NumTextTrim(static_cast<int32_t>(i + 1)) + "/" +
                                        rt::NumTextTrim(static_cast<int32_t>(hojas.size())) + ")"));
      col.PaginaActual = static_cast<int16_t>(p);
      pg.Zoom = zoom;
      ventana_.Form_Resize();
      ventana_.DibujarPaginaActual();
      col.AppOcupada = true;
      // Lets the screen drawing show and Cancel be clicked; the check right after stops before
      // this sheet reaches the job.
      YieldToEvents();
      if (cancelado_) break;
      // The printer is drawn at zoom 1; the user's zoom is only for the screen.
      pg.Zoom = 1.0;
      ImprimirPagina(p);
      col.AppOcupada = true;
      // A sheet the job failed on is not added to enviadas, so the message lists only pages before
      // it.
      if (trabajo->Fallo()) break;
      enviadas.push_back(p);
      if (tras_hoja) tras_hoja(p);
      YieldToEvents();
    }
    TerminarImpresion();
    pg.Zoom = zoom;
    pg.HayImpresora = habia_impresora;
    delete progreso_.data();
  }
  // Cancel gives the whole job up, so that nothing at all is printed, and
  // says so. Otherwise the job ends once, after its last sheet; a job that
  // fails only as it ends has sent nothing.
  if (superficie && cancelado_) {
    trabajo->Abortar();
    ShowMessage(TextoPRI("PrintCancelled", "Printing was cancelled: nothing was printed."),
                MsgIcon::Information);
    return;
  }
  // Without a surface Terminar is never called and the run counts as failed; only a failure during
  // the sheets passes the sent pages on.
  const bool fallo_en_hojas = !superficie || trabajo->Fallo();
  const bool terminado = superficie && trabajo->Terminar();
  if (!terminado) AvisarFallo(trabajo.get(), fallo_en_hojas ? enviadas : std::vector<int32_t>{});
}

void ComandoImprimir::AvisarFallo(const TrabajoImpresion* trabajo,
                                  const std::vector<int32_t>& enviadas) const {
  // A file that could not be written: which one, and why.
  if (trabajo) {
    const std::string archivo = TextoFalloArchivo(*trabajo, Impresion().Impresora);
    if (!archivo.empty()) {
      ShowMessage(archivo);
      return;
    }
  }
  std::string texto =
      TextoPRI("PrintFailed", "The printer reported an error; the print job was stopped.");
  texto += "\r\n";
  texto += enviadas.empty() ? TextoPRI("NoPagesSent", "No page reached the printer.")
                            : TextoPRI("PagesSent", "Pages sent to the printer before the error:") +
                                  " " + ListaPaginas(enviadas);
  ShowMessage(texto);
}

std::string TextoFalloArchivo(const TrabajoImpresion& trabajo, const DestinoImpresion& destino) {
  const int error = trabajo.ErrorArchivo();
  // 0 means the job did not fail on its file, and the caller falls back to the printer message.
  if (error == 0) return "";
  const bool lleno = EsDiscoLleno(error);
  if (destino.archivo_pdf) {
    const std::string texto = TextoPRI(
        "PdfNotWritten",
        "The PDF file %F% could not be written: %E%. Nothing was printed; a file of that name "
        "from before is kept as it was.");
    // %F% becomes the chosen PDF path and %E% either the disk-full text or the system's text for
    // the errno.
    return rt::Replace(
        rt::Replace(texto, "%F%", FromQString(QString::fromStdString(destino.ruta_pdf.string()))),
        "%E%", lleno ? TextoPRI("DiskFull", "the disk is full") : TextoErrorSistema(error));
  }
  // For a printer the file is the job's own, one the teacher never chose:
  // what went wrong is said in the teacher's words, where only as a detail.
  std::string texto =
      lleno ? TextoPRI("PrintJobDiskFull",
                       "The print job could not be prepared because the disk that holds the "
                       "temporary files is full. No page reached the printer.")
            : rt::Replace(TextoPRI("PrintJobNotPrepared",
                                   "The print job could not be prepared: its temporary file could "
                                   "not be written (%E%). No page reached the printer."),
                          "%E%", TextoErrorSistema(error));
  const std::filesystem::path carpeta = trabajo.CarpetaTemporal();
  // Only a printer's job has a temporary folder; the details label is put in front when the common
  // texts have one.
  if (!carpeta.empty()) {
    const std::string detalles = Comunes().TxtDetails;
    texto += "\r\n\r\n" + (detalles.empty() ? std::string() : detalles + " ") +
             rt::Replace(TextoPRI("TempFolder", "The temporary files go into %F%."), "%F%",
                         FromQString(QString::fromStdString(carpeta.string())));
  }
  return texto;
}

std::string ListaPaginas(std::vector<int32_t> paginas) {
  // Sorted and without duplicates first: {7, 2, 5, 6, 5} becomes {2, 5, 6, 7}.
  std::sort(paginas.begin(), paginas.end());
  paginas.erase(std::unique(paginas.begin(), paginas.end()), paginas.end());
  std::string texto;
  for (size_t i = 0; i < paginas.size();) {
    size_t j = i;
    while (j + 1 < paginas.size() && paginas[j + 1] == paginas[j] + 1) ++j;
    if (!texto.empty()) texto += ", ";
    texto += rt::NumTextTrim(paginas[i]);
    if (j > i) texto += "-" + rt::NumTextTrim(paginas[j]);
    i = j + 1;
  }
  return texto;
}

void InstalarImpresion(FormMain& ventana) {
  // Static holders keep each command alive for the capture-less lambdas; calling again replaces
  // the commands.
  static std::unique_ptr<ComandoImprimir> comando;
  comando = std::make_unique<ComandoImprimir>(ventana);
  ventana.imprimir = [] { comando->Ejecutar(); };
  static std::unique_ptr<ComandoImprimirCarpeta> carpeta;
  carpeta = std::make_unique<ComandoImprimirCarpeta>(ventana);
  ventana.imprimir_carpeta = [] { carpeta->Ejecutar(); };
  static std::unique_ptr<ComandoPorAlumno> alumnos;
  alumnos = std::make_unique<ComandoPorAlumno>(ventana);
  ventana.colecciones_alumnos = [] { alumnos->Ejecutar(); };
}
