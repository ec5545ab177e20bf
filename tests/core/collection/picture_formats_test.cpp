// A picture a collection file carries is taken only when its bytes are a
// whole file of its format: the program's own pictures and pictures that
// Qt wrote (tests/data/core/pictures) are whole; the same cut short, run
// on into other bytes, with bytes in or out of their middle, or with a
// byte changed where the format checks it, are not.
#include "core/collection/picture_formats.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "tests/core/collection/collection_test_data.h"
#include "tests/support/test_support.h"

namespace {

using imagenes::Comprobacion;
using imagenes::ComprobarImagen;

struct Imagen {
  std::string nombre, bytes;
};

std::vector<Imagen> Enteras() {
  std::vector<Imagen> out = {{"dot.gif", collection_test::Gif(7)}};
  const std::filesystem::path datos = testing_support::SourceFolder() / "tests/data";
  for (const auto& archivo :
       {datos / "core/pictures/small.png", datos / "core/pictures/small.jpg",
        datos / "core/pictures/small.bmp", datos / "engine/pictures/flask.gif"}) {
    out.push_back({archivo.filename().string(), *files::ReadWholeFile(archivo)});
  }
  for (const auto& e : std::filesystem::directory_iterator(testing_support::SourceFolder() / "img"))
    out.push_back({e.path().filename().string(), *files::ReadWholeFile(e.path())});
  return out;
}

TEST(PictureFormats, WholePicturesAreWholeAndDamagedOnesAreNot) {
  const std::vector<Imagen> enteras = Enteras();
  ASSERT_GT(enteras.size(), 100u);
  for (const Imagen& im : enteras) {
    SCOPED_TRACE(im.nombre);
    ASSERT_EQ(ComprobarImagen(im.nombre, im.bytes), Comprobacion::Entera);
    const size_t medio = im.bytes.size() / 2;
    std::string metidos = im.bytes, quitados = im.bytes;
    metidos.insert(medio, std::string(14, '\x55'));
    quitados.erase(medio, 3);
    const struct {
      const char* que;
      std::string bytes;
    } danos[] = {
        {"cut short by a byte", im.bytes.substr(0, im.bytes.size() - 1)},
        {"run on by a byte", im.bytes + '\0'},
        {"run on into the next picture", im.bytes + collection_test::Gif(1)},
        {"14 bytes put in its middle", metidos},
        {"3 bytes taken out of its middle", quitados},
        {"its first bytes only", im.bytes.substr(0, 12)},
        {"read from a byte on", im.bytes.substr(1) + '\0'},
    };
    for (const auto& d : danos)
      EXPECT_EQ(ComprobarImagen(im.nombre, d.bytes), Comprobacion::Danada) << d.que;
  }
}

// What each format checks beyond its blocks' lengths: a PNG's checksums,
// a GIF's coded pixels, a BMP's own sizes.
TEST(PictureFormats, EachFormatChecksItsOwnStructure) {
  const std::filesystem::path datos = testing_support::SourceFolder() / "tests/data/core/pictures";
  std::string png = *files::ReadWholeFile(datos / "small.png");
  png[40] = static_cast<char>(png[40] ^ 1);  // in the pixels: the chunk's checksum fails
  EXPECT_EQ(ComprobarImagen("small.png", png), Comprobacion::Danada);
  std::string gif = collection_test::Gif();
  gif[gif.size() - 4] = '\x45';  // a code the table does not hold yet
  EXPECT_EQ(ComprobarImagen("dot.gif", gif), Comprobacion::Danada);
  std::string bmp = *files::ReadWholeFile(datos / "small.bmp");
  bmp[22] = 9;  // taller than its pixels
  EXPECT_EQ(ComprobarImagen("small.bmp", bmp), Comprobacion::Danada);
}

// A picture is told by its bytes, checked by the format they announce; its
// name counts where they announce none.
TEST(PictureFormats, TheBytesNameTheFormatAndTheNameOnlyWhereTheyDoNot) {
  const std::string gif = collection_test::Gif();
  EXPECT_EQ(ComprobarImagen("photo.png", gif), Comprobacion::Entera);
  EXPECT_EQ(ComprobarImagen("DOT.GIF", "not a picture"), Comprobacion::Danada);
  EXPECT_EQ(ComprobarImagen("dot.jpeg", ""), Comprobacion::Danada);
  EXPECT_EQ(ComprobarImagen("drawing.pcx", "any bytes"), Comprobacion::SinComprobar);
  EXPECT_EQ(ComprobarImagen("drawing", ""), Comprobacion::SinComprobar);
  // "BM" starts many texts: a picture named otherwise is no BMP.
  const std::string bmp =
      *files::ReadWholeFile(testing_support::SourceFolder() / "tests/data/core/pictures/small.bmp");
  EXPECT_EQ(ComprobarImagen("small.bmp", bmp), Comprobacion::Entera);
  EXPECT_EQ(ComprobarImagen("small.gif", bmp), Comprobacion::Danada);
}

}  // namespace
