// Page turning: the page buttons, the keys of the page view and the blank
// page that stands in while a page is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"
#include "ui/main/scroll_bar.h"

namespace {

// A key pressed while the page box has the focus.
void Key(FormMain& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The key goes straight to the page box as a press alone, with no release, whatever widget has
  // the focus.
  QKeyEvent e(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&w.Area().Picture1(), &e);
}

// Press and release may be at different points, so a test can release away from the target and
// check that nothing is clicked.
void Click(QWidget& target, QPointF press, QPointF release) {
  QMouseEvent down(QEvent::MouseButtonPress, press, target.mapToGlobal(press), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, release, target.mapToGlobal(release), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &up);
}

int Page() {
  return Coleccion().PaginaActual;
}

// Samples every third pixel both ways, so a 9×9 image checks 9 pixels. Any pixel that is not pure
// white counts as drawn, and an all-white or empty image gives false.
bool HasInk(const QImage& page) {
  for (int y = 0; y < page.height(); y += 3) {
    for (int x = 0; x < page.width(); x += 3) {
      if (page.pixelColor(x, y) != QColor(Qt::white)) return true;
    }
  }
  return false;
}

// A window at 100 % with a collection of several pages, each taller than
// the page area.
class PageTurningTest : public FormMainTest {
 protected:
  // Zoom is set to 100 % before opening, so each 1125-pixel page is taller than the area of a
  // 1244×747 window and the vertical bar shows.
  FormMain& WithPages(int problems = 30) {
    FormMain& w = Shown(1244, 747);
    w.mnu_setup_zoom100_Click();
    Open(problems);
    return w;
  }
  std::string Label(FormMain& w) { return FromQString(w.Area().Etiqueta()); }
  std::string LabelOf(int page) {
    // For page 2 of a five-page collection this gives "Page 2/5".
    return "Page " + std::to_string(page) + "/" + std::to_string(Coleccion().NumPaginas);
  }
};

TEST_F(PageTurningTest, DownScrollsToTheEndOfThePageThenShowsTheNextAtItsTop) {
  FormMain& w = WithPages();
  ASSERT_GE(Coleccion().NumPaginas, 3);
  BarraDesplazamiento& v = w.Area().VScroll1();
  ASSERT_TRUE(v.Visible());
  // The bar's Max lies below its Min: scrolling down lowers the value, which is also the page
  // box's y.
  const int end = v.Max();
  int expected = v.Min();
  while (expected != end) {
    // Each Down takes 60 off, clamped by std::max at the end. With Min 60 and Max −500 the values
    // run 0, −60, …, −480, −500.
    expected = std::max(expected - 60, end);
    Key(w, Qt::Key_Down);
    ASSERT_EQ(v.Value(), expected);
    ASSERT_EQ(Page(), 1);
  }
  EXPECT_EQ(w.Area().Picture1().y(), end);
  Key(w, Qt::Key_Down);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(v.Value(), v.Min());
  EXPECT_EQ(Label(w), LabelOf(2));
  // Up: to the top of the page, then the previous page at its top.
  Key(w, Qt::Key_Down);
  Key(w, Qt::Key_Up);
  EXPECT_EQ(v.Value(), v.Min());
  EXPECT_EQ(Page(), 2);
  Key(w, Qt::Key_Up);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(v.Value(), v.Min());
}

TEST_F(PageTurningTest, PageKeysHomeAndEnd) {
  FormMain& w = WithPages();
  const int last = Coleccion().NumPaginas;
  // Each step names a key and the page expected after it. PageUp on page 1, PageDown on the last
  // page and a second Home all stay put.
  struct Step {
    int key;
    int page;
  } steps[] = {{Qt::Key_PageUp, 1},      {Qt::Key_PageDown, 2},      {Qt::Key_End, last},
               {Qt::Key_PageDown, last}, {Qt::Key_PageUp, last - 1}, {Qt::Key_Home, 1},
               {Qt::Key_Home, 1}};
  for (const Step& s : steps) {
    Key(w, s.key);
    EXPECT_EQ(Page(), s.page) << s.key;
    EXPECT_EQ(Label(w), LabelOf(s.page)) << s.key;
  }
  // Home on the first page draws it again.
  w.Area().Limpiar();
  Key(w, Qt::Key_Home);
  EXPECT_TRUE(HasInk(w.Area().Imagen()));
}

TEST_F(PageTurningTest, HomeAndEndRedrawTheOnePageOfAOnePageCollection) {
  FormMain& w = WithPages(1);
  ASSERT_EQ(Coleccion().NumPaginas, 1);
  for (int key : {Qt::Key_Home, Qt::Key_End}) {
    w.Area().Limpiar();
    Key(w, key);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(HasInk(w.Area().Imagen())) << key;
  }
}

TEST_F(PageTurningTest, WithoutACollectionNoPageKeyMovesThePageNumber) {
  FormMain& w = Shown();
  // With no collection loaded, a page count of 1 or 0 is forced in turn, and no key may move off
  // page 1.
  for (int pages : {1, 0}) {
    Coleccion().NumPaginas = pages;
    for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down}) {
      Key(w, key);
      EXPECT_EQ(Page(), 1) << key << " with " << pages << " pages";
    }
  }
  w.ImgRPage_Click();
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Label(w), "");
}

TEST_F(PageTurningTest, KeysAreIgnoredWhileBusy) {
  FormMain& w = WithPages();
  // While busy, the keys and Shift+Space must all be ignored, so neither page, scroll nor
  // developer items change.
  Coleccion().AppOcupada = true;
  for (int key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Down}) Key(w, key);
  Key(w, Qt::Key_Space, Qt::ShiftModifier);
  Coleccion().AppOcupada = false;
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(w.Area().VScroll1().Value(), w.Area().VScroll1().Min());
  EXPECT_FALSE(w.Menus().mnu_PROGRAMADOR_LISTAASIG->isVisible());
}

TEST_F(PageTurningTest, ShiftSpaceAloneRevealsTheDeveloperItems) {
  FormMain& w = Shown();
  const MenusPrincipales& m = w.Menus();
  // Plain Space, and Shift with Ctrl, must not reveal the items; only Shift alone does.
  Key(w, Qt::Key_Space);
  Key(w, Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_FALSE(m.mnu_PROGRAMADOR_LISTAASIG->isVisible());
  Key(w, Qt::Key_Space, Qt::ShiftModifier);
  for (QAction* a :
       {m.mnu_PROGRAMADOR_LISTAASIG, m.mnu_PROGRAMADOR_LISTAT_S_SIM, m.mnu_PROGRAMADOR_LISTATEMASUB,
        m.mnu_PROGRAMADOR_LIST_LMO, m.mnu_PROGRAMADOR_VERIDPROD}) {
    EXPECT_TRUE(a->isVisible()) << Text(a);
  }
}

TEST_F(PageTurningTest, APageThatFitsTurnsAtOnceAndLeftAndRightDoNothing) {
  FormMain& w = WithPages();
  // At 50 % the page is 562 pixels tall and fits, so Down turns the page at once.
  w.mnu_setup_zoom50_Click();
  ASSERT_FALSE(w.Area().VScroll1().Visible());
  const QPoint placed = w.Area().Picture1().pos();
  Key(w, Qt::Key_Right);
  Key(w, Qt::Key_Left);
  EXPECT_EQ(w.Area().Picture1().pos(), placed);
  Key(w, Qt::Key_Down);
  EXPECT_EQ(Page(), 2);
  Key(w, Qt::Key_Up);
  EXPECT_EQ(Page(), 1);
}

TEST_F(PageTurningTest, LeftAndRightScrollAcrossAWidePage) {
  FormMain& w = WithPages();
  w.mnu_setup_zoom200_Click();
  BarraDesplazamiento& h = w.Area().HScroll1();
  ASSERT_TRUE(h.Visible());
  Key(w, Qt::Key_Right);
  // At 200 % the bar's Min is 8 and each Right moves 40 pixels, to 8 − 40 = −32. Two Lefts then
  // stop at 8, not 48.
  EXPECT_EQ(h.Value(), 8 - 40);
  EXPECT_EQ(w.Area().Picture1().x(), 8 - 40);
  Key(w, Qt::Key_Left);
  Key(w, Qt::Key_Left);
  EXPECT_EQ(h.Value(), 8);
  // Twenty steps of 40 pass the bar's Max (1244 − 8 − 1592 − 26 = −382), so the value is clamped
  // there.
  for (int i = 0; i < 20; ++i) Key(w, Qt::Key_Right);
  EXPECT_EQ(h.Value(), h.Max());
  // A page turn keeps the position across.
  Key(w, Qt::Key_PageDown);
  EXPECT_EQ(h.Value(), h.Max());
}

TEST_F(PageTurningTest, APageButtonShowsItsPressAndTurnsOnACompleteClick) {
  FormMain& w = WithPages();
  BotonPagina& next = w.Area().ImgRPage();
  const QPointF inside(9, 9);
  QMouseEvent down(QEvent::MouseButtonPress, inside, next.mapToGlobal(inside), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&next, &down);
  EXPECT_TRUE(next.Pulsado());
  // While held, the button is drawn one pixel right and down, from (120, 2) to (121, 3).
  EXPECT_EQ(next.pos(), QPoint(121, 3));
  QMouseEvent up(QEvent::MouseButtonRelease, inside, next.mapToGlobal(inside), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&next, &up);
  EXPECT_FALSE(next.Pulsado());
  EXPECT_EQ(next.pos(), QPoint(120, 2));
  EXPECT_EQ(Page(), 2);
  // Released away from the button: no turn.
  Click(next, inside, QPointF(60, 9));
  EXPECT_EQ(Page(), 2);
  Click(w.Area().ImgLPage(), inside, inside);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(w.Area().ImgLPage().pos(), QPoint(5, 2));
  // Disabled, as while a collection is made, they ignore the mouse.
  w.HabilitarMandos(false);
  Click(next, inside, inside);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(next.pos(), QPoint(120, 2));
  w.HabilitarMandos(true);
}

TEST_F(PageTurningTest, ABlankPageStandsInWhileThePageIsDrawn) {
  FormMain& w = WithPages();
  std::vector<std::pair<bool, QColor>> seen;
  // The hook runs each time the drawing yields to events, recording whether the page shows and the
  // shadow's colour at that moment.
  Platform().yield_to_events = [&] {
    seen.emplace_back(w.Area().PaginaVisible(), w.Area().ColorDeSombra());
  };
  Key(w, Qt::Key_PageDown);
  Platform().yield_to_events = nullptr;
  ASSERT_FALSE(seen.empty());
  for (const auto& [visible, shadow] : seen) {
    EXPECT_FALSE(visible);
    EXPECT_EQ(shadow, QColor(Qt::white));
  }
  EXPECT_TRUE(w.Area().PaginaVisible());
  // Once the page is drawn, the dark shadow returns, the page shows again and the busy flag is
  // cleared.
  EXPECT_EQ(w.Area().ColorDeSombra(), QColor(64, 64, 64));
  EXPECT_FALSE(Coleccion().AppOcupada);
  EXPECT_TRUE(HasInk(w.Area().Imagen()));
}

}  // namespace
