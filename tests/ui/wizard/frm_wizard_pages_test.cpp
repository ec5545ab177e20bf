// The wizard's tree page details and amounts, the numbering, answers and
// sorting pages, and the titles page, each writing what it edits.
#include <gtest/gtest.h>

#include "tests/ui/wizard/wizard_fixture.h"

namespace {

using WizardPages = wizard_test::WizardWindow;

// Converts a line edit's text to std::string so EXPECT_EQ can compare it with literals.
std::string Txt(const QLineEdit& e) {
  return FromQString(e.text());
}

// The wizard on its tree page with a tree of our own: the root, a topic,
// a problem type of medium difficulty, a question list of at most 12 items
// and an exercise list.
FrmWizard& OnTreePage(FrmWizard& w) {
  // With the advanced pages off, two Next clicks go from page 1 straight to page 4; the assertion
  // guards the helper itself.
  w.CmdNext_Click();
  w.CmdNext_Click();
  EXPECT_EQ(w.Paso(), 4);
  // Rows are 1-based: row 1 is the root, row 2 the topic and rows 3 to 5 the types; NumItemsArbol
  // must equal the last filled row.
  EstadoArbol& a = ArbolTemas();
  a.Item(1).Expandido = true;
  ItemArbol topic;
  topic.Nivel = 1;
  topic.Carpeta = topic.Expandido = true;
  topic.Clase = kClaseTema;
  topic.Nombre = "Rates";
  a.Item(2) = topic;
  const std::array<std::pair<int16_t, const char*>, 3> types = {
      {{kClaseProblema, "&D2Rates from the equation."},
       {kClaseCuestion, "Short questions."},
       {kClaseEjercicio, "Exercises."}}};
  for (int k = 0; k < 3; ++k) {
    ItemArbol t;
    t.Nivel = 2;
    t.Clase = types[static_cast<size_t>(k)].first;
    t.Descripcion = types[static_cast<size_t>(k)].second;
    t.Nombre = "Type " + std::to_string(k + 1);
    t.Modulo = "ANEU_QUIM_CEP";
    t.NumTipo = static_cast<int16_t>(k + 1);
    // Only k == 1, the question list in row 4, gets a most of 12 items; the others get 26.
    t.MaxApartados = k == 1 ? 12 : 26;
    a.Item(3 + k) = t;
  }
  a.NumItemsArbol = 5;
  // The tree is redrawn only here, so every edit to ArbolTemas must come before this call.
  w.Picture1().ActualizaTree();
  return w;
}

// A click on a row's check picture, as the tree reports it.
void Tick(FrmWizard& w, int r) {
  // Sends the full down, up and click sequence, as the tree delivers it for a real click.
  w.Picture1().ItemCHK_MouseDown(r);
  w.Picture1().ItemCHK_MouseUp(r);
  w.Picture1().ItemCHK_Click(r);
}

TEST_F(WizardPages, ATypeChosenGetsItsAmountTheTotalAndItsDetails) {
  FrmWizard& w = OnTreePage(Open());
  // The root row has no amount box and no description until a type is ticked.
  EXPECT_FALSE(w.TxCan(0).isVisibleTo(&w));  // the root: no amount, no description
  EXPECT_EQ(FromQString(w.Label1(6).text()), "");
  // Ticking the problem type in row 3 shows amount box 0 with a default of 1, makes the total 1
  // and turns Next on; box 1, for items per list, stays hidden because this is not a list type.
  Tick(w, 3);
  EXPECT_TRUE(w.TxCan(0).isVisibleTo(&w));
  EXPECT_FALSE(w.TxCan(1).isVisibleTo(&w));
  EXPECT_EQ(Txt(w.TxCan(0)), "1");
  EXPECT_EQ(w.TxTOT(), "1");
  EXPECT_EQ(Txt(w.TxTOTCaja()), "1");
  EXPECT_TRUE(w.CmdNext().Enabled);
  // The description shows without its leading &D2, the difficulty picture 2 reads Medium
  // difficulty, and the tooltip joins module and type number as ANEU_QUIM_CEP-1.
  EXPECT_TRUE(w.ImgDIF(2).isVisibleTo(&w));
  EXPECT_FALSE(w.ImgDIF(0).isVisibleTo(&w));
  EXPECT_EQ(FromQString(w.Label1(10).text()), "Medium difficulty");
  EXPECT_EQ(FromQString(w.Label1(6).text()), "Rates from the equation.");
  EXPECT_EQ(FromQString(w.Label1(27).toolTip()), "ANEU_QUIM_CEP-1");

  // Typed amounts: 1 to 99 are stored; anything else puts the spinner's back.
  for (auto [typed, shown] : std::vector<std::pair<const char*, const char*>>{
           {"7", "7"}, {"0", "7"}, {"", "7"}, {"100", "7"}, {"abc", "7"}, {"99", "99"}}) {
    // 0, empty, 100 and abc all fall back to the last stored 7, while 99 is the top accepted
    // value; box, tree row and spinner always agree.
    w.TxCan(0).setText(QString::fromLatin1(typed));
    EXPECT_EQ(Txt(w.TxCan(0)), shown) << typed;
    EXPECT_EQ(ArbolTemas().Item(3).Cantidad, std::stoi(shown)) << typed;
    EXPECT_EQ(w.ValorVScroll2(0), std::stoi(shown)) << typed;
  }
  // NProb follows the total, so after the last case it is 99.
  EXPECT_EQ(Coleccion().Cabecera.NProb, 99);
  int key = Qt::Key_Up;
  // Up at 99 stays at 99 and Down at 1 stays at 1; only a step inside the range moves, and the
  // total follows it to 2.
  w.TxCan_KeyDown(0, key);
  EXPECT_EQ(Txt(w.TxCan(0)), "99");
  w.TxCan(0).setText("1");
  key = Qt::Key_Down;
  w.TxCan_KeyDown(0, key);
  EXPECT_EQ(Txt(w.TxCan(0)), "1");
  key = Qt::Key_Up;
  w.TxCan_KeyDown(0, key);
  EXPECT_EQ(Txt(w.TxCan(0)), "2");
  EXPECT_EQ(w.TxTOT(), "2");

  // Dropping the only choice turns Next off and keeps the amount for later.
  Tick(w, 3);
  EXPECT_FALSE(w.TxCan(0).isVisibleTo(&w));
  EXPECT_EQ(w.TxTOT(), "0");
  EXPECT_FALSE(w.CmdNext().Enabled);
  Tick(w, 3);
  EXPECT_EQ(Txt(w.TxCan(0)), "2");
  EXPECT_TRUE(w.CmdNext().Enabled);
}

TEST_F(WizardPages, ItemsOfAListStayBetween2AndTheTypesMost) {
  FrmWizard& w = OnTreePage(Open());
  Tick(w, 4);  // questions, at most 12 items
  ASSERT_TRUE(w.TxCan(1).isVisibleTo(&w));
  // A question list opens with 6 items, and the label names questions.
  EXPECT_EQ(Txt(w.TxCan(1)), "6");
  EXPECT_EQ(FromQString(w.Label1(21).text()), "Questions in each:");
  // 8 is stored; 27 falls back to 8, while 20 is cut to the type's most of 12; 0 and 1 fall back
  // to 12, and 2 is the lowest stored value.
  for (auto [typed, shown] : std::vector<std::pair<const char*, int>>{
           {"8", 8}, {"27", 8}, {"20", 12}, {"0", 12}, {"1", 12}, {"2", 2}}) {
    w.TxCan(1).setText(QString::fromLatin1(typed));
    EXPECT_EQ(Txt(w.TxCan(1)), std::to_string(shown)) << typed;
    EXPECT_EQ(ArbolTemas().Item(4).NumApartados, shown) << typed;
  }
  // Down at the lowest value 2 stays at 2.
  int key = Qt::Key_Down;
  w.TxCan_KeyDown(1, key);
  EXPECT_EQ(Txt(w.TxCan(1)), "2");
  EXPECT_EQ(key, 0);  // the arrows step the spinner, not the text

  // The exercise list shows its own default of 6; clicking the question row's label brings its 2
  // back into the shared box.
  Tick(w, 5);  // exercises
  EXPECT_EQ(FromQString(w.Label1(21).text()), "Exercises in each:");
  EXPECT_EQ(Txt(w.TxCan(1)), "6");
  w.Picture1().LblItem_MouseDown(4);  // back to the questions: their own count
  EXPECT_EQ(Txt(w.TxCan(1)), "2");
  EXPECT_EQ(w.TxTOT(), "2");
}

TEST_F(WizardPages, ATypedOneInTheItemsBoxWaitsForTheNextDigitOrComesBack) {
  FrmWizard& w = OnTreePage(Open());
  // The window is shown and activated so the box can really take focus; the key events below go
  // through the widget and not through a handler call.
  w.show();
  w.activateWindow();
  Tick(w, 5);  // exercises, up to 26 items
  QLineEdit& box = w.TxCan(1);
  box.setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(box.hasFocus());
  const auto type = [&box](int key, const char* text) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(&box, &e);
  };
  // A lone 1 is shown but not stored, since it may begin 10 to 26; the next 2 makes 12, which is
  // stored.
  box.selectAll();
  type(Qt::Key_1, "1");
  EXPECT_EQ(Txt(box), "1");
  EXPECT_EQ(ArbolTemas().Item(5).NumApartados, 6);  // nothing stored yet
  type(Qt::Key_2, "2");
  EXPECT_EQ(ArbolTemas().Item(5).NumApartados, 12);
  box.selectAll();
  type(Qt::Key_1, "1");
  // Return after a lone 1 puts the last stored 12 back into the box instead of storing 1.
  type(Qt::Key_Return, "\r");  // the typing ends on a 1: the stored count comes back
  EXPECT_EQ(Txt(box), "12");
  EXPECT_EQ(ArbolTemas().Item(5).NumApartados, 12);
}

TEST_F(WizardPages, TheWheelOnTheTreePageMovesTheTreeByOneRow) {
  FrmWizard& w = OnTreePage(Open());
  EstadoArbol& a = ArbolTemas();
  // Copies row 3 into rows 6 to 40 so the tree is taller than its view and the scroll bar appears.
  for (int r = 6; r <= 40; ++r) a.Item(r) = a.Item(3);
  a.NumItemsArbol = 40;
  w.Picture1().ActualizaTree();
  ASSERT_FALSE(w.Picture1().VScroll1().isHidden());
  // Each notch of -120 moves the offset down one row, to -2 after two; +120 moves it back to -1.
  w.MouseWheel(0, -120, 0, 0);
  w.MouseWheel(0, -120, 0, 0);
  EXPECT_EQ(w.Picture1().DesplazamientoV(), -2);
  w.MouseWheel(0, 120, 0, 0);
  EXPECT_EQ(w.Picture1().DesplazamientoV(), -1);
}

TEST_F(WizardPages, FirstNumbersTakeOnly1To1999) {
  FrmWizard& w = Open();
  TCabecera& c = Coleccion().Cabecera;
  // 0, 2000, ab and empty fall back to 12; 1999 is the top value; 1e3 stays shown as typed but is
  // stored as 1000.
  for (auto [typed, shown, stored] :
       std::vector<std::tuple<const char*, const char*, int>>{{"12", "12", 12},
                                                              {"0", "12", 12},
                                                              {"2000", "12", 12},
                                                              {"ab", "12", 12},
                                                              {"", "12", 12},
                                                              {"1999", "1999", 1999},
                                                              {"1e3", "1e3", 1000}}) {
    w.TxINIPAG().setText(QString::fromLatin1(typed));
    EXPECT_EQ(Txt(w.TxINIPAG()), shown) << typed;
    EXPECT_EQ(c.PagIni, stored) << typed;
  }
  // Emptying the first problem number stores 1 but leaves the box empty, while 5000 is replaced by
  // 1 in the box itself.
  w.TxNumProbINI().setText("40");
  EXPECT_EQ(c.ProIni, 40);
  w.TxNumProbINI().setText("");
  EXPECT_EQ(c.ProIni, 1);
  EXPECT_EQ(Txt(w.TxNumProbINI()), "");
  w.TxNumProbINI().setText("5000");
  EXPECT_EQ(Txt(w.TxNumProbINI()), "1");
  // Prefix and suffix are stored as typed, blanks included.
  w.TxProPre().setText(" Ex. ");
  w.TxProSuf().setText("");
  EXPECT_EQ(c.ProPre, " Ex. ");
  EXPECT_EQ(c.ProSuf, "");
}

TEST_F(WizardPages, ThePaletteGivesItsOwnColoursAndMovesTheMarker) {
  FrmWizard& w = Open();
  TCabecera& c = Coleccion().Cabecera;
  // Swatches are 15 px apart with the marker at index times 15 plus 2: a click at 305 falls on
  // swatch 20, so the marker moves to 302.
  EXPECT_EQ(w.Shape2().x(), 2);  // white, the default
  w.Picture2_MouseDown(305);
  EXPECT_EQ(c.ColResPro, 192 + 256 * 224 + 65536 * 255);
  EXPECT_EQ(w.Shape2().x(), 302);
  // 445 / 15 is past the last swatch, so colour and marker are left as they were.
  w.Picture2_MouseDown(445);  // beyond the last swatch
  EXPECT_EQ(c.ColResPro, 192 + 256 * 224 + 65536 * 255);
  w.Picture2_MouseDown(0);
  EXPECT_EQ(c.ColResPro, 0xFFFFFF);
  EXPECT_EQ(w.Shape2().x(), 2);
}

TEST_F(WizardPages, AStoredColourOfSwatch19OpensOnTheFirstEqualSwatch) {
  // The marker opens at 20 * 15 + 2 = 302, the same place a click at 305 gives.
  Put("Wizard", "Procol", std::to_string(FrmWizard::kColoresResalte[19]));
  FrmWizard& w = Open();
  EXPECT_EQ(w.Shape2().x(), 20 * 15 + 2);
}

TEST_F(WizardPages, PageNumberPlaceFollowsTheListsByPosition) {
  // A stored 13 ticks Check1, selects entries 1 and 4, and shows both page pictures, on pages 8
  // and 10; entry 1 of Combo2 gives 11 and hides the second picture.
  Put("Wizard", "Pagpos", "13");
  FrmWizard& w = Open();
  TCabecera& c = Coleccion().Cabecera;
  EXPECT_TRUE(w.Check1().isChecked());
  EXPECT_EQ(w.Combo1().currentIndex(), 1);
  EXPECT_EQ(w.Combo2().currentIndex(), 4);
  EXPECT_EQ(c.PosNumPag, 13);
  EXPECT_FALSE(w.Image4(1).isHidden());
  EXPECT_EQ(w.Image4Pagina(0), 8);
  EXPECT_EQ(w.Image4Pagina(1), 10);
  w.Combo2().setCurrentIndex(1);
  w.Combo2_Click();
  EXPECT_EQ(c.PosNumPag, 11);
  EXPECT_TRUE(w.Image4(1).isHidden());
  // Unticking stores 0 and hides Frame2; ticking again restores 11.
  w.Check1().setChecked(false);
  EXPECT_EQ(c.PosNumPag, 0);
  EXPECT_TRUE(w.Frame2().isHidden());
  w.Check1().setChecked(true);
  EXPECT_EQ(c.PosNumPag, 11);

  // Entries are told apart by place even when their texts are equal.
  for (int i = 0; i < w.Combo2().count(); ++i) w.Combo2().setItemText(i, "");
  // With every entry text blanked, the code must still map the chosen indexes, as in top 1 with
  // align 3 giving 12.
  w.Combo1().setItemText(0, "");
  w.Combo1().setItemText(1, "");
  for (auto [top, align, code] : std::vector<std::tuple<int, int, int>>{
           {0, 0, 2}, {0, 2, 1}, {0, 3, 4}, {0, 4, 5}, {1, 0, 10}, {1, 2, 9}, {1, 3, 12}}) {
    w.Combo1().setCurrentIndex(top);
    w.Combo2().setCurrentIndex(align);
    w.Combo1_Click();
    EXPECT_EQ(c.PosNumPag, code) << top << align;
  }
}

TEST_F(WizardPages, StoredPlacesWithOddLowBitsOpenCentred) {
  // A stored 8 opens as 11, 7 as 3, and 1 stays 1, each with the tick on.
  for (auto [stored, code] : std::vector<std::pair<int, int>>{{8, 11}, {7, 3}, {1, 1}}) {
    Put("Wizard", "Pagpos", std::to_string(stored));
    FrmWizard& w = Open();
    EXPECT_EQ(Coleccion().Cabecera.PosNumPag, code) << stored;
    EXPECT_TRUE(w.Check1().isChecked());
    // Restores the header so the next Open starts from the same state.
    Coleccion().Cabecera = previous_;
  }
}

TEST_F(WizardPages, AnswerButtonsSetThePlaceAndLayTheirPreview) {
  FrmWizard& w = Open();
  // Label positions are checked relative to Image2's top-left corner.
  const QPoint at = w.Image2().pos();
  // Answer place 1 shows only the first three problem and answer pairs; the third problem sits at
  // y 6 + 62 and its answer 15 px below it.
  w.OptionSol(1).setChecked(true);
  EXPECT_EQ(Coleccion().Cabecera.PosSol, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(!w.LblProb(i).isHidden(), i <= 2) << i;
    EXPECT_EQ(!w.LblSol(i).isHidden(), i <= 2) << i;
  }
  EXPECT_EQ(w.LblProb(2).pos(), at + QPoint(5, 6 + 62));
  EXPECT_EQ(w.LblSol(2).pos(), at + QPoint(5, 21 + 62));
  // Answer place 3 shows all five answers at x 88, one row of 18 px apart.
  w.OptionSol(3).setChecked(true);
  EXPECT_EQ(Coleccion().Cabecera.PosSol, 3);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(w.LblSol(i).isHidden()) << i;
    EXPECT_EQ(w.LblSol(i).pos(), at + QPoint(88, 6 + 18 * i)) << i;
  }
  // Answer place 0 hides the answers and keeps all five problems.
  w.OptionSol(0).setChecked(true);
  EXPECT_EQ(Coleccion().Cabecera.PosSol, 0);
  EXPECT_TRUE(w.LblSol(0).isHidden());
  EXPECT_FALSE(w.LblProb(4).isHidden());

  // Option12 turns sorting off and Option11 turns it on.
  w.Option12().setChecked(true);
  EXPECT_FALSE(Coleccion().Cabecera.Ordena);
  w.Option11().setChecked(true);
  EXPECT_TRUE(Coleccion().Cabecera.Ordena);
}

TEST_F(WizardPages, TitleLinesReachTheHeaderTrimmedAndArrowsCycleThroughThem) {
  FrmWizard& w = Open();
  TCabecera& c = Coleccion().Cabecera;
  // The header gets each line trimmed at both ends, while the remembered line keeps the blanks;
  // the boxes take at most 200, 150 and 500 characters.
  w.TxtPRETITCaja().setText("  Hill School ");
  w.TxTITULOCaja().setText(" Rates ");
  w.TxtPOSTI1Caja().setText("Name: ");
  EXPECT_EQ(c.PreTit, "Hill School");
  EXPECT_EQ(c.Titulo, "Rates");
  EXPECT_EQ(c.PosTi1, "Name:");
  EXPECT_EQ(w.LineaPRETIT().Texto, "  Hill School ");  // the default keeps the blanks
  EXPECT_EQ(w.TxtPRETITCaja().maxLength(), 200);
  EXPECT_EQ(w.TxTITULOCaja().maxLength(), 150);
  EXPECT_EQ(w.TxtPOSTI2Caja().maxLength(), 500);

  const std::array<QLineEdit*, 4> boxes = {&w.TxtPRETITCaja(), &w.TxTITULOCaja(),
                                           &w.TxtPOSTI1Caja(), &w.TxtPOSTI2Caja()};
  // Up from the first box wraps to the fourth, Down or Return from the fourth wraps to the first,
  // and the middle boxes move by one.
  for (auto [from, key, to] : std::vector<std::tuple<int, int, int>>{{0, Qt::Key_Up, 3},
                                                                     {3, Qt::Key_Down, 0},
                                                                     {3, Qt::Key_Return, 0},
                                                                     {1, Qt::Key_Up, 0},
                                                                     {1, Qt::Key_Down, 2}}) {
    w.Titulo_KeyDown(from, key);
    EXPECT_EQ(w.focusWidget(), boxes[static_cast<size_t>(to)]) << from << " " << key;
  }
  // Unticking a line's box stops that line from being remembered.
  w.ChkPOSTI1().setChecked(false);
  EXPECT_FALSE(w.LineaPOSTI1().Recordar);
}

}  // namespace
