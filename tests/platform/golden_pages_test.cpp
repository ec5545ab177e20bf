// The golden pages: markup files laid out on the page view and compared with
// the pictures they gave when they were checked by eye, within a tolerance
// for the font rasteriser. QC_UPDATE_GOLDEN=1 writes the pictures anew.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "engine/engine_state.h"
#include "engine/notation.h"
#include "engine/picture_files.h"
#include "engine/symbols.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/page_render.h"
#include "tests/support/test_support.h"

namespace {

struct GoldenPage {
  const char* markup;   // UTF-8 file under tests/data/engine
  const char* picture;  // PNG under tests/data/engine/golden
  double zoom;
  long marca;
};

// Every golden picture of the project's page view.
const GoldenPage kGoldenPages[] = {
    {"sample_page.txt", "sample_page.png", 1, 2},
    {"sample_page.txt", "sample_page_zoom2.png", 2, 2},
    // roots, fractions, delimiters, powers, integrals, stacks, arrows, scripts
    {"constructs_page.txt", "constructs_page.png", 1, 2},
    {"constructs_page.txt", "constructs_page_zoom2.png", 2, 2},
    // Rings, chain formulas, equations with rows, decorations, aligned rows
    // and pictures (from tests/data/engine/pictures).
    {"chemistry_page.txt", "chemistry_page.png", 1, 4},
    {"chemistry_page.txt", "chemistry_page_zoom2.png", 2, 4},
};

// Share of pixels whose grey level differs by more than 96.
double Difference(const QImage& a, const QImage& b) {
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96) ++differing;
    }
  }
  return static_cast<double>(differing) / (a.width() * a.height());
}

TEST(GoldenPages, PageViewLooksAsChecked) {
  HTFC_IniciarSimbolos();
  Notacion() = AjustesNotacion{};
  const auto data = testing_support::SourceFolder() / "tests" / "data" / "engine";
  EstadoHTFC().CarpetaImagenes = data / "pictures";
  imagenes::VaciarCache();
  const bool update = std::getenv("QC_UPDATE_GOLDEN") != nullptr;
  for (const GoldenPage& g : kGoldenPages) {
    const auto utf8 = files::ReadWholeFile(data / g.markup);
    ASSERT_TRUE(utf8) << g.markup;
    const PaginaDibujada page = DibujarVistaPagina(cp1252::FromUtf8(*utf8), g.zoom);
    EXPECT_EQ(page.marca, g.marca) << g.picture;
    const QString golden = QString::fromStdString((data / "golden" / g.picture).string());
    if (update) {
      ASSERT_TRUE(page.imagen.save(golden, "PNG"));
      continue;
    }
    const QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << g.picture;
    ASSERT_EQ(page.imagen.size(), expected.size()) << g.picture;
    EXPECT_LT(Difference(page.imagen, expected), 0.002) << g.picture;
  }
  EstadoHTFC().CarpetaImagenes.clear();
}

// What the sample must show, whatever the rasteriser: red error word,
// yellow band across the page, blue bold words.
TEST(GoldenPages, SamplePageShowsItsColours) {
  const auto utf8 = files::ReadWholeFile(testing_support::SourceFolder() / "tests" / "data" /
                                         "engine" / "sample_page.txt");
  ASSERT_TRUE(utf8);
  const QImage image = DibujarVistaPagina(cp1252::FromUtf8(*utf8), 1).imagen;
  int red = 0, blue = 0, yellow_rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    int yellow = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
      if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ++blue;
      if (c.red() > 240 && c.green() > 240 && c.blue() < 20) ++yellow;
    }
    // The band reaches into the next line, where the root's bar crosses it.
    if (yellow > 0.9 * image.width()) ++yellow_rows;
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
  // 6 mm of band: 22.7 pixels at 96 dpi.
  EXPECT_NEAR(yellow_rows, 23, 1);
}

}  // namespace
