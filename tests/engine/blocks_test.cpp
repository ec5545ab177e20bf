#include "engine/blocks.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/line_reading.h"
#include "engine/locale_tokens.h"
#include "engine/markup_items.h"
#include "engine/notation.h"

namespace {

struct Case {
  const char* texto;
  const char* abre;
  const char* cierra;
  const char* bloque;
};

const Case kCases[] = {
    {"ab#SQR(x#SQR)cd", "#SQR(", "#SQR)", "#SQR(x#SQR)"},
    {"#SQR(#SQR(x#SQR)+1#SQR)", "#SQR(", "#SQR)", "#SQR(#SQR(x#SQR)+1#SQR)"},
    {"#SQR(x", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    {"#SQR(#SQR(x#SQR)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    // A closing tag before the opening one passes the first test but closes nothing.
    {"#SQR)#SQR(x", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    // Tags that differ in case are different tags.
    {"#sqr(x#SQR)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    {"#SQR(x#sqr)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    {"", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    // The parts of a power: the separator counts as an opening tag of the exponent.
    {"#POT(a#PB)(2#POT)", "#POT(", "#PB)", "#POT(a#PB)"},
    {"#PB)(#POT(2#PB)(n#POT)#POT)", "#PB)(", "#POT)", "#PB)(#POT(2#PB)(n#POT)#POT)"},
    {"x#RI(n+1#RI)y", "#RI(", "#RI)", "#RI(n+1#RI)"},
    // Siblings after the block are not part of it.
    {"#COC(1#N)(2#COC)#COC(3#N)(4#COC)", "#COC(", "#COC)", "#COC(1#N)(2#COC)"},
};

TEST(ExtraerBloque, CutsFromTheOpeningTagToItsMatchingClosingTag) {
  for (const Case& c : kCases) {
    EXPECT_EQ(HTFC_ExtraerBloque(c.texto, c.abre, c.cierra), c.bloque) << c.texto;
  }
}

TEST(ExtraerBloque, TheReplacementIs26CharactersLongerThanTheTags) {
  EXPECT_EQ(BloqueError("#RW1(", "#RW1)").size(), 10u + 26u);
  EXPECT_EQ(BloqueError("#RI(", "#RI)").size(), 8u + 26u);
}

TEST(ExtraerBloque, DeepNestingIsCutInLinearTime) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "#SQR(";
  deep += "x";
  for (int i = 0; i < 200000; ++i) deep += "#SQR)";
  EXPECT_EQ(HTFC_ExtraerBloque(deep, "#SQR(", "#SQR)").size(), deep.size());
  deep.resize(deep.size() - 5);
  EXPECT_EQ(HTFC_ExtraerBloque(deep, "#SQR(", "#SQR)"), BloqueError("#SQR(", "#SQR)"));
}

}  // namespace

namespace {

// The line's start up to a cut and the whole line, read as the layout
// reads them (locale tokens replaced, with the default notation: "&)" is
// ")").
struct Leidas {
  std::string parte, entera;
};
Leidas LeerCortada(const std::string& linea, size_t corte) {
  return {HTFC_SustituirMarcasIdioma(linea.substr(0, corte)), HTFC_SustituirMarcasIdioma(linea)};
}

// Whether the start of the line up to `corte` reads as the whole line
// does: every construct it opens is cut alike from both, and every value
// code it leaves without its ":" finds none in the whole line either.
bool LeeIgual(const std::string& linea, size_t corte) {
  const Leidas l = LeerCortada(linea, corte);
  if (!l.entera.starts_with(l.parte)) return false;
  if (l.entera.find_first_of("\r\n") != std::string::npos) return false;
  for (size_t i = 0; i < l.parte.size(); ++i) {
    if (EsCodigoValor(std::string_view(l.parte).substr(i)) &&
        l.parte.find(':', i) == std::string::npos && l.entera.find(':', i) != std::string::npos)
      return false;
    const EtiquetaConstruccion* tag = BuscarEtiqueta(std::string_view(l.parte).substr(i));
    if (!tag) continue;
    const std::string abre = tag->abre, cierra = abre.substr(0, 4) + ")";
    if (HTFC_ExtraerBloque(l.parte.substr(i), abre, cierra) !=
        HTFC_ExtraerBloque(l.entera.substr(i), abre, cierra))
      return false;
  }
  return true;
}

TEST(LecturaDeLinea, SaysWhetherTheRestOfALineChangesTheReadingOfItsStart) {
  Notacion() = AjustesNotacion{};
  const struct {
    const char* linea;
    size_t corte;
    bool igual;
  } casos[] = {
      // Pictures that open and only the last of which closes: the rest
      // closes none of those before the cut.
      {"#IMG('a' #IMG('a' #IMG('a' #IMG('a' #IMG)", 20, true},
      // A construct opened before the cut and closed after it.
      {"#SQR(x #IMG('a' y#SQR)", 7, false},
      // ... also where a locale token prints its closing bracket.
      {"#SQR(x y#SQR&)", 7, false},
      // The rest opens and closes its own.
      {"#SQR(x y #SQR(z#SQR)", 8, true},
      // A closing tag cut in two by the cut.
      {"#SQR(x#SQR)", 9, false},
      // Another construct's closing tag closes nothing of this one.
      {"#SQR(x y#COC)", 7, true},
      // A ":" after the cut may end a code's value, unless every code's
      // value ended before the cut.
      {"&FS=14x y:", 7, false},
      {"&FS=14x y&:", 7, false},
      {"&FS=14:x y&SP=5:", 8, true},
      // A cut inside a locale token.
      {"a&NSMb", 3, false},
      {"a&NSMb", 5, true},
      // A line with a line break in it, the indent of the whole line.
      {"a b\r\nc", 2, false},
      {"a b&LSAN=5", 2, false},
      {"a b", 3, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.linea) + " cut at " + std::to_string(c.corte));
    EXPECT_EQ(LecturaDeLinea(c.linea).NadaCambiaTras(c.corte), c.igual);
  }
}

// Over lines put together from tags, tokens, codes and text, cut at every
// point: where LecturaDeLinea says nothing after the cut changes the
// reading, the start reads as the whole line does.
TEST(LecturaDeLinea, NeverSaysSoWhereTheRestChangesTheReading) {
  Notacion() = AjustesNotacion{};
  const char* piezas[] = {"#IMG(", "#IMG)", "#SQR(", "#SQR)", "#COC(", "#N)(", "#COC)", "&)",
                          "&(",    "#SQR&", "&:",    ":",     "&FS=9", "x",    " ",     "'a'",
                          "&NSM",  "&.",    "#IM",   "G)",    "\r\n",  "&LF",  "#",     ")"};
  std::mt19937 azar(7);
  int iguales = 0;
  for (int n = 0; n < 3000; ++n) {
    std::string linea;
    const int largo = 1 + static_cast<int>(azar() % 12);
    for (int k = 0; k < largo; ++k) linea += piezas[azar() % std::size(piezas)];
    const LecturaDeLinea lectura(linea);
    for (size_t corte = 0; corte <= linea.size(); ++corte) {
      if (!lectura.NadaCambiaTras(corte)) continue;
      ++iguales;
      EXPECT_TRUE(LeeIgual(linea, corte)) << linea << " cut at " << corte;
    }
  }
  EXPECT_GT(iguales, 3000);
}

}  // namespace
