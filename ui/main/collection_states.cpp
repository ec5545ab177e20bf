// The window's two states, with a collection shown or without one, the
// menu check marks that follow the program's flags, the tool-bar flags and
// the undo point's captions.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>

#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/undo_state.h"

namespace {

// Tool-bar buttons by index.
enum Boton {
  // These indices address BotonActivo_ and BotonVisible_; the loops below take kDeshacer to kPegar
  // (4 to 8) as one contiguous range of editing buttons, so these values must stay consecutive.
  kGuardar = 2,
  kRegenerar = 3,
  kDeshacer = 4,
  kRehacer = 5,
  kCortar = 6,
  kCopiar = 7,
  kPegar = 8,
  kImprimir = 9
};

// A missing clipboard counts as holding no problem; only text that starts with this exact prefix
// enables Paste.
bool PortapapelesConProblema() {
  const QClipboard* portapapeles = QGuiApplication::clipboard();
  return portapapeles && portapapeles->text().startsWith(QStringLiteral("GENPROB:NPROB=001:"));
}

}  // namespace

void FormMain::HayColeccion() {
  con_coleccion_ = true;
  SetBusyPointer(false);
  HabilitarMandos(true);
  MostrarMenusColeccion(true);
  menus_.mnu_setup_Colecc->setEnabled(true);
  for (QAction* a : {menus_.mnu_File_Print, menus_.mnu_File_Save, menus_.mnu_File_SaveAs}) {
    a->setEnabled(true);
  }
  BotonActivo_[kGuardar] = true;
  // Cut and Copy start off with a collection shown; Paste is only switched on here, and is left as
  // it was when the clipboard holds no problem.
  BotonActivo_[kCortar] = false;
  BotonActivo_[kCopiar] = false;
  BotonActivo_[kRegenerar] = true;
  BotonActivo_[kImprimir] = true;
  if (PortapapelesConProblema()) {
    menus_.mnu_Edicion_Paste->setEnabled(true);
    BotonActivo_[kPegar] = true;
  }
  // Undo, Redo, Cut, Copy and Paste show only while the editing-buttons menu item is checked.
  for (int i = kDeshacer; i <= kPegar; ++i)
    BotonVisible_[i] = menus_.mnu_setup_BotEdic->isChecked();
  ActualizarBotones();
}

void FormMain::NoColeccion() {
  con_coleccion_ = false;
  SetBusyPointer(false);
  HabilitarMandos(true);
  EstadoColeccion& c = Coleccion();
  // Besides clearing the view, this resets the collection's problem count, current page, change
  // flag and file name, so a later save or print finds no collection.
  c.Cabecera.NProb = 0;
  area_->Limpiar();
  c.PaginaActual = 1;
  area_->EtiquetaPagina(QString());
  setWindowTitle(ToQString(Programa().TituloApp));
  c.HayCambios = false;
  c.ArchivoColeccion.clear();
  MostrarMenusColeccion(false);
  for (QAction* a : {menus_.mnu_setup_Colecc, menus_.mnu_File_Print, menus_.mnu_File_Save,
                     menus_.mnu_File_SaveAs}) {
    a->setEnabled(false);
  }
  Deshacer().HayUndo = false;
  Deshacer().HayRedo = false;
  c.NumBloques = 0;
  for (int i : {kGuardar, kCortar, kCopiar, kPegar, kRegenerar, kImprimir}) BotonActivo_[i] = false;
  for (int i = kDeshacer; i <= kPegar; ++i) BotonVisible_[i] = false;
  mnu_Edicion_Click();
  ActualizarBotones();
}

// All four answer items are unchecked first, so that exactly one stays checked when PosSol is 0 to
// 3 (PosSol 2 checks SolJuntasFinal) and none when it is out of range.
void FormMain::ActualizaMenusCheckeados() {
  QAction* respuestas[] = {menus_.mnu_COLEC_SinSol, menus_.mnu_COLEC_SolDespPro,
                           menus_.mnu_COLEC_SolJuntasFinal, menus_.mnu_COLEC_SolPagAparte};
  for (QAction* a : respuestas) a->setChecked(false);
  menus_.mnu_setup_WIN_INI->setChecked(VentanaMain().MostrarVentanaInicio);
  menus_.mnu_setup_BotEdic->setChecked(VentanaMain().VerBotonesEdicion);
  const int pos_sol = Coleccion().Cabecera.PosSol;
  if (pos_sol >= 0 && pos_sol <= 3) respuestas[pos_sol]->setChecked(true);
  MarcarSistemaEducativo();
}

// Every item named like the chosen system gets the check mark; the
// no-system item 0 when none is.
void FormMain::MarcarSistemaEducativo() {
  // Names are compared in upper case through cp1252, so the match ignores letter case; at most the
  // first 100 items are examined.
  const std::string elegido = cp1252::ToUpper(SistemaEducativo().SYSEDU_Nombre);
  bool alguno = false;
  const auto& items = menus_.mnu_setup_SYSEDU_IDX;
  for (size_t i = 0; i < items.size() && i < 100; ++i) {
    const bool igual = cp1252::ToUpper(FromQString(items[i]->data().toString())) == elegido;
    items[i]->setChecked(igual);
    alguno = alguno || igual;
  }
  if (!alguno && !items.empty()) items[0]->setChecked(true);
}

// Redo goes whatever the description; a description takes a copy of the
// collection as the undo point, an empty one drops the point (and leaves
// the old copy unread).
void FormMain::SetUNDO(const std::string& descripcion) {
  EstadoDeshacer& d = Deshacer();
  menus_.mnu_Edicion_Redo->setText(ToQString(GetL_win("Edit_Redo0", true)));
  menus_.mnu_Edicion_Redo->setEnabled(false);
  BotonActivo_[kRehacer] = false;
  textos_.TooltipBoton[kRehacer] = GetL_win("Edit_Redo0", true);
  d.HayRedo = false;
  const bool hay = !descripcion.empty();
  if (hay) {
    const EstadoColeccion& c = Coleccion();
    d.CabeceraUndo = c.Cabecera;
    // Only the first NProb problems are copied, and ProblemasUndo must already hold at least that
    // many entries.
    std::copy_n(c.Problemas.begin(), c.Cabecera.NProb, d.ProblemasUndo.begin());
    d.ConColeccionUndo = con_coleccion_;
  }
  // With a description the caption is the Edit_Undo1 text, a space and the description; without
  // one it is the Edit_Undo0 text, and Undo is disabled.
  const std::string caption =
      hay ? GetL_win("Edit_Undo1", true) + " " + descripcion : GetL_win("Edit_Undo0", true);
  menus_.mnu_Edicion_Undo->setText(ToQString(caption));
  menus_.mnu_Edicion_Undo->setEnabled(hay);
  BotonActivo_[kDeshacer] = hay;
  textos_.TooltipBoton[kDeshacer] = caption;
  d.HayUndo = hay;
}
