// File > New with the wizard: the main window makes the collection from
// the tree and the header the finished wizard leaves, and keeps the open
// collection's header when the wizard is cancelled.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/modules/module_registry.h"
#include "core/pages/page_drawing.h"
#include "core/modules/topic_tree.h"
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

void Mouse(QWidget& target, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &e);
}

void Click(QWidget& target, QPoint at) {
  Mouse(target, QEvent::MouseButtonPress, at);
  Mouse(target, QEvent::MouseButtonRelease, at);
}

// Types `text` over the whole of a box, key by key.
void Type(QLineEdit& box, const std::string& text) {
  box.setFocus();
  box.selectAll();
  for (char ch : text) {
    const QString s(QChar::fromLatin1(ch));
    QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, s);
    QApplication::sendEvent(&box, &down);
  }
}

// The teacher's road through every page with the mouse and the keyboard:
// the first topic opened, its first two types ticked with 3 and 2 problems,
// the numbering and the titles typed, Finish pressed.
TEST_F(NewFromWizard, TheWholeRoadGivesFiveProblemsUnderTheTypedTitles) {
  std::array<std::string, 2> chosen;
  wizard_ = [this, &chosen] {
    FrmWizard wizard(window_.get());
    wizard.Check2().setChecked(true);  // the numbering and answers pages too
    wizard.CmdNext_Click();
    const std::vector<std::string>& subjects = wizard.LstAsig();
    const auto upper = std::find_if(subjects.begin(), subjects.end(), [](const std::string& item) {
      return item.find("Chemistry, upper secondary") != std::string::npos;
    });
    EXPECT_NE(upper, subjects.end());
    Click(wizard.ImageASIG(static_cast<int>(upper - subjects.begin()) + 1), QPoint(20, 20));
    EXPECT_EQ(wizard.AsignaturaElegida(), "Chemistry, upper secondary");
    while (wizard.Paso() < 4) wizard.CmdNext_Click();
    ArbolVista& tree = wizard.Picture1();
    EstadoArbol& rows = ArbolTemas();
    // The first topic that opens with two problem types.
    int topic = 2;
    while (topic + 2 <= rows.NumItemsArbol &&
           !(rows.Item(topic).Clase == kClaseTema && rows.Item(topic + 1).Clase == kClaseProblema &&
             rows.Item(topic + 2).Clase == kClaseProblema))
      ++topic;
    Click(tree, tree.Fila(topic).pm.center());
    EXPECT_TRUE(rows.Item(topic).Expandido);
    const std::array<std::string, 2> amounts = {"3", "2"};
    for (size_t k = 0; k < 2; ++k) {
      const int r = topic + 1 + static_cast<int>(k);
      EXPECT_EQ(rows.Item(r).Clase, kClaseProblema);
      chosen[k] = rows.Item(r).Nombre;
      Click(tree, tree.Fila(r).casilla.center());
      Type(wizard.TxCan(0), amounts[k]);
    }
    EXPECT_EQ(wizard.TxTOT(), "5");
    wizard.CmdNext_Click();
    EXPECT_EQ(wizard.Paso(), 5);
    Type(wizard.TxProPre(), "Q");
    Type(wizard.TxNumProbINI(), "10");
    wizard.CmdNext_Click();
    wizard.CmdNext_Click();
    EXPECT_EQ(wizard.Paso(), 7);
    Type(wizard.TxtPRETITCaja(), "Hill School");
    Type(wizard.TxTITULOCaja(), "Rates of reaction test");
    Type(wizard.TxtPOSTI1Caja(), "Name:");
    wizard.Timer1_Timer();
    Click(wizard.Boton(2), QPoint(70, 17));  // Finish
    return Asistente().DialogoAceptado;
  };
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  const EstadoColeccion& c = Coleccion();
  ASSERT_EQ(c.Cabecera.NProb, 5);
  EXPECT_EQ(c.Cabecera.Titulo, "Rates of reaction test");
  const std::array<int, 2> kinds = {c.Problemas[0].NumTipo, c.Problemas[3].NumTipo};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(c.Problemas[static_cast<size_t>(i)].NumTipo, kinds[i < 3 ? 0 : 1]) << i;
  EXPECT_NE(kinds[0], kinds[1]);
  const std::string page = TextoDibujoPagina(c.Cabecera, TextoBloquesPagina(1));
  for (const char* text : {"Hill School", "Rates of reaction test", "Name:", ":Q10)", ":Q11)"})
    EXPECT_NE(page.find(text), std::string::npos) << text;
}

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
