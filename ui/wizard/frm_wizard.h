#pragma once
// The collection wizard (FrmWizard): a modal window of seven pages in
// which the teacher describes a new collection: welcome, educational
// system and subject, document kinds, topics and types with their
// amounts, numbering, answers and sorting, titles. It edits the open
// collection's header as it goes (and puts the copy taken at the start
// back when cancelled), builds the topic tree from the catalogue and, on
// Finish, leaves the tree, the header and the accepted flag for the main
// window.
//
// The window is split by area:
//   frm_wizard_layout.cpp   the window, its pages, controls and captions
//   frm_wizard.cpp          start-up, closing, activation, timer, keys
//   frm_wizard_nav.cpp      Next, Back, Cancel, Finish and the two boxes
//   frm_wizard_subjects.cpp educational system and subject page, keys, wheel
//   frm_wizard_kinds.cpp    document kinds, the tree build and the total
// and, beside the class: wizard_tree and wizard_subjects (plain rules),
// wizard_settings, wizard_texts, wizard_art, wizard_widgets, wizard_state.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "core/collection_state.h"
#include "platform/qt/wheel_hook.h"
#include "ui/wizard/wizard_settings.h"
#include "ui/wizard/wizard_texts.h"
#include "ui/wizard/wizard_widgets.h"

// Shows the wizard modally over `parent`; true when the teacher finished
// it (the tree and the header then describe the new collection).
bool MostrarAsistente(QWidget* parent);

class FrmWizard : public QDialog, public ReceptorRueda {
 public:
  explicit FrmWizard(QWidget* parent = nullptr);
  ~FrmWizard() override;

  static constexpr int kPaginas = 7;
  // The client area, pixels.
  static constexpr int kAncho = 768, kAlto = 558;

  // ---- Navigation (frm_wizard_nav.cpp) ----
  void CmdNext_Click();  // Finish on the last page
  void CmdBack_Click();
  void CmdCancel_Click();
  void Check2_Click();  // advanced pages on or off
  void Check3_Click();  // welcome page on or off
  void LabelOA_Click();
  void LabelVI_Click();
  // The picture buttons: 0 Cancel, 1 Back, 2 Next.
  void Label3_Click(int i);
  void Label3_MouseDown(int i);
  void Label3_MouseUp(int i);
  // Keeps the picture buttons in step with the commands (every 50 ms).
  void Timer1_Timer();
  void Form_Activate();
  void Form_Deactivate();

  // ---- Educational system and subject (frm_wizard_subjects.cpp) ----
  void CmbSYSEDU_Click();
  void Recopilar_Asignaturas();
  void ImageASIG_Click(int indice);  // subjects 1 to NumAsignaturas
  void ImageASIG_DblClick(int indice);
  void VScroll3_Change();
  // The window's key handler, ahead of its controls. `tecla` is a Qt::Key;
  // `mayus` holds 1 for Shift, 2 for Ctrl and 4 for Alt. A consumed key is
  // set to 0.
  void Form_KeyDown(int& tecla, int mayus);
  // One notch of the wheel on the subject or the tree page.
  void MouseWheel(int32_t teclas, int32_t giro, int32_t x, int32_t y) override;

  // ---- Document kinds, tree and total (frm_wizard_kinds.cpp) ----
  void ChkTIP_Click(int indice);
  // Rebuilds the tree rows for the chosen subject and kinds.
  void LoadTOLISTBOX_BUILT_CODE();
  // The total of the chosen problems into the header and TxTOT.
  void RECUENTA();
  void TxTOT_Change();
  std::string GetDefaultTitle();

  // ---- The titles page's lines (the header follows them, trimmed) ----
  void TxTITULO_Change(const std::string& texto);
  void TxtPRETIT_Change(const std::string& texto);
  void TxtPOSTI1_Change(const std::string& texto);
  void TxtPOSTI2_Change(const std::string& texto);
  const std::string& TxTITULO() const { return TxTITULO_; }
  // The remembered lines as their boxes hold them (text as typed, and
  // whether the line is kept as the default).
  LineaRecordada& LineaPRETIT() { return pretit_; }
  LineaRecordada& LineaPOSTI1() { return posti1_; }
  LineaRecordada& LineaPOSTI2() { return posti2_; }

  // ---- State the pages and the tests read ----
  // The command behind a picture button: whether it can be used now and
  // its caption.
  struct Mando {
    bool Enabled = true;
    std::string Caption;
  };
  const Mando& CmdNext() const { return CmdNext_; }
  const Mando& CmdBack() const { return CmdBack_; }
  int Paso() const { return Paso_; }
  bool PaginaActiva(int p) const { return PaginaActiva_[static_cast<size_t>(p)]; }
  PaginaAsistente& Frame1(int p) { return *Frame1_[static_cast<size_t>(p)]; }
  BotonAsistente& Boton(int i) { return *Image1_[static_cast<size_t>(i)]; }
  QCheckBox& Check2() { return *Check2_; }
  QCheckBox& Check3() { return *Check3_; }
  QCheckBox& ChkTIP(int k) { return *ChkTIP_[static_cast<size_t>(k)]; }
  QLabel& Label1(int i);
  QComboBox& CmbSYSEDU() { return *CmbSYSEDU_; }
  QScrollBar& VScroll3() { return *VScroll3_; }
  EtiquetaPulsable& ImageASIG(int i) { return *ImageASIG_[static_cast<size_t>(i)]; }
  QWidget& PicAsig() { return *PicAsig_; }
  QWidget& ShaSelec() { return *ShaSelec_; }
  // The hidden subject list: its items and the selected one (-1 none).
  const std::vector<std::string>& LstAsig() const { return LstAsig_; }
  int LstAsigIndex() const { return LstAsigIndex_; }
  std::string AsignaturaElegida() const;  // "" when none
  const std::string& ClaveArbol() const { return ClaveArbol_; }
  const std::string& TxTOT() const { return TxTOT_; }
  const TCabecera& CabeceraBackup() const { return CabeceraBackup_; }
  const TextosAsistente& Textos() const { return textos_; }
  // The grid's scroll bar in the window's terms: 0 at the top, minus the
  // rows scrolled; its maximum is minus the rows beyond the fifth.
  int ValorVScroll3() const;
  void PonerValorVScroll3(int valor);
  int MaximoVScroll3() const { return maximoVScroll3_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  // Layout (frm_wizard.cpp).
  void CrearVentana();
  void CrearPaginaBienvenida();
  void CrearPaginaAsignatura();
  void CrearPaginaTipos();
  void CrearPaginasSiguientes();
  void AplicarTextos();
  void Form_Load();
  void LlenarSistemas();
  void LeerAjustes();
  // The window closes: the wheel let go and, unless accepted, the settings
  // saved from the header and the header restored.
  void Form_Unload();
  void Descargar(bool aceptado);
  // Navigation helpers (frm_wizard_nav.cpp).
  void CambiarPagina(int p);
  void CaptionNextPara(int p);
  void TextosBienvenidaNegros();
  void LlegarPagina4(bool desdeNext);
  void Finalizar();
  EstadoVentanaAsistente VentanaParaAjustes() const;
  void DecirFilasOmitidas(int omitidas);
  // Subject page helpers.
  void MostrarSinAsignaturas();  // says why no subject is offered
  void ColocarAsignatura(int i, const std::string& nombre);

  TextosAsistente textos_;
  TCabecera CabeceraBackup_;
  int Paso_ = 0;
  std::array<bool, kPaginas + 1> PaginaActiva_{};
  Mando CmdNext_, CmdBack_, CmdCancel_;
  std::string ClaveArbol_;
  std::string TxTOT_ = "0";
  std::string TxTITULO_;
  LineaRecordada pretit_, posti1_, posti2_;
  int FilaActual_ = 1, IndiceListaActual_ = 1, ClaseActual_ = 6;
  bool descargado_ = false;

  // Controls.
  std::array<PaginaAsistente*, kPaginas + 1> Frame1_{};
  std::array<BotonAsistente*, 3> Image1_{};
  QCheckBox* Check2_ = nullptr;
  QCheckBox* Check3_ = nullptr;
  EtiquetaPulsable* LabelOA_ = nullptr;
  EtiquetaPulsable* LabelVI_ = nullptr;
  std::array<QLabel*, 35> Label1_{};
  QLabel* Image3_ = nullptr;  // welcome banner
  QLabel* Image7_ = nullptr;  // Quilly
  QComboBox* CmbSYSEDU_ = nullptr;
  QWidget* PicContAsig_ = nullptr;
  QWidget* PicAsig_ = nullptr;
  QScrollBar* VScroll3_ = nullptr;
  int maximoVScroll3_ = 0;
  MarcoSeleccion* ShaSelec_ = nullptr;
  std::array<EtiquetaPulsable*, 34> ImageASIG_{};  // 1 to 33, made when first needed
  std::vector<std::string> LstAsig_;
  int LstAsigIndex_ = -1;
  QWidget* FrameView_ = nullptr;
  std::array<QCheckBox*, 5> ChkTIP_{};
  QTimer Timer1_;
};
