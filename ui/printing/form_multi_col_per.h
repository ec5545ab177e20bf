#pragma once
// The per-student collections dialog: the class list file, the place of
// the new folder and the problems that get new data for every student. It
// creates nothing: Create reads the class list and closes accepted; the
// per-student run reads the results from PorAlumno(), Resultados() and
// Impresion() afterwards.

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

class BotonImagen;
class QLabel;
class QListWidget;
class QPushButton;

class FormMultiColPer : public QDialog {
 public:
  explicit FormMultiColPer(QWidget* parent);
  ~FormMultiColPer() override;

  void CmdOK_Click();
  void CmdCancel_Click();
  void Command1_Click();
  void Command2_Click();
  void Cmd_SEL_Click(int indice);
  void Timer1_Timer();

  // Replaceable for tests: the folder chooser in mode 1 (shown modally).
  std::function<void()> mostrar_buscador;

  QLabel& LblALUMFILE() { return *LblALUMFILE_; }
  QLabel& LblFOLDER() { return *LblFOLDER_; }
  QListWidget& List1() { return *List1_; }
  QLabel& Label1(int i) { return *Label1_[static_cast<size_t>(i)]; }
  BotonImagen& Label3(int i) { return *Label3_[static_cast<size_t>(i)]; }
  bool CrearHabilitado() const { return crear_habilitado_; }

 protected:
  void done(int r) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SetLanguage();
  void MostrarCarpeta();

  std::array<QLabel*, 11> Label1_{};
  QLabel* LblALUMFILE_ = nullptr;
  QLabel* LblFOLDER_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QListWidget* List1_ = nullptr;
  QLabel* Lbl_SEL_ = nullptr;
  std::array<QPushButton*, 3> Cmd_SEL_{};
  std::array<BotonImagen*, 2> Label3_{};
  QTimer Timer1_;
  bool crear_habilitado_ = true;
};
