// The strokes of the constructs come out on the Qt page view: bars as long
// dark rows, stems as long dark columns, whatever the font rasteriser does
// with the letters around them.
#include <gtest/gtest.h>

#include <QImage>

#include "engine/symbols.h"
#include "platform/qt/page_render.h"

namespace {

bool Dark(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

// The rows that hold a dark run at least `length` pixels long.
std::vector<int> LongRows(const QImage& image, int length) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0, best = 0;
    for (int x = 0; x < image.width(); ++x)
      best = std::max(best, run = Dark(image, x, y) ? run + 1 : 0);
    if (best >= length) rows.push_back(y);
  }
  return rows;
}

// The columns that hold a dark run at least `length` pixels long.
std::vector<int> LongColumns(const QImage& image, int length) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x) {
    int run = 0, best = 0;
    for (int y = 0; y < image.height(); ++y)
      best = std::max(best, run = Dark(image, x, y) ? run + 1 : 0);
    if (best >= length) columns.push_back(x);
  }
  return columns;
}

// Rows or columns that follow one another count as one stroke.
int Strokes(const std::vector<int>& lines) {
  int count = 0;
  for (size_t k = 0; k < lines.size(); ++k) count += k == 0 || lines[k] != lines[k - 1] + 1;
  return count;
}

QImage Page(const std::string& markup) {
  HTFC_IniciarSimbolos();
  return DibujarVistaPagina(markup, 1).imagen;
}

TEST(ConstructStrokes, FractionBarsAndRootBars) {
  // Words of x and y have no long horizontal strokes of their own.
  EXPECT_EQ(Strokes(LongRows(Page("#COC(xxxxxx#N)(yyyyyy#COC)"), 30)), 1);
  EXPECT_EQ(Strokes(LongRows(Page("#DDL(xxxxxx#L)(yyyyyy#DDL)"), 30)), 0);
  EXPECT_EQ(Strokes(LongRows(Page("#SQR(xxxxxx#SQR)"), 30)), 1);
  EXPECT_EQ(Strokes(LongRows(Page("#COC(#SQR(xxxxxx#SQR)#N)(yyyyyy#COC)"), 30)), 2);
  EXPECT_EQ(Strokes(LongRows(Page("#ATX(xxxxxx#T)(yyyyyy#ATX)"), 30)), 1);
}

TEST(ConstructStrokes, DelimiterStems) {
  // Around a fraction: two stems taller than a text line (18 pixels).
  EXPECT_EQ(Strokes(LongColumns(Page("#NES(||#COC(x#N)(y#COC)#NES)"), 25)), 2);
  EXPECT_EQ(Strokes(LongColumns(Page("#NES([]#COC(x#N)(y#COC)#NES)"), 25)), 2);
  EXPECT_EQ(Strokes(LongColumns(Page("#NES(()#COC(x#N)(y#COC)#NES)"), 12)), 2);
}

}  // namespace
