#pragma once
// One window with two uses. At start-up (SplashMostrado false) it is the
// splash: product title, version and reference; it closes itself after
// 1.5 s, or at the first click or key. Later it is the About window: it
// stays until a click or a key, and its web and mail lines open the maker's
// home page and a new mail. Its texts are the program's own, not a
// language file's.

#include <QDialog>
#include <QTimer>

class QLabel;

class FormSplash : public QDialog {
 public:
  explicit FormSplash(QWidget* parent = nullptr);

  QTimer& Timer1() { return Timer1_; }
  QLabel& LblWEB() { return *LblWEB_; }
  QLabel& LlblMAIL() { return *LlblMAIL_; }
  QLabel& LblVersion() { return *lblVersion_; }
  QLabel& LblRef() { return *LblRef_; }

  void LblWEB_Click();
  void LlblMAIL_Click();

  // The maker's contact address.
  static const char* DireccionCorreo();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 public:
  void done(int r) override;

 private:
  QLabel* Etiqueta(const QString& texto, QRect lugar, int puntos, bool negrita, QColor color);

  QTimer Timer1_;
  QPixmap arriba_, abajo_, logo_;
  QLabel* LblWEB_ = nullptr;
  QLabel* LlblMAIL_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* LblRef_ = nullptr;
};

// At start-up: the splash, modal, once. Later: the About window.
void MostrarSplash(QWidget* parent);
void MostrarAcercaDe(QWidget* parent);
