// The page view: the page box sized to the zoom and placed in the page
// area, the zoom commands with their check marks, the scroll bars and the
// mouse wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/page_area.h"
#include "ui/main/page_bars.h"
#include "ui/main/page_box.h"
#include "ui/main/scroll_bar.h"

namespace {

struct ZoomCase {
  void (FormMain::*command)();
  QAction* MenusPrincipales::*mark;
  double zoom;
  int width, height;
};

const ZoomCase kZooms[] = {
    {&FormMain::mnu_setup_zoom50_Click, &MenusPrincipales::mnu_setup_zoom50, 0.5, 398, 562},
    {&FormMain::mnu_setup_zoom75_Click, &MenusPrincipales::mnu_setup_zoom75, 0.75, 597, 844},
    {&FormMain::mnu_setup_zoom100_Click, &MenusPrincipales::mnu_setup_zoom100, 1.0, 796, 1125},
    {&FormMain::mnu_setup_zoom150_Click, &MenusPrincipales::mnu_setup_zoom150, 1.5, 1194, 1688},
    {&FormMain::mnu_setup_zoom200_Click, &MenusPrincipales::mnu_setup_zoom200, 2.0, 1592, 2250},
};

std::vector<QAction*> ZoomItems(const MenusPrincipales& m) {
  return {m.mnu_setup_zoomANCHO, m.mnu_setup_zoom50,  m.mnu_setup_zoom75,
          m.mnu_setup_zoom100,   m.mnu_setup_zoom150, m.mnu_setup_zoom200};
}

int Checked(const MenusPrincipales& m) {
  int checked = 0;
  for (QAction* a : ZoomItems(m)) checked += a->isChecked();
  return checked;
}

// One notch of the wheel away from the user (+1) or towards (-1), as the
// window receives it from the page box, which leaves the wheel alone.
void Wheel(FormMain& w, int direction) {
  const QPointF at(300, 300);
  QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &e);
}

TEST_F(FormMainTest, TheFirstActivationFitsThePageToTheWindowsWidth) {
  FormMain& w = Shown(1244, 747);
  EXPECT_FALSE(w.AnchoPendiente());
  EXPECT_DOUBLE_EQ(PaginaHTFC().Zoom, (1244.0 - 20 - 28) / 796);
  const CajaPagina& page = w.Area().Picture1();
  EXPECT_EQ(page.geometry(), QRect(10, 60, 1196, 1690));
  EXPECT_EQ(w.Area().Sombra(), QRect(12, 62, 1196, 1690));
  BarraDesplazamiento& v = w.Area().VScroll1();
  EXPECT_TRUE(v.Visible());
  EXPECT_EQ(v.Min(), 60);
  EXPECT_EQ(v.Value(), 60);
  EXPECT_EQ(v.Max(), w.Area().height() - 30 - 1690);
  EXPECT_EQ(v.height(), w.Area().Picture3().height());
  EXPECT_FALSE(w.Area().HScroll1().Visible());
  EXPECT_TRUE(w.Menus().mnu_setup_zoomANCHO->isChecked());
  EXPECT_EQ(Checked(w.Menus()), 1);
  // Later activations leave the zoom the user chose.
  w.mnu_setup_zoom100_Click();
  w.Form_Activate();
  EXPECT_DOUBLE_EQ(PaginaHTFC().Zoom, 1.0);
}

TEST_F(FormMainTest, EachZoomSizesThePageBoxRedrawsThePageAndMovesTheCheckMark) {
  FormMain& w = Shown();
  Open(3);
  for (const ZoomCase& c : kZooms) {
    (w.*c.command)();
    EXPECT_DOUBLE_EQ(PaginaHTFC().Zoom, c.zoom);
    const QSize size(c.width, c.height);
    EXPECT_EQ(w.Area().Picture1().size(), size) << c.zoom;
    EXPECT_EQ(w.Area().Sombra().size(), size) << c.zoom;
    EXPECT_EQ(w.Area().Imagen().deviceIndependentSize().toSize(), size) << c.zoom;
    EXPECT_TRUE((w.Menus().*c.mark)->isChecked()) << c.zoom;
    EXPECT_EQ(Checked(w.Menus()), 1) << c.zoom;
  }
}

TEST_F(FormMainTest, APageWiderThanTheAreaStartsAtTheLeftWithTheHorizontalBar) {
  FormMain& w = Shown(1244, 747);
  w.mnu_setup_zoom200_Click();
  EXPECT_EQ(w.Area().Picture1().pos(), QPoint(8, 60));
  BarraDesplazamiento& h = w.Area().HScroll1();
  ASSERT_TRUE(h.Visible());
  EXPECT_EQ(h.Min(), 8);
  EXPECT_EQ(h.Max(), 1244 - 8 - 1592 - 26);
  EXPECT_EQ(h.Value(), 8);
  EXPECT_EQ(h.pos(), QPoint(144, 2));
  // The bar's width is measured from where it stood before the pass: 144
  // once it has been placed.
  w.mnu_setup_zoom200_Click();
  EXPECT_EQ(h.width(), 1244 - 29 - 144);
  // A scroll moves page and shadow; a change of a hidden bar does not.
  h.SetValue(-100);
  EXPECT_EQ(w.Area().Picture1().x(), -100);
  EXPECT_EQ(w.Area().Sombra().x(), -98);
  w.mnu_setup_zoom50_Click();
  EXPECT_FALSE(h.Visible());
  const int centred = w.Area().Picture1().x();
  EXPECT_EQ(centred, (1244 - 28 - 398) / 2);
  w.HScroll1_Change();
  EXPECT_EQ(w.Area().Picture1().x(), centred);
  w.HScroll1_Scroll();
  EXPECT_EQ(w.Area().Picture1().x(), h.Value());
}

TEST_F(FormMainTest, AResizeCentresAPageThatNowFits) {
  FormMain& w = Shown(1244, 747);
  w.mnu_setup_zoom100_Click();
  ASSERT_TRUE(w.Area().VScroll1().Visible());
  w.resize(1800, 1500);
  QCoreApplication::processEvents();
  EXPECT_FALSE(w.Area().VScroll1().Visible());
  EXPECT_FALSE(w.Area().HScroll1().Visible());
  const int free_height = w.Area().height() - 25 - 55 - 8;
  EXPECT_EQ(w.Area().Picture1().pos(),
            QPoint((1800 - 28 - 796) / 2, 60 + (free_height - 1125) / 2));
}

// After the layout that follows a change of the window's state, the next
// resize is laid out like any other, not swallowed.
TEST_F(FormMainTest, TheResizeAfterTheStateChangeLayoutIsLaidOut) {
  FormMain& w = Shown(1244, 747);
  w.mnu_setup_zoom100_Click();
  w.Timer1_Timer();
  w.resize(1800, 1500);
  QCoreApplication::processEvents();
  EXPECT_FALSE(w.Area().VScroll1().Visible());
  EXPECT_EQ(w.Area().Picture1().x(), (1800 - 28 - 796) / 2);
}

// A page turn asked for while the new zoom's page is drawn would draw over
// it: keys wait until the drawing is done.
TEST_F(FormMainTest, KeysWaitWhileAZoomDrawsThePage) {
  FormMain& w = Shown();
  Open(30);
  bool busy = true;
  int yields = 0;
  Platform().yield_to_events = [&] {
    ++yields;
    busy = busy && Coleccion().AppOcupada;
    QKeyEvent page_down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&w, &page_down);
  };
  w.mnu_setup_zoom75_Click();
  Platform().yield_to_events = nullptr;
  EXPECT_GT(yields, 0);
  EXPECT_TRUE(busy);
  EXPECT_EQ(Coleccion().PaginaActual, 1);
  EXPECT_FALSE(Coleccion().AppOcupada);
}

TEST_F(FormMainTest, ZoomCommandsWaitWhileBusy) {
  FormMain& w = Shown();
  w.mnu_setup_zoom100_Click();
  Coleccion().AppOcupada = true;
  w.Menus().mnu_setup_zoom50->trigger();
  w.mnu_setup_zoomANCHO_Click();
  Coleccion().AppOcupada = false;
  EXPECT_DOUBLE_EQ(PaginaHTFC().Zoom, 1.0);
  EXPECT_TRUE(w.Menus().mnu_setup_zoom100->isChecked());
  EXPECT_EQ(Checked(w.Menus()), 1);
}

TEST_F(FormMainTest, EachWheelNotchScrollsSixtyPixelsAndStopsAtEitherEnd) {
  FormMain& w = Shown(1244, 747);
  w.mnu_setup_zoom100_Click();
  BarraDesplazamiento& v = w.Area().VScroll1();
  ASSERT_TRUE(v.Visible());
  Wheel(w, -1);
  EXPECT_EQ(v.Value(), 0);
  EXPECT_EQ(w.Area().Picture1().y(), 0);
  Wheel(w, 1);
  Wheel(w, 1);
  EXPECT_EQ(v.Value(), 60);
  for (int i = 0; i < 20; ++i) Wheel(w, -1);
  EXPECT_EQ(v.Value(), v.Max());
  EXPECT_EQ(w.Area().Picture1().y() + 1125, w.Area().height() - 30);
  // A page that fits: the wheel does nothing.
  w.mnu_setup_zoom50_Click();
  const QPoint placed = w.Area().Picture1().pos();
  Wheel(w, -1);
  EXPECT_EQ(w.Area().Picture1().pos(), placed);
}

}  // namespace
