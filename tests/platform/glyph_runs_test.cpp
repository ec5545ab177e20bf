// Text reaches the Qt devices in runs and is drawn as glyph runs, every
// character where the layout put it: a run looks as its characters drawn
// one by one, at every zoom and density, and a PDF holds one text object
// per run.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_fonts.h"
#include "tests/support/pdf_streams.h"
#include "tests/support/test_support.h"

namespace {

// Prints `text` a character at a time with 1-twip gaps on either side, as
// the layout prints plain text: one run.
void PrintLikeTheLayout(Surface& s, double x, double y, std::string_view text) {
  for (char c : text) {
    const std::string_view one(&c, 1);
    s.MoveTo(x + 1, y);
    s.Print(one);
    x += s.TextWidth(one) + 2;
  }
}

int Ink(const QImage& image, int x0, int x1, int y) {
  int ink = 0;
  for (int x = x0; x <= x1; ++x) ink += qGray(image.pixel(x, y)) < 160;
  return ink;
}

int InkAll(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) ink += Ink(image, 0, image.width() - 1, y);
  return ink;
}

// Each character drawn alone by Qt's own text drawing, where
// PrintLikeTheLayout puts it: the picture the page view drew before it drew runs.
QImage DrawnByQt(const FontSpec& f, std::string_view text, int width, int height, double ratio,
                 double zoom) {
  QImage image(static_cast<int>(std::ceil(width * ratio)),
               static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  FontSpec drawn = f;
  drawn.size *= zoom;
  painter.setFont(QtFontFor(drawn));
  painter.setPen(Qt::black);
  const MetricasFuente& m = MetricasDe(f);
  double x = 150;
  for (char c : text) {
    const double px = (x + 1) / 15 * zoom, baseline = (150 + m.ascenso * f.size) / 15 * zoom;
    painter.drawText(QPointF(px, baseline), QtTextFor(f.name, std::string_view(&c, 1)));
    x += m.avance[static_cast<unsigned char>(c)] * f.size + 2;
  }
  return image;
}

TEST(GlyphRuns, ARunLooksAsItsCharactersDrawnOneByOne) {
  struct Case {
    const char* font;
    bool bold, italic;
    std::string text;  // Windows-1252, or the symbol font's codes
    double zoom, ratio;
  };
  const Case cases[] = {
      {"Times New Roman", false, false,
       "Fe2O3 + 3 CO gives 2 Fe, at 25 \xB0"
       "C.",
       1, 1},
      {"Times New Roman", true, true,
       "Kc = 0.105 (mol/L)\x96"
       "2",
       2, 1},
      {"Arial", false, false, "Riverside High School", 0.75, 2},
      // Greek from the serif, operators from the fallback fonts.
      {"Symbol", false, false, "abgDW\xAE\xB1\xA5\xB6\xD1\xCE\xC6\xDE", 1.5, 1},
      {"MT Extra", false, false, "UV", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FontSpec f;
    f.name = c.font;
    f.bold = c.bold;
    f.italic = c.italic;
    f.size = 15;
    const int width = static_cast<int>(600 * c.zoom), height = static_cast<int>(60 * c.zoom);
    ImageSurface s(width, height, c.ratio, c.zoom);
    s.SetFont(f);
    PrintLikeTheLayout(s, 150, 150, c.text);
    const QImage& drawn = s.Image();
    EXPECT_GT(InkAll(drawn), 50);
    EXPECT_TRUE(drawn == DrawnByQt(f, c.text, width, height, c.ratio, c.zoom));
  }
}

// The line under an underlined run runs from its first character to its
// last, and nowhere else.
TEST(GlyphRuns, AnUnderlinedRunIsUnderlinedUnderItsTextOnly) {
  ImageSurface s(400, 60);
  s.SetFontSize(20);
  s.SetFontUnderline(true);
  const double x0 = 1500;  // 100 pixels
  PrintLikeTheLayout(s, x0, 150, "underlined text");
  const int start = 100, end = static_cast<int>(s.CurrentX() / 15);
  const QImage& image = s.Image();
  int underline_rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    if (Ink(image, start + 2, end - 2, y) == end - start - 3) ++underline_rows;
  }
  EXPECT_GE(underline_rows, 1);
  for (int y = 0; y < image.height(); ++y) {
    EXPECT_EQ(Ink(image, 0, start - 3, y), 0) << "row " << y;
    EXPECT_EQ(Ink(image, end + 3, image.width() - 1, y), 0) << "row " << y;
  }
}

TEST(GlyphRuns, APdfHoldsOneTextObjectPerRunAndReadsWordByWord) {
  testing_support::TempFolder folder;
  const auto path = folder.path() / "runs.pdf";
  {
    QPdfWriter pdf(QString::fromStdString(path.string()));
    pdf.setResolution(600);
    PagedSurface s(&pdf);
    s.SetFontSize(12);
    PrintLikeTheLayout(s, 600, 600, "Fe2O3 reacts with carbon monoxide");
    s.SetFontBold(true);
    PrintLikeTheLayout(s, 600, 1200, "Answer");
    s.EndDoc();
  }
  const QByteArray contents = QByteArray::fromStdString(
      testing_support::PdfStreams(files::ReadWholeFile(path).value_or("")));
  EXPECT_EQ(contents.count("BT\n"), 2) << contents.constData();
  // Blanks leave no glyph, only their room: a reader still finds the words.
  EXPECT_EQ(contents.count(" Tj\n"), 29 + 6);
  const auto text = folder.path() / "runs.txt";
  const std::string command = "pdftotext \"" + path.string() + "\" \"" + text.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string read = files::ReadWholeFile(text).value_or("");
  EXPECT_NE(read.find("Fe2O3 reacts with carbon monoxide\n"), std::string::npos) << read;
  EXPECT_NE(read.find("Answer"), std::string::npos) << read;
}

}  // namespace
