// The hand-drawn topic tree: the connector pixels, which rows show, the
// scroll bars, the keys and the mouse.
#include "ui/wizard/wizard_tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/wizard/wizard_state.h"

namespace {

ItemArbol Carpeta(const std::string& nombre, int16_t nivel, bool abierta) {
  ItemArbol f;
  f.Nombre = nombre;
  f.Nivel = nivel;
  f.Carpeta = true;
  f.Expandido = abierta;
  f.Clase = nivel == 0 ? kClaseAsignatura : kClaseTema;
  return f;
}

ItemArbol Tipo(const std::string& nombre) {
  ItemArbol f;
  f.Nombre = nombre;
  f.Nivel = 2;
  f.Clase = kClaseProblema;
  return f;
}

class TreeView : public ::testing::Test {
 protected:
  void SetUp() override {
    ArbolTemas() = EstadoArbol{};
    Asistente() = EstadoAsistente{};
    view_ = std::make_unique<ArbolVista>(nullptr);
    view_->al_cambiar = [this] { ++refreshed_; };
  }
  void TearDown() override {
    view_.reset();
    ArbolTemas() = EstadoArbol{};
  }
  // Root, an open topic with `types` types, then a closed topic with one.
  void Build(int types, const std::string& name = "Type") {
    EstadoArbol& a = ArbolTemas();
    int n = 0;
    a.Item(++n) = Carpeta("Chemistry", 0, true);
    a.Item(++n) = Carpeta("Thermochemistry", 1, true);
    for (int t = 1; t <= types; ++t) a.Item(++n) = Tipo(name + " " + std::to_string(t));
    a.Item(++n) = Carpeta("Kinetics", 1, false);
    a.Item(++n) = Tipo("Hidden type");
    a.NumItemsArbol = static_cast<int16_t>(n);
    view_->ActualizaTree();
  }
  void Key(int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(view_.get(), &e);
  }
  void Mouse(QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), view_->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(view_.get(), &e);
  }
  void Click(QPoint at) {
    Mouse(QEvent::MouseButtonPress, at);
    Mouse(QEvent::MouseButtonRelease, at);
  }
  static bool Grey(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == ArbolVista::kColorConector;
  }

  std::unique_ptr<ArbolVista> view_;
  int refreshed_ = 0;
};

TEST_F(TreeView, ConnectorPixelsJoinSiblingsThroughTheOpenRowsBetween) {
  Build(2);
  const QImage img = view_->Imagen();
  // The topics' column: the stub of the first topic, the dotted line down
  // through its two open type rows, the stub of the second topic.
  std::vector<int> on = {18, 20, 33, 69, 71};
  for (int y = 35; y <= 49; y += 2) on.push_back(y);
  for (int y = 50; y <= 66; y += 2) on.push_back(y);
  for (int y : on) EXPECT_TRUE(Grey(img, 29, y)) << "x=29 y=" << y;
  for (int y : {16, 19, 21, 32, 34, 36, 48, 51, 65, 67, 68, 70, 72, 90})
    EXPECT_FALSE(Grey(img, 29, y)) << "x=29 y=" << y;
  // The types' column: the second type joins the first, the first gets
  // nothing above its stub.
  for (int y : {46, 48, 50}) EXPECT_TRUE(Grey(img, 49, y)) << "x=49 y=" << y;
  for (int y : {29, 31, 33, 45, 47, 49}) EXPECT_FALSE(Grey(img, 49, y)) << "x=49 y=" << y;
}

TEST_F(TreeView, TheRootAloneDrawsNoConnectorAndNoBars) {
  ArbolTemas().Item(1) = Carpeta("Chemistry", 0, true);
  ArbolTemas().NumItemsArbol = 1;
  view_->ActualizaTree();
  const QImage img = view_->Imagen();
  for (int y = 0; y < img.height(); ++y) EXPECT_FALSE(Grey(img, 9, y)) << y;
  EXPECT_TRUE(view_->Fila(1).visible);
  EXPECT_TRUE(view_->Fila(1).negrita);
  EXPECT_FALSE(view_->VScroll1().isVisibleTo(view_.get()));
  EXPECT_FALSE(view_->HScroll1().isVisibleTo(view_.get()));
  EXPECT_FALSE(view_->Label2().isVisibleTo(view_.get()));
}

TEST_F(TreeView, RowsFollowTheGeometryAndClosedFoldersHideTheirTypes) {
  Build(2);
  const int n = ArbolTemas().NumItemsArbol;
  EXPECT_FALSE(view_->Fila(n).visible);  // under the closed topic
  const ArbolVista::FilaDibujada& type = view_->Fila(3);
  EXPECT_EQ(type.pm, QRect(45, 35, 9, 9));
  EXPECT_EQ(type.casilla, QRect(55, 34, 15, 16));
  EXPECT_EQ(type.icono, QRect(71, 34, 12, 16));
  EXPECT_EQ(type.etiqueta.topLeft(), QPoint(84, 37));
  const ArbolVista::FilaDibujada& topic = view_->Fila(2);
  EXPECT_EQ(topic.pm, QRect(25, 22, 9, 9));
  EXPECT_EQ(topic.cabeza, QRect(35, 18, 22, 16));
  EXPECT_EQ(topic.etiqueta.topLeft(), QPoint(57, 20));

  // Closing the root leaves it alone; opening it brings the rows back.
  view_->PMImg_MouseDown(1, true);
  for (int r = 2; r <= n; ++r) EXPECT_FALSE(view_->Fila(r).visible) << r;
  view_->PMImg_MouseDown(1, false);  // another button does not open it
  EXPECT_FALSE(view_->Fila(2).visible);
  view_->PMImg_MouseDown(1, true);
  EXPECT_TRUE(view_->Fila(3).visible);
}

TEST_F(TreeView, TheVerticalBarAppearsForTooManyRowsAndResetsWhenTheyFit) {
  Build(30);  // 33 visible rows, 19 fit
  ASSERT_TRUE(view_->VScroll1().isVisibleTo(view_.get()));
  EXPECT_EQ(view_->MaximoV(), 19 - 33);
  EXPECT_TRUE(view_->Label2().isVisibleTo(view_.get()));
  view_->PonerValorV(-5);
  EXPECT_EQ(view_->DesplazamientoV(), -5);
  EXPECT_EQ(view_->Fila(6).etiqueta.top(), 3);  // row 6 at the top
  // Closing the big topic: the rest fits, the offset goes back to 0.
  view_->PMImg_MouseDown(2, true);
  EXPECT_EQ(view_->DesplazamientoV(), 0);
  EXPECT_FALSE(view_->VScroll1().isVisibleTo(view_.get()));
  EXPECT_EQ(view_->Fila(1).etiqueta.top(), 3);
}

TEST_F(TreeView, ALongCaptionBringsTheHorizontalBarWhichGoesWhenItFits) {
  Build(1, std::string(90, 'W'));
  ASSERT_TRUE(view_->HScroll1().isVisibleTo(view_.get()));
  const int right = view_->Fila(3).etiqueta.right() + 1;
  const int m = right - (499 - 20 - 22);
  EXPECT_EQ(view_->MaximoH(), -m - 16);
  // Scrolled to the end, the whole caption is in the usable width.
  view_->PonerValorH(view_->MaximoH());
  EXPECT_LE(view_->Fila(3).etiqueta.right() + 1, 499 - 20 - 22);
  ArbolTemas().Item(3).Nombre = "Short";
  view_->ActualizaTree();
  EXPECT_FALSE(view_->HScroll1().isVisibleTo(view_.get()));
  EXPECT_EQ(view_->DesplazamientoH(), 0);
  EXPECT_EQ(view_->Fila(3).etiqueta.left(), 84);
}

TEST_F(TreeView, ArrowsSkipHiddenRowsStopAtTheEndsAndScrollOneRowAtATime) {
  Build(30);
  view_->HacerActual(1);
  Key(Qt::Key_Up);
  EXPECT_EQ(view_->FilaActual(), 1);
  const int n = ArbolTemas().NumItemsArbol;
  Key(Qt::Key_Down);
  EXPECT_EQ(view_->FilaActual(), 2);
  EXPECT_EQ(view_->ClaseActual(), kClaseTema);
  for (int i = 0; i < 19; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(view_->FilaActual(), 21);
  EXPECT_EQ(view_->DesplazamientoV(), 0);  // its caption still ends inside the box
  Key(Qt::Key_Down);
  EXPECT_EQ(view_->DesplazamientoV(), -1);  // row 22 scrolled one row into view
  for (int i = 0; i < 40; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(view_->FilaActual(), n - 1);  // the last visible row; the hidden one is skipped
  EXPECT_EQ(view_->DesplazamientoV(), -12);
  EXPECT_LE(view_->Fila(n - 1).etiqueta.bottom(), 359);
  EXPECT_EQ(refreshed_, 32);  // one refresh per move; presses at the end do nothing
}

TEST_F(TreeView, EnterAndDoubleClicksToggleTypesAndFolders) {
  Build(2);
  view_->HacerActual(3);
  Key(Qt::Key_Return);
  EXPECT_TRUE(ArbolTemas().Item(3).Seleccionado);
  Key(Qt::Key_Space);
  EXPECT_FALSE(ArbolTemas().Item(3).Seleccionado);
  view_->HacerActual(5);
  Key(Qt::Key_Return);
  EXPECT_TRUE(ArbolTemas().Item(5).Expandido);
  EXPECT_TRUE(view_->Fila(6).visible);
  Mouse(QEvent::MouseButtonDblClick, view_->Fila(4).etiqueta.center());
  EXPECT_TRUE(ArbolTemas().Item(4).Seleccionado);
  EXPECT_EQ(view_->FilaActual(), 4);
  Mouse(QEvent::MouseButtonDblClick, view_->Fila(2).cabeza.center());
  EXPECT_FALSE(ArbolTemas().Item(2).Expandido);
}

TEST_F(TreeView, AClickOnTheCheckPictureMakesTheRowCurrentThenTogglesIt) {
  Build(2);
  const QPoint box = view_->Fila(4).casilla.center();
  Mouse(QEvent::MouseButtonPress, box);
  EXPECT_EQ(view_->FilaActual(), 4);
  EXPECT_TRUE(view_->Fila(4).casillaPulsada);
  EXPECT_FALSE(ArbolTemas().Item(4).Seleccionado);
  Mouse(QEvent::MouseButtonRelease, box);
  EXPECT_FALSE(view_->Fila(4).casillaPulsada);
  EXPECT_TRUE(ArbolTemas().Item(4).Seleccionado);
  // Released away from the picture: no toggle.
  Mouse(QEvent::MouseButtonPress, box);
  Mouse(QEvent::MouseButtonRelease, QPoint(400, 300));
  EXPECT_TRUE(ArbolTemas().Item(4).Seleccionado);
  // A press on a caption only makes the row current.
  Click(view_->Fila(3).etiqueta.center());
  EXPECT_EQ(view_->FilaActual(), 3);
  EXPECT_FALSE(ArbolTemas().Item(3).Seleccionado);
}

}  // namespace
