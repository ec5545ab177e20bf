#pragma once
// The folder chooser: a drive (mounted volume) and a folder list. In mode 0
// it picks a folder of saved collections and lists them; OK takes only a
// folder that holds one. In mode 1 it picks the parent of the new folder
// the per-student run creates, and OK refuses a parent that already holds
// an entry of that name. Inputs and results are in Resultados() and
// Impresion(); the last accepted folder is offered again next time.

#include <QDialog>
#include <filesystem>

class BotonImagen;
class QComboBox;
class QLabel;
class QListWidget;

class FormBuscaCarpeta : public QDialog {
 public:
  explicit FormBuscaCarpeta(QWidget* parent);
  ~FormBuscaCarpeta() override;

  void CmdOK_Click();
  void CmdCancel_Click();
  // The folder list's path: setting it runs the folder change.
  void PonerRuta(const std::filesystem::path& ruta);
  const std::filesystem::path& Ruta() const { return ruta_; }

  // What the tests look at and drive.
  QComboBox& Drive1() { return *Drive1_; }
  QListWidget& Dir1() { return *Dir1_; }
  QListWidget& List1() { return *List1_; }
  QLabel& Label2() { return *Label2_; }
  QLabel& Label6() { return *Label6_; }
  BotonImagen& Label3(int i) { return *Label3_[static_cast<size_t>(i)]; }
  bool OkHabilitado() const { return ok_habilitado_; }
  void Drive1_Change();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SetLanguage();
  void Dir1_Change();
  void EntrarEn(int fila);

  int modo_;
  std::filesystem::path ruta_;
  bool ok_habilitado_ = true;
  QRect Shape1_[2];
  QComboBox* Drive1_ = nullptr;
  QListWidget* Dir1_ = nullptr;
  QListWidget* List1_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* Label6_ = nullptr;
  BotonImagen* Label3_[2] = {};
};
