// Choosing a problem on the page with the mouse: the pointer over the text
// column, the click that selects and deselects a marked block and shows it
// inverted, the right margin, the context menu, and a selection that a new
// drawing of the page ends.
#include <gtest/gtest.h>

#include <QMenu>

#include "core/pages/page_composition.h"

#include "tests/ui/main/editing_fixture.h"
#include "ui/main/scroll_bar.h"

namespace {

using PageSelection = EditingTest;

// The page box as it shows on the screen, at the page's own scale.
QImage OnScreen(FormMain& w) {
  QImage shown = w.Area().Picture1().grab().toImage();
  shown.setDevicePixelRatio(1);
  return shown.scaled(w.Area().Picture1().size());
}

TEST_F(PageSelection, ClickingWhereProblemThreeIsDrawnSelectsItAtEveryZoom) {
  FormMain& w = WithProblems(5);
  const MenusPrincipales& m = w.Menus();
  const std::vector<std::pair<const char*, void (FormMain::*)()>> zooms = {
      {"50", &FormMain::mnu_setup_zoom50_Click},   {"75", &FormMain::mnu_setup_zoom75_Click},
      {"100", &FormMain::mnu_setup_zoom100_Click}, {"150", &FormMain::mnu_setup_zoom150_Click},
      {"200", &FormMain::mnu_setup_zoom200_Click}, {"width", &FormMain::mnu_setup_zoomANCHO_Click}};
  for (const auto& [name, zoom] : zooms) {
    SCOPED_TRACE(name);
    (w.*zoom)();
    // A view scrolled down leaves the page's own coordinates as they were.
    BarraDesplazamiento& v = w.Area().VScroll1();
    if (v.Visible()) v.SetValue((v.Min() + v.Max()) / 2);
    EXPECT_EQ(w.SeleccionActual().zonas, 0);
    const long z = ZoneOf(3);
    ASSERT_GE(z, 0);
    ClickAt(w, PointIn(z));
    EXPECT_EQ(w.ModoPuntero(), "Edición");
    const FormMain::Seleccion s = w.SeleccionActual();
    EXPECT_EQ(s.zonas, 1);
    EXPECT_EQ(s.problema, 3);
    EXPECT_TRUE(w.BotonActivo(6));
    EXPECT_TRUE(w.BotonActivo(7));
    EXPECT_TRUE(m.mnu_Edicion_Del->isEnabled());
    ASSERT_EQ(w.Area().Picture1().Bandas().size(), 1u);
    // The band between the margins shows inverted: white paper turns black.
    const QRectF band = w.Area().Picture1().Bandas().front();
    const QImage page = w.Area().Picture1().Imagen();
    const QPoint inside(static_cast<int>(band.right()) - 3, static_cast<int>(band.center().y()));
    ASSERT_EQ(page.pixelColor(inside), QColor(Qt::white));
    EXPECT_EQ(OnScreen(w).pixelColor(inside), QColor(Qt::black));
    // A second click on the selected block ends the selection.
    ClickAt(w, PointIn(z));
    EXPECT_EQ(w.SeleccionActual().zonas, 0);
    EXPECT_TRUE(w.Area().Picture1().Bandas().empty());
    EXPECT_FALSE(w.BotonActivo(6));
    EXPECT_FALSE(m.mnu_Edicion_Del->isEnabled());
  }
}

TEST_F(PageSelection, OneBlockAtATimeAndTheRightMarginClearsTheSelection) {
  FormMain& w = WithProblems(5);
  Select(w, 2);
  Select(w, 4);
  EXPECT_EQ(w.SeleccionActual().zonas, 1);
  EXPECT_EQ(w.Area().Picture1().Bandas().size(), 1u);
  // Below the last block no band is hit: the selection stays.
  const MarcaPagina& marks = MarcasPagina();
  const long last = marks.NumZonas - 1;
  ClickAt(w, {PointIn(last).x(), marks.ZonaAbajo[last] / 15 + 40});
  EXPECT_EQ(w.SeleccionActual().problema, 4);
  // The right margin has the ordinary pointer; a click there deselects.
  const double right_margin_px = w.Area().Picture1().width() - 20;
  ClickAt(w, {right_margin_px, PointIn(ZoneOf(4)).y()});
  EXPECT_EQ(w.ModoPuntero(), "Normal");
  EXPECT_EQ(w.SeleccionActual().zonas, 0);
  EXPECT_TRUE(w.Area().Picture1().Bandas().empty());
  EXPECT_FALSE(w.BotonActivo(6));
  EXPECT_FALSE(w.BotonActivo(7));
}

TEST_F(PageSelection, OnTheSharedEdgeOfTwoBandsTheEarlierIsChosen) {
  FormMain& w = WithProblems(5);
  MarcaPagina& marks = MarcasPagina();
  ASSERT_GE(marks.NumZonas, 2);
  marks.ZonaArriba[1] = marks.ZonaAbajo[0];
  w.Picture1_MouseMove(0, 0, 1000, marks.ZonaAbajo[0]);
  w.Picture1_MouseDown(1, 0, 1000, marks.ZonaAbajo[0]);
  EXPECT_TRUE(marks.ZonaSeleccionada[0]);
  EXPECT_FALSE(marks.ZonaSeleccionada[1]);
}

TEST_F(PageSelection, AnAnswerBlockSelectsItsProblem) {
  FormMain& w = WithProblems(3);
  // Answers all at the end: the answer of problem 2 is a block of its own.
  Coleccion().Cabecera.PosSol = 2;
  ComponerBloques(0);
  const std::vector<TProblema> original = Records();
  Select(w, 2, /*answer=*/true);
  w.mnu_Edicion_Del_Click();
  // The problem went with its answer: two statements, two answers left.
  EXPECT_EQ(Order(original), (std::vector<int>{1, 3}));
  EXPECT_GE(ZoneOf(2, true), 0);
  EXPECT_EQ(ZoneOf(3, true), -1);
}

TEST_F(PageSelection, TheRightButtonOpensTheContextMenuWithoutSelecting) {
  FormMain& w = WithProblems(5);
  std::vector<QPoint> opened;
  w.abrir_menu_contextual = [&](const QPoint& at) { opened.push_back(at); };
  const MenusPrincipales& m = w.Menus();
  const std::vector<TProblema> original = Records();
  Select(w, 1);
  ClickAt(w, PointIn(ZoneOf(3)), Qt::RightButton);
  ASSERT_EQ(opened.size(), 1u);
  // The selection made before stays, and the menu mirrors the Edit menu.
  EXPECT_EQ(w.SeleccionActual().problema, 1);
  EXPECT_TRUE(m.cmnu_Edicion_Del->isEnabled());
  EXPECT_FALSE(m.cmnu_Edicion_Mover[0]->isEnabled());
  EXPECT_FALSE(m.cmnu_Edicion_Mover[2]->isEnabled());
  EXPECT_TRUE(m.cmnu_Edicion_Mover[3]->isEnabled());
  EXPECT_EQ(m.cmnu_Edicion_Undo->text(), m.mnu_Edicion_Undo->text());
  EXPECT_EQ(m.cmnu_Edicion_Del->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(m.cmnu_Edicion_Del->shortcutContext(), Qt::WidgetShortcut);
  // Its items run the Edit commands.
  m.cmnu_Edicion_Mover[3]->trigger();
  EXPECT_EQ(Order(original), (std::vector<int>{2, 1, 3, 4, 5}));
  EXPECT_TRUE(m.mnu_Edicion_Undo->isEnabled());
  // Without a collection there is nothing to open it on.
  w.NoColeccion();
  ClickAt(w, {100, 100}, Qt::RightButton);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PageSelection, TurningThePageOrChangingTheZoomEndsTheSelection) {
  FormMain& w = WithProblems(30);
  ASSERT_GE(Coleccion().NumPaginas, 2);
  Select(w, 1);
  w.ImgRPage_Click();
  EXPECT_EQ(w.SeleccionActual().zonas, 0);
  EXPECT_FALSE(w.BotonActivo(6));
  EXPECT_FALSE(w.Menus().mnu_Edicion_Cut->isEnabled());
  const int on_page_two =
      std::abs(Coleccion().Bloques[static_cast<size_t>(MarcasPagina().ZonaBloque[0] - 1)].Problema);
  Select(w, on_page_two);
  w.mnu_setup_zoom150_Click();
  EXPECT_EQ(w.SeleccionActual().zonas, 0);
  EXPECT_TRUE(w.Area().Picture1().Bandas().empty());
}

}  // namespace
