// A new collection from the wizard's topic tree, and the whole collection
// regenerated: records with fresh seeds, shuffled unless the topic order is
// kept, every problem generated through the dispatcher, then the pages.
// The page label counts the problems while they are made.
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <span>
#include <utility>

#include "core/collection/collection_creation.h"
#include "core/collection/picture_folders.h"
#include "core/modules/topic_tree.h"
#include "core/program/problem_regen.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/repeat_notice.h"

namespace {

constexpr int32_t kSombraBlanca = 0xFFFFFF;
constexpr int kNuevaBoton = 1;
// The count on the page label is brought up to date at most this often.
constexpr qint64 kMsProgreso = 100;

std::span<TProblema> ProblemasEnUso() {
  EstadoColeccion& c = Coleccion();
  return {c.Problemas.data(), static_cast<size_t>(c.Cabecera.NProb)};
}

}  // namespace

void FormMain::PonerAsistente(std::function<bool()> asistente) {
  asistente_ = std::move(asistente);
  const bool hay = static_cast<bool>(asistente_);
  menus_.mnu_File_New->setEnabled(hay);
  BotonActivo_[kNuevaBoton] = hay;
  ActualizarBotones();
}

void FormMain::mnu_File_New_Click() {
  EstadoColeccion& c = Coleccion();
  if (c.AppOcupada || !asistente_) return;
  VentanaMain().SaltarVentanaInicio = true;
  Timer6_.stop();
  if (!PreguntarGuardar()) return;
  SetBusyPointer(true);
  SharedRandom().SeedFromClock();
  SetUNDO(GetL_win("File_new", true));
  // The wizard edits the live header; finished without problems it would
  // leave its own in place of the open collection's.
  const TCabecera anterior = c.Cabecera;
  const bool aceptado = asistente_();
  MarcarSistemaEducativo();
  WheelHook(*this);
  if (aceptado && c.Cabecera.NProb != 0) Arbol_to_Var();
  if (!aceptado || c.Cabecera.NProb == 0) {
    c.Cabecera = anterior;
    SetUNDO("");
    // An empty window offered Redo through its Edit menu; that is gone now.
    if (!con_coleccion_) MostrarMenu(menus_.mnu_Edicion, false);
    SetBusyPointer(false);
    ActualizarBotones();
    return;
  }
  CrearColeccion(1);
  HayColeccion();
  ActualizarBotones();
}

void FormMain::Arbol_to_Var() {
  EstadoColeccion& c = Coleccion();
  ::Arbol_to_Var(ArbolTemas(), c.Cabecera, c.Problemas);
  ActualizaMenusCheckeados();
}

void FormMain::CrearColeccion(int IDProb) {
  EstadoColeccion& c = Coleccion();
  if (c.Cabecera.NProb == 0) return;
  SetBusyPointer(true);
  ColorSombra(kSombraBlanca);
  MostrarVistaPagina(false);
  HabilitarMandos(false);
  if (!c.Cabecera.Ordena) Barajar(ProblemasEnUso());
  CuentaRedibujos cuenta;
  {
    // Long runs show how far they are; the commands wait meanwhile.
    const Ocupada ocupada;
    QElapsedTimer reloj;
    reloj.start();
    qint64 ultimo = -kMsProgreso;
    GenerarProblemas(
        ProblemasEnUso(),
        [&](int32_t hechos, int32_t total) {
          if (hechos != 1 && hechos != total && reloj.elapsed() - ultimo < kMsProgreso) return;
          ultimo = reloj.elapsed();
          EtiquetaPagina(textos_.EsperaPanel + " " + rt::NumTextTrim(hechos) + "/" +
                         rt::NumTextTrim(total));
          YieldToEvents();
        },
        &cuenta);
  }
  // A collection made anew is no file yet, as one drawn again in part: the
  // file the old one was read from is let go, so another running copy may
  // open it without a word. Nor is anything that file lost this
  // collection's to warn of; the pictures it carried stay at hand.
  c.DanosArchivo.clear();
  PonerImagenesColeccion(std::move(c.ImagenesPropias), {});
  RecomponerTrasRegenerar(IDProb);
  // A collection whose problems repeat one another must not pass for a
  // good one: the teacher is told which, and what they share.
  if (cuenta.agotados > 0) {
    const std::string aviso = AvisoRepeticiones(
        "RepeatsCollection",
        RepeticionesEnHoja(ProblemasEnUso(), cuenta.conRepeticion, kLineasAviso),
        c.Cabecera.ProIni);
    if (!aviso.empty()) ShowMessage(aviso, MsgIcon::Exclamation);
  }
}

void FormMain::mnu_COLEC_RECREAR_Click() {
  EstadoColeccion& c = Coleccion();
  if (c.Cabecera.NProb == 0 || c.AppOcupada) return;
  SetUNDO(GetL_win("Worksheet_ReCreate", true));
  SharedRandom().SeedFromClock();
  const int dV = static_cast<int>(Rnd() * kSemillasVariante);
  const int dA = static_cast<int>(Rnd() * kSemillasAux);
  DesplazarSemillas(ProblemasEnUso(), dV, dA);
  CrearColeccion(0);
  ActualizarBotones();
}
