// The wizard's start-up, the remembered heading lines, closing, activation,
// the timer that keeps the picture buttons in step and the key preview.
#include "ui/wizard/frm_wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_state.h"

EstadoAsistente& Asistente() {
  // A function-local static, built on first use and shared by every wizard shown in the run.
  static EstadoAsistente state;
  return state;
}

bool MostrarAsistente(QWidget* parent) {
  // The flag is cleared first, so an earlier run's acceptance is not reported for this one.
  Asistente().DialogoAceptado = false;
  FrmWizard ventana(parent);
  ventana.exec();
  return Asistente().DialogoAceptado;
}

FrmWizard::FrmWizard(QWidget* parent) : QDialog(parent) {
  CrearVentana();
  Form_Load();
  // An application-wide filter sees key presses before any control does; the destructor removes
  // it.
  qApp->installEventFilter(this);
  Timer1_.setInterval(50);
  connect(&Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1_.start();
}

FrmWizard::~FrmWizard() {
  qApp->removeEventFilter(this);
  // The wheel hook is let go only when this window holds it.
  if (FormHook() == this) WheelUnhook();
  // The dialog's own destruction hides it, and a box losing the focus then
  // would call back into a window that is half gone.
  for (QObject* hijo : findChildren<QObject*>()) hijo->disconnect(this);
}

QLabel& FrmWizard::Label1(int i) {
  return *Label1_[static_cast<size_t>(i)];
}

// ---- Start-up -------------------------------------------------------------

void FrmWizard::Form_Load() {
  CmdNext_.Enabled = false;
  IdiomaWIZ().LoadIdioma("WIZ");
  SetLanguage(textos_);
  AplicarTextos();
  AplicarTextosPaginas();
  TCabecera& cabecera = Coleccion().Cabecera;
  // The header is copied before any page edits it; Form_Unload puts the copy back unless the
  // wizard was accepted.
  CabeceraBackup_ = cabecera;
  // The three lines are emptied before LeerAjustes fills them from the settings.
  TxtPRETIT_Change("");
  TxtPOSTI1_Change("");
  TxtPOSTI2_Change("");
  LlenarSistemas();
  LeerAjustes();
  PaginaActiva_.fill(true);
  // Slot 0 is not a page; pages 3, 5 and 6 start inactive.
  PaginaActiva_[3] = PaginaActiva_[5] = PaginaActiva_[6] = false;
  CmdBack_.Enabled = false;
  // Start numbers and title are reset after the settings are read, so neither comes from the
  // settings.
  cabecera.ProIni = 1;
  cabecera.PagIni = 1;
  cabecera.Titulo.clear();
  TxTITULO_Change("");
  IniciarPaginasNumeracion();
  const AjustesAsistente ajustes = LeerAjustesAsistente();
  // The welcome setting chooses whether the wizard opens on page 1 or page 2.
  if (ajustes.Showini) {
    Frame1_[1]->setVisible(true);
    Paso_ = 1;
    Check3_->setChecked(true);
    CmdNext_.Enabled = true;
  } else {
    Frame1_[1]->setVisible(false);
    Check3_->setChecked(false);
    Check3_Click();
    Frame1_[2]->setVisible(true);
    Paso_ = 2;
  }
  Check2_->setChecked(ajustes.Showavan);
  Check2_Click();
  ClaveArbol_.clear();
  // One tick at once, so the picture buttons match the commands before the timer's first timeout.
  Timer1_Timer();
}

void FrmWizard::LlenarSistemas() {
  const DatosSYSEDU& s = SistemaEducativo();
  // Events are suppressed while the list is filled, and CmbSYSEDU_Click then runs once for the
  // final choice.
  Asistente().SuprimirEventos = true;
  CmbSYSEDU_->clear();
  std::vector<std::string> nombres;
  // Names are taken from slot 1 up to the first empty slot or kMaxSistemas.
  for (int i = 1; i <= kMaxSistemas && !s.SYSEDU_Nombres[static_cast<size_t>(i)].empty(); ++i)
    nombres.push_back(s.SYSEDU_Nombres[static_cast<size_t>(i)]);
  // The sort ignores case, and stable_sort keeps names equal in that sense in their stored order.
  std::stable_sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
    return cp1252::ToUpper(a) < cp1252::ToUpper(b);
  });
  // The no-system entry stands first, whatever the names.
  CmbSYSEDU_->addItem(ToQString("<" + Comunes().TxtNoneSYSEDU + ">"));
  int elegida = 0;
  for (size_t i = 0; i < nombres.size(); ++i) {
    CmbSYSEDU_->addItem(ToQString(nombres[i]));
    // The current system is matched case-insensitively, first match only; the +1 skips the
    // no-system entry. Sorted names "Alpha", "beta" with current "BETA" choose index 2.
    if (elegida == 0 && !s.SYSEDU_Nombre.empty() &&
        cp1252::ToUpper(nombres[i]) == cp1252::ToUpper(s.SYSEDU_Nombre))
      elegida = static_cast<int>(i) + 1;
  }
  CmbSYSEDU_->setCurrentIndex(elegida);
  Asistente().SuprimirEventos = false;
  CmbSYSEDU_Click();
  // With only the no-system entry the combo and its label are hidden.
  if (CmbSYSEDU_->count() == 1) {
    CmbSYSEDU_->setVisible(false);
    Label1_[1]->setVisible(false);
  }
}

void FrmWizard::LeerAjustes() {
  const AjustesAsistente a = LeerAjustesAsistente();
  AplicarAjustes(a, Coleccion().Cabecera);
  pretit_.Recordar = a.Pretit.Recordar;
  posti1_.Recordar = a.Posti1.Recordar;
  posti2_.Recordar = a.Posti2.Recordar;
  TxtPRETIT_Change(a.Pretit.Texto);
  TxtPOSTI1_Change(a.Posti1.Texto);
  TxtPOSTI2_Change(a.Posti2.Texto);
  ChkPRETIT_->setChecked(a.Pretit.Recordar);
  ChkPOSTI1_->setChecked(a.Posti1.Recordar);
  ChkPOSTI2_->setChecked(a.Posti2.Recordar);
}

// ---- Closing, activation, timer -----------------------------------------

void FrmWizard::Form_Unload() {
  WheelUnhook();
  if (!Asistente().DialogoAceptado) {
    GuardarAjustes(Coleccion().Cabecera, VentanaParaAjustes());
    Coleccion().Cabecera = CabeceraBackup_;
  }
}

void FrmWizard::Descargar(bool aceptado) {
  // Closing can arrive from several paths; only the first one unloads.
  if (descargado_) return;
  descargado_ = true;
  Timer1_.stop();
  Form_Unload();
  done(aceptado ? QDialog::Accepted : QDialog::Rejected);
}

void FrmWizard::closeEvent(QCloseEvent* e) {
  // The close box cancels, exactly as the Cancel button does.
  if (!descargado_) CmdCancel_Click();
  e->accept();
}

void FrmWizard::reject() {
  if (!descargado_) CmdCancel_Click();
}

bool FrmWizard::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  if (e->type() == QEvent::WindowDeactivate) Form_Deactivate();
  return QDialog::event(e);
}

void FrmWizard::Form_Activate() {
  SetBusyPointer(false);
}

void FrmWizard::Form_Deactivate() {
  if (FormHook() == this) WheelUnhook();
}

void FrmWizard::Timer1_Timer() {
  // setEnabled is called only when the state differs, so an unchanged command does not touch the
  // button.
  const auto seguir = [](const Mando& mando, BotonAsistente& boton) {
    if (mando.Enabled != boton.isEnabled()) boton.setEnabled(mando.Enabled);
  };
  seguir(CmdBack_, *Image1_[1]);
  seguir(CmdNext_, *Image1_[2]);
  if (CmdNext_.Caption != Image1_[2]->Caption()) Image1_[2]->FijarCaption(CmdNext_.Caption);
}

void FrmWizard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(240, 240, 240));
  // The strip is painted at y 484, 766 × 73.
  p.translate(1, 484);
  DibujarFranja(p, 766, 73);
}

bool FrmWizard::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // The amount and title boxes select their whole text as they get the focus.
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && (caja == TxCan_[0] || caja == TxCan_[1] || caja == TxtPRETIT_ ||
                 caja == TxTITULOCaja_ || caja == TxtPOSTI1_ || caja == TxtPOSTI2_))
      QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    return false;
  }
  if (e->type() != QEvent::KeyPress || !isVisible()) return false;
  auto* w = qobject_cast<QWidget*>(objeto);
  // A key is seen once, at the widget it is sent to first.
  if (!w || w->window() != this || (w != QApplication::focusWidget() && w != this)) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  int tecla = k->key();
  // Modifiers become bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
  int mayus = 0;
  if (k->modifiers() & Qt::ShiftModifier) mayus |= 1;
  if (k->modifiers() & Qt::ControlModifier) mayus |= 2;
  if (k->modifiers() & Qt::AltModifier) mayus |= 4;
  Form_KeyDown(tecla, mayus);
  // A key the handler set to 0 is swallowed; any other key goes on to its widget.
  return tecla == 0;
}
