/*
 * Tests entity lookup, the symbol-font code tables and locale token replacement.
 * HTFC_IniciarSimbolos fills shared state that the tests read through EstadoHTFC: parallel name
 * and character tables whose first HTFC_NumSimbolosSymbol entries use the Symbol encoding and the
 * rest MT Extra, plus spacing factors and the line colour. BuscarEntidad looks a name up at the
 * start of a text, and HTFC_SustituirMarcasIdioma rewrites locale tokens from an AjustesNotacion
 * settings object.
 */
#include "engine/symbols.h"

#include <gtest/gtest.h>

#include "engine/engine_state.h"
#include "engine/locale_tokens.h"
#include "engine/notation.h"
#include "platform/symbol_fonts.h"

namespace {

TEST(Entities, NamesMatchExactlyAndFirstInTableOrder) {
  HTFC_IniciarSimbolos();
  Entidad e;
  ASSERT_TRUE(BuscarEntidad("&pie", e));  // pi, then the letter e
  EXPECT_EQ(e.nombre, "&pi");
  EXPECT_EQ(e.caracter, "p");
  EXPECT_STREQ(e.fuente, "Symbol");
  ASSERT_TRUE(BuscarEntidad("&vacio", e));
  EXPECT_EQ(e.caracter, "\xC6");
  // Case counts: only the listed spellings match, so the all-capitals form and an unlisted
  // capitalised name are not found.
  ASSERT_TRUE(BuscarEntidad("&Vacio", e));
  EXPECT_EQ(e.caracter, "\xC6");
  EXPECT_FALSE(BuscarEntidad("&VACIO", e));
  EXPECT_FALSE(BuscarEntidad("&Alfa", e));
  EXPECT_FALSE(BuscarEntidad("&and", e));  // a locale token, not an entity
  ASSERT_TRUE(BuscarEntidad("&union", e));
  EXPECT_STREQ(e.fuente, "MT Extra");
  ASSERT_TRUE(BuscarEntidad("&<=", e));
  EXPECT_EQ(e.caracter, "\xA3");
}

TEST(Entities, NoNameBeginsAnotherAndEveryOneHasAGlyph) {
  const HTFC_Estado& s = EstadoHTFC();
  // With 77 names and 72 of them in Symbol, the last 5 are MT Extra; an entry's index alone picks
  // its encoding below.
  ASSERT_EQ(s.HTFC_SimbNombre.size(), 77u);
  EXPECT_EQ(s.HTFC_NumSimbolosSymbol, 72u);
  for (size_t i = 0; i < s.HTFC_SimbNombre.size(); ++i) {
    for (size_t j = 0; j < s.HTFC_SimbNombre.size(); ++j) {
      if (i != j) {
        // rfind(x, 0) returning 0 means name j starts with name i; ruling that out keeps a prefix
        // lookup such as "&pie" unambiguous whatever the table order.
        EXPECT_NE(s.HTFC_SimbNombre[j].rfind(s.HTFC_SimbNombre[i], 0), 0u);
      }
    }
    const auto encoding = i < s.HTFC_NumSimbolosSymbol ? symbol_fonts::Encoding::Symbol
                                                       : symbol_fonts::Encoding::MTExtra;
    const char32_t glyph =
        symbol_fonts::ToUnicode(encoding, static_cast<unsigned char>(s.HTFC_SimbCaracter[i][0]));
    // A code mapping to 0x7F or below would be an ASCII character, not a symbol glyph.
    EXPECT_GT(glyph, 0x7Fu) << s.HTFC_SimbNombre[i];  // a real symbol, not a letter
  }
}

TEST(Entities, SymbolCodesStandForTheirGlyphs) {
  using symbol_fonts::Encoding;
  const std::pair<unsigned char, char32_t> cases[] = {
      {'a', U'\u03B1'}, {'W', U'\u03A9'}, {'j', U'\u03D5'}, {161, U'\u03D2'}, {174, U'\u2192'},
      {222, U'\u21D2'}, {242, U'\u222B'}, {165, U'\u221E'}, {177, U'\u00B1'}, {'"', U'\u2200'}};
  for (const auto& [code, glyph] : cases)
    EXPECT_EQ(symbol_fonts::ToUnicode(Encoding::Symbol, code), glyph);
  EXPECT_EQ(symbol_fonts::ToUnicode(Encoding::MTExtra, 'h'), U'\u210F');
  EXPECT_EQ(symbol_fonts::ToUtf8(Encoding::Text, "\x96"), "\xE2\x80\x93");
}

TEST(Entities, OperatorOffsetsBySizeClass) {
  const auto& e = EstadoHTFC().HTFC_Espaciado;
  EXPECT_FLOAT_EQ(e[0], 0.072f);
  EXPECT_FLOAT_EQ(e[1], 0.07f);
  EXPECT_FLOAT_EQ(e[4], 0.0f);
  EXPECT_FLOAT_EQ(e[8], 0.07f);
  // Each class boundary is checked on both sides: below 120 is class 1, 120 up to 300 is class 2,
  // 300 and above is class 3.
  EXPECT_EQ(ClaseTamano(119.9), 1);
  EXPECT_EQ(ClaseTamano(120), 2);
  EXPECT_EQ(ClaseTamano(299.9), 2);
  EXPECT_EQ(ClaseTamano(300), 3);
  EXPECT_DOUBLE_EQ(EstadoHTFC().PI, 3.14159265358979323846);
}

TEST(Entities, StartUpPutsTheLineColourAtBlack) {
  // A non-zero value first, so the check shows start-up resets the colour rather than leaving an
  // initial zero.
  EstadoHTFC().HTFC_ColorLinea = 255;
  HTFC_IniciarSimbolos();
  EXPECT_EQ(EstadoHTFC().HTFC_ColorLinea, 0u);
}

TEST(LocaleTokens, EveryTokenIsReplacedWithExactCase) {
  AjustesNotacion n;
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("3&.14", n), "3.14");
  n.SeparadorDecimal = ",";
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("3&.14&,2&.5", n), "3,14,2,5");
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("&DT = 2", n), "&sigma = 2");
  // Tokens match only in lower case; capitalised forms stay as written.
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("&Sen x &AND y", n), "&Sen x &AND y");
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("&sen x &and y", n), "sin x and y");
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("5 &NPM, 1 &NSM, &SM", n), "5 dollars, 1 dollar, $");
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("2&·3&:4 &(1&,2&) &FA", n), "2×3:4 (1,2) n");
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("no tokens here", n), "no tokens here");
  n.TxtAnd = "y";
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("a &and b", n), "a y b");
}

// Builds veces copies of token; zero or a negative count gives an empty string.
std::string Repetido(std::string_view token, int veces) {
  std::string out;
  for (int i = 0; i < veces; ++i) out += token;
  return out;
}

// Notation texts holding the next token (a hand-made settings file) once
// made every replacement feed the next: a text grew as the fourth power.
// A replacement is put in once and not read again for tokens.
TEST(LocaleTokens, AReplacementIsNeverReadAgainForTokens) {
  AjustesNotacion n;
  n.SeparadorDecimal = Repetido("&,", 20);
  n.SeparadorLista = Repetido("&·", 20);
  n.SignoProducto = Repetido("&:", 20);
  n.SignoDivision = Repetido("&(", 20);
  n.MonedaSimbolo = "&NSM&SM";
  n.MonedaSingular = "&NPM";
  // The currency settings come out exactly as set, tokens included, since the output of one
  // replacement is not scanned again.
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("1&.5 &SM", n), "1" + n.SeparadorDecimal + "5 &NSM&SM");
  // An "&" that starts no token stays as it is, both before "&:" and at the very end.
  EXPECT_EQ(HTFC_SustituirMarcasIdioma("&,&&:&", n),
            n.SeparadorLista + "&" + n.SignoDivision + "&");
  // A line of tokens grows by its replacements and no more.
  const std::string linea = Repetido("&.&,&·&:x", 1000);
  // The length depends only on the settings' lengths, since each replacement is written once;
  // rescanning would make it grow far beyond this.
  EXPECT_EQ(HTFC_SustituirMarcasIdioma(linea, n).size(), 1000u * (4 * 40 + 1));
}

}  // namespace
