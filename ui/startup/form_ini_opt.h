#pragma once
// The start-up choices window: once per run, when the program starts with
// no file to open, it offers an example collection, a saved collection or a
// new one. It carries out nothing itself: a choice leaves its command in
// ComandoInicio ("OPEN:" and a path, "OPEN?:" or "WIZARD:"; "" for none),
// which the main window executes after the window has closed. Every close
// stores the "show at start" box and sets the start-up switches.

#include <QDialog>
#include <array>
#include <string>

#include "core/texts/language_files.h"

class QCheckBox;
class QLabel;
class BotonImagen;
class EleccionInicio;

class FormIniOpt : public QDialog {
 public:
  explicit FormIniOpt(QWidget* parent = nullptr);

  // The command the window leaves; "" until a choice is taken.
  const std::string& ComandoInicio() const { return ComandoInicio_; }

  // Takes choice `indice`: 0 to 2 the examples, 3 a saved collection, 4 a
  // new one. Closes the window.
  void ImageOP_Click(int indice);
  void Label3_Click();  // Cancel

  // What tests look at.
  QCheckBox& Check1() { return *Check1_; }
  EleccionInicio& Eleccion(int i) { return *eleccion_[static_cast<size_t>(i)]; }
  BotonImagen& Cancelar() { return *Label3_; }
  QLabel& Titulo() { return *Label4_; }
  TablaIdioma& Idioma() { return idioma_; }

  // The top of choice i at rest: choice 4 at the top, example 0 at the bottom.
  static int TopeEleccion(int i) { return 80 + 60 * (4 - i); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;

 public:
  // Every close: the box's value stored, the switches set.
  void done(int r) override;

 private:
  void SetLanguage();

  TablaIdioma idioma_{"INO"};
  std::string ComandoInicio_;
  QLabel* Label4_ = nullptr;
  QCheckBox* Check1_ = nullptr;
  BotonImagen* Label3_ = nullptr;
  std::array<EleccionInicio*, 5> eleccion_{};
};

// One choice: its bar, its shadow (which stays put) and its two caption
// lines; a press sinks bar and captions one pixel onto the shadow, a click
// takes the choice.
class EleccionInicio : public QWidget {
 public:
  EleccionInicio(QWidget* parent, bool nueva);
  void setLineas(const QString& primera, const QString& segunda);
  const QString& primera() const { return primera_; }
  const QString& segunda() const { return segunda_; }
  bool pulsado() const { return pulsado_; }
  std::function<void()> al_elegir;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPixmap barra_;
  QString primera_, segunda_;
  bool pulsado_ = false;
};

// Shows the window modally and gives its command.
std::string MostrarVentanaInicio(QWidget* parent);
