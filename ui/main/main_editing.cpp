// Undo and Redo over the single undo point, and the Edit menu's commands
// on the selected problem: Delete, Cut, Insert a problem of the same type,
// Regenerate it, and the four moves. Every command sets the undo point
// first, changes the problem records and has the pages composed again.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "core/collection/collection_creation.h"
#include "core/pages/page_composition.h"
#include "core/program/problem_regen.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "platform/qt/qt_text.h"
#include "platform/random_stream.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/repeat_notice.h"
#include "ui/main/scroll_bar.h"
#include "ui/main/undo_state.h"

namespace {

constexpr int kGuardar = 2, kRegenerar = 3, kRehacer = 5, kCortar = 6, kCopiar = 7, kImprimir = 9;

std::string Descripcion(const char* clave) {
  return GetL_win(clave, true);
}

// The description an Undo or Redo caption carries after its leading word.
std::string DescripcionDe(const QAction* item, const char* clave_inicio) {
  const std::string caption = FromQString(item->text());
  std::string inicio = GetL_win(clave_inicio, true);
  const size_t a = inicio.find_first_not_of(' ');
  inicio = a == std::string::npos ? "" : inicio.substr(a, inicio.find_last_not_of(' ') - a + 1);
  if (caption.size() <= inicio.size()) return {};
  const std::string resto = caption.substr(inicio.size());
  const size_t b = resto.find_first_not_of(' ');
  return b == std::string::npos ? "" : resto.substr(b);
}

void CopiarProblemas(std::array<TProblema, kMaxProblemas>& destino,
                     const std::array<TProblema, kMaxProblemas>& origen, int32_t n) {
  std::copy_n(origen.begin(), std::clamp<int32_t>(n, 0, kMaxProblemas), destino.begin());
}

}  // namespace

void FormMain::ConectarEdicion() {
  const MenusPrincipales& m = menus_;
  connect(m.mnu_Edicion, &QMenu::aboutToShow, this, [this] { mnu_Edicion_Click(); });
  connect(m.cmnu_edicion, &QMenu::aboutToShow, this, [this] { mnu_Edicion_Click(); });
  const auto enlazar = [this](QAction* item, auto manejador) {
    connect(item, &QAction::triggered, this, manejador);
  };
  enlazar(m.mnu_File_New, [this] { mnu_File_New_Click(); });
  enlazar(m.mnu_COLEC_RECREAR, [this] { mnu_COLEC_RECREAR_Click(); });
  enlazar(m.mnu_Edicion_Undo, [this] { mnu_Edicion_Undo_Click(); });
  enlazar(m.mnu_Edicion_Redo, [this] { mnu_Edicion_Redo_Click(); });
  enlazar(m.mnu_Edicion_Cut, [this] { mnu_Edicion_Cut_Click(); });
  enlazar(m.mnu_Edicion_Del, [this] { mnu_Edicion_Del_Click(); });
  enlazar(m.mnu_Edicion_INS, [this] { mnu_Edicion_INS_Click(); });
  enlazar(m.mnu_Edicion_REGEN1, [this] { mnu_Edicion_REGEN1_Click(); });
  for (int i = 0; i < 4; ++i) {
    enlazar(m.mnu_Edicion_Mover[static_cast<size_t>(i)], [this, i] { mnu_Edicion_Mover_Click(i); });
    enlazar(m.cmnu_Edicion_Mover[static_cast<size_t>(i)],
            [this, i] { mnu_Edicion_Mover_Click(i); });
  }
  // The context items run the Edit items' commands; Copy and Paste through
  // their Edit twins, whoever handles those.
  enlazar(m.cmnu_Edicion_Undo, [this] { mnu_Edicion_Undo_Click(); });
  enlazar(m.cmnu_Edicion_Redo, [this] { mnu_Edicion_Redo_Click(); });
  enlazar(m.cmnu_Edicion_Cut, [this] { mnu_Edicion_Cut_Click(); });
  enlazar(m.cmnu_Edicion_Copy, [this] { menus_.mnu_Edicion_Copy->trigger(); });
  enlazar(m.cmnu_Edicion_Paste, [this] { menus_.mnu_Edicion_Paste->trigger(); });
  enlazar(m.cmnu_Edicion_Del, [this] { mnu_Edicion_Del_Click(); });
  enlazar(m.cmnu_Edicion_REGEN1, [this] { mnu_Edicion_REGEN1_Click(); });
  enlazar(m.cmnu_Edicion_INS, [this] { mnu_Edicion_INS_Click(); });
  enlazar(m.cmnu_Edicion_COLEC_Prop, [this] {
    if (!Coleccion().AppOcupada) menus_.mnu_COLEC_Prop->trigger();
  });
  // The context items show the Edit items' keys, and take them only while
  // the context menu is open (the Edit items take them otherwise).
  const std::pair<QAction*, QAction*> gemelos[] = {
      {m.cmnu_Edicion_Undo, m.mnu_Edicion_Undo},
      {m.cmnu_Edicion_Redo, m.mnu_Edicion_Redo},
      {m.cmnu_Edicion_Cut, m.mnu_Edicion_Cut},
      {m.cmnu_Edicion_Copy, m.mnu_Edicion_Copy},
      {m.cmnu_Edicion_Paste, m.mnu_Edicion_Paste},
      {m.cmnu_Edicion_Del, m.mnu_Edicion_Del},
      {m.cmnu_Edicion_REGEN1, m.mnu_Edicion_REGEN1},
      {m.cmnu_Edicion_INS, m.mnu_Edicion_INS},
      {m.cmnu_Edicion_Mover[2], m.mnu_Edicion_Mover[2]},
      {m.cmnu_Edicion_Mover[3], m.mnu_Edicion_Mover[3]},
      {m.cmnu_Edicion_COLEC_Prop, m.mnu_COLEC_Prop}};
  for (const auto& [contextual, edicion] : gemelos) {
    contextual->setShortcut(edicion->shortcut());
    contextual->setShortcutContext(Qt::WidgetShortcut);
  }
}

// ---- Undo and redo --------------------------------------------------------------

void FormMain::mnu_Edicion_Undo_Click() {
  EstadoColeccion& c = Coleccion();
  EstadoDeshacer& d = Deshacer();
  if (c.AppOcupada || !d.HayUndo) return;
  d.CabeceraRedo = c.Cabecera;
  CopiarProblemas(d.ProblemasRedo, c.Problemas, c.Cabecera.NProb);
  d.ConColeccionRedo = con_coleccion_;
  const std::string descripcion = DescripcionDe(menus_.mnu_Edicion_Undo, "Edit_Undo1");
  c.Cabecera = d.CabeceraUndo;
  if (c.Cabecera.NProb == 0 && !d.ConColeccionUndo) {
    // Back to the empty window; the collection it replaced stays on offer.
    NoColeccion();
    SetUNDO("");
    MostrarMenu(menus_.mnu_Edicion, true);
  } else {
    CopiarProblemas(c.Problemas, d.ProblemasUndo, c.Cabecera.NProb);
    MostrarRestaurada();
    SetUNDO("");
  }
  const std::string caption = GetL_win("Edit_Redo1", true) + " " + descripcion;
  menus_.mnu_Edicion_Redo->setText(ToQString(caption));
  menus_.mnu_Edicion_Redo->setEnabled(true);
  BotonActivo_[kRehacer] = true;
  textos_.TooltipBoton[kRehacer] = caption;
  d.HayRedo = true;
  mnu_Edicion_Click();
  ActualizarBotones();
}

void FormMain::mnu_Edicion_Redo_Click() {
  EstadoColeccion& c = Coleccion();
  EstadoDeshacer& d = Deshacer();
  if (c.AppOcupada || !d.HayRedo) return;
  const std::string descripcion = DescripcionDe(menus_.mnu_Edicion_Redo, "Edit_Redo1");
  SetUNDO(descripcion);
  c.Cabecera = d.CabeceraRedo;
  CopiarProblemas(c.Problemas, d.ProblemasRedo, c.Cabecera.NProb);
  if (c.Cabecera.NProb == 0 && !d.ConColeccionRedo) {
    NoColeccion();
  } else {
    MostrarRestaurada();
  }
  ActualizarBotones();
}

void FormMain::MostrarRestaurada() {
  if (Coleccion().Cabecera.NProb == 0) {
    ColeccionVacia();
    return;
  }
  ComponerBloques(0);
  HayColeccion();
  ActualizaMenusCheckeados();  // the answer placement may have changed
}

// ---- The Edit menu --------------------------------------------------------------

void FormMain::mnu_Edicion_Click() {
  MenusPrincipales& m = menus_;
  const int32_t n = Coleccion().Cabecera.NProb;
  const Seleccion s = SeleccionActual();
  const bool e = n != 0 && s.zonas != 0;
  for (QAction* a : {m.mnu_Edicion_Cut, m.mnu_Edicion_Copy, m.mnu_Edicion_Del, m.mnu_Edicion_REGEN1,
                     m.mnu_Edicion_INS}) {
    a->setEnabled(e);
  }
  // A full collection takes no further problem.
  if (n >= kMaxProblemas) m.mnu_Edicion_INS->setEnabled(false);
  for (QAction* a : m.mnu_Edicion_Mover) a->setEnabled(e);
  if (e && s.zonas == 1 && s.problema == 1) {
    m.mnu_Edicion_Mover[0]->setEnabled(false);
    m.mnu_Edicion_Mover[2]->setEnabled(false);
  }
  if (e && s.zonas == 1 && s.problema == n) {
    m.mnu_Edicion_Mover[1]->setEnabled(false);
    m.mnu_Edicion_Mover[3]->setEnabled(false);
  }
  CopiarMenuContextual(m);
}

bool FormMain::SeleccionEditable(int& problema) const {
  const EstadoColeccion& c = Coleccion();
  if (c.AppOcupada || c.NumBloques == 0 || c.Cabecera.NProb == 0) return false;
  const Seleccion s = SeleccionActual();
  if (s.zonas != 1 || s.problema < 1 || s.problema > c.Cabecera.NProb) return false;
  problema = s.problema;
  return true;
}

void FormMain::mnu_Edicion_Del_Click() {
  int s = 0;
  if (!SeleccionEditable(s)) return;
  SetUNDO(Descripcion("Edit_Del"));
  EstadoColeccion& c = Coleccion();
  const auto inicio = c.Problemas.begin();
  std::move(inicio + s, inicio + c.Cabecera.NProb, inicio + (s - 1));
  --c.Cabecera.NProb;
  if (c.Cabecera.NProb > 0) {
    ComponerBloques(std::min(s, c.Cabecera.NProb));
  } else {
    ColeccionVacia();
  }
  QuitarCortarCopiar();
}

void FormMain::mnu_Edicion_Cut_Click() {
  int s = 0;
  if (!SeleccionEditable(s)) return;
  // Copy runs whoever handles the Copy item, whatever the item's state.
  emit menus_.mnu_Edicion_Copy->triggered();
  mnu_Edicion_Del_Click();
}

void FormMain::mnu_Edicion_INS_Click() {
  int s = 0;
  EstadoColeccion& c = Coleccion();
  if (!SeleccionEditable(s) || c.Cabecera.NProb >= kMaxProblemas) return;
  SetUNDO(Descripcion("Edit_PasteSimPro"));
  const auto inicio = c.Problemas.begin();
  std::move_backward(inicio + (s - 1), inicio + c.Cabecera.NProb, inicio + c.Cabecera.NProb + 1);
  c.Problemas[static_cast<size_t>(s - 1)] = c.Problemas[static_cast<size_t>(s)];
  ++c.Cabecera.NProb;
  RegenerarDistinto(s);
  QuitarCortarCopiar();
}

void FormMain::mnu_Edicion_REGEN1_Click() {
  int s = 0;
  if (!SeleccionEditable(s)) return;
  SetUNDO(Descripcion("Edit_ReCreatePro"));
  BarraDesplazamiento& v = area_->VScroll1();
  const int posicion = v.Value();
  RegenerarDistinto(s);
  v.SetValue(posicion);
  QuitarCortarCopiar();
}

// New seeds until the problem repeats none of the other problems of the
// collection and its statement differs from the one it had, at most
// kIntentosRegenerarEnHoja times (the try that comes closest is kept): a
// type that has one statement only, or a module that answers with an
// error, keeps its text. A problem that still repeats another is not
// passed over in silence: the teacher is told which, and what they share.
void FormMain::RegenerarDistinto(int problema) {
  SharedRandom().SeedFromClock();
  EstadoColeccion& c = Coleccion();
  const std::span<TProblema> hoja(c.Problemas.data(), static_cast<size_t>(c.Cabecera.NProb));
  const bool falta =
      RegenerarEnHoja(hoja, static_cast<size_t>(problema - 1),
                      [problema](TProblema& p) { RegenerarProblema(p, problema, false); });
  RecomponerTrasRegenerar(problema);
  if (!falta) return;
  const int32_t indice = problema - 1;
  const std::string aviso = AvisoRepeticiones(
      "RepeatsProblem",
      RepeticionesEnHoja(hoja, std::span<const int32_t>(&indice, 1), kLineasAviso),
      c.Cabecera.ProIni);
  if (!aviso.empty()) ShowMessage(aviso, MsgIcon::Exclamation);
}

void FormMain::mnu_Edicion_Mover_Click(int indice) {
  int s = 0;
  if (indice < 0 || indice > 3 || !SeleccionEditable(s)) return;
  const int32_t n = Coleccion().Cabecera.NProb;
  const int destinos[] = {1, n, s - 1, s + 1};
  const char* claves[] = {"Edit_MoveBEG", "Edit_MoveEND", "Edit_MoveUP", "Edit_MoveDOWN"};
  const int t = destinos[indice];
  SetUNDO(Descripcion(claves[indice]));
  if (!MoverProblema(s, t)) return;
  ComponerBloques(t);
  QuitarCortarCopiar();
}

bool FormMain::MoverProblema(int origen, int destino) {
  EstadoColeccion& c = Coleccion();
  const int32_t n = c.Cabecera.NProb;
  if (origen == destino || origen < 1 || origen > n || destino < 1 || destino > n) return false;
  const auto inicio = c.Problemas.begin();
  if (destino > origen) {
    std::rotate(inicio + (origen - 1), inicio + origen, inicio + destino);
  } else {
    std::rotate(inicio + (destino - 1), inicio + (origen - 1), inicio + origen);
  }
  return true;
}

// ---- A collection without problems ----------------------------------------------

void FormMain::ColeccionVacia() {
  EstadoColeccion& c = Coleccion();
  c.Cabecera.NProb = 0;
  c.NumBloques = 0;
  c.NumPaginas = 1;
  c.PaginaActual = 1;
  MarcasPagina().NumZonas = 0;
  area_->Limpiar();
  area_->MostrarPagina(true);
  area_->EtiquetaPagina(QString());
  HabilitarMandos(true);
  MostrarMenu(menus_.mnu_Edicion, true);
  MostrarMenu(menus_.mnu_COLEC, false);
  for (QAction* a : {menus_.mnu_setup_Colecc, menus_.mnu_File_Print, menus_.mnu_File_Save,
                     menus_.mnu_File_SaveAs}) {
    a->setEnabled(false);
  }
  for (int i : {kGuardar, kCortar, kCopiar, kRegenerar, kImprimir}) BotonActivo_[i] = false;
  // Still the teacher's collection: leaving it asks first, Undo brings the
  // problem back.
  c.HayCambios = true;
  con_coleccion_ = true;
  mnu_Edicion_Click();
  ActualizarBotones();
  SetBusyPointer(false);
}
