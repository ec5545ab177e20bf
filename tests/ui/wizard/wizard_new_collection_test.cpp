// File > New with the wizard: the main window makes the collection from
// the tree and the header the finished wizard leaves, and keeps the open
// collection's header when the wizard is cancelled.
#include "core/module_registry.h"
#include "core/topic_tree.h"
#include "generators/registry.h"
#include "tests/ui/main/form_main_fixture.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_state.h"

namespace {

class NewFromWizard : public FormMainTest {
 protected:
  void SetUp() override {
    FormMainTest::SetUp();
    const std::filesystem::path fuente = testing_support::SourceFolder();
    for (const auto& e : std::filesystem::directory_iterator(fuente / "lang"))
      program_.Write("lang/" + e.path().filename().string(), *files::ReadWholeFile(e.path()));
    for (const auto& e : std::filesystem::directory_iterator(fuente / "sed"))
      program_.Write(e.path().filename().string(), *files::ReadWholeFile(e.path()));
    Put("SYSEDU", "cmbtext", "Chemistry_secondary.sed");
    OlvidarModulosRegistrados();
    RegistrarModulosGeneradores();
    ArbolTemas() = EstadoArbol{};
  }
  void TearDown() override {
    OlvidarModulosRegistrados();
    FormMainTest::TearDown();
  }
  // The wizard as the program shows it, walked to the end with every type
  // of the first subject chosen `amount` times, or cancelled on the tree page.
  std::function<bool()> Wizard(bool finish, int16_t amount) {
    return [this, finish, amount] {
      FrmWizard wizard(window_.get());
      wizard.CmdNext_Click();
      wizard.CmdNext_Click();
      EstadoArbol& tree = ArbolTemas();
      for (int r = 1; r <= tree.NumItemsArbol; ++r) {
        if (tree.Item(r).Clase > kClaseTeoria) continue;
        tree.Item(r).Seleccionado = true;
        tree.Item(r).Cantidad = amount;
      }
      wizard.RECUENTA();
      wizard.CmdNext_Click();
      if (finish)
        wizard.CmdNext_Click();
      else
        wizard.CmdCancel_Click();
      return Asistente().DialogoAceptado;
    };
  }
};

TEST_F(NewFromWizard, AFinishedWizardGivesTheCollectionOfTheChosenTypes) {
  wizard_ = Wizard(true, 2);
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  const EstadoColeccion& c = Coleccion();
  int chosen = 0;
  for (int r = 1; r <= ArbolTemas().NumItemsArbol; ++r)
    if (ArbolTemas().Item(r).Seleccionado) ++chosen;
  ASSERT_GT(chosen, 0);
  EXPECT_EQ(c.Cabecera.NProb, 2 * chosen);
  EXPECT_EQ(c.Cabecera.PosSol, 3);
  EXPECT_EQ(c.Cabecera.Titulo.rfind("Problems of ", 0), 0u);
  EXPECT_GT(c.NumBloques, 0);
  for (int i = 1; i <= c.Cabecera.NProb; ++i) {
    // Every chosen type comes from a registered chemistry module.
    EXPECT_NE(BuscarModuloRegistrado(c.Problemas[static_cast<size_t>(i - 1)].Modulo), nullptr);
    EXPECT_FALSE(c.Problemas[static_cast<size_t>(i - 1)].Enunciado.empty());
  }
}

TEST_F(NewFromWizard, ACancelledWizardLeavesTheOpenCollection) {
  wizard_ = Wizard(false, 1);
  FormMain& w = Shown();
  Open(3);
  const TCabecera open = Coleccion().Cabecera;
  ASSERT_EQ(open.NProb, 3);
  w.mnu_File_New_Click();
  EXPECT_EQ(Coleccion().Cabecera, open);
  EXPECT_EQ(Coleccion().Problema(1).Modulo, "ANEU_QUIM_DIS");
}

}  // namespace
