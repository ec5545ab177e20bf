// Pictures through Qt's image readers: the formats the program's texts and
// collections use, unreadable files, and pictures on a laid-out page.
#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>

#include "engine/engine_state.h"
#include "engine/picture_files.h"
#include "engine/symbols.h"
#include "platform/files.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "tests/support/pdf_streams.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

fs::path TestPictures() {
  return testing_support::SourceFolder() / "tests" / "data" / "engine" / "pictures";
}

// Pixels of `image` within `rect` of about the colour `c`.
int Count(const QImage& image, const QRect& rect, QColor c) {
  int n = 0;
  for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), image.height() - 1); ++y) {
    for (int x = std::max(rect.left(), 0); x <= std::min(rect.right(), image.width() - 1); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
          std::abs(p.blue() - c.blue()) < 40) {
        ++n;
      }
    }
  }
  return n;
}

TEST(QtPictureLoader, ReadsGifJpegPngAndBmp) {
  QtPictureLoader loader;
  const auto gif = loader.Load(TestPictures() / "flask.gif");
  ASSERT_TRUE(gif);
  EXPECT_DOUBLE_EQ(gif->WidthPixels(), 120);
  EXPECT_DOUBLE_EQ(gif->HeightPixels(), 150);
  testing_support::TempFolder folder;
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  for (const char* format : {"JPG", "PNG", "BMP"}) {
    const fs::path file = folder.path() / (std::string("p.") + format);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), format)) << format;
    const auto loaded = loader.Load(file);
    ASSERT_TRUE(loaded) << format;
    EXPECT_DOUBLE_EQ(loaded->WidthPixels(), 40) << format;
    EXPECT_DOUBLE_EQ(loaded->HeightPixels(), 20) << format;
  }
  // A picture whose name does not tell its format is read by its content.
  fs::copy_file(folder.path() / "p.PNG", folder.path() / "png_named.gif");
  EXPECT_TRUE(loader.Load(folder.path() / "png_named.gif"));
}

// Pictures as cameras and editors write them, with bytes after the
// format's end or a size field left 0, which collections carry as they
// are: each is drawn.
TEST(QtPictureLoader, ReadsPicturesWithBytesPastTheirEndOrNoSizeField) {
  testing_support::TempFolder folder;
  QtPictureLoader loader;
  const fs::path datos = testing_support::SourceFolder() / "tests/data/core/pictures";
  const std::string gif = *files::ReadWholeFile(TestPictures() / "flask.gif");
  std::string bmp = *files::ReadWholeFile(datos / "small.bmp");
  bmp.replace(2, 4, std::string(4, '\0'));
  const std::pair<const char*, std::string> casos[] = {
      {"trailer.gif", gif + std::string("\0\0 written by an editor", 23)},
      {"camera.jpg", *files::ReadWholeFile(datos / "small.jpg") + std::string(40, '\0')},
      {"nosize.bmp", bmp + std::string(6, '\0')},
  };
  for (const auto& [nombre, bytes] : casos) {
    const auto picture = loader.Load(folder.Write(nombre, bytes));
    ASSERT_TRUE(picture) << nombre;
    EXPECT_GT(picture->WidthPixels(), 0) << nombre;
  }
}

TEST(QtPictureLoader, UnreadableFilesAreNoPictures) {
  testing_support::TempFolder folder;
  QtPictureLoader loader;
  const std::string gif = *files::ReadWholeFile(TestPictures() / "flask.gif");
  EXPECT_FALSE(loader.Load(folder.Write("text.gif", "not a picture at all")));
  EXPECT_FALSE(loader.Load(folder.Write("empty.gif", "")));
  EXPECT_FALSE(loader.Load(folder.Write("cut.gif", gif.substr(0, 12))));
  EXPECT_FALSE(loader.Load(folder.path() / "missing.gif"));
  EXPECT_FALSE(loader.Load(folder.path()));  // a folder
}

class PicturePage : public ::testing::Test {
 protected:
  void SetUp() override {
    HTFC_IniciarSimbolos();
    EstadoHTFC().CarpetaImagenes = TestPictures();
    EstadoHTFC().CarpetaCacheImagenes.clear();
    imagenes::VaciarCache();
  }
  void TearDown() override {
    EstadoHTFC().CarpetaImagenes.clear();
    imagenes::VaciarCache();
  }
};

TEST_F(PicturePage, ThePictureIsPaintedAndAMissingOneIsCrossedOut) {
  // 20 by 25 mm: 76 by 94 pixels, from the left margin (60.5 pixels).
  const QImage page =
      DibujarVistaPagina(
          "#IMG('FLASK.GIF'DXmm=20:DYmm=25:#IMG) #IMG('none.gif'DXmm=20:DYmm=10:#IMG)", 1)
          .imagen;
  const QRect flask(61, 60, 76, 94);
  EXPECT_GT(Count(page, flask, QColor(120, 170, 230)), 800);  // the solution
  EXPECT_GT(Count(page, flask, Qt::black), 300);              // the glass
  const QRect placeholder(141, 100, 80, 60);
  EXPECT_GT(Count(page, placeholder, Qt::red), 300);
  EXPECT_GT(Count(page, placeholder, QColor(240, 240, 240)), 300);
}

TEST_F(PicturePage, PicturesReachThePrintedPage) {
  testing_support::TempFolder folder;
  const QString pdf = QString::fromStdString((folder.path() / "p.pdf").string());
  const PaginaDibujada page = ImprimirPaginaPdf("#IMG('flask.gif'DXmm=20:DYmm=25:MARCO#IMG)", pdf);
  EXPECT_TRUE(page.ok);
  // The picture is embedded: the file is far larger than a page of text.
  EXPECT_GT(fs::file_size(folder.path() / "p.pdf"), 5000u);
}

// Qt's PDF writer stores an image once for as long as it is handed the
// same image. The engine keeps a few dozen pictures loaded and loads the
// others again when they come back, so a picture arrives anew at the
// surface many times in a long print: it is still stored once in the file,
// and once more mirrored.
TEST_F(PicturePage, APictureDrawnAgainIsStoredOnceInThePdf) {
  testing_support::TempFolder folder;
  QtPictureLoader loader;
  // The picture's uses in the pages and the images stored, for a PDF of
  // `pages` pages that each load the flask `loads` times and draw it as it
  // is and mirrored.
  const auto print = [&](int pages, int loads) {
    const fs::path pdf = folder.path() / "again.pdf";
    {
      QPdfWriter writer(QString::fromStdString(pdf.string()));
      PagedSurface surface(&writer);
      for (int page = 0; page < pages; ++page) {
        if (page > 0) surface.NewPage();
        for (int i = 0; i < loads; ++i) {
          const std::unique_ptr<Picture> flask = loader.Load(TestPictures() / "flask.gif");
          surface.PaintPicture(*flask, 1000 + 2000 * i, 1000, 1500, 1500);
          surface.PaintPicture(*flask, 1000 + 2000 * i, 4000, -1500, 1500);
        }
      }
      surface.EndDoc();
    }
    const std::string bytes = *files::ReadWholeFile(pdf);
    const auto count = [](const std::string& text, const std::string& what) {
      size_t n = 0;
      for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
      return n;
    };
    return std::make_pair(count(testing_support::PdfStreams(bytes), " Do"),
                          count(bytes, "/Subtype /Image"));
  };
  const auto [uses_once, images_once] = print(1, 1);
  ASSERT_EQ(uses_once, 2u);
  ASSERT_GE(images_once, 2u);
  EXPECT_EQ(print(2, 3), std::make_pair(size_t{12}, images_once));
}

}  // namespace
