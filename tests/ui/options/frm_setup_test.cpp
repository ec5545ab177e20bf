// The options window: its page list in both modes, page switching, and
// what OK, Cancel and a failed settings write do.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>

#include "core/texts/common_texts.h"
#include "core/program_state.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "tests/support/test_support.h"
#include "tests/ui/options/options_test_support.h"
#include "ui/options/frm_setup.h"
#include "ui/wizard/wizard_texts.h"

namespace {

using options_test::kApp;
using options_test::StoreLleno;

// Fixture that holds the program state the window edits, plus an in-memory settings store and the
// AlmacenOpciones over it. Each test builds windows from these fields and afterwards checks the
// fields to see what the window changed.
class Ventana : public ::testing::Test {
 protected:
  // Returns a context that points at the fixture's own fields, so a window built from it writes
  // straight into cabecera, notacion, sysedu, botones and inicio. Each call gives a fresh context
  // over the same fields.
  ContextoOpciones Ctx() {
    ContextoOpciones c;
    c.cabecera = &cabecera;
    c.notacion = &notacion;
    c.sysedu = &sysedu;
    c.ver_botones_edicion = &botones;
    c.mostrar_ventana_inicio = &inicio;
    return c;
  }
  TCabecera cabecera;
  AjustesNotacion notacion;
  DatosSYSEDU sysedu;
  // botones starts false and inicio true; Cancel and a refused write must leave these values as
  // they are.
  bool botones = false, inicio = true;
  MemorySettingsStore store;
  // Declared after store because members are initialised in declaration order and almacen is given
  // the store's address.
  AlmacenOpciones almacen{&store, kApp};
};

TEST_F(Ventana, EachModeListsItsPagesInOrderAndOpensOnTheTitles) {
  // Three problems give the collection mode a collection to describe.
  cabecera.NProb = 3;
  // With false, true the window is in collection mode: five pages, opening on page 1.
  FrmSetup coleccion(false, true, Ctx(), almacen);
  EXPECT_EQ(coleccion.PaginasListadas(), (std::vector<std::string>{"01", "04", "05", "03", "02"}));
  EXPECT_EQ(coleccion.PaginaVisible(), 1);

  // In program mode with no educational system named, 16 pages are listed. Naming one on the next
  // lines adds page "06", which makes 17.
  FrmSetup sin_sistema(true, false, Ctx(), almacen);
  EXPECT_EQ(sin_sistema.PaginasListadas().size(), 16u);

  sysedu.SYSEDU_Nombres[1] = "ESO";
  FrmSetup programa(true, false, Ctx(), almacen);
  EXPECT_EQ(programa.PaginasListadas(),
            (std::vector<std::string>{"01", "06", "04", "05", "03", "02", "16", "11", "07", "08",
                                      "09", "10", "12", "17", "13", "14", "15"}));
  // List1_Click takes a list row, not a page number. In the list above, row 0 is "01", row 1 is
  // "06" and row 6 is "16", so page 16 shows. A row of -1 leaves the visible page unchanged.
  programa.List1_Click(6);
  EXPECT_EQ(programa.PaginaVisible(), 16);
  programa.List1_Click(-1);
  EXPECT_EQ(programa.PaginaVisible(), 16);
}

TEST_F(Ventana, CancelChangesNothing) {
  cabecera.NProb = 3;
  cabecera.PosSol = 1;
  const TCabecera antes = cabecera;
  FrmSetup w(false, true, Ctx(), almacen);
  // Valores() is the window's working copy of the options. Edits made to it reach the header, the
  // notation and the store only through OK.
  w.Valores().formato.PosSol = 3;
  w.Valores().separadores = Separadores::ComaPuntoYComa;
  w.CmdCancel_Click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(cabecera, antes);
  EXPECT_EQ(notacion.SeparadorDecimal, ".");
  // The "absent" fallback coming back shows that the key was never written.
  EXPECT_EQ(store.Get(kApp, "SEPA", "DEC", "absent"), "absent");
}

TEST_F(Ventana, OkRefusesAnEmptyOtherCurrencyAndKeepsTheWindowOpen) {
  FrmSetup w(true, false, Ctx(), almacen);
  std::vector<std::string> dichos;
  // Replacing mensaje lets the test count messages instead of showing a message box.
  w.mensaje = [&](const std::string& t) { dichos.push_back(t); };
  w.Valores().moneda = Moneda::Otra;
  // A currency of Moneda::Otra with an empty singular name is refused on OK. The dialog stays open
  // and no currency symbol is stored.
  w.Valores().TxtMonSing.clear();
  w.CmdNext_Click();
  EXPECT_EQ(dichos.size(), 1u);
  EXPECT_NE(w.result(), QDialog::Accepted);
  EXPECT_EQ(store.Get(kApp, "CURRENCY", "SYMBOL", "absent"), "absent");
}

TEST_F(Ventana, AFailedWriteIsReportedOnceAndChangesNothingTheFirstTime) {
  // Every Save on this store fails and is counted.
  StoreLleno lleno;
  AlmacenOpciones almacen_lleno(&lleno, kApp);
  cabecera.NProb = 3;
  const TCabecera antes = cabecera;
  FrmSetup w(false, true, Ctx(), almacen_lleno);
  int dichos = 0;
  w.mensaje = [&](const std::string&) { ++dichos; };
  w.Valores().formato.PosSol = 2;
  w.Valores().separadores = Separadores::ComaPuntoYComa;
  // On the first OK with failing writes, one message is shown, the dialog stays open, and the
  // header and the notation keep their values.
  w.CmdNext_Click();
  EXPECT_EQ(dichos, 1);
  EXPECT_NE(w.result(), QDialog::Accepted);
  EXPECT_EQ(cabecera, antes);
  EXPECT_EQ(notacion.SeparadorDecimal, ".");
  w.CmdNext_Click();  // kept for the session
  // On the second OK the dialog is accepted and PosSol 2 reaches the header, with no second
  // message, even though the store still refuses every write.
  EXPECT_EQ(dichos, 1);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(cabecera.PosSol, 2);
}

TEST_F(Ventana, TheSeparatorExampleFollowsTheChoice) {
  // Decimal "," with list ";" gives the preview "1,41 ;  1,73 ;  2,24 ..." and the interval "( a ,
  // b )".
  notacion.SeparadorDecimal = ",";
  notacion.SeparadorLista = ";";
  FrmSetup w(true, false, Ctx(), almacen);
  EXPECT_EQ(w.EjemploSeparador().text().toStdString(), "1,41 ;  1,73 ;  2,24 ...");
  EXPECT_EQ(w.EjemploIntervalo().text().toStdString(), "( a ,  b )");
}

// Every caption of every page, in both modes, comes from the shipped file.
TEST_F(Ventana, TheShippedFileGivesEveryCaptionAText) {
  // The program folder is a temporary one holding only a copy of the shipped English wizard file,
  // so every wizard caption is loaded from that file.
  testing_support::TempFolder programa;
  programa.Write("lang/ENG_WIN_WIZ.lmo",
                 *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_WIZ.lmo"));
  // Programa(), Comunes() and IdiomaWIZ() are shared by all tests. Their folder and texts are
  // saved here and put back at the end.
  const auto carpeta = Programa().CarpetaPrograma;
  const TextosComunes comunes = Comunes();
  Programa().CarpetaPrograma = programa.path();
  IdiomaWIZ().LoadIdioma("WIZ");
  ASSERT_TRUE(IdiomaWIZ().IdiomaCargado());
  // These common texts are filled by hand, so the check below only tests the captions that the
  // loaded file supplies.
  Comunes().TxtSetup_SysEdu = "Educational system";
  Comunes().TxtSetup_EditButtons = "Editing buttons";
  Comunes().TxtSetup_WinIni = "Start-up window";
  Comunes().TxtNoneSYSEDU = "None";
  // Naming a system and opening a collection make both modes list their optional pages, so those
  // captions are checked too.
  sysedu.SYSEDU_Nombres[1] = "ESO";
  cabecera.NProb = 2;
  for (bool modo_programa : {true, false}) {
    FrmSetup w(modo_programa, true, Ctx(), almacen);
    for (int i = 0; i < w.List1().count(); ++i)
      EXPECT_FALSE(w.List1().item(i)->text().trimmed().isEmpty()) << i;
    for (QLabel* l : w.findChildren<QLabel*>())
      EXPECT_FALSE(l->text().trimmed().isEmpty()) << l->geometry().x() << "," << l->geometry().y();
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
      EXPECT_FALSE(b->text().trimmed().isEmpty()) << b->geometry().x() << "," << b->geometry().y();
    for (QComboBox* c : w.findChildren<QComboBox*>())
      for (int i = 0; i < c->count(); ++i) EXPECT_FALSE(c->itemText(i).isEmpty());
  }
  Programa().CarpetaPrograma = carpeta;
  Comunes() = comunes;
  // Reloading WIZ after the folder is restored gives later tests the language they had before.
  IdiomaWIZ().LoadIdioma("WIZ");
}

}  // namespace

namespace {

TEST_F(Ventana, PageNumberingFollowsTheSwitchAndTheCombos) {
  cabecera.NProb = 3;
  // Page-number code 11 stands for position 1, alignment 1 (see PageNumberCodesMapBothWays), so
  // both combos open at index 1.
  cabecera.PosNumPag = 11;
  FrmSetup w(false, true, Ctx(), almacen);
  EXPECT_EQ(w.Combo1().currentIndex(), 1);
  EXPECT_EQ(w.Combo2().currentIndex(), 1);
  EXPECT_FALSE(w.SegundaPaginaVisible());
  // Alignment 3 at position 1 gives code 12 and shows the second preview page.
  w.Combo2().setCurrentIndex(3);  // inner
  EXPECT_EQ(w.Valores().formato.PosNumPag, 12);
  EXPECT_TRUE(w.SegundaPaginaVisible());
  w.Check1().setChecked(false);
  // Unchecking the box sets code 0 and hides the position controls. Checking it again rebuilds 12
  // from the combos.
  EXPECT_EQ(w.Valores().formato.PosNumPag, 0);
  EXPECT_FALSE(w.PosicionVisible());
  w.Check1().setChecked(true);  // the combos kept their choice
  EXPECT_EQ(w.Valores().formato.PosNumPag, 12);
  EXPECT_TRUE(w.PosicionVisible());
}

}  // namespace

namespace {

TEST_F(Ventana, EnterAndTheArrowsMoveRoundTheTitleBoxes) {
  cabecera.NProb = 3;
  // Key events are sent straight to a widget, with no real keyboard involved.
  const auto pulsar = [](QWidget* w, Qt::Key k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  FrmSetup con(false, true, Ctx(), almacen);
  // setFocus and hasFocus only work for a window that is shown and active.
  con.show();
  QApplication::setActiveWindow(&con);
  con.CajaTitulos(0)->setFocus();
  pulsar(con.CajaTitulos(0), Qt::Key_Return);
  EXPECT_TRUE(con.CajaTitulos(1)->hasFocus());
  pulsar(con.CajaTitulos(1), Qt::Key_Up);
  EXPECT_TRUE(con.CajaTitulos(0)->hasFocus());
  pulsar(con.CajaTitulos(0), Qt::Key_Up);
  // Up from the first title box wraps round to box 3.
  EXPECT_TRUE(con.CajaTitulos(3)->hasFocus());

  // Without a collection there is no title box: the focus stays.
  FrmSetup sin(true, false, Ctx(), almacen);
  sin.show();
  QApplication::setActiveWindow(&sin);
  // Program mode has title box 0 but no box 1, so Down leaves the focus where it is.
  ASSERT_EQ(sin.CajaTitulos(1), nullptr);
  sin.CajaTitulos(0)->setFocus();
  pulsar(sin.CajaTitulos(0), Qt::Key_Down);
  EXPECT_TRUE(sin.CajaTitulos(0)->hasFocus());
}

}  // namespace
