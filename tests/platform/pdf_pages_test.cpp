// The program's pages printed into a PDF and their text rewritten compactly
// look, read and measure as Qt's writer left them, with the same fonts:
// poppler's renderer, text reader and font lister tell.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/engine_state.h"
#include "engine/notation.h"
#include "engine/picture_files.h"
#include "engine/symbols.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/pdf/pdf_compact.h"
#include "platform/qt/page_render.h"
#include "tests/support/pdf_streams.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// What a command prints.
std::string Salida(const std::string& orden) {
  std::string salida;
  FILE* f = popen(orden.c_str(), "r");
  if (!f) return salida;
  char trozo[4096];
  for (size_t n; (n = fread(trozo, 1, sizeof trozo, f)) > 0;) salida.append(trozo, n);
  pclose(f);
  return salida;
}

std::string Citado(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// The pixels where `b` differs from `a` by more than the shade a glyph's
// edge changes by when it moves by a quarter of a pixel (the finest step
// poppler places glyphs at), in any channel, or differs at all away from
// an edge of `a` (where `a` is the same all around): ink that moved by a
// pixel or more, appeared, went, or changed its colour.
int TintaMovida(const QImage& a, const QImage& b) {
  constexpr int kCuartoDePixel = 64 + 8;  // a rounding more
  int movida = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (p == q) continue;
      bool borde = false;
      for (int v = std::max(0, y - 1); v <= std::min(a.height() - 1, y + 1); ++v) {
        for (int u = std::max(0, x - 1); u <= std::min(a.width() - 1, x + 1); ++u)
          borde |= a.pixel(u, v) != p;
      }
      const int diferencia = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
      movida += !borde || diferencia > kCuartoDePixel;
    }
  }
  return movida;
}

struct Palabra {
  std::string texto;
  double caja[4];  // xMin, yMin, xMax, yMax, points
};

// The words of every page with their boxes, as pdftotext finds them.
std::vector<std::vector<Palabra>> Palabras(const fs::path& pdf) {
  const std::string html = Salida("pdftotext -bbox " + Citado(pdf) + " -");
  const std::regex palabra(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
  std::vector<std::vector<Palabra>> paginas;
  std::stringstream lineas(html);
  for (std::string linea; std::getline(lineas, linea);) {
    if (linea.find("<page ") != std::string::npos) paginas.emplace_back();
    std::smatch m;
    if (paginas.empty() || !std::regex_search(linea, m, palabra)) continue;
    paginas.back().push_back(
        {m[5], {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])}});
  }
  return paginas;
}

std::vector<std::string> LineasOrdenadas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::stringstream s(texto);
  for (std::string l; std::getline(s, l);) lineas.push_back(l);
  std::sort(lineas.begin(), lineas.end());
  return lineas;
}

// Operators that show text, in the file's page contents.
size_t Mostrados(const fs::path& pdf) {
  const std::string c = testing_support::PdfStreams(files::ReadWholeFile(pdf).value_or(""));
  size_t n = 0;
  for (const char* op : {"Tj\n", "TJ\n"}) {
    for (size_t p = c.find(op); p != std::string::npos; p = c.find(op, p + 1)) ++n;
  }
  return n;
}

class CompactPdfPages : public ::testing::Test {
 protected:
  void SetUp() override {
    HTFC_IniciarSimbolos();
    Notacion() = AjustesNotacion{};
    const fs::path data = testing_support::SourceFolder() / "tests" / "data" / "engine";
    EstadoHTFC().CarpetaImagenes = data / "pictures";
    imagenes::VaciarCache();
    // Text in two faces and every style, colours, scripts, fractions,
    // roots, rings, equations and pictures.
    std::vector<std::string> paginas;
    for (const char* pagina : {"sample_page.txt", "constructs_page.txt", "chemistry_page.txt"})
      paginas.push_back(cp1252::FromUtf8(files::ReadWholeFile(data / pagina).value_or("")));
    ASSERT_TRUE(ImprimirPaginasPdf(paginas, QString::fromStdString(qt_.string()), false).ok);
    fs::copy_file(qt_, compacto_);
    ASSERT_TRUE(CompactarArchivoPdf(compacto_));
  }
  void TearDown() override { EstadoHTFC().CarpetaImagenes.clear(); }

  testing_support::TempFolder carpeta_;
  const fs::path qt_ = carpeta_.path() / "qt.pdf";
  const fs::path compacto_ = carpeta_.path() / "compact.pdf";
};

TEST_F(CompactPdfPages, EveryLineOfGlyphsIsShownByOneOperatorInASmallerFile) {
  EXPECT_LT(fs::file_size(compacto_), fs::file_size(qt_));
  const size_t qt = Mostrados(qt_), compacto = Mostrados(compacto_);
  // Qt shows each glyph on its own, some fifteen hundred on these pages;
  // scripts, fractions and formulas break the lines into short pieces.
  EXPECT_GT(qt, 1000u);
  EXPECT_LT(compacto, qt / 3) << qt;
}

TEST_F(CompactPdfPages, PagesLookAsQtWroteThem) {
  const fs::path a = carpeta_.path() / "a", b = carpeta_.path() / "b";
  ASSERT_EQ(std::system(("pdftoppm -r 100 -png " + Citado(qt_) + " " + Citado(a)).c_str()), 0);
  ASSERT_EQ(std::system(("pdftoppm -r 100 -png " + Citado(compacto_) + " " + Citado(b)).c_str()),
            0);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const QImage antes(QString::fromStdString(a.string() + "-" + std::to_string(p) + ".png"));
    const QImage despues(QString::fromStdString(b.string() + "-" + std::to_string(p) + ".png"));
    ASSERT_FALSE(antes.isNull());
    ASSERT_EQ(antes.size(), despues.size());
    // Glyphs moved by under a thousandth of an em may be anti-aliased a
    // shade otherwise on their edges, and no more.
    EXPECT_EQ(TintaMovida(antes, despues), 0);
    EXPECT_EQ(TintaMovida(despues, antes), 0);
  }
}

TEST_F(CompactPdfPages, PagesReadAsQtWroteThemWithEveryWordWhereItWas) {
  const std::string layout = "pdftotext -layout ", leer = "pdftotext ";
  const std::string texto = Salida(layout + Citado(qt_) + " -");
  EXPECT_NE(texto.find("Fe"), std::string::npos);
  EXPECT_EQ(Salida(layout + Citado(compacto_) + " -"), texto);
  // In reading order a few stacked scripts may come in another order:
  // every line is there once all the same.
  EXPECT_EQ(LineasOrdenadas(Salida(leer + Citado(compacto_) + " -")),
            LineasOrdenadas(Salida(leer + Citado(qt_) + " -")));

  // Each word where it was, to a thousandth of an em (a word's box is a
  // little over an em high): the nearest word of the same text.
  const auto antes = Palabras(qt_), despues = Palabras(compacto_);
  ASSERT_EQ(antes.size(), 3u);
  ASSERT_EQ(despues.size(), antes.size());
  for (size_t p = 0; p < antes.size(); ++p) {
    ASSERT_EQ(despues[p].size(), antes[p].size()) << "page " << p + 1;
    std::vector<bool> usada(despues[p].size(), false);
    for (const Palabra& a : antes[p]) {
      size_t cerca = despues[p].size();
      double distancia = 1e9;
      for (size_t k = 0; k < despues[p].size(); ++k) {
        const Palabra& b = despues[p][k];
        double d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(b.caja[c] - a.caja[c]));
        if (!usada[k] && b.texto == a.texto && d < distancia) cerca = k, distancia = d;
      }
      ASSERT_LT(cerca, despues[p].size()) << a.texto << " is gone";
      usada[cerca] = true;
      EXPECT_LE(distancia, (a.caja[3] - a.caja[1]) / 1000) << a.texto << " on page " << p + 1;
    }
  }
}

TEST_F(CompactPdfPages, FontsStayTheEmbeddedSubsetsQtWrote) {
  const std::string fuentes = Salida("pdffonts " + Citado(qt_));
  // Name, type, encoding, then "emb sub uni object ID".
  std::stringstream lineas(fuentes);
  int embebidas = 0;
  for (std::string linea; std::getline(lineas, linea);) {
    std::stringstream s(linea);
    std::vector<std::string> t;
    for (std::string w; s >> w;) t.push_back(w);
    if (t.size() < 7 || linea.find("Identity-H") == std::string::npos) continue;
    EXPECT_EQ(t[t.size() - 5], "yes") << linea;
    ++embebidas;
  }
  EXPECT_GE(embebidas, 4) << fuentes;
  EXPECT_EQ(Salida("pdffonts " + Citado(compacto_)), fuentes);
  // Each font file a subset of the glyphs the pages use, its name tagged so.
  const std::string pdf = files::ReadWholeFile(compacto_).value_or("");
  const std::regex subconjunto("/FontName /[A-Z]{6}\\+");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), subconjunto), {}),
            embebidas);
}

}  // namespace
