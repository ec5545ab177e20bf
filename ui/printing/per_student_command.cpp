#include "ui/printing/per_student_command.h"

#include <QElapsedTimer>
#include <algorithm>
#include <thread>

#include "core/program/collection_io.h"
#include "core/collection/collection_state.h"
#include "core/texts/common_texts.h"
#include "core/pages/page_composition.h"
#include "core/program/problem_regen.h"
#include "core/program_state.h"
#include "core/collection/student_list.h"
#include "engine/engine_state.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_texts.h"
#include "ui/printing/form_multi_col_per.h"

namespace {

constexpr int kIntentosDistinto = 10;
constexpr int kIntentosNombre = 1000;
// A name, a suffix and ".col" stay within the 255 bytes of a file name.
constexpr size_t kMaxBytesNombre = 240;

std::string TextoPRI(const char* clave, const char* defecto) {
  const std::string t = IdiomaPRI().GetL_win(clave, true);
  return t.empty() ? std::string(defecto) : t;
}

bool Existe(const std::filesystem::path& ruta) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ruta, ec));
}

// A free file name in `carpeta` for the student: the cleaned name, else
// the name with random suffixes until one is free. Empty when none is.
std::filesystem::path NombreLibre(const std::filesystem::path& carpeta, const std::string& alumno) {
  std::string base = NombreArchivoAlumno(alumno);
  // The file system counts bytes: accented letters take two in its names.
  while (cp1252::ToUtf8(base).size() > kMaxBytesNombre) base.pop_back();
  if (base.empty()) base = SufijoAleatorio(Rnd());
  std::filesystem::path ruta = RutaEnCarpeta(carpeta, base + ".col");
  for (int i = 0; i < kIntentosNombre && Existe(ruta); ++i)
    ruta = RutaEnCarpeta(carpeta, base + SufijoAleatorio(Rnd()) + ".col");
  return Existe(ruta) ? std::filesystem::path() : ruta;
}

// What the run keeps of the open collection to put it back afterwards.
struct ColeccionGuardada {
  TCabecera cabecera;
  std::array<TProblema, kMaxProblemas> problemas;
  std::vector<std::string> codigos;
  std::filesystem::path archivo;
  bool hay_cambios = false;
  int16_t pagina = 1;
};

}  // namespace

void RegenerarDistintoDe(TProblema& problema, int numero, std::vector<std::string>& vistos) {
  for (int intento = 0; intento < kIntentosDistinto; ++intento) {
    problema.NumVariante = static_cast<int32_t>(Rnd() * 9000);
    problema.Aux = static_cast<int32_t>(Rnd() * 900);
    RegenerarProblema(problema, numero, false);
    if (std::find(vistos.begin(), vistos.end(), problema.Enunciado) == vistos.end()) break;
  }
  vistos.push_back(problema.Enunciado);
}

ComandoPorAlumno::ComandoPorAlumno(FormMain& ventana) : ventana_(ventana), carpeta_(ventana) {
  mostrar_dialogo_alumnos = [this] {
    FormMultiColPer dialogo(&ventana_);
    dialogo.exec();
  };
  mostrar_dialogo = [this] { MostrarDialogoCarpeta(ventana_); };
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
  std::error_code ec;
  bool creada = std::filesystem::create_directory(destino, ec) && !ec;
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
  guardada->pagina = col.PaginaActual;

  EscribirAlumnos(destino);

  // The print dialog for the new folder, when anything was written.
  a.CarpetaColecciones = destino;
  a.NumArchivosCarpeta = 0;
  const std::vector<std::string> nombres = ListarColecciones(destino);
  const size_t n = std::min(nombres.size(), static_cast<size_t>(kMaxArchivosCarpeta));
  for (size_t i = 0; i < n; ++i) a.ArchivosCarpeta[i + 1] = nombres[i];
  a.NumArchivosCarpeta = static_cast<int16_t>(n);
  a.ImpresionAceptada = false;
  ResultadoCarpeta impreso;
  if (n > 0) {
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

  // The open collection as it was before the run.
  a.CarpetaColecciones = padre;
  a.NumArchivosCarpeta = 0;
  col.Cabecera = guardada->cabecera;
  col.Problemas = guardada->problemas;
  col.CodigosColeccion = guardada->codigos;
  col.ArchivoColeccion = guardada->archivo;
  col.PaginaActual = guardada->pagina;
  pg.Zoom = zoom;
  ventana_.Form_Resize();
  ComponerBloques(0);
  col.HayCambios = guardada->hay_cambios;
  ventana_.PonerTitulo(col.ArchivoColeccion.empty() ? Programa().TituloApp
                                                    : TituloConArchivo(col.ArchivoColeccion));
  if (!col.ArchivoColeccion.empty())
    ventana_.PonerUltimaCarpeta(col.ArchivoColeccion.parent_path());
  ventana_.HayColeccion();
  ventana_.ActualizaMenusCheckeados();
  ventana_.SetUNDO("");
  ventana_.ActualizarBotones();
  SetBusyPointer(false);

  // The summary: where the files went, which could not be written, and
  // what the printing did.
  std::string resumen = TextoPRI("StudentFilesWritten", "Collections written:") + " " +
                        rt::NumTextTrim(static_cast<int32_t>(escritos.size())) + "\r\n" +
                        destino_txt;
  if (!no_escritos.empty()) {
    resumen += "\r\n\r\n" + TextoPRI("StudentFilesNotWritten", "Not written:");
    for (const std::string& s : no_escritos) resumen += "\r\n    " + s;
  }
  if (a.ImpresionAceptada) resumen += "\r\n\r\n" + ResumenCarpeta(impreso);
  const bool bien = no_escritos.empty() && impreso.fallidas.empty() && !impreso.fallo_impresora;
  ShowMessage(resumen, bien ? MsgIcon::Information : MsgIcon::Exclamation);
}

void ComandoPorAlumno::EscribirAlumnos(const std::filesystem::path& destino) {
  EstadoColeccion& col = Coleccion();
  const ColeccionesPorAlumno& pa = PorAlumno();
  const std::string ti1 = col.Cabecera.PosTi1, ti2 = col.Cabecera.PosTi2;
  const std::string prefijo = EscaparMarkup(GetL_win("Student", false) + ": ");
  const int nprob = std::min<int>(col.Cabecera.NProb, kMaxProblemasElegibles);
  std::vector<std::vector<std::string>> vistos(static_cast<size_t>(nprob) + 1);
  escritos.clear();
  no_escritos.clear();
  SetBusyPointer(true);
  for (const std::string& alumno : pa.ListaAlumnos) {
    PonerLineaAlumno(col.Cabecera, ti1, ti2, LineaAlumno(prefijo, alumno));
    for (int j = 1; j <= nprob; ++j)
      if (pa.ProblemaElegido[static_cast<size_t>(j)])
        RegenerarDistintoDe(col.Problema(j), j, vistos[static_cast<size_t>(j)]);
    const std::filesystem::path archivo = NombreLibre(destino, alumno);
    const std::optional<std::string> fallo = archivo.empty()
                                                 ? std::optional<std::string>("No free file name")
                                                 : EscribirCopiaColeccion(archivo);
    if (fallo)
      no_escritos.push_back(alumno.substr(0, kMaxNombreCabecera) + " (" + *fallo + ")");
    else
      escritos.push_back(cp1252::FromUtf8(archivo.filename().string()));
    YieldToEvents();
  }
  SetBusyPointer(false);
}
