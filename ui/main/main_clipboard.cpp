// Copy and Paste of one problem through the system clipboard as a text
// record, and the watcher that keeps Paste enabled while the clipboard
// holds one. Paste inserts the problem as it was copied: nothing is
// generated, so it keeps its texts in any copy of the program.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "core/collection/clipboard_record.h"
#include "core/pages/page_composition.h"
#include "core/program_state.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/scroll_bar.h"

namespace {

constexpr int kCortar = 6, kCopiar = 7, kPegar = 8;

std::string TextoPortapapeles() {
  const QClipboard* portapapeles = QGuiApplication::clipboard();
  return portapapeles ? FromQString(portapapeles->text()) : std::string();
}

// The message key that tells the teacher why a record was refused.
const char* ClaveFallo(FalloRegistro f) {
  switch (f) {
    case FalloRegistro::SinPrefijo:
    case FalloRegistro::Corto:
      return "Paste_Bad_Short";
    case FalloRegistro::SinModulo:
    case FalloRegistro::ModuloDesconocido:
      return "Paste_Bad_Module";
    case FalloRegistro::CodigoNoNumerico:
      return "Paste_Bad_Code";
    case FalloRegistro::Marcadores:
      return "Paste_Bad_Texts";
    case FalloRegistro::ImagenNoSegura:
      return "Paste_Bad_Picture";
  }
  return "Paste_Bad_Short";
}

}  // namespace

void FormMain::ConectarPortapapeles() {
  connect(menus_.mnu_Edicion_Copy, &QAction::triggered, this, [this] { mnu_Edicion_Copy_Click(); });
  connect(menus_.mnu_Edicion_Paste, &QAction::triggered, this,
          [this] { mnu_Edicion_Paste_Click(); });
  Timer5_.setInterval(300);
  connect(&Timer5_, &QTimer::timeout, this, [this] { Timer5_Timer(); });
  Timer5_.start();
}

void FormMain::mnu_Edicion_Copy_Click() {
  int s = 0;
  if (!SeleccionEditable(s)) return;
  const std::string registro = RegistroPortapapeles(Coleccion().Problema(s));
  QClipboard* portapapeles = QGuiApplication::clipboard();
  if (!portapapeles) return;
  portapapeles->clear();
  portapapeles->setText(ToQString(registro));
  menus_.mnu_Edicion_Paste->setEnabled(true);
  BotonActivo_[kPegar] = true;
  ActualizarBotones();
}

void FormMain::mnu_Edicion_Paste_Click() {
  EstadoColeccion& c = Coleccion();
  if (c.AppOcupada || !con_coleccion_) return;
  // The collection emptied by deleting its last problem takes a paste too.
  if (c.Cabecera.NProb >= kMaxProblemas) return;
  const std::string texto = TextoPortapapeles();
  if (texto.empty()) return;
  if (!EmpiezaComoRegistro(texto)) {
    menus_.mnu_Edicion_Paste->setEnabled(false);
    BotonActivo_[kPegar] = false;
    ActualizarBotones();
    return;
  }
  const RegistroLeido leido = LeerRegistroPortapapeles(texto);
  if (!leido.Problema) {
    ShowMessage(GetL_win("Paste_Bad") + "\r\n\r\n" + GetL_win(ClaveFallo(leido.Fallo)),
                MsgIcon::Exclamation);
    return;
  }

  const Seleccion sel = SeleccionActual();
  const bool con_seleccion = c.Cabecera.NProb > 0 && sel.zonas != 0 && sel.problema >= 1 &&
                             sel.problema <= c.Cabecera.NProb;
  const int p = con_seleccion ? sel.problema : 1;
  BarraDesplazamiento& v = area_->VScroll1();
  const int posicion = v.Value();

  SetUNDO(GetL_win("Edit_Paste", true));
  const auto inicio = c.Problemas.begin();
  std::move_backward(inicio + (p - 1), inicio + c.Cabecera.NProb, inicio + c.Cabecera.NProb + 1);
  ++c.Cabecera.NProb;
  c.Problema(p) = *leido.Problema;
  BotonActivo_[kCortar] = false;
  BotonActivo_[kCopiar] = false;
  ActualizarBotones();
  const bool estaba_vacia = c.Cabecera.NProb == 1;
  ComponerBloques(p);
  if (estaba_vacia) HayColeccion();
  if (con_seleccion) v.SetValue(posicion);
  mnu_Edicion_Click();
}

void FormMain::Timer5_Timer() {
  const bool habilitado = menus_.mnu_Edicion_Paste->isEnabled();
  const bool registro = EmpiezaComoRegistro(TextoPortapapeles());
  if (habilitado == registro) return;
  menus_.mnu_Edicion_Paste->setEnabled(registro);
  BotonActivo_[kPegar] = registro;
  ActualizarBotones();
}
