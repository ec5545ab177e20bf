// The tool bar: which buttons show and where, the pictures under the mouse,
// the captions printed into them and the command behind each button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/page_area.h"
#include "ui/main/tool_art.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"

namespace {

BotonHerramienta& Button(FormMain& w, int i) {
  return w.Area().tbToolbar1().PicToolB(i);
}

// The shown buttons' left edges, in index order, and their indices.
std::vector<std::pair<int, int>> ShownButtons(FormMain& w) {
  std::vector<std::pair<int, int>> shown;
  for (int i = 0; i < BarraHerramientas::kBotones; ++i) {
    if (!Button(w, i).isHidden()) shown.emplace_back(i, Button(w, i).x());
  }
  return shown;
}

bool Same(const QPixmap& a, const QPixmap& b) {
  return a.toImage() == b.toImage();
}

void Mouse(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held) {
  QMouseEvent e(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&target, &e);
}

void Move(QWidget& target, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
  Mouse(target, QEvent::MouseMove, at, Qt::NoButton, held);
}

// The box around the caption's ink (pixels darker than `below`, which
// leaves out the plates' edges) in the picture's lower 14 pixels.
QRect CaptionInk(const QPixmap& picture, int below = 90) {
  const QImage image = picture.toImage();
  QRect ink;
  for (int y = kAltoBoton - 14; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < below) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

int DarkestInCaption(const QPixmap& picture) {
  const QImage image = picture.toImage();
  int darkest = 255;
  for (int y = kAltoBoton - 14; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  }
  return darkest;
}

TEST_F(FormMainTest, WithoutACollectionSevenButtonsStandSideBySideFrom20) {
  FormMain& w = Load();
  const std::vector<std::pair<int, int>> expected = {{0, 20},  {1, 80},   {2, 140}, {3, 200},
                                                     {9, 260}, {10, 320}, {11, 380}};
  EXPECT_EQ(ShownButtons(w), expected);
  for (int i : {2, 3, 9}) {
    EXPECT_FALSE(Button(w, i).isEnabled()) << i;
    EXPECT_TRUE(Same(Button(w, i).Imagen(), Button(w, i).ImgDISAB())) << i;
  }
  EXPECT_TRUE(Same(Button(w, 0).Imagen(), Button(w, 0).ImgNOR()));
  // The option alone shows no editing buttons without problems to edit.
  w.mnu_setup_BotEdic_Click();
  EXPECT_EQ(ShownButtons(w), expected);
}

TEST_F(FormMainTest, WithACollectionAndTheEditingOptionTwelveButtonsStand) {
  Put("Ver", "EdicBotones", "S");
  FormMain& w = Load();
  Open(2);
  const auto shown = ShownButtons(w);
  ASSERT_EQ(shown.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(shown[i], std::make_pair(i, 20 + 60 * i));
  for (int i : {0, 1, 2, 3, 9, 10, 11}) EXPECT_TRUE(Button(w, i).isEnabled()) << i;
  // No undo point, nothing selected; Paste has no command yet.
  for (int i : {4, 5, 6, 7, 8}) EXPECT_FALSE(Button(w, i).isEnabled()) << i;
  // The option off again: back to seven, Print right after Regenerate.
  w.mnu_setup_BotEdic_Click();
  EXPECT_EQ(ShownButtons(w).size(), 7u);
  EXPECT_EQ(Button(w, 9).x(), 260);
}

TEST_F(FormMainTest, HoverPressAndReleaseSwapThePictures) {
  FormMain& w = Load();
  BotonHerramienta& save = Button(w, 10);  // Zoom, released off it: no menu
  Move(save, {30, 20});
  EXPECT_EQ(save.AspectoActual(), Aspecto::Encima);
  EXPECT_TRUE(Same(save.Imagen(), save.ImgOVER()));
  // The right and bottom edges still count as over the button.
  Move(save, {60, 53});
  EXPECT_EQ(save.AspectoActual(), Aspecto::Encima);
  Move(save, {61, 20});
  EXPECT_EQ(save.AspectoActual(), Aspecto::Normal);
  Move(save, {30, 20});
  Mouse(save, QEvent::MouseButtonPress, {30, 20}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(save.AspectoActual(), Aspecto::Pulsado);
  // Dragged off with the button held: still pressed until the release.
  Move(save, {90, 20}, Qt::LeftButton);
  EXPECT_EQ(save.AspectoActual(), Aspecto::Pulsado);
  Mouse(save, QEvent::MouseButtonRelease, {90, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(save.AspectoActual(), Aspecto::Normal);
  // The next movement over it shows the hover picture again.
  Move(save, {30, 20});
  EXPECT_EQ(save.AspectoActual(), Aspecto::Encima);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&save, &leave);
  EXPECT_EQ(save.AspectoActual(), Aspecto::Normal);
}

TEST_F(FormMainTest, AClickRunsTheButtonsCommandOnlyWhenReleasedOverIt) {
  FormMain& w = Load();
  BotonHerramienta& open = Button(w, 0);
  Mouse(open, QEvent::MouseButtonPress, {30, 20}, Qt::LeftButton, Qt::LeftButton);
  Mouse(open, QEvent::MouseButtonRelease, {-5, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(dialogs_.asked.empty());
  Mouse(open, QEvent::MouseButtonPress, {30, 20}, Qt::LeftButton, Qt::LeftButton);
  Mouse(open, QEvent::MouseButtonRelease, {30, 20}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_FALSE(dialogs_.asked[0].save);
}

TEST_F(FormMainTest, CaptionsArePrintedIntoEveryPicture) {
  FormMain& w = Load();
  for (int i = 0; i < BarraHerramientas::kBotones; ++i) {
    const BotonHerramienta& b = Button(w, i);
    const QRect normal = CaptionInk(b.ImgNOR());
    ASSERT_FALSE(normal.isEmpty()) << i;
    // Centred across the picture, give or take a pixel.
    EXPECT_NEAR(normal.left() + normal.right(), kAnchoBoton - 1, 3) << i;
    EXPECT_EQ(CaptionInk(b.ImgOVER()), normal) << i;
    EXPECT_EQ(CaptionInk(b.ImgDOWN()), normal.translated(1, 1)) << i;
    // Black in the usable pictures, grey in the disabled one.
    EXPECT_LT(DarkestInCaption(b.ImgNOR()), 40) << i;
    EXPECT_GT(DarkestInCaption(b.ImgDISAB()), 100) << i;
  }
  EXPECT_EQ(FromQString(Button(w, 3).Caption()), "Regenerate");
  EXPECT_EQ(FromQString(Button(w, 0).toolTip()), "Open a collection file saved earlier");
}

TEST_F(FormMainTest, WithoutALanguageFileTheButtonsHaveNoCaptionsButKeepTheirTooltips) {
  std::filesystem::remove(program_.path() / "lang/ENG_WIN_MAI.lmo");
  IdiomaMAI() = TablaIdioma("MAI");
  FormMain& w = Load();
  EXPECT_TRUE(CaptionInk(Button(w, 0).ImgNOR()).isEmpty());
  EXPECT_EQ(FromQString(Button(w, 0).toolTip()),
            "Abre un archivo de colección previamente guardado");
}

TEST_F(FormMainTest, ZoomAndHelpPopUpTheirMenus) {
  FormMain& w = Load();
  w.PicToolB_Click(10);
  EXPECT_TRUE(w.Menus().mnu_setup_zoom->isVisible());
  w.Menus().mnu_setup_zoom->close();
  w.PicToolB_Click(11);
  EXPECT_TRUE(w.Menus().mnu_Help->isVisible());
  w.Menus().mnu_Help->close();
}

TEST_F(FormMainTest, RegenerateTakesTheOneSelectedProblemOrElseTheWholeCollection) {
  FormMain& w = Load();
  Open(3);
  const MenusPrincipales& m = w.Menus();
  int one = 0, all = 0;
  // Regenerating is still to come and its items are held disabled; the
  // button's choice between them is tested as it will run.
  for (QAction* a : {m.mnu_Edicion_REGEN1, m.mnu_COLEC_RECREAR}) {
    QObject::disconnect(a, &QAction::changed, nullptr, nullptr);
    a->setEnabled(true);
  }
  QObject::connect(m.mnu_Edicion_REGEN1, &QAction::triggered, [&] { ++one; });
  QObject::connect(m.mnu_COLEC_RECREAR, &QAction::triggered, [&] { ++all; });
  MarcaPagina& marks = MarcasPagina();
  ASSERT_GE(marks.NumZonas, 2);
  marks.ZonaSeleccionada.fill(false);
  w.PicToolB_Click(3);
  EXPECT_EQ(all, 1);
  // Each command draws the page again, which ends the selection.
  marks.ZonaSeleccionada.fill(false);
  marks.ZonaSeleccionada[1] = true;
  w.PicToolB_Click(3);
  EXPECT_EQ(one, 1);
  marks.ZonaSeleccionada.fill(false);
  marks.ZonaSeleccionada[0] = marks.ZonaSeleccionada[1] = true;
  w.PicToolB_Click(3);
  EXPECT_EQ(all, 2);
  // A selection beyond the zones recorded does not count.
  marks.ZonaSeleccionada.fill(false);
  marks.ZonaSeleccionada[marks.NumZonas] = true;
  w.PicToolB_Click(3);
  EXPECT_EQ(all, 3);
}

}  // namespace
