#include "ui/printing/per_student_command.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <algorithm>
#include <thread>

#include "core/collection/collection_state.h"
#include "core/collection/picture_folders.h"
#include "core/collection/student_list.h"
#include "core/pages/page_composition.h"
#include "core/program/class_collections.h"
#include "core/program/collection_io.h"
#include "core/program/problem_regen.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_title.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_texts.h"
#include "ui/main/repeat_notice.h"
#include "ui/printing/form_multi_col_per.h"

namespace {

constexpr int kAnchoBarra = 1000;
constexpr qint64 kIntervaloProgresoMs = 100;

std::string TextoPRI(const char* clave, const char* defecto) {
  const std::string t = IdiomaPRI().GetL_win(clave, true);
  return t.empty() ? std::string(defecto) : t;
}

bool Existe(const std::filesystem::path& ruta) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ruta, ec));
}

// What the run keeps of the open collection to put it back afterwards.
struct ColeccionGuardada {
  TCabecera cabecera;
  std::array<TProblema, kMaxProblemas> problemas;
  std::vector<std::string> codigos;
  std::filesystem::path archivo;
  bool hay_cambios = false;
  std::vector<std::string> danos;
  int16_t pagina = 1;
  // What ties it to its file: the pictures the file carried, those it had
  // lost, and the file as read (printing the students' files opens each).
  std::vector<ImagenPropia> imagenes;
  std::vector<std::string> perdidas;
  std::optional<HuellaArchivo> en_disco;
};

// The new folder and, on a fresh account, the folders above it that are
// not there yet; the new folder itself must not exist.
bool CrearCarpetaNueva(const std::filesystem::path& destino) {
  std::error_code ec;
  if (destino.has_parent_path()) std::filesystem::create_directories(destino.parent_path(), ec);
  ec.clear();
  return std::filesystem::create_directory(destino, ec) && !ec;
}

std::string Lista(const std::vector<std::string>& nombres) {
  std::string texto;
  for (const std::string& n : nombres) texto += "\r\n    " + n;
  return texto;
}

// The pictures the students' files were written without, as a save of the
// collection names them.
std::string SinImagenes(const std::vector<std::string>& sin_imagenes) {
  return TextoPRI("StudentFilesWithoutPictures",
                  "Written without these pictures, which neither the collection's file nor "
                  "this computer holds:") +
         Lista(LineasImagenesOmitidas(sin_imagenes));
}

// What every student's collection lacks, as the teacher must know before
// printing: what the damage took from the file the collection was read
// from (`danos`, as named when it was opened), and the pictures the files
// were written without. Empty when they lack nothing.
std::string AvisoFaltasClase(const std::vector<std::string>& danos,
                             const std::vector<std::string>& sin_imagenes, bool se_imprime) {
  std::string aviso;
  if (!danos.empty())
    aviso = TextoPRI("StudentFilesFromDamaged",
                     "This collection was opened from a damaged file, so every student's "
                     "collection lacks what the damage took:") +
            Lista(danos);
  if (!sin_imagenes.empty()) aviso += (aviso.empty() ? "" : "\r\n\r\n") + SinImagenes(sin_imagenes);
  if (!aviso.empty() && se_imprime)
    aviso += "\r\n\r\n" + TextoPRI("StudentFilesCancelPrinting",
                                   "You can cancel the printing in the next window.");
  return aviso;
}

}  // namespace

ComandoPorAlumno::ComandoPorAlumno(FormMain& ventana) : ventana_(ventana), carpeta_(ventana) {
  mostrar_dialogo_alumnos = [this] {
    FormMultiColPer dialogo(&ventana_);
    dialogo.exec();
  };
  mostrar_dialogo = [this] { MostrarDialogoCarpeta(ventana_); };
  progreso = [this](size_t hechos, size_t total) { return MostrarProgreso(hechos, total); };
}

ComandoPorAlumno::~ComandoPorAlumno() {
  CerrarProgreso();
}

bool ComandoPorAlumno::MostrarProgreso(size_t hechos, size_t total) {
  if (!dialogo_progreso_) {
    dialogo_progreso_ = new QProgressDialog(&ventana_);
    PonerTituloEntero(*dialogo_progreso_, ToQString(Programa().TituloApp));
    const std::string cancelar = Comunes().TxtBut_Cancel;
    dialogo_progreso_->setCancelButtonText(ToQString(cancelar.empty() ? "Cancel" : cancelar));
    dialogo_progreso_->setRange(0, kAnchoBarra);
    dialogo_progreso_->setMinimumDuration(0);
    dialogo_progreso_->setWindowModality(Qt::WindowModal);
    dialogo_progreso_->setAutoClose(false);
    dialogo_progreso_->setAutoReset(false);
    dialogo_progreso_->show();
    ultimo_progreso_.invalidate();
  }
  // The count is shown a few times a second, not once a file: a class of
  // thousands would spend its time redrawing the bar.
  if (!ultimo_progreso_.isValid() || ultimo_progreso_.elapsed() >= kIntervaloProgresoMs ||
      hechos == total) {
    std::string texto = TextoPRI("StudentFilesProgress",
                                 "Writing the students' collections: "
                                 "%N% of %T%");
    texto = rt::Replace(texto, "%N%", rt::NumTextTrim(static_cast<double>(hechos)));
    texto = rt::Replace(texto, "%T%", rt::NumTextTrim(static_cast<double>(total)));
    dialogo_progreso_->setLabelText(ToQString(texto));
    dialogo_progreso_->setValue(total ? static_cast<int>(hechos * kAnchoBarra / total) : 0);
    ultimo_progreso_.start();
  }
  YieldToEvents();
  return !dialogo_progreso_->wasCanceled();
}

void ComandoPorAlumno::CerrarProgreso() {
  delete dialogo_progreso_.data();
}

void ComandoPorAlumno::PonerSolucionesAparte() {
  ventana_.mnu_COLEC_SolPagAparte_Click();
}

void ComandoPorAlumno::Ejecutar() {
  EstadoColeccion& col = Coleccion();
  if (col.Cabecera.NProb == 0 || col.AppOcupada || carpeta_.EnCurso()) return;
  if (col.Cabecera.PosSol != 3) {
    const MsgAnswer r =
        ShowMessage(GetL_win("WarnSolucApart", false), MsgIcon::Question, MsgButtons::YesNoCancel);
    if (r == MsgAnswer::Cancel) return;
    if (r == MsgAnswer::Yes) PonerSolucionesAparte();
  }
  if (!ventana_.PreguntarGuardar()) return;

  HTFC_Pagina& pg = PaginaHTFC();
  const double zoom = pg.Zoom;
  mostrar_dialogo_alumnos();
  ResultadosDialogo& r = Resultados();
  AjustesImpresion& a = Impresion();
  if (!r.CarpetaAceptada || PorAlumno().ListaAlumnos.empty()) return;
  const std::filesystem::path padre = a.CarpetaColecciones;
  const std::filesystem::path destino = padre / cp1252::ToUtf8(r.NombreCarpetaNueva);
  const std::string destino_txt = cp1252::FromUtf8(destino.string());
  if (Existe(destino)) {
    ShowMessage(Comunes().TxtTargetFolderAlreadyExits + "\r\n" + destino_txt, MsgIcon::Exclamation);
    return;
  }
  bool creada = CrearCarpetaNueva(destino);
  // The folder must show up in a listing before files go into it; a network
  // folder may take a moment, but the wait has an end.
  QElapsedTimer reloj;
  reloj.start();
  while (creada && !files::FolderExists(destino)) {
    if (reloj.elapsed() > espera_carpeta_ms) creada = false;
    YieldToEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!creada) {
    ShowMessage(GetL_win("CannotCreateTargetFolder", false) + "\r\n" + destino_txt,
                MsgIcon::Exclamation);
    return;
  }

  auto guardada = std::make_unique<ColeccionGuardada>();
  guardada->cabecera = col.Cabecera;
  guardada->problemas = col.Problemas;
  guardada->codigos = col.CodigosColeccion;
  guardada->archivo = col.ArchivoColeccion;
  guardada->hay_cambios = col.HayCambios;
  guardada->danos = col.DanosArchivo;
  guardada->pagina = col.PaginaActual;
  guardada->imagenes = col.ImagenesPropias;
  guardada->perdidas = col.ImagenesPerdidas;
  guardada->en_disco = col.ArchivoEnDisco;

  const bool detenido = EscribirAlumnos(destino);

  // What every student's collection lacks is named before anything is
  // printed, as the repeats are: the teacher can still stop at the print
  // dialog.
  if (!escritos.empty()) {
    const std::string aviso = AvisoFaltasClase(guardada->danos, sin_imagenes, !detenido);
    if (!aviso.empty()) ShowMessage(aviso, MsgIcon::Exclamation);
  }

  // Collections whose problems repeat one another are named with the
  // problems they repeat before anything is printed: they must not pass for
  // good ones, and the teacher can still stop at the print dialog.
  if (!con_repeticion.empty()) {
    constexpr size_t kLineasPorAlumno = 4;
    std::string aviso = TextoPRI("RepeatsStudents",
                                 "In these students' collections, problems repeat one another. You "
                                 "can cancel the printing in the next window:");
    for (const RepeticionesAlumno& r : con_repeticion)
      aviso +=
          "\r\n    " + r.alumno + ":\r\n        " +
          LineasRepeticiones(r.repeticiones, col.Cabecera.ProIni, kLineasPorAlumno, "\r\n        ");
    ShowMessage(aviso, MsgIcon::Exclamation);
  }

  // The print dialog for the new folder, when anything was written and the
  // run was not stopped.
  a.CarpetaColecciones = destino;
  OfrecerArchivos(a, {});
  a.ImpresionAceptada = false;
  ResultadoCarpeta impreso;
  if (!detenido) {
    OfrecerArchivos(a, ListarColecciones(destino));
    if (a.NumArchivosCarpeta > 0) {
      mostrar_dialogo();
      ventana_.TooltipImprimir(GetL_win("File_Print", true) + " (" + NombreImpresoraActual() + ")");
      if (a.ImpresionAceptada) {
        col.AppOcupada = true;
        pg.Zoom = 1.0;
        ventana_.Form_Resize();
        ventana_.HabilitarMandosImpresion(false);
        impreso = carpeta_.ImprimirCarpeta();
        col.AppOcupada = false;
        ventana_.HabilitarMandosImpresion(true);
      }
    }
  }

  // The open collection as it was before the run.
  a.CarpetaColecciones = padre;
  a.NumArchivosCarpeta = 0;
  col.Cabecera = guardada->cabecera;
  col.Problemas = guardada->problemas;
  col.CodigosColeccion = guardada->codigos;
  col.ArchivoColeccion = guardada->archivo;
  col.PaginaActual = guardada->pagina;
  PonerImagenesColeccion(std::move(guardada->imagenes), std::move(guardada->perdidas));
  col.ArchivoEnDisco = std::move(guardada->en_disco);
  // The collection holds its own file again (printing the students' files
  // held each in turn); one drawn again since it was read holds none.
  if (col.ArchivoColeccion.empty())
    SoltarArchivoAbierto();
  else if (!ArchivoAbiertoTomado(col.ArchivoColeccion))
    TomarArchivoAbierto(col.ArchivoColeccion);
  pg.Zoom = zoom;
  ventana_.Form_Resize();
  ComponerBloques(0);
  col.HayCambios = guardada->hay_cambios;
  col.DanosArchivo = std::move(guardada->danos);
  ventana_.PonerTitulo(col.ArchivoColeccion.empty() ? Programa().TituloApp
                                                    : TituloConArchivo(col.ArchivoColeccion));
  if (!col.ArchivoColeccion.empty())
    ventana_.PonerUltimaCarpeta(col.ArchivoColeccion.parent_path());
  ventana_.HayColeccion();
  ventana_.ActualizaMenusCheckeados();
  ventana_.SetUNDO("");
  ventana_.ActualizarBotones();
  SetBusyPointer(false);

  // The summary: where the files went, whether the run was stopped, which
  // files could not be written, which names print otherwise than typed,
  // and what the printing did. It is UTF-8, so that a changed name can be
  // shown as typed beside the name as printed.
  std::string resumen = TextoPRI("StudentFilesWritten", "Collections written:") + " " +
                        rt::NumTextTrim(static_cast<int32_t>(escritos.size())) + "\r\n" +
                        destino_txt;
  if (detenido)
    resumen += "\r\n\r\n" + TextoPRI("StudentFilesStopped",
                                     "Stopped: the collections written so far stay in the "
                                     "folder; the other students have none.");
  if (!no_escritos.empty())
    resumen += "\r\n\r\n" + TextoPRI("StudentFilesNotWritten", "Not written:") + Lista(no_escritos);
  if (!sin_imagenes.empty()) resumen += "\r\n\r\n" + SinImagenes(sin_imagenes);
  // What the damaged file had lost was named before the print dialog.
  const bool de_danado = col.ArchivoDanado() && !escritos.empty();
  if (de_danado)
    resumen += "\r\n\r\n" + TextoPRI("StudentFilesDamagedNamed",
                                     "Every student's collection lacks what the damaged file had "
                                     "lost, as listed before printing.");
  // The collections that repeat were named before the print dialog.
  if (!con_repeticion.empty())
    resumen += "\r\n\r\n" + TextoPRI("RepeatsStudentsNamed",
                                     "Some students' collections repeat problems, as listed before "
                                     "printing.");
  std::string texto = cp1252::ToUtf8(resumen);
  // The names changed among the students the run came to: as typed, then
  // as printed.
  const ColeccionesPorAlumno& pa = PorAlumno();
  std::string cambiados;
  for (const NombreCambiado& c : pa.AlumnosCambiados)
    if (c.indice < pa.ListaAlumnos.size() && c.indice < escritos.size() + no_escritos.size())
      cambiados += "\r\n    " + c.tecleado + " \xE2\x86\x92 " +  // U+2192, a right arrow
                   cp1252::ToUtf8(pa.ListaAlumnos[c.indice]);
  if (!cambiados.empty())
    texto += cp1252::ToUtf8("\r\n\r\n" +
                            TextoPRI("StudentNamesChanged",
                                     "These names hold letters a collection file cannot keep; "
                                     "they print in the closest Latin letters it can keep:")) +
             cambiados;
  if (a.ImpresionAceptada) texto += cp1252::ToUtf8("\r\n\r\n" + ResumenCarpeta(impreso));
  const bool bien = no_escritos.empty() && con_repeticion.empty() && sin_imagenes.empty() &&
                    !de_danado && impreso.Completa();
  ShowMessageUtf8(texto, bien ? MsgIcon::Information : MsgIcon::Exclamation);
}

bool ComandoPorAlumno::EscribirAlumnos(const std::filesystem::path& destino) {
  const ColeccionesPorAlumno& pa = PorAlumno();
  EncargoClase encargo;
  encargo.carpeta = destino;
  encargo.alumnos = pa.ListaAlumnos;
  encargo.elegidos.assign(pa.ProblemaElegido.begin(), pa.ProblemaElegido.end());
  encargo.prefijo = EscaparMarkup(GetL_win("Student", false) + ": ");
  SetBusyPointer(true);
  if (progreso) progreso(0, encargo.alumnos.size());
  ResultadoClase r = EscribirColeccionesClase(encargo, progreso);
  CerrarProgreso();
  SetBusyPointer(false);
  escritos = std::move(r.escritos);
  no_escritos = std::move(r.no_escritos);
  con_repeticion = std::move(r.con_repeticion);
  sin_imagenes = std::move(r.sin_imagenes);
  return r.detenido;
}
