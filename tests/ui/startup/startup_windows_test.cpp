// The start-up choices window, the splash and About window and the
// new-version notice, driven as a user would.
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "tests/ui/startup/startup_fixture.h"
#include "ui/startup/form_aviso_version.h"
#include "ui/startup/form_ini_opt.h"
#include "ui/startup/form_splash.h"
#include "ui/startup/picture_button.h"

namespace {

using StartupWindows = StartupTest;

// Left-clicks at (20, 20) by default, a point inside the choice buttons; the small labels are
// clicked at (5, 5) instead.
void Click(QWidget& w, QPoint at = {20, 20}) {
  QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, at);
}

TEST_F(StartupWindows, EachChoiceLeavesItsCommand) {
  // The expected path goes through cp1252::FromUtf8, so it is compared in the same encoding the
  // start command is built in.
  const std::string examples = cp1252::FromUtf8(program_.path().string()) + "/Examples/";
  struct Case {
    int choice;
    std::string command;
  };
  const Case cases[] = {
      {4, "WIZARD:"},
      {3, "OPEN?:"},
      {0, "OPEN:" + examples + "Gases and solutions.col"},
      {2, "OPEN:" + examples + "Chemistry review.col"},
  };
  // Each case builds a fresh window, so no choice or stored setting carries over from the previous
  // one.
  for (const Case& c : cases) {
    FormIniOpt w;
    w.show();
    Click(w.Eleccion(c.choice));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ComandoInicio(), c.command);
    EXPECT_TRUE(VentanaMain().SaltarVentanaInicio);
    // Picking a choice stores SHOW as "1", keeping the window switched on for the next start.
    EXPECT_EQ(Stored("INI_WIN", "SHOW"), "1");
  }
}

// The box starts ticked even though "0" was stored; unticking it and pressing Esc gives an empty
// command, stores "0" and switches the window off.
TEST_F(StartupWindows, EscWithTheBoxUntickedLeavesNoCommandAndSwitchesTheWindowOff) {
  Put("INI_WIN", "SHOW", "0");
  FormIniOpt w;
  EXPECT_TRUE(w.Check1().isChecked());  // whatever the setting says
  w.show();
  w.Check1().setChecked(false);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(w.ComandoInicio(), "");
  EXPECT_EQ(Stored("INI_WIN", "SHOW"), "0");
  EXPECT_FALSE(VentanaMain().MostrarVentanaInicio);
  EXPECT_TRUE(VentanaMain().SaltarVentanaInicio);
}

TEST_F(StartupWindows, ChoicesStackNewAtTheTopAndSinkWhilePressed) {
  FormIniOpt w;
  w.show();
  // Choice 4 stands highest at y 80 and choice 3 sits 60 px under it; choice 0 is lowest, at 320.
  EXPECT_EQ(w.Eleccion(4).y(), 80);
  EXPECT_EQ(w.Eleccion(3).y(), 140);
  EXPECT_EQ(w.Eleccion(0).y(), 320);
  EXPECT_EQ(ToQString("A new collection..."), w.Eleccion(4).segunda());
  // Pressing shows the button sunk; releasing at x 400, outside it, lifts it again without
  // choosing, and the window stays open.
  QTest::mousePress(&w.Eleccion(1), Qt::LeftButton, Qt::NoModifier, {20, 20});
  EXPECT_TRUE(w.Eleccion(1).pulsado());
  // Released outside: no choice.
  QTest::mouseRelease(&w.Eleccion(1), Qt::LeftButton, Qt::NoModifier, {400, 20});
  EXPECT_FALSE(w.Eleccion(1).pulsado());
  EXPECT_TRUE(w.isVisible());
  Click(w.Cancelar());
  EXPECT_EQ(w.ComandoInicio(), "");
  EXPECT_FALSE(w.isVisible());
}

TEST_F(StartupWindows, WithoutItsLanguageFileTheWindowKeepsItsBuiltInCaptions) {
  // With its language file gone, the window keeps its built-in Spanish heading and an empty title.
  std::filesystem::remove(program_.path() / "lang/ENG_WIN_INO.lmo");
  FormIniOpt w;
  EXPECT_EQ(FromQString(w.Titulo().text()), "¿Qué quiere usted hacer?");
  EXPECT_TRUE(w.windowTitle().isEmpty());
}

// With SplashMostrado false the window is a splash: its timer runs and the web line is hidden.
TEST_F(StartupWindows, TheSplashClosesOnItsTimer) {
  VentanaMain().SplashMostrado = false;
  FormSplash splash;
  EXPECT_TRUE(splash.Timer1().isActive());
  EXPECT_FALSE(splash.LblWEB().isVisibleTo(&splash));
  splash.show();
  QElapsedTimer t;
  t.start();
  // Events are pumped in slices of 20 ms for at most 5 s; the splash must have stayed up at least
  // 1 s before its timer hid it.
  while (splash.isVisible() && t.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_GE(t.elapsed(), 1000);
  EXPECT_TRUE(VentanaMain().SplashMostrado);
}

// With SplashMostrado true the same window is About: no timer, and only a click elsewhere, here on
// the version label, closes it.
TEST_F(StartupWindows, AboutStaysOpenAndItsWebLineOpensTheHomePage) {
  VentanaMain().SplashMostrado = true;
  FormSplash about;
  about.show();
  EXPECT_FALSE(about.Timer1().isActive());
  EXPECT_TRUE(about.LblWEB().isVisible());
  // The web line goes through the recording opener and leaves the window open.
  Click(about.LblWEB(), {5, 5});
  EXPECT_TRUE(about.isVisible());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://quillomar.tembrolux.example/");
  EXPECT_EQ(FromQString(about.LblVersion().text()), "Version: 1.18.3");
  EXPECT_EQ(FromQString(about.LblRef().text()), "Reference: QCH1");
  // The mail line stands under the web line, aligned with it.
  EXPECT_TRUE(about.LlblMAIL().isVisible());
  EXPECT_EQ(about.LlblMAIL().x(), about.LblWEB().x());
  EXPECT_GT(about.LlblMAIL().y(), about.LblWEB().y());
  Click(about.LblVersion(), {5, 5});
  EXPECT_FALSE(about.isVisible());
}

TEST_F(StartupWindows, AboutWithoutAWebAddressLeavesTheWebLineOut) {
  VentanaMain().SplashMostrado = true;
  // The shipped language file names the manual, not a web site.
  for (const char* home : {"Manual_QCH1.pdf", "", "mailto:someone@example.org"}) {
    Comunes().TxtHomePage = home;
    FormSplash about;
    about.show();
    EXPECT_FALSE(about.LblWEB().isVisible()) << home;
    EXPECT_TRUE(about.LlblMAIL().isVisible()) << home;
    // With the web line left out, the mail line takes its place at (200, 200).
    EXPECT_EQ(about.LlblMAIL().pos(), QPoint(200, 200)) << "in the web line's place";
  }
}

TEST_F(StartupWindows, TheNoticeShowsBothVersionsAndOpensOnlyAWebAddress) {
  Arranque() = {true, "https://downloads.example/quillomar.deb", "1.19.2"};
  FormAvisoVersion notice;
  notice.show();
  EXPECT_EQ(FromQString(notice.Label1(4).text()), "1.19.2");
  // Label 2 starts 8 px past the right edge of label 1.
  EXPECT_EQ(notice.Label1(2).x(), notice.Label1(1).x() + notice.Label1(1).width() + 8);
  EXPECT_NE(FromQString(notice.Label1(0).text()).find("Quillomar - Chemistry QCH1"),
            std::string::npos);
  // What the box was edited to does not count.
  notice.Text1().setText(QStringLiteral("http://elsewhere.example/"));
  // Button 0 opens the download URL stored in Arranque, not the text edited into the box, and
  // closes the notice.
  Click(notice.Boton(0));
  EXPECT_FALSE(notice.isVisible());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://downloads.example/quillomar.deb");

  // A javascript: URL is not opened, yet the button still closes the notice.
  Arranque().UrlDescarga = "javascript:alert(1)";
  FormAvisoVersion bad;
  bad.show();
  Click(bad.Boton(0));
  EXPECT_EQ(opened_.size(), 1u);  // nothing more opened
  EXPECT_FALSE(bad.isVisible());
}

// The notice has no title bar, so no title text, and moves when its
// background is dragged.
TEST_F(StartupWindows, TheNoticeHasNoTitleBarAndMovesWhenDragged) {
  Arranque() = {true, "https://downloads.example/", "1.19.2"};
  FormAvisoVersion notice;
  notice.show();
  EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(notice.windowTitle().isEmpty());
  EXPECT_EQ(notice.size(), QSize(494, 414));
  const QPoint before = notice.pos();
  // Pressing at (200, 100) and dragging to (230, 140) must move the window by (30, 40).
  QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, {200, 100});
  // The move event carries the left button as held, which is what makes it a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(230, 140), notice.mapToGlobal(QPointF(230, 140)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&notice, &move);
  QTest::mouseRelease(&notice, Qt::LeftButton, Qt::NoModifier, {230, 140});
  EXPECT_EQ(notice.pos(), before + QPoint(30, 40));
  EXPECT_TRUE(notice.isVisible());
}

TEST_F(StartupWindows, TheCKeyClosesTheNotice) {
  Arranque() = {true, "https://downloads.example/", "1.19.2"};
  FormAvisoVersion notice;
  notice.show();
  // The C key closes the notice without opening any URL.
  QTest::keyClick(&notice, Qt::Key_C);
  EXPECT_FALSE(notice.isVisible());
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
