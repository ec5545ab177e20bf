// The document kinds, the build of the topic tree from the catalogue and
// the total of the chosen problems.
#include "core/modules/catalogue.h"
#include "core/modules/topic_tree.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_tree.h"

void FrmWizard::ChkTIP_Click(int /*indice*/) {
  int marcados = 0;
  // Box 4 is hidden, but its state still counts. The index passed in is not used.
  for (int k = 1; k <= 4; ++k) marcados += ChkTIP_[static_cast<size_t>(k)]->isChecked() ? 1 : 0;
  CmdNext_.Enabled = marcados != 0;
}

void FrmWizard::LoadTOLISTBOX_BUILT_CODE() {
  // The catalogue is gathered lazily, on the first build that finds it empty.
  if (Catalogo().N_BUILT_CODE == 0) RecopilarCatalogo();
  const std::string asignatura = AsignaturaElegida();
  // Indexed 1 to 4 like the check boxes.
  TiposMarcados tipos{};
  for (int k = 1; k <= 4; ++k)
    tipos[static_cast<size_t>(k)] = ChkTIP_[static_cast<size_t>(k)]->isChecked();
  const ResultadoArbol r =
      ConstruirArbol(EntradasAsignatura(Catalogo(), asignatura), asignatura, tipos, ArbolTemas());
  // After a rebuild, the tree view returns to its root.
  Picture1_->VolverARaiz();
  if (r.Omitidas() > 0) DecirFilasOmitidas(r.Omitidas());
}

void FrmWizard::DecirFilasOmitidas(int omitidas) {
  std::string texto = GetL_WIZ("TreeRowsLeftOut");
  // Built-in text for when the language has no entry. %N% is replaced by the number of rows left
  // out.
  if (texto.empty()) texto = "No caben todos los tipos de problemas de la asignatura: faltan %N%.";
  ShowMessage(rt::Replace(texto, "%N%", std::to_string(omitidas)), MsgIcon::Exclamation);
}

void FrmWizard::RECUENTA() {
  // The total goes to the text, to the field once page 4 exists, and to the header's NProb, which
  // CmdNext_Click checks against the collection limit.
  const int32_t total = ::RECUENTA(ArbolTemas());
  TxTOT_ = std::to_string(total);
  if (TxTOTCaja_) TxTOTCaja_->setText(QString::fromStdString(TxTOT_));
  TxTOT_Change();
  Coleccion().Cabecera.NProb = total;
}

void FrmWizard::TxTOT_Change() {
  // Next stays enabled only while at least one problem is counted.
  CmdNext_.Enabled = rt::Val(TxTOT_) != 0;
}

std::string FrmWizard::GetDefaultTitle() {
  return ::GetDefaultTitle(ArbolTemas(),
                           {GetL_WIZ("Questions"), GetL_WIZ("Exercises"), GetL_WIZ("Problems")});
}
