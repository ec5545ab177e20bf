#pragma once
// The options window (FrmSetup): a modal window with a list of pages on the
// left and one page at a time on the right. In collection mode it edits
// the open collection's format (titles, numbering, answers, sorting); in
// program mode the defaults for new collections, the educational system,
// the notation, the currency, the optics sign conventions and the
// behaviour of the wizard, the start-up window and the tool bar. Its values
// live in ValoresOpciones (option_values.h); nothing reaches the program
// before OK.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "ui/options/option_values.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class BotonImagen;
class PaginaAsistente;
class PaletaOpciones;

class FrmSetup : public QDialog {
 public:
  FrmSetup(bool modo_programa, bool coleccion_abierta, ContextoOpciones ctx,
           AlmacenOpciones& almacen, QWidget* parent = nullptr);

  static constexpr int kPaginas = 17;
  static constexpr int kAncho = 866, kAlto = 420;

  // OK: refuses an empty other currency (message, window stays open);
  // reports a failed settings write once (window stays open, values kept).
  void CmdNext_Click();
  void CmdCancel_Click();
  // Shows the page of the list item `fila` (-1 changes nothing).
  void List1_Click(int fila);

  // What tests and screenshots look at.
  ValoresOpciones& Valores() { return v_; }
  // The page numbers listed, in order ("01" ...).
  std::vector<std::string> PaginasListadas() const;
  int PaginaVisible() const;  // 1 to 17, 0 none
  QWidget& Pagina(int n);
  QListWidget& List1() { return *List1_; }
  QLabel& EjemploSeparador() { return *Label1_6_; }
  QLineEdit* CajaTitulos(int i) { return anillo_[static_cast<size_t>(i)]; }
  QLabel& EjemploIntervalo() { return *Label1_16_; }
  // The page-numbering controls: the switch, position, alignment, and
  // whether the even page of the preview shows.
  QCheckBox& Check1() { return *Check1_; }
  QComboBox& Combo1() { return *Combo1_; }
  QComboBox& Combo2() { return *Combo2_; }
  bool SegundaPaginaVisible() const { return Image4_[1]->isVisibleTo(Frame2_6_); }
  bool PosicionVisible() const { return !Frame2_6_->isHidden(); }
  // The window's messages, replaceable for tests.
  std::function<void(const std::string&)> mensaje;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // Enter and Down move to the next title box, Up to the previous one.
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void CrearPaginas();
  void CrearTitulos(PaginaAsistente* p);
  void CrearOrden(PaginaAsistente* p);
  void CrearSoluciones(PaginaAsistente* p);
  void CrearNumeracion(PaginaAsistente* p);
  void CrearPaginacion(PaginaAsistente* p);
  void CrearSistema(PaginaAsistente* p);
  void CrearNotacion();
  void LlenarLista();
  void Combo1_Click();

  bool modo_programa_, coleccion_abierta_;
  ContextoOpciones ctx_;
  AlmacenOpciones& almacen_;
  ValoresOpciones v_;
  std::array<PaginaAsistente*, kPaginas + 1> Frame1_{};
  QListWidget* List1_ = nullptr;
  QLabel* Label1_6_ = nullptr;
  QLabel* Label1_16_ = nullptr;
  QCheckBox* Check1_ = nullptr;
  QWidget* Frame2_6_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  PaletaOpciones* Picture2_ = nullptr;
  std::array<QWidget*, 2> Image4_{};
  // The title boxes in their ring: centre, title, additional 1 and 2 (the
  // title is missing without a collection).
  std::array<QLineEdit*, 4> anillo_{};
  std::array<BotonImagen*, 2> Image1_{};
  bool aviso_escritura_ = false;
};

// Opens the window modally; true when it was left by OK.
bool MostrarOpciones(QWidget* parent, bool modo_programa, bool coleccion_abierta,
                     const ContextoOpciones& ctx, AlmacenOpciones& almacen);

// The window over the program's own state: the open collection's header,
// the notation, the educational system, the main window's switches and the
// user's settings store.
bool AbrirOpciones(QWidget* parent, bool modo_programa);
