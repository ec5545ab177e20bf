// The Qt surfaces: fonts, metrics, symbol glyphs and pictures.
#include "platform/qt/painter_surface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPdfWriter>
#include <cmath>

#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "engine/symbols.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/page_render.h"
#include "platform/qt/qt_fonts.h"
#include "tests/support/test_support.h"

namespace {

// Pixels of `image` within `rect` that are not (nearly) white.
int Ink(const QImage& image, const QRect& rect) {
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) ++ink;
    }
  }
  return ink;
}

// The sample page of mixed markup the engine tests lay out; empty when it
// cannot be read.
std::string SamplePage() {
  const auto utf8 =
      files::ReadWholeFile(testing_support::SourceFolder() / "tests/data/engine/sample_page.txt");
  return utf8 ? cp1252::FromUtf8(*utf8) : std::string();
}

TEST(QtFonts, TheMarkupsFontsAreTheMetricCompatibleLiberationFonts) {
  const std::pair<const char*, const char*> cases[] = {{"Times New Roman", "Liberation Serif"},
                                                       {"Arial", "Liberation Sans"},
                                                       {"Courier New", "Liberation Mono"}};
  for (const auto& [name, family] : cases) {
    FontSpec font;
    font.name = name;
    EXPECT_EQ(QFontInfo(QtFontFor(font)).family(), family) << name;
  }
}

TEST(QtFonts, SymbolFontCodesBecomeTheirCharacters) {
  EXPECT_EQ(QtTextFor("Symbol", "a"), QString(QChar(0x03B1)));
  EXPECT_EQ(QtTextFor("Symbol", "\xAE"), QString(QChar(0x2192)));
  EXPECT_EQ(QtTextFor("MT Extra", "U"), QString(QChar(0x222A)));
  EXPECT_EQ(QtTextFor("Times New Roman", "a\x96"), QString("a") + QChar(0x2013));
}

TEST(PageViewSurface, TwelvePointsMeasureAsTheFontIsDesigned) {
  ImageSurface s(200, 100);
  s.SetFontSize(12);
  EXPECT_DOUBLE_EQ(s.TwipsPerPixelX(), 15);
  // Liberation Serif's ascent and descent, 0.891 and 0.216 of the em, unrounded.
  EXPECT_NEAR(s.TextHeight("Hp"), 1.107 * 240, 1);
  EXPECT_NEAR(s.FontAscent(), 0.891 * 240, 1);
  EXPECT_DOUBLE_EQ(s.Width(), 3000);
  // Liberation Serif has the widths of the font it stands for.
  EXPECT_NEAR(s.TextWidth("Sample text lines."), 15 * 118, 15 * 6);
  s.SetFontBold(true);
  EXPECT_GT(s.TextWidth("Sample text lines."), 15 * 118);
}

// Text measures the same on the page view at every zoom, on a PDF printer
// and at every size (in proportion): lines break alike everywhere.
TEST(PageViewSurface, TextMeasuresAlikeOnEveryZoomAndDevice) {
  const std::string text = "Fill the flask with 0.25 mol of H2SO4.";
  ImageSurface one(100, 100);
  const auto measure = [&](Surface& s) {
    std::vector<double> out;
    for (const char* name : {"Times New Roman", "Arial", "Symbol"}) {
      for (bool bold : {false, true}) {
        FontSpec f;
        f.name = name;
        f.bold = bold;
        f.size = 10.5;
        s.SetFont(f);
        out.push_back(s.TextWidth(text));
        out.push_back(s.TextHeight("Hp"));
        out.push_back(s.FontAscent());
      }
    }
    return out;
  };
  const std::vector<double> reference = measure(one);
  for (double zoom : {0.5, 0.75, 1.5, 2.0, 4.0}) {
    ImageSurface zoomed(100, 100, 1, zoom);
    EXPECT_EQ(measure(zoomed), reference) << zoom;
    EXPECT_DOUBLE_EQ(zoomed.Width(), 100 * 15 / zoom);
  }
  testing_support::TempFolder folder;
  QPdfWriter pdf(QString::fromStdString((folder.path() / "m.pdf").string()));
  pdf.setResolution(600);
  PagedSurface printer(&pdf);
  EXPECT_EQ(measure(printer), reference);
  printer.EndDoc();
  // Twice the size measures exactly twice as wide.
  one.SetFont(FontSpec{});
  const double twelve = one.TextWidth(text);
  one.SetFontSize(24);
  EXPECT_DOUBLE_EQ(one.TextWidth(text), 2 * twelve);
}

// The page that is full on the view is full on paper: as many marked lines
// fit at every zoom as on the PDF printer, and one more overflows on each.
TEST(PageViewSurface, AFullPageIsFullAtEveryZoomAndOnThePrinter) {
  HTFC_IniciarSimbolos();
  testing_support::TempFolder folder;
  const QString pdf = QString::fromStdString((folder.path() / "p.pdf").string());
  for (int size : {10, 12}) {
    const auto lines = [&](int n) {
      std::string text;
      for (int k = 1; k <= n; ++k) {
        char mark[24];
        std::snprintf(mark, sizeof mark, "#MARK=%03d", k);
        text += (k > 1 ? "&LF" : "") + std::string(mark) + "&FS=" + std::to_string(size) +
                ":Line " + std::to_string(k) + " of the page";
      }
      return text;
    };
    int fit = 1;
    while (DibujarVistaPagina(lines(fit + 1), 1).marca > 0) ++fit;
    ASSERT_GT(fit, 30) << size;
    for (double zoom : {0.5, 0.75, 1.5, 2.0, 4.0}) {
      EXPECT_EQ(DibujarVistaPagina(lines(fit), zoom).marca, fit) << size << " at " << zoom;
      EXPECT_EQ(DibujarVistaPagina(lines(fit + 1), zoom).marca, -(fit + 1))
          << size << " at " << zoom;
    }
    EXPECT_EQ(ImprimirPaginaPdf(lines(fit), pdf).marca, fit) << size;
    EXPECT_EQ(ImprimirPaginaPdf(lines(fit + 1), pdf).marca, -(fit + 1)) << size;
  }
  PaginaHTFC() = HTFC_Pagina{};
}

// A page view for a high-density screen holds twice the device pixels but
// measures, and so lays a page out, exactly as a plain one.
TEST(PageViewSurface, AHighDensityPageViewLaysThePageOutAsAPlainOne) {
  HTFC_IniciarSimbolos();
  const std::string markup = SamplePage();
  ASSERT_FALSE(markup.empty());
  struct Laid {
    long marca;
    std::vector<double> zones;
    QSize pixels;
  };
  const auto lay_out = [&](double ratio) {
    ImageSurface view(796, 1125, ratio);
    PaginaHTFC().Zoom = 1;
    PaginaHTFC().HTFC_Pantalla = &view;
    view.Clear();
    double size = 12;
    HTFC_ImprimirTexto(markup, size, view);
    PaginaHTFC().HTFC_Pantalla = nullptr;
    Laid laid{PaginaHTFC().HTFC_Marca, {}, view.Image().size()};
    const MarcaPagina& marks = MarcasPagina();
    for (long k = 0; k < marks.NumZonas; ++k) {
      laid.zones.push_back(marks.ZonaArriba[k]);
      laid.zones.push_back(marks.ZonaAbajo[k]);
    }
    EXPECT_DOUBLE_EQ(view.Width(), 796 * 15);
    EXPECT_DOUBLE_EQ(view.PixelRatio(), ratio);
    return laid;
  };
  const Laid plain = lay_out(1), dense = lay_out(2);
  EXPECT_EQ(dense.marca, plain.marca);
  EXPECT_EQ(dense.zones, plain.zones);
  EXPECT_FALSE(plain.zones.empty());
  EXPECT_EQ(plain.pixels, QSize(796, 1125));
  EXPECT_EQ(dense.pixels, QSize(1592, 2250));
}

// The page view's measures without its picture lay a page out exactly as
// the page view of the same size and zoom, an odd zoom's rounding included.
TEST(PageViewSurface, ItsMeasuresWithoutThePictureLayThePageOutAsTheView) {
  HTFC_IniciarSimbolos();
  const std::string markup = SamplePage();
  ASSERT_FALSE(markup.empty());
  const auto lay_out = [&](Surface& view) {
    PaginaHTFC().HTFC_Pantalla = &view;
    view.Clear();
    double size = 12;
    HTFC_ImprimirTexto(markup, size, view);
    PaginaHTFC().HTFC_Pantalla = nullptr;
    std::vector<double> laid = {static_cast<double>(PaginaHTFC().HTFC_Marca), view.Width(),
                                view.Height()};
    const MarcaPagina& marks = MarcasPagina();
    for (long k = 0; k < marks.NumZonas; ++k) {
      laid.push_back(marks.ZonaArriba[k]);
      laid.push_back(marks.ZonaAbajo[k]);
    }
    return laid;
  };
  for (double zoom : {1.0, 0.3, 0.75, 2.0}) {
    const int w = static_cast<int>(std::lround(796 * zoom));
    const int h = static_cast<int>(std::lround(1125 * zoom));
    PaginaHTFC().Zoom = zoom;
    ImageSurface picture(w, h, 1, zoom);
    MeasureSurface measures(w, h, zoom);
    const std::vector<double> expected = lay_out(picture);
    EXPECT_GT(expected.size(), 3u) << zoom;
    EXPECT_EQ(lay_out(measures), expected) << zoom;
    EXPECT_DOUBLE_EQ(measures.TwipsPerPixelX(), picture.TwipsPerPixelX());
  }
  PaginaHTFC() = HTFC_Pagina{};
}

TEST(PageViewSurface, EveryEntityDrawsAGlyph) {
  HTFC_IniciarSimbolos();
  const HTFC_Estado& st = EstadoHTFC();
  for (size_t i = 0; i < st.HTFC_SimbNombre.size(); ++i) {
    ImageSurface s(40, 40);
    s.SetFontName(i < st.HTFC_NumSimbolosSymbol ? "Symbol" : "MT Extra");
    s.SetFontSize(18);
    s.MoveTo(60, 60);
    s.Print(st.HTFC_SimbCaracter[i]);
    EXPECT_GT(Ink(s.Image(), QRect(0, 0, 40, 40)), 5) << st.HTFC_SimbNombre[i];
  }
}

TEST(PageViewSurface, PicturesPaintUpwardsMirroredWithANegativeHeight) {
  testing_support::TempFolder folder;
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  for (int y = 5; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
  }
  const auto path = folder.path() / "half.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
  QtPictureLoader loader;
  const auto loaded = loader.Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_DOUBLE_EQ(loaded->WidthPixels(), 10);
  EXPECT_FALSE(loader.Load(folder.Write("not.gif", "GIF89a broken")));
  ImageSurface s(100, 100);
  s.PaintPicture(*loaded, 150, 750, 600, 600);    // rows 50..90: red above, blue below
  s.PaintPicture(*loaded, 900, 1350, 600, -600);  // rows 50..90, upwards: mirrored
  const QImage& image = s.Image();
  EXPECT_EQ(image.pixelColor(20, 55), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(20, 85), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(70, 55), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(70, 85), QColor(Qt::red));
}

TEST(PageViewSurface, LinesBoxesAndCirclesUseThePenAndFill) {
  ImageSurface s(100, 100);
  s.SetDrawWidth(3);
  s.Line(150, 150, 1350, 150, LineShape::Segment, 255);
  s.Line(150, 600, 600, 1200, LineShape::FilledBox, 0xFF0000);
  s.SetFillStyle(FillStyle::Transparent);
  s.Circle(1050, 1050, 300, 0);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 1050);  // the position follows the figures
  const QImage& image = s.Image();
  auto reddish = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 150 && c.blue() < 150;
  };
  EXPECT_TRUE(reddish(50, 9) && reddish(50, 10));  // three pixels wide
  EXPECT_FALSE(reddish(50, 13));
  EXPECT_EQ(image.pixelColor(25, 60), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(70, 70), QColor(Qt::white));  // open circle
  EXPECT_LT(qGray(image.pixel(70, 50)), 100);
}

// A clip cuts off lines and text alike outside it, at every zoom, until it
// is cleared; what was drawn before stays.
TEST(PageViewSurface, AClipCutsOffWhatIsDrawnOutsideIt) {
  for (const double zoom : {1.0, 2.0}) {
    ImageSurface s(static_cast<int>(100 * zoom), static_cast<int>(100 * zoom), 1, zoom);
    s.SetDrawWidth(3);
    s.Line(150, 150, 150, 1350, LineShape::Segment, 0);  // before the clip
    s.SetClip(0, 0, 1500, 600);
    s.Line(750, 150, 750, 1350, LineShape::Segment, 0);
    s.SetFontSize(30);
    s.MoveTo(900, 300);
    s.Print("H");
    s.ClearClip();
    s.Line(1350, 150, 1350, 1350, LineShape::Segment, 0);
    const QImage& image = s.Image();
    const auto at = [&](int x, int y) {  // the ink in a pixel of the page, at the zoom
      return Ink(image, QRect(static_cast<int>(x * zoom), static_cast<int>(y * zoom), 1, 1));
    };
    EXPECT_EQ(at(10, 80), 1) << zoom;
    EXPECT_EQ(at(50, 30), 1) << zoom;
    EXPECT_EQ(at(50, 45), 0) << zoom;
    EXPECT_EQ(at(90, 80), 1) << zoom;
    // The letter (its top about 30 pixels down, its foot 56) is cut at 40.
    const auto ink = [&](int top, int rows) {
      return Ink(image, QRect(static_cast<int>(60 * zoom), static_cast<int>(top * zoom),
                              static_cast<int>(25 * zoom), static_cast<int>(rows * zoom)));
    };
    EXPECT_GT(ink(30, 9), 0) << zoom;
    EXPECT_EQ(ink(41, 20), 0) << zoom;
  }
}

// A problem number's label: a coloured box 20 mm wide, the number, and a
// white box of the same height over the rest of the coloured one. No tint
// of the coloured box may show past the number, at its top and bottom
// rows included, at any zoom.
TEST(PageViewSurface, TheWhiteBoxAfterANumberCoversTheColouredOneWhole) {
  HTFC_IniciarSimbolos();
  for (const double zoom : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
    const PaginaDibujada page =
        DibujarVistaPagina("&BC=Rojo:&FF=REC,20,5.5:1) &BC=Blanco:&FF=REC,20,5.5:", zoom);
    const QImage& image = page.imagen;
    const double mm = 96 / 25.4 * zoom;
    int left = image.width(), top = image.height();
    for (int y = 0; y < image.height() / 4; ++y)
      for (int x = 0; x < image.width() / 2; ++x)
        if (image.pixelColor(x, y) == QColor(Qt::red))
          left = std::min(left, x), top = std::min(top, y);
    ASSERT_LT(left, image.width()) << zoom;
    // The number ends within 10 mm; the coloured box ran on to 20 mm.
    int tinted = 0;
    for (int y = std::max(0, top - 3); y < top + static_cast<int>(7 * mm); ++y)
      for (int x = left + static_cast<int>(10 * mm); x < left + static_cast<int>(22 * mm); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() - c.blue() > 4) ++tinted;
      }
    EXPECT_EQ(tinted, 0) << "zoom " << zoom;
  }
}

TEST(PrintSurface, PdfPagesAreA4InTwipsWithinThePrinterOffsets) {
  testing_support::TempFolder folder;
  const QString path = QString::fromStdString((folder.path() / "page.pdf").string());
  const PaginaDibujada page = ImprimirPaginaPdf("#MARK=003H_2O &alfa", path);
  EXPECT_TRUE(page.ok);
  EXPECT_EQ(page.marca, 3);
  EXPECT_TRUE(PaginaHTFC().HayImpresora);
  // The paintable area of A4 less the offsets (348 + 148, 287 + 286 twips),
  // within the whole points in which Qt holds page layouts.
  EXPECT_NEAR(PaginaHTFC().HTFC_AnchoPagina, 11906 - 496, 20);
  EXPECT_NEAR(PaginaHTFC().HTFC_AltoPagina, 16838 - 573, 20);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST(PageViewSurface, HostileMarkupDrawsWithoutHarm) {
  std::string every_byte;
  for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
  const std::string cases[] = {
      "&FS=1E300:huge&FS=-3:tiny&FS=0.0001:x",
      "&SP=1E300:far&SP=-1E300:x&SP=1E6:y",
      "&BC=Rojo:&FF=REC,1E300,1E300:&FF=REC,-1E12,5:&FF=REC,0,0:",
      "&FN=Symbol:" + every_byte,
      "&FN=MT Extra:" + every_byte,
      every_byte,
      "&FN=No Such Font At All:text&LF&#&=&Q",
  };
  for (const std::string& markup : cases) {
    const PaginaDibujada page = DibujarVistaPagina(markup, 1);
    EXPECT_EQ(page.imagen.width(), 796);
  }
}

}  // namespace
