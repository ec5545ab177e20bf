#include "platform/qt/frame_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "tests/support/test_support.h"

namespace {

struct Tile {
  const char* name;
  QRect source;
  QColor highlighted, plain;
};

// Every tile of the map in a colour of its own; the plain skin differs in
// the three tab tiles only.
const std::vector<Tile> kTiles = {
    {"tab left", {0, 0, 13, 26}, QColor(255, 0, 0), QColor(128, 0, 0)},
    {"tab background", {13, 0, 8, 26}, QColor(0, 255, 0), QColor(0, 128, 0)},
    {"tab right", {23, 0, 14, 26}, QColor(0, 0, 255), QColor(0, 0, 128)},
    {"top edge", {38, 0, 12, 26}, QColor(255, 255, 0), QColor(255, 255, 0)},
    {"top right", {54, 0, 12, 26}, QColor(255, 0, 255), QColor(255, 0, 255)},
    {"left edge", {0, 26, 13, 6}, QColor(0, 255, 255), QColor(0, 255, 255)},
    {"right edge", {54, 26, 12, 6}, QColor(100, 50, 0), QColor(100, 50, 0)},
    {"bottom left", {0, 43, 13, 12}, QColor(50, 100, 0), QColor(50, 100, 0)},
    {"bottom edge", {13, 43, 12, 12}, QColor(0, 50, 100), QColor(0, 50, 100)},
    {"bottom right", {54, 43, 12, 12}, QColor(90, 90, 90), QColor(90, 90, 90)},
};

PielMarco TileSkins() {
  PielMarco piel{QImage(66, 55, QImage::Format_ARGB32), QImage(66, 55, QImage::Format_ARGB32)};
  piel.Picanvas.fill(Qt::transparent);
  piel.Picanvasg.fill(Qt::transparent);
  QPainter h(&piel.Picanvas), g(&piel.Picanvasg);
  for (const Tile& t : kTiles) {
    h.fillRect(t.source, t.highlighted);
    g.fillRect(t.source, t.plain);
  }
  return piel;
}

QImage Paint(double x, double y, double ancho, double alto, bool resaltado) {
  QImage image(300, 120, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  DibujarMarco(p, x, y, ancho, alto, "", resaltado, TileSkins());
  return image;
}

QColor At(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

TEST(FramePainter, TilesLandWhereTheMapSays) {
  // y 25 and alto 57 become 24 and 56; x and ancho stay. The caption is
  // empty, so the tab is 13 + 10 + 14 wide with its right end at x + 20.
  for (bool resaltado : {true, false}) {
    const QImage image = Paint(25, 25, 200, 57, resaltado);
    const auto tab = [&](int i) { return resaltado ? kTiles[i].highlighted : kTiles[i].plain; };
    EXPECT_EQ(At(image, 30, 24), tab(0));
    EXPECT_EQ(At(image, 40, 35), tab(1));
    EXPECT_EQ(At(image, 50, 35), tab(2));
    EXPECT_EQ(At(image, 100, 35), kTiles[3].highlighted);
    EXPECT_EQ(At(image, 219, 35), kTiles[4].highlighted);
    EXPECT_EQ(At(image, 30, 24 + 30), kTiles[5].highlighted);
    EXPECT_EQ(At(image, 219, 24 + 30), kTiles[6].highlighted);
    EXPECT_EQ(At(image, 30, 24 + 50), kTiles[7].highlighted);
    EXPECT_EQ(At(image, 100, 24 + 50), kTiles[8].highlighted);
    EXPECT_EQ(At(image, 219, 24 + 50), kTiles[9].highlighted);
    EXPECT_EQ(At(image, 100, 24 + 35), QColor(Qt::white));  // the inside stays as it was
    EXPECT_EQ(At(image, 100, 23), QColor(Qt::white));       // above the rounded-down top
    EXPECT_EQ(At(image, 100, 24 + 56), QColor(Qt::white));  // below the bottom row
  }
}

TEST(FramePainter, EdgePiecesRunDownToTwelveAboveTheBottom) {
  // alto 50: pieces at 26, 32 and 38; the bottom row, from 37 on, covers the last.
  QImage image = Paint(10, 0, 100, 50, true);
  EXPECT_EQ(At(image, 12, 36), kTiles[5].highlighted);
  EXPECT_EQ(At(image, 12, 40), kTiles[7].highlighted);
  // alto 37 (painted as 36): no piece; the bottom row starts at 23, under the top row.
  image = Paint(10, 0, 100, 37, true);
  for (int y = 26; y < 36; ++y) EXPECT_NE(At(image, 12, y), kTiles[5].highlighted) << y;
}

TEST(FramePainter, NarrowFramesLoseOnlyThePiecesWithoutWidth) {
  const QImage image = Paint(10, 0, 20, 40, true);
  EXPECT_EQ(At(image, 12, 5), kTiles[0].highlighted);
  EXPECT_EQ(At(image, 25, 5), kTiles[4].highlighted);
}

TEST(FramePainter, ProgramSkinsLookRight) {
  QImage image(420, 200, QImage::Format_ARGB32);
  image.fill(QColor(240, 240, 240));
  QPainter p(&image);
  DibujarMarco(p, 10, 10, 250, 120, "Printer", true);
  DibujarMarco(p, 270, 10, 140, 180, "Pages", false);
  DibujarMarco(p, 10, 140, 150, 50, "Copies", false);
  p.end();
  testing_support::TempFolder folder;
  ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / "frames.png").string())));
  // The left edge line of the first frame shows between the rows.
  const QColor edge = image.pixelColor(15, 80);
  EXPECT_LT(edge.red(), 200);
  EXPECT_EQ(image.pixelColor(100, 80), QColor(240, 240, 240));
}

}  // namespace
