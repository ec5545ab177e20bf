// Pictures from the "img" folder and the collection cache, through a loader
// that reads "PIC width height" files, so that the engine's own rules can
// be checked without a picture library: lookup, refusal of names that
// leave the folders, fitting, frame, placeholder. TH 270, g = 10.8;
// 1 mm = 56.69 twips.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "engine/constructs/pictures.h"
#include "engine/picture_files.h"
#include "tests/engine/structure_fixture.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMm = 1440 / 25.4;

class FakePicture : public Picture {
 public:
  FakePicture(double w, double h) : w_(w), h_(h) {}
  double WidthPixels() const override { return w_; }
  double HeightPixels() const override { return h_; }

 private:
  double w_, h_;
};

// Reads "PIC w h"; anything else is no picture. Records what it was asked to read.
class FakeLoader : public PictureLoader {
 public:
  std::unique_ptr<Picture> Load(const fs::path& file) override {
    loaded.push_back(file);
    std::ifstream in(file);
    std::string magic;
    double w = 0, h = 0;
    if (!(in >> magic >> w >> h) || magic != "PIC") return nullptr;
    return std::make_unique<FakePicture>(w, h);
  }
  std::vector<fs::path> loaded;
};

class Pictures : public StructureTest {
 protected:
  void SetUp() override {
    StructureTest::SetUp();
    img = root.path() / "img";
    cache = root.path() / "tbtemp";
    fs::create_directories(img);
    fs::create_directories(cache);
    EstadoHTFC().CarpetaImagenes = img;
    EstadoHTFC().CarpetaCacheImagenes = cache;
    EstadoHTFC().HTFC_CargadorImagenes = &loader;
    imagenes::VaciarCache();
  }
  void TearDown() override {
    EstadoHTFC().CarpetaImagenes.clear();
    EstadoHTFC().CarpetaCacheImagenes.clear();
    EstadoHTFC().HTFC_CargadorImagenes = nullptr;
    imagenes::VaciarCache();
  }
  void Picture(const fs::path& file, int w, int h) {
    std::ofstream(file) << "PIC " << w << ' ' << h;
  }
  // What the construct draws at (x, y).
  std::string DrawImg(const std::string& block, double x = 1000, double y = 2000) {
    auto c = Measure(HTFC_Imagen, block);
    return Draw(*c, x, y);
  }
  bool IsPlaceholder(const std::string& log) { return !Lines(log, "fill").empty(); }

  testing_support::TempFolder root;
  fs::path img, cache;
  FakeLoader loader;
};

TEST(PictureOptions, OptionsInAnyOrderAndCaseOutsideTheName) {
  const struct {
    const char* block;
    const char* name;
    bool dist, marco;
    double dx, dy;
  } cases[] = {
      {"#IMG('pic.gif'DXmm=22:DYmm=-22:#IMG)", "PIC.GIF", false, false, 22, -22},
      {"#IMG( dist marco 'a.gif' dymm = 30 : dxmm=40:#IMG)", "A.GIF", true, true, 40, 30},
      // The name's own letters are no options.
      {"#IMG('DIST MARCO DXMM=5:.gif'#IMG)", "DIST MARCO DXMM=5:.GIF", false, false, 0, 0},
      // An option without "=" and ":" after it is 0.
      {"#IMG('a.gif'DYMM=30:DXMM#IMG)", "A.GIF", false, false, 0, 30},
      // Without the two apostrophes there is no name.
      {"#IMG(a.gif DXMM=3:#IMG)", "", false, false, 3, 0},
      {"#IMG(&FC=Rojo:*ERROR*&FC=Negro:#IMG)", "", false, false, 0, 0},
  };
  for (const auto& k : cases) {
    const OpcionesImagen o = LeerOpcionesImagen(k.block);
    EXPECT_EQ(o.nombre, k.name) << k.block;
    EXPECT_EQ(o.dist, k.dist) << k.block;
    EXPECT_EQ(o.marco, k.marco) << k.block;
    EXPECT_DOUBLE_EQ(o.dxmm, k.dx) << k.block;
    EXPECT_DOUBLE_EQ(o.dymm, k.dy) << k.block;
  }
}

TEST_F(Pictures, APictureKeepsItsProportionsInsideTheRectangleUnlessStretched) {
  Picture(img / "wide.gif", 200, 100);
  auto wide = Measure(HTFC_Imagen, "#IMG('wide.gif'DXMM=40:DYMM=30:#IMG)");
  // 40 mm wide, 20 mm high, standing on the bottom of the text line.
  EXPECT_BOX(wide->caja, 0, 40 * kMm, 20 * kMm - 270, kAxis, 270);
  EXPECT_EQ(Draw(*wide), "picture 1000 1136 2268 1134\n");
  EXPECT_EQ(DrawImg("#IMG('wide.gif'DIST DXMM=40:DYMM=30:#IMG)"), "picture 1000 569 2268 1701\n");
  Picture(img / "tall.gif", 100, 200);
  EXPECT_EQ(DrawImg("#IMG('tall.gif'DXMM=40:DYMM=30:#IMG)"), "picture 1000 569 850 1701\n");
}

TEST_F(Pictures, AFrameAddsAMarginOnEverySide) {
  Picture(img / "wide.gif", 200, 100);
  auto c = Measure(HTFC_Imagen, "#IMG('wide.gif'DXMM=40:DYMM=30:MARCO#IMG)");
  EXPECT_BOX(c->caja, 10.8, 40 * kMm + 10.8, 20 * kMm - 270 + 10.8, kAxis, 280.8);
  EXPECT_EQ(Draw(*c), "picture 1000 1136 2268 1134\nbox 1000 1136 3268 2270 w1 #000000\n");
}

TEST_F(Pictures, AMissingPictureIsAGreyBoxWithARedCross) {
  auto c = Measure(HTFC_Imagen, "#IMG('nowhere.gif'DXMM=15:DYMM=10:#IMG)");
  EXPECT_BOX(c->caja, 10.8, 15 * kMm + 10.8, 10 * kMm - 270 + 10.8, kAxis, 280.8);
  // The cross a quarter TH inside the corners, its pen half TH in screen pixels
  // and one more; the frame in the line colour.
  EXPECT_EQ(Draw(*c, 1000.25, 2000.25),
            "fill 1000 1703 1851 2270 w1 #F0F0F0\n"
            "line 1068 1771 1783 2203 w10 #FF0000\n"
            "line 1068 2203 1783 1771 w10 #FF0000\n"
            "box 1000 1703 1851 2270 w1 #000000\n");
  EXPECT_EQ(surface.DrawWidth(), 1);
}

TEST_F(Pictures, WithoutASizeEvenAnExistingPictureIsTheDefaultPlaceholder) {
  Picture(img / "wide.gif", 200, 100);
  for (const char* block : {"#IMG('wide.gif'#IMG)", "#IMG('wide.gif'DXMM=0:DYMM=30:#IMG)"}) {
    auto c = Measure(HTFC_Imagen, block);
    // One inch by three quarters, not zoomed.
    EXPECT_NEAR(c->caja.Ancho, 1440 + 10.8, 1e-9) << block;
    EXPECT_NEAR(c->caja.Ascenso, 1080 - 270 + 10.8, 1e-9) << block;
    EXPECT_TRUE(IsPlaceholder(Draw(*c))) << block;
  }
}

TEST_F(Pictures, ANegativeHeightHangsOverTheLinesUpright) {
  Picture(img / "lewis.gif", 200, 100);
  auto c = Measure(HTFC_Imagen, "#IMG('lewis.gif'DXmm=22:DYmm=-22:#IMG)");
  // No height added to the line: the box's ascent is negative, its depth 0.
  EXPECT_BOX(c->caja, 0, 22 * kMm, -11 * kMm - 270, kAxis, 0);
  // Painted the right way up over the band from TH above the line's top.
  EXPECT_EQ(Draw(*c), "picture 1000 1730 1247 624\n");
  // A frame around a hanging picture surrounds the picture.
  EXPECT_EQ(DrawImg("#IMG('lewis.gif'DXmm=22:DYmm=-22:MARCO#IMG)"),
            "picture 1000 1730 1247 624\nbox 1000 2354 2247 1730 w1 #000000\n");
}

TEST_F(Pictures, SizesAreThePagesWhateverTheZoom) {
  Picture(img / "wide.gif", 200, 100);
  PaginaHTFC().Zoom = 2;
  EXPECT_EQ(DrawImg("#IMG('wide.gif'DXMM=40:DYMM=30:#IMG)"), "picture 1000 1136 2268 1134\n");
}

TEST_F(Pictures, NamesAreFoundWithoutRegardToCase) {
  Picture(img / "pic.gif", 200, 100);
  Picture(img / u8"ácido.gif", 100, 100);  // the file name on disk is UTF-8
  for (const char* block :
       {"#IMG('PIC.GIF'DXMM=40:DYMM=30:#IMG)", "#IMG('Pic.Gif'DXMM=40:DYMM=30:#IMG)",
        "#IMG('ÁCIDO.GIF'DXMM=40:DYMM=30:#IMG)"}) {
    EXPECT_FALSE(IsPlaceholder(DrawImg(block))) << block;
  }
}

TEST_F(Pictures, TheProgramFolderComesFirstThenTheCache) {
  Picture(img / "a.gif", 200, 100);
  Picture(cache / "a.gif", 100, 200);
  EXPECT_EQ(DrawImg("#IMG('a.gif'DXMM=40:DYMM=30:#IMG)"), "picture 1000 1136 2268 1134\n");
  // An unreadable file in the program folder gives way to the cache's.
  std::ofstream(img / "b.gif") << "not a picture";
  Picture(cache / "b.gif", 100, 200);
  EXPECT_EQ(DrawImg("#IMG('b.gif'DXMM=40:DYMM=30:#IMG)"), "picture 1000 569 850 1701\n");
  // Unreadable in both: the placeholder.
  std::ofstream(img / "c.gif") << "GIF89a";
  EXPECT_TRUE(IsPlaceholder(DrawImg("#IMG('c.gif'DXMM=40:DYMM=30:#IMG)")));
}

TEST_F(Pictures, NamesThatLeaveTheFoldersAreRefusedAndNothingOutsideIsRead) {
  Picture(root.path() / "outside.gif", 200, 100);
  Picture(img / "inside.gif", 200, 100);
  fs::create_directories(img / "sub");
  Picture(img / "sub" / "deep.gif", 200, 100);
  fs::create_symlink(root.path() / "outside.gif", img / "link.gif");
  const std::set<fs::path> before(fs::recursive_directory_iterator(root.path()), {});
  for (const char* name : {"../outside.gif", "..\\outside.gif", "..", ".", "sub/deep.gif",
                           "sub\\deep.gif", "/etc/passwd", "link.gif", "", "inside.gif\n"}) {
    const std::string log = Layout("#IMG('" + std::string(name) + "'DXMM=10:DYMM=10:#IMG)");
    EXPECT_TRUE(IsPlaceholder(log)) << name;
  }
  EXPECT_TRUE(loader.loaded.empty());
  // A good name reads its own file and nothing else; nothing is written.
  Layout("#IMG('inside.gif'DXMM=10:DYMM=10:#IMG)");
  EXPECT_EQ(loader.loaded, std::vector<fs::path>{img / "inside.gif"});
  EXPECT_EQ(std::set<fs::path>(fs::recursive_directory_iterator(root.path()), {}), before);
}

TEST_F(Pictures, APictureIsReadOnceUntilItsFileChanges) {
  Picture(img / "a.gif", 200, 100);
  Layout("#IMG('a.gif'DXMM=10:DYMM=10:#IMG)#IMG('A.GIF'DXMM=20:DYMM=10:#IMG)");
  Layout("#IMG('a.gif'DXMM=10:DYMM=10:#IMG)");
  EXPECT_EQ(loader.loaded.size(), 1u);
  Picture(img / "a.gif", 1000, 100);
  EXPECT_EQ(DrawImg("#IMG('a.gif'DXMM=40:DYMM=30:#IMG)"), "picture 1000 2043 2268 227\n");
  EXPECT_EQ(loader.loaded.size(), 2u);
}

// A sheet of molecules draws over a hundred pictures, each several times
// while it is paginated and printed: the folder is listed once and every
// picture read and decoded once.
TEST_F(Pictures, ASheetOfAHundredAndTwentyPicturesReadsEachOnce) {
  std::string sheet;
  for (int i = 0; i < 120; ++i) {
    const std::string name = "Q_LW_" + std::to_string(i) + ".gif";
    Picture(img / name, 260, 260);
    sheet += "#IMG('" + name + "'DXMM=10:DYMM=10:#IMG)";
  }
  // A folder that changed a moment ago is listed again at each look-up.
  fs::last_write_time(img, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Layout(sheet);
  Layout(sheet);
  EXPECT_EQ(loader.loaded.size(), 120u);
  EXPECT_EQ(std::set<fs::path>(loader.loaded.begin(), loader.loaded.end()).size(), 120u);
  EXPECT_EQ(imagenes::LeerContadores().listados, 1u);
  EXPECT_EQ(imagenes::LeerContadores().cargas, 120u);
  // A picture added to the folder is found.
  Picture(img / "new.gif", 200, 100);
  EXPECT_FALSE(IsPlaceholder(DrawImg("#IMG('new.gif'DXMM=40:DYMM=30:#IMG)")));
}

// The pictures kept are bounded by the memory they take: the one used
// longest ago goes first.
TEST_F(Pictures, ThePictureUsedLongestAgoMakesRoomFirst) {
  Picture(img / "a.gif", 2500, 2000);  // 20 MB each decoded
  Picture(img / "b.gif", 2500, 2000);
  Picture(img / "c.gif", 2500, 3000);  // 30 MB
  const auto draw = [&](const char* name) {
    Layout("#IMG('" + std::string(name) + "'DXMM=10:DYMM=10:#IMG)");
  };
  for (const char* name : {"a.gif", "b.gif", "a.gif", "c.gif", "a.gif", "c.gif"}) draw(name);
  EXPECT_EQ(loader.loaded, (std::vector<fs::path>{img / "a.gif", img / "b.gif", img / "c.gif"}));
  draw("b.gif");  // b went to make room for c
  EXPECT_EQ(loader.loaded.size(), 4u);
  EXPECT_EQ(loader.loaded.back(), img / "b.gif");
}

TEST_F(Pictures, WithoutALoaderOrFoldersEveryPictureIsThePlaceholder) {
  Picture(img / "a.gif", 200, 100);
  EstadoHTFC().HTFC_CargadorImagenes = nullptr;
  EXPECT_TRUE(IsPlaceholder(DrawImg("#IMG('a.gif'DXMM=40:DYMM=30:#IMG)")));
  EstadoHTFC().HTFC_CargadorImagenes = &loader;
  EstadoHTFC().CarpetaImagenes.clear();
  EXPECT_TRUE(IsPlaceholder(DrawImg("#IMG('a.gif'DXMM=40:DYMM=30:#IMG)")));
}

}  // namespace
