// PDF files with their pages' text rewritten: the page's content replaced,
// a cross-reference table that fits, everything else as it was; and files
// the rewriter does not fully read left byte for byte.
#include "platform/pdf/pdf_compact.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/pdf_streams.h"
#include "tests/support/test_support.h"

namespace {

// A PDF file of these objects, numbered from 1, as a writer writes it in one go.
std::string Pdf(const std::vector<std::string>& objetos, const std::string& trailer = "") {
  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> donde;
  for (size_t k = 0; k < objetos.size(); ++k) {
    donde.push_back(pdf.size());
    pdf += std::to_string(k + 1) + " 0 obj\n" + objetos[k] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  const std::string tamano = std::to_string(objetos.size() + 1);
  pdf += "xref\n0 " + tamano + "\n0000000000 65535 f \n";
  for (size_t d : donde) {
    char entrada[24];
    std::snprintf(entrada, sizeof entrada, "%010zu 00000 n \n", d);
    pdf += entrada;
  }
  pdf += "trailer\n<<\n/Size " + tamano + "\n/Root 1 0 R\n" + trailer + ">>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Font F1 is 500 thousandths wide at code 1, 250 at code 2, 600 from 3 to
// 40 and 700 (its default) beyond.
const char* const kFuentes[] = {
    "<< /Type /Font /Subtype /Type0 /BaseFont /Serif /Encoding /Identity-H "
    "/DescendantFonts [7 0 R] >>",
    "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Serif /DW 700 /W [1 [500 250] 3 40 600] >>"};

// Thirty lines of ten glyphs in Qt's make, each run a text object placing
// every glyph half a unit (at size 10) after the one before: the rewritten
// text needs no adjustment at all.
std::string ContenidoDeQt() {
  const int codigos[] = {1, 2, 3, 41, 2, 1, 40, 3, 41, 1};
  const auto ancho = [](int g) { return g == 1 ? 500 : g == 2 ? 250 : g <= 40 ? 600 : 700; };
  std::string c = "/CSp cs /CSp CS\n";
  char op[64];
  for (int linea = 0; linea < 30; ++linea) {
    c += "q\n/CSp cs 0 0 0 scn\nBT\n/F1 10 Tf 1 0 0 -1 0 0 Tm\n";
    for (int k = 0; k < 10; ++k) {
      const int g = codigos[(k + linea) % 10];
      const int antes = codigos[(k + linea + 9) % 10];
      if (k == 0) {
        std::snprintf(op, sizeof op, "72.015625 %.6f Td <%04X> Tj\n", -100.0 - 12 * linea, g);
      } else {
        std::snprintf(op, sizeof op, "%.7f 0 Td <%04X> Tj\n", ancho(antes) / 100.0 + 0.5, g);
      }
      c += op;
    }
    c += "ET\nQ\n";
  }
  return c;
}

// A page of that text in font F1, its content's length in an object of its
// own, as Qt writes it; `cambio` alters the objects first.
std::string PdfDeQt(const std::function<void(std::vector<std::string>&)>& cambio = {},
                    const std::string& trailer = "") {
  const std::string z = testing_support::Deflated(ContenidoDeQt());
  std::vector<std::string> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
      "/Resources << /Font << /F1 6 0 R >> >> >>",
      "<<\n/Length 5 0 R\n/Filter /FlateDecode\n>>\nstream\n" + z + "\nendstream",
      std::to_string(z.size()),
      kFuentes[0],
      kFuentes[1]};
  if (cambio) cambio(objetos);
  return Pdf(objetos, trailer);
}

// Each entry of the file's cross-reference table points at its object.
::testing::AssertionResult TablaCorrecta(const std::string& pdf) {
  const size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 10));
  if (pdf.compare(xref, 5, "xref\n") != 0) return ::testing::AssertionFailure() << "no table";
  const size_t linea = pdf.find('\n', xref + 5);
  const int n = std::stoi(pdf.substr(xref + 7, linea - xref - 7));
  for (int k = 1; k < n; ++k) {
    const size_t donde = std::stoul(pdf.substr(linea + 1 + 20 * static_cast<size_t>(k), 10));
    const std::string cabecera = std::to_string(k) + " 0 obj";
    if (pdf.compare(donde, cabecera.size(), cabecera) != 0)
      return ::testing::AssertionFailure() << "object " << k << " is not at " << donde;
  }
  return ::testing::AssertionSuccess();
}

TEST(PdfCompact, ThePageIsRewrittenAndTheRestOfTheFileStaysAsItWas) {
  const std::string qt = PdfDeQt();
  const std::optional<std::string> nuevo = pdf::CompactarTexto(qt);
  ASSERT_TRUE(nuevo);
  EXPECT_LT(nuevo->size(), qt.size());
  EXPECT_TRUE(TablaCorrecta(*nuevo));
  // The other objects byte for byte, the length object left unused.
  for (const std::string& objeto :
       {std::string("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"),
        std::string("6 0 obj\n") + kFuentes[0] + "\nendobj\n",
        std::string("7 0 obj\n") + kFuentes[1] + "\nendobj\n"}) {
    EXPECT_NE(nuevo->find(objeto), std::string::npos) << objeto;
  }
  EXPECT_NE(nuevo->find("trailer\n<<\n/Size 8\n/Root 1 0 R\n>>\nstartxref\n"), std::string::npos);
  // The page's content: one text object, one operator a line, no
  // adjustment, as every glyph stands where its width and the spacing put it.
  const size_t desde = nuevo->find("4 0 obj\n<<\n/Length ");
  ASSERT_NE(desde, std::string::npos);
  const size_t largo = std::stoul(nuevo->substr(desde + 18));
  const size_t datos = nuevo->find("stream\n", desde) + 7;
  EXPECT_EQ(nuevo->compare(datos + largo, 10, "\nendstream"), 0);
  const std::string contenido = testing_support::Inflated(nuevo->substr(datos, largo));
  EXPECT_EQ(contenido.rfind("/CSp cs /CSp CS\nq\n/CSp cs 0 0 0 scn\nBT\n.5 Tc\n/F1 10 Tf\n", 0), 0u)
      << contenido;
  size_t lineas = 0, ajustes = 0;
  for (size_t p = contenido.find(">Tj\n"); p != std::string::npos;
       p = contenido.find(">Tj\n", p + 1))
    ++lineas;
  for (size_t p = contenido.find("TJ"); p != std::string::npos; p = contenido.find("TJ", p + 1))
    ++ajustes;
  EXPECT_EQ(lineas, 30u) << contenido;
  EXPECT_EQ(ajustes, 0u) << contenido;
  EXPECT_EQ(contenido.find("BT", 40), std::string::npos) << "more than one text object";
}

TEST(PdfCompact, FilesItDoesNotFullyReadAreLeftAsTheyWere) {
  using Objetos = std::vector<std::string>;
  const std::string qt = PdfDeQt();
  struct Caso {
    const char* que;
    std::string pdf;
  };
  std::string desplazado = qt;  // the table's entry for object 3 one byte off
  const size_t entrada = desplazado.find(" 00000 n \n", desplazado.find("xref")) + 10 + 2 * 20;
  desplazado[entrada - 11] = static_cast<char>(desplazado[entrada - 11] + 1);
  const Caso casos[] = {
      {"a font without widths", PdfDeQt([](Objetos& o) {
         o[6] = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Serif >>";
       })},
      {"a font written top to bottom",
       PdfDeQt([](Objetos& o) { o[5].replace(o[5].find("Identity-H"), 10, "Identity-V"); })},
      {"content in another filter",
       PdfDeQt([](Objetos& o) { o[3].replace(o[3].find("FlateDecode"), 11, "LZWDecode"); })},
      {"content that does not inflate",
       PdfDeQt([](Objetos& o) { o[3][o[3].find("stream\n") + 12] ^= 0x55; })},
      {"content shared by two pages", PdfDeQt([](Objetos& o) {
         o[1] = "<< /Type /Pages /Kids [3 0 R 8 0 R] /Count 2 >>";
         o.push_back(o[2]);
       })},
      {"an update appended", PdfDeQt({}, "/Prev 9\n")},
      {"a table pointing elsewhere", desplazado},
      {"a file cut short", qt.substr(0, qt.size() / 2)},
      {"no PDF at all", "%PDF-1.4\nnothing here\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_FALSE(pdf::CompactarTexto(c.pdf));
  }
}

TEST(PdfCompact, AFileIsRewrittenInPlaceOrLeftAlone) {
  testing_support::TempFolder carpeta;
  const std::string qt = PdfDeQt();
  const auto archivo = carpeta.Write("pages.pdf", qt);
  EXPECT_TRUE(CompactarArchivoPdf(archivo));
  EXPECT_EQ(files::ReadWholeFile(archivo), pdf::CompactarTexto(qt));
  // Once rewritten there is nothing more to gain.
  const std::optional<std::string> una_vez = files::ReadWholeFile(archivo);
  EXPECT_FALSE(CompactarArchivoPdf(archivo));
  EXPECT_EQ(files::ReadWholeFile(archivo), una_vez);
  EXPECT_FALSE(CompactarArchivoPdf(carpeta.path() / "missing.pdf"));
}

}  // namespace
