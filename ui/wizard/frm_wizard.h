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
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "core/collection/collection_state.h"
#include "platform/qt/wheel_hook.h"
#include "ui/wizard/wizard_settings.h"
#include "ui/wizard/wizard_texts.h"
#include "ui/wizard/wizard_tree_view.h"
#include "ui/wizard/wizard_widgets.h"

class PaletaResalte;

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

  // ---- Details of the current row and the amounts (frm_wizard_details.cpp) ----
  void AE_ItemEXProyect();
  void TxCan_Change(int indice);  // 0 problems of the type, 1 items in each
  void TxCan_KeyDown(int indice, int& tecla);
  void VScroll2_Change(int indice);
  ArbolVista& Picture1() { return *Picture1_; }
  QLineEdit& TxCan(int i) { return *TxCan_[static_cast<size_t>(i)]; }
  // A spinner's number (1 to 99, 2 to 26) and its range.
  int ValorVScroll2(int i) const;
  void PonerValorVScroll2(int i, int v);
  static constexpr std::array<int, 2> kTopeVScroll2 = {99, 26}, kFondoVScroll2 = {1, 2};
  QScrollBar& VScroll2(int i) { return *VScroll2_[static_cast<size_t>(i)]; }
  QLineEdit& TxTOTCaja() { return *TxTOTCaja_; }
  QLabel& ImgDIF(int i) { return *ImgDIF_[static_cast<size_t>(i)]; }  // 0 progressive, 1-3

  // ---- Numbering, answers and sorting (frm_wizard_numbering.cpp) ----
  void TxProPre_Change();
  void TxProSuf_Change();
  void TxNumProbINI_Change();
  void TxINIPAG_Change();
  void Picture2_MouseDown(int x);
  void Check1_Click();
  void Combo1_Click();
  void Combo2_Click() { Combo1_Click(); }
  void OptionSol_Click(int posSol);  // Option1, Option13, Option19, Option5
  void Option11_Click();
  void Option12_Click();
  QLineEdit& TxProPre() { return *TxProPre_; }
  QLineEdit& TxProSuf() { return *TxProSuf_; }
  QLineEdit& TxNumProbINI() { return *TxNumProbINI_; }
  QLineEdit& TxINIPAG() { return *TxINIPAG_; }
  QWidget& Picture2();
  QWidget& Shape2() { return *Shape2_; }
  QCheckBox& Check1() { return *Check1_; }
  QWidget& Frame2() { return *Frame2_; }
  QComboBox& Combo1() { return *Combo1_; }
  QComboBox& Combo2() { return *Combo2_; }
  QLabel& Image4(int i) { return *Image4_[static_cast<size_t>(i)]; }
  int Image4Pagina(int i) const { return image4Pagina_[static_cast<size_t>(i)]; }
  QRadioButton& OptionSol(int posSol) { return *OptionSol_[static_cast<size_t>(posSol)]; }
  QRadioButton& Option11() { return *Option11_; }
  QRadioButton& Option12() { return *Option12_; }
  QLabel& Image2() { return *Image2_; }
  QLabel& LblProb(int i) { return *LblProb_[static_cast<size_t>(i)]; }
  QLabel& LblSol(int i) { return *LblSol_[static_cast<size_t>(i)]; }
  // The highlight colours of the problem numbers.
  static const std::array<int32_t, 22> kColoresResalte;

  // ---- The titles page (frm_wizard_titles.cpp) ----
  QLineEdit& TxtPRETITCaja() { return *TxtPRETIT_; }
  QLineEdit& TxTITULOCaja() { return *TxTITULOCaja_; }
  QLineEdit& TxtPOSTI1Caja() { return *TxtPOSTI1_; }
  QLineEdit& TxtPOSTI2Caja() { return *TxtPOSTI2_; }
  QCheckBox& ChkPRETIT() { return *ChkPRETIT_; }
  QCheckBox& ChkPOSTI1() { return *ChkPOSTI1_; }
  QCheckBox& ChkPOSTI2() { return *ChkPOSTI2_; }
  // Up, Down and Enter in a title box (0 to 3, top to bottom).
  void Titulo_KeyDown(int caja, int tecla);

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
  void CrearDetalles();
  void CrearPaginaNumeracion();
  void CrearPaginaRespuestas();
  void CrearPaginaTitulos();
  void AplicarTextosPaginas();
  void IniciarPaginasNumeracion();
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
  // Tree page.
  ArbolVista* Picture1_ = nullptr;
  std::array<QLineEdit*, 2> TxCan_{};
  std::array<QScrollBar*, 2> VScroll2_{};
  std::array<QWidget*, 2> CajaCan_{};  // Shape1(6), Shape1(12)
  QLineEdit* TxTOTCaja_ = nullptr;
  std::array<QLabel*, 4> ImgDIF_{};  // 0 ImageProgre
  bool terminando_ = false;          // an amount box's typing has ended
  // Numbering page.
  QLineEdit* TxProPre_ = nullptr;
  QLineEdit* TxNumProbINI_ = nullptr;
  QLineEdit* TxProSuf_ = nullptr;
  QLineEdit* TxINIPAG_ = nullptr;
  PaletaResalte* Picture2_ = nullptr;
  QWidget* Shape2_ = nullptr;
  QCheckBox* Check1_ = nullptr;
  QWidget* Frame2_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  std::array<QLabel*, 2> Image4_{};
  std::array<int, 2> image4Pagina_{};  // the sample page each preview shows (5 to 10)
  // Answers and sorting page.
  std::array<QRadioButton*, 4> OptionSol_{};
  QRadioButton* Option11_ = nullptr;
  QRadioButton* Option12_ = nullptr;
  QLabel* Image2_ = nullptr;
  std::array<QLabel*, 5> LblProb_{}, LblSol_{};
  // Titles page.
  QLineEdit* TxtPRETIT_ = nullptr;
  QLineEdit* TxTITULOCaja_ = nullptr;
  QLineEdit* TxtPOSTI1_ = nullptr;
  QLineEdit* TxtPOSTI2_ = nullptr;
  QCheckBox* ChkPRETIT_ = nullptr;
  QCheckBox* ChkPOSTI1_ = nullptr;
  QCheckBox* ChkPOSTI2_ = nullptr;
  QTimer Timer1_;
};
