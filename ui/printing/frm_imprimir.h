#pragma once
// The print options dialog: printer (an installed one or a PDF file),
// copies, collation, the pages to print and, in folder mode, which of the
// folder's collection files. It prints nothing: the caller sets the inputs
// of Impresion(), shows it modally and reads the results afterwards. The
// printer chosen becomes the current printer at once, also when the dialog
// is then cancelled.

#include <QDialog>
#include <array>

#include "ui/printing/print_settings.h"

class BotonImagen;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmImprimir : public QDialog {
 public:
  // `ultima_pagina`: the last page a flag is kept for (UltimaPaginaElegible).
  // `pagina_actual`: the page the current-page choice prints.
  // `paginas_coleccion`: the pages of the collection to print, so that a
  // choice of none of them is refused; 0 when they are not known here (a
  // folder's collections each have their own).
  frmImprimir(QWidget* parent, int32_t ultima_pagina, int32_t pagina_actual,
              int32_t paginas_coleccion = 0);
  ~frmImprimir() override;

  // The operations of the two picture buttons.
  void cmdImprimir_Click();
  void CmdCancelar_Click();
  void Cmd_SEL_Click(int indice);

  // What the tests look at and drive.
  QComboBox& Combo1() { return *Combo1_; }
  // 1 all pages, 2 typed ranges, 3 current page, 4 odd pages, 5 even pages.
  QRadioButton& Option(int i) { return *Option_[static_cast<size_t>(i)]; }
  QLineEdit& Text1() { return *Text1_; }
  QScrollBar& VScroll1() { return *VScroll1_; }
  QLineEdit& Text2() { return *Text2_; }
  QCheckBox& ChkCOLLATE() { return *ChkCOLLATE_; }
  QLabel& ImgCOLLATE(int i) { return *ImgCOLLATE_[static_cast<size_t>(i)]; }
  QListWidget& List1() { return *List1_; }
  // Folder mode: how many of the folder's files the list could not hold.
  BotonImagen& Label3(int i) { return *Label3_[static_cast<size_t>(i)]; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  void ColocarCarpeta();
  void SetLanguage();
  void LlenarImpresoras();
  void Combo1_Click(int indice);
  void Text1_Change();
  void Text1_LostFocus();
  bool Text1_KeyDown(int tecla);
  bool PedirArchivoPdf();
  int32_t NumeroCopias() const;
  EleccionPaginas Eleccion() const;
  std::string FaltanPaginas(const PaginasElegidas& paginas) const;

  int32_t ultima_pagina_;
  int32_t pagina_actual_;
  int32_t paginas_coleccion_;
  bool modo_carpeta_;
  QRect Shape1_[3];

  QComboBox* Combo1_ = nullptr;
  std::array<QRadioButton*, 6> Option_{};
  QButtonGroup* opciones_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label5_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QScrollBar* VScroll1_ = nullptr;
  QCheckBox* ChkCOLLATE_ = nullptr;
  std::array<QLabel*, 2> ImgCOLLATE_{};
  QLineEdit* Text2_ = nullptr;
  QLabel* LblFOLDER_ = nullptr;
  QLineEdit* TxtPATH_ = nullptr;
  QListWidget* List1_ = nullptr;
  QLabel* Lbl_SEL_ = nullptr;
  std::array<QPushButton*, 3> Cmd_SEL_{};
  std::array<BotonImagen*, 2> Label3_{};
};
