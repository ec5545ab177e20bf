/*
 * Prints the chosen collection files of one folder as a single print job. Ejecutar checks the
 * program state, asks to save, then runs the folder picker and the print dialog through two
 * callbacks. It saves the zoom and current page, lets ImprimirCarpeta do the work, then restores
 * them and shows ResumenCarpeta's text. ImprimirCarpeta opens each chosen file into the main
 * window in turn and draws its sheets onto one shared surface. It sorts every name into printed,
 * failed, damaged or with no pages to print.
 */
#include "ui/printing/folder_print.h"

#include <QProgressDialog>

#include "core/collection/collection_format.h"
#include "core/collection/collection_state.h"
#include "core/pages/page_drawing.h"
#include "core/program/collection_io.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_title.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_texts.h"
#include "ui/printing/form_busca_carpeta.h"
#include "ui/printing/frm_imprimir.h"
#include "ui/printing/print_command.h"

namespace {

// Each file takes two steps of the bar. With 4 files, the second file shows 250 while opening and
// 375 while printing.
constexpr int kAnchoBarra = 1000;
constexpr int32_t kPaginasMaximas = 500;  // the longest composition

// An empty localised text falls back to the built-in English.
std::string TextoPRI(const char* clave, const char* defecto) {
  const std::string t = IdiomaPRI().GetL_win(clave, true);
  return t.empty() ? std::string(defecto) : t;
}

// True when the file holds a collection, whole or damaged (a damaged one
// prints what it still holds, as it opens); the run skips the others
// without stopping on a message box.
bool EsColeccionLegible(const std::filesystem::path& archivo) {
  const std::optional<std::string> bytes = files::ReadWholeFile(archivo);
  if (!bytes) return false;
  return LeerBytesColeccion(*bytes).Coleccion.has_value();
}

std::string Lista(const std::vector<std::string>& nombres) {
  std::string texto;
  // Each name goes on its own indented line.
  for (const std::string& n : nombres) texto += "\r\n    " + n;
  return texto;
}

}  // namespace

void MostrarDialogoCarpeta(FormMain& ventana) {
  frmImprimir dialogo(&ventana, UltimaPaginaElegible(kPaginasMaximas), 1);
  dialogo.exec();
}

// The folder picker and print dialog are reached only through these callbacks.
ComandoImprimirCarpeta::ComandoImprimirCarpeta(FormMain& ventana) : ventana_(ventana) {
  mostrar_buscador = [this] {
    FormBuscaCarpeta buscador(&ventana_);
    buscador.exec();
  };
  mostrar_dialogo = [this] { MostrarDialogoCarpeta(ventana_); };
}

ComandoImprimirCarpeta::~ComandoImprimirCarpeta() {
  // Removes a progress dialog that a run left behind.
  delete progreso_.data();
}

void ComandoImprimirCarpeta::Ejecutar() {
  ventana_.SuprimirVentanaInicio();
  EstadoColeccion& col = Coleccion();
  // The guard also stops a second run from events processed while the progress dialog is open.
  if (col.AppOcupada || en_curso_) return;
  if (!ventana_.PreguntarGuardar()) return;
  Resultados().ModoBuscaCarpeta = 0;
  mostrar_buscador();
  AjustesImpresion& a = Impresion();
  if (!Resultados().CarpetaAceptada || a.NumArchivosCarpeta == 0) return;
  mostrar_dialogo();
  // The tooltip is updated even when the print dialog was cancelled.
  ventana_.TooltipImprimir(GetL_win("File_Print", true) + " (" + NombreImpresoraActual() + ")");
  if (!a.ImpresionAceptada) return;

  HTFC_Pagina& pg = PaginaHTFC();
  // The zoom and page are kept so the window can return to them after every file has been opened.
  const double zoom = pg.Zoom;
  const int16_t pagina = col.PaginaActual;
  en_curso_ = true;
  col.AppOcupada = true;
  pg.Zoom = 1.0;
  ventana_.Form_Resize();
  ventana_.HabilitarMandosImpresion(false);
  const ResultadoCarpeta r = ImprimirCarpeta();
  col.AppOcupada = false;
  ventana_.HabilitarMandosImpresion(true);
  ventana_.SetUNDO("");
  ventana_.ActualizarBotones();
  a.NumArchivosCarpeta = 0;
  // The page shown before, when the collection now open has it.
  col.PaginaActual = static_cast<int16_t>(std::clamp<int32_t>(pagina, 1, col.NumPaginas));
  pg.Zoom = zoom;
  ventana_.Form_Resize();
  if (col.NumBloques > 0) ventana_.DibujarPaginaActual();
  en_curso_ = false;
  // The icon warns whenever the result is not complete.
  ShowMessage(ResumenCarpeta(r), r.Completa() ? MsgIcon::Information : MsgIcon::Exclamation);
}

ResultadoCarpeta ComandoImprimirCarpeta::ImprimirCarpeta() {
  ResultadoCarpeta r;
  AjustesImpresion& a = Impresion();
  if (!a.ImpresionAceptada || a.NumArchivosCarpeta == 0) return r;
  EstadoColeccion& col = Coleccion();
  HTFC_Pagina& pg = PaginaHTFC();
  const double zoom = pg.Zoom;
  const bool habia_impresora = pg.HayImpresora;
  int n = 0;
  // The file arrays start at index 1; `n` counts only the chosen entries and divides the progress
  // steps.
  for (int i = 1; i <= a.NumArchivosCarpeta; ++i)
    if (a.ArchivosElegidos[static_cast<size_t>(i)]) ++n;
  const std::string de_n = " / " + rt::NumTextTrim(static_cast<int32_t>(n));
  const std::string archivo_txt = GetL_win("File0", true);
  const std::string abriendo = GetL_win("Opening", false);
  const std::string imprimiendo = GetL_win("Printing", false);

  progreso_ = new QProgressDialog(&ventana_);
  PonerTituloEntero(*progreso_, ToQString(Programa().TituloApp));
  // Without a cancel button the run cannot be stopped from the dialog.
  progreso_->setCancelButton(nullptr);
  progreso_->setRange(0, kAnchoBarra);
  progreso_->setMinimumDuration(0);
  progreso_->show();
  SetBusyPointer(true);

  const std::string titulo = a.CarpetaColecciones.filename().string();
  std::unique_ptr<TrabajoImpresion> trabajo =
      crear_trabajo(a.Impresora, titulo.empty() ? std::string("Quillomar - Chemistry") : titulo);
  // Without a job or surface, each chosen file is listed as failed and the run counts as a printer
  // failure.
  Surface* superficie = trabajo ? trabajo->Superficie() : nullptr;
  if (superficie) {
    pg.HayImpresora = true;
    EmpezarImpresion(*superficie, [&trabajo] { trabajo->NuevaHoja(); });
  }
  int k = 0;
  for (int i = 1; i <= a.NumArchivosCarpeta; ++i) {
    if (!a.ArchivosElegidos[static_cast<size_t>(i)]) continue;
    const std::string& nombre = a.ArchivosCarpeta[static_cast<size_t>(i)];
    // After a printer failure the remaining files are listed as failed without being opened.
    if (!superficie || r.fallo_impresora) {
      r.fallidas.push_back(nombre);
      continue;
    }
    ++k;
    const std::string cuenta = archivo_txt + " " + rt::NumTextTrim(static_cast<int32_t>(k)) + de_n;
    progreso_->setLabelText(ToQString(cuenta + "\n" + abriendo + " ... " + nombre));
    progreso_->setValue((k - 1) * kAnchoBarra / n);
    // Lets the progress dialog repaint before the file is opened.
    YieldToEvents();
    const std::filesystem::path archivo = RutaEnCarpeta(a.CarpetaColecciones, nombre);
    ventana_.PonerUltimaCarpeta(a.CarpetaColecciones);
    AvisosApertura avisos;
    // The readability check comes first so that unreadable files are skipped quietly.
    if (!EsColeccionLegible(archivo) || !AbrirColeccion(archivo, &avisos)) {
      r.fallidas.push_back(nombre);
      continue;
    }
    // Damage reports and pictures that could not be stored become the file's lines under "printed
    // in part".
    ResultadoCarpeta::Danada danada{nombre, std::move(avisos.danos)};
    for (const std::string& imagen : avisos.no_guardadas)
      danada.lineas.push_back(TextoPRI("FolderPictureNotStored",
                                       "A picture that could not be stored on this computer "
                                       "prints missing:") +
                              " " + imagen);
    const bool danado = !danada.lineas.empty();
    // The sheet list comes from the chosen pages, the copies and collation; an empty list means
    // none of the chosen pages exists in this file.
    const std::vector<int32_t> hojas =
        HojasAImprimir(a.PaginasAImprimir, col.NumPaginas, a.NumCopias, a.Intercalar);
    if (hojas.empty()) {
      r.sin_paginas.push_back(nombre);
      continue;
    }
    progreso_->setLabelText(ToQString(cuenta + "\n" + imprimiendo + " ... " + nombre));
    progreso_->setValue((2 * k - 1) * kAnchoBarra / (2 * n));
    for (int32_t p : hojas) {
      // Each page is drawn in the window at the saved zoom, then printed at zoom 1, with the busy
      // flag set again after each step.
      col.PaginaActual = static_cast<int16_t>(p);
      pg.Zoom = zoom;
      ventana_.Form_Resize();
      ventana_.DibujarPaginaActual();
      col.AppOcupada = true;
      pg.Zoom = 1.0;
      ImprimirPagina(p);
      col.AppOcupada = true;
      // The first failed sheet stops this file, and the check below marks it failed.
      if (trabajo->Fallo()) break;
      if (tras_hoja) tras_hoja(nombre, p);
    }
    if (trabajo->Fallo()) {
      r.fallo_impresora = true;
      r.fallidas.push_back(nombre);
    } else {
      r.impresas.push_back(nombre);
      if (danado) r.danadas.push_back(std::move(danada));
    }
  }
  // When nothing was printed and the printer did not fail, the job is aborted.
  if (superficie && r.impresas.empty() && !r.fallo_impresora) {
    // Not one sheet drawn: the job is given up, so that no blank sheet
    // reaches the printer.
    TerminarImpresion();
    trabajo->Abortar();
  } else if (superficie) {
    TerminarImpresion();
    // A job that fails to finish moves every printed file to the failed list.
    if (!trabajo->Terminar() && !r.fallo_impresora) {
      // Nothing reached the printer: every file counts as not printed.
      r.fallo_impresora = true;
      r.fallidas.insert(r.fallidas.end(), r.impresas.begin(), r.impresas.end());
      r.impresas.clear();
    }
  } else {
    r.fallo_impresora = true;
  }
  if (trabajo && r.fallo_impresora) r.fallo_archivo = TextoFalloArchivo(*trabajo, a.Impresora);
  pg.Zoom = zoom;
  pg.HayImpresora = habia_impresora;
  delete progreso_.data();
  SetBusyPointer(false);
  return r;
}

std::string ResumenCarpeta(const ResultadoCarpeta& r) {
  // The printer failure comes first, then the printed count (shown even when 0), then each
  // non-empty list, separated by blank lines.
  std::string texto;
  if (r.fallo_impresora)
    texto += (r.fallo_archivo.empty() ? TextoPRI("PrintFailed",
                                                 "The printer reported an error; the print job "
                                                 "was stopped.")
                                      : r.fallo_archivo) +
             "\r\n\r\n";
  texto += TextoPRI("FolderPrinted", "Collections printed:") + " " +
           rt::NumTextTrim(static_cast<int32_t>(r.impresas.size())) + Lista(r.impresas);
  if (!r.fallidas.empty())
    texto += "\r\n\r\n" +
             TextoPRI("FolderNotPrinted", "Not printed (not a readable collection file):") +
             Lista(r.fallidas);
  if (!r.danadas.empty()) {
    texto += "\r\n\r\n" + TextoPRI("FolderPrintedDamaged",
                                   "Printed in part (the file is damaged: what it still holds "
                                   "was printed, the damaged parts below are left out):");
    for (const ResultadoCarpeta::Danada& d : r.danadas) {
      texto += "\r\n    " + d.nombre;
      for (const std::string& linea : d.lineas) texto += "\r\n        " + linea;
    }
  }
  if (!r.sin_paginas.empty())
    texto += "\r\n\r\n" +
             TextoPRI("FolderNoChosenPage",
                      "Not printed (none of the chosen pages is in the collection):") +
             Lista(r.sin_paginas);
  return texto;
}
