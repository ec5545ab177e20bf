// The wizard's navigation: Next, Back, Cancel and Finish, the two boxes of
// the bottom band and the picture buttons.
#include "core/modules/catalogue.h"
#include "core/modules/educational_system.h"
#include "core/modules/topic_tree.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_state.h"

namespace {

// The most problems a collection holds.
constexpr int32_t kMaxProblemasColeccion = 500;

}  // namespace

void FrmWizard::CambiarPagina(int p) {
  // Shows page p before hiding the rest, so some page is always visible.
  Frame1_[static_cast<size_t>(p)]->setVisible(true);
  for (int i = 1; i <= kPaginas; ++i)
    if (i != p) Frame1_[static_cast<size_t>(i)]->setVisible(false);
}

void FrmWizard::CaptionNextPara(int p) {
  // The last page's button reads Finish. Without a loaded language, the built-in "Finalizar" is
  // used.
  CmdNext_.Caption = p == kPaginas ? GetL_WIZ("But_Finish") : textos_.Next;
  if (p == kPaginas && !IdiomaWIZ().IdiomaCargado()) CmdNext_.Caption = "Finalizar";
}

void FrmWizard::TextosBienvenidaNegros() {
  // Sets both welcome texts, labels 3 and 4, to black.
  for (int i : {3, 4}) {
    QPalette pal = Label1_[static_cast<size_t>(i)]->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1_[static_cast<size_t>(i)]->setPalette(pal);
  }
}

void FrmWizard::CmdNext_Click() {
  // Ignored while Next is disabled or the window is unloaded.
  if (!CmdNext_.Enabled || descargado_) return;
  TextosBienvenidaNegros();
  // Leaving page 4 is refused above the collection limit. An empty title gets the default built
  // from the tree.
  if (Paso_ == 4) {
    if (Coleccion().Cabecera.NProb > kMaxProblemasColeccion) {
      ShowMessage(GetL_WIZ("More500Problems"), MsgIcon::Exclamation);
      return;
    }
    if (TxTITULO_.empty()) TxTITULO_Change(GetDefaultTitle());
  }
  if (Paso_ == kPaginas) {
    Finalizar();
    return;
  }
  // Skips inactive pages. Example: with advanced options off, Next on page 2 goes to 4, passing 3.
  // The caption is reset at each step, so the page reached decides it.
  do {
    ++Paso_;
    CaptionNextPara(Paso_);
  } while (!PaginaActiva_[static_cast<size_t>(Paso_)]);
  CambiarPagina(Paso_);
  // On page 2 with the welcome page off, there is nothing to go back to.
  CmdBack_.Enabled = !(Paso_ == 2 && !PaginaActiva_[1]);
  if (Paso_ == 2 || Paso_ == 4) WheelHook(*this);
  // Page 2 blocks Next until a subject is chosen.
  if (Paso_ == 2 && LstAsigIndex_ < 0) CmdNext_.Enabled = false;
  if (Paso_ == 3) ChkTIP_Click(0);
  if (Paso_ == 4) LlegarPagina4(true);
  if (Paso_ == kPaginas) TxTITULOCaja_->setFocus();
}

void FrmWizard::LlegarPagina4(bool desdeNext) {
  if (desdeNext) {
    // Checked kinds are weighted 1, 10, 100 and 1000, so kinds 1 and 3 give 101. The tree is
    // rebuilt only when this key or the subject changes, so counts typed earlier survive a trip
    // back and forth.
    int tipos = 0;
    for (int k = 1, peso = 1; k <= 4; ++k, peso *= 10)
      if (ChkTIP_[static_cast<size_t>(k)]->isChecked()) tipos += peso;
    const std::string clave = rt::NumText(tipos) + AsignaturaElegida();
    if (clave != ClaveArbol_) {
      ClaveArbol_ = clave;
      LoadTOLISTBOX_BUILT_CODE();
    }
    RECUENTA();
  }
  Picture1_->VolverARaiz();
  Picture1_->ActualizaTree();
  // Only a forward arrival scrolls the tree back to its top.
  if (desdeNext) Picture1_->PonerValorV(0);
  Picture1_->setFocus();
  AE_ItemEXProyect();
}

void FrmWizard::Finalizar() {
  // Marks the dialog as accepted, saves the settings and remembered lines, then unloads the
  // window.
  Asistente().DialogoAceptado = true;
  GuardarAjustes(Coleccion().Cabecera, VentanaParaAjustes());
  GuardarLineasRecordadas(pretit_, posti1_, posti2_);
  Descargar(true);
}

void FrmWizard::CmdBack_Click() {
  // There is no Back from the first reachable page, nor while unloaded.
  if (!CmdBack_.Enabled || Paso_ <= 1 || (Paso_ == 2 && !PaginaActiva_[1]) || descargado_) return;
  TextosBienvenidaNegros();
  do {
    --Paso_;
    // Reaching page 1, or page 2 with the welcome page off, disables Back.
    if (Paso_ == 1 || (Paso_ == 2 && !PaginaActiva_[1])) CmdBack_.Enabled = false;
    CmdNext_.Caption = textos_.Next;
  } while (!PaginaActiva_[static_cast<size_t>(Paso_)]);
  CambiarPagina(Paso_);
  // Next is re-enabled, whatever disabled it ahead.
  CmdNext_.Enabled = true;
  if (Paso_ == 4) LlegarPagina4(false);
  // Going back to page 3 shows the warning about changing the document type.
  if (Paso_ == 3) Label1_[30]->setVisible(true);
}

void FrmWizard::CmdCancel_Click() {
  if (descargado_) return;
  // Window settings are saved even on cancel. Then the header is restored from its backup.
  GuardarAjustes(Coleccion().Cabecera, VentanaParaAjustes());
  Coleccion().Cabecera = CabeceraBackup_;
  Asistente().DialogoAceptado = false;
  Descargar(false);
}

EstadoVentanaAsistente FrmWizard::VentanaParaAjustes() const {
  EstadoVentanaAsistente v;
  v.Asignatura = AsignaturaElegida();
  v.SysEduArchivo = SistemaEducativo().SYSEDU_Archivo;
  v.Showini = Check3_->isChecked();
  v.Showavan = Check2_->isChecked();
  return v;
}

void FrmWizard::Check2_Click() {
  const bool avanzadas = Check2_->isChecked();
  // Advanced options switch pages 3, 5 and 6 on or off together.
  PaginaActiva_[3] = PaginaActiva_[5] = PaginaActiva_[6] = avanzadas;
}

void FrmWizard::Check3_Click() {
  // The welcome page switch also enables or disables Back on page 2.
  if (Check3_->isChecked()) {
    PaginaActiva_[1] = true;
    if (Paso_ == 2) CmdBack_.Enabled = true;
    TextosBienvenidaNegros();
  } else {
    PaginaActiva_[1] = false;
    if (Paso_ == 2) CmdBack_.Enabled = false;
  }
}

void FrmWizard::LabelOA_Click() {
  Check2_->setChecked(!Check2_->isChecked());
  Check2_Click();
}

void FrmWizard::LabelVI_Click() {
  Check3_->setChecked(!Check3_->isChecked());
  Check3_Click();
}

void FrmWizard::Label3_Click(int i) {
  // 0 is Cancel, 1 is Back and 2 is Next, as in CrearVentana.
  if (i == 0) CmdCancel_Click();
  if (i == 1) CmdBack_Click();
  if (i == 2) CmdNext_Click();
}

void FrmWizard::Label3_MouseDown(int i) {
  // Press and release only change how the picture looks. Indexes outside 0 to 2 are ignored.
  if (i >= 0 && i <= 2) Image1_[static_cast<size_t>(i)]->Pulsar();
}

void FrmWizard::Label3_MouseUp(int i) {
  if (i >= 0 && i <= 2) Image1_[static_cast<size_t>(i)]->Soltar();
}
