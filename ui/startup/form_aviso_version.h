#pragma once
// The new-version notice: the installed and the available version and the
// download address, which the download button (or a click on the address)
// opens in the web browser. It has no title bar. It reads what the update
// check found and changes nothing else.

#include <QDialog>
#include <QPoint>
#include <optional>

#include "core/texts/language_files.h"

class QLabel;
class QLineEdit;
class BotonImagen;

class FormAvisoVersion : public QDialog {
 public:
  explicit FormAvisoVersion(QWidget* parent = nullptr);

  // Fills the window from the "A2R" texts and the check's results; with no
  // language file the built-in captions stay.
  void SetLanguage_VER();
  void Descargar();  // the download button and a click on the address

  QLabel& Label1(int i) { return *Label1_[i]; }
  QLineEdit& Text1() { return *Text1_; }
  BotonImagen& Boton(int i) { return *Label3_[i]; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TablaIdioma idioma_{"A2R"};
  QLabel* Label1_[6] = {};
  QLineEdit* Text1_ = nullptr;
  BotonImagen* Label3_[2] = {};
  QPixmap caja_;
  std::optional<QPoint> arrastre_;  // the mouse from the window's corner while dragged
};

// Shows the notice modally.
void MostrarAvisoVersion(QWidget* parent);
