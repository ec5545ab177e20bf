// The line interpreter on its own: wrapping, break points and line boxes,
// on the fixed-metric surface (122 twips per plain character at 12 points).
#include "engine/line_layout.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace {

class LineLayout : public EnginePage {
 protected:
  // A page `width` twips wide without margins.
  void PageWidth(double width) {
    PaginaHTFC().HTFC_AnchoPagina = width;
    PaginaHTFC().HTFC_MargenIzq = PaginaHTFC().HTFC_MargenDer = 0;
  }
  std::unique_ptr<LineaMedida> Measure(const std::string& line) {
    surface.SetFont(FontSpec{});
    return HTFC_MedirLinea(line, ctx, true);
  }
  Contexto ctx{surface};
};

TEST_F(LineLayout, BreaksAfterTheLastBlankBeforeTheItemThatOverflows) {
  PageWidth(900);  // "aa bb c" is 854 wide, "aa bb cc" 976
  const auto line = Measure("aa bb cc");
  EXPECT_EQ(line->ParteQueCabe(), "aa bb ");
  // The box is the one measured up to and including the item that overflowed.
  EXPECT_DOUBLE_EQ(line->caja.Ancho, 976);
}

TEST_F(LineLayout, AWordWiderThanThePageIsCutAfterTheOverflowingCharacter) {
  PageWidth(500);
  EXPECT_EQ(Measure("abcdefgh")->ParteQueCabe(), "abcde");
}

TEST_F(LineLayout, ABlankThatItselfOverflowsIsNoBreak) {
  PageWidth(500);  // "abcd" is 488; the blank takes it to 610
  EXPECT_EQ(Measure("abcd efgh")->ParteQueCabe(), "abcd ");
  EXPECT_EQ(Measure("ab cd efgh")->ParteQueCabe(), "ab ");
}

TEST_F(LineLayout, ASoftHyphenIsABreakPoint) {
  PageWidth(500);  // "ab" 244, the hyphen counts 120
  const auto line = Measure("ab&_cdefgh");
  EXPECT_EQ(line->ParteQueCabe(), "ab&_");
  // Drawn up to the break, the part ends in a hyphen.
  surface.ClearLog();
  surface.MoveTo(0, 0);
  HTFC_DibujarLinea(*line, ctx, line->corte);
  EXPECT_EQ(Lines(surface.Log(), "text").back(), "text 244 0 \"-\" Times New Roman 12 #000000");
}

TEST_F(LineLayout, AHardBlankIsNoBreakPoint) {
  PageWidth(500);
  EXPECT_EQ(Measure("ab& cdefgh")->ParteQueCabe(), "ab& cd");
}

TEST_F(LineLayout, ALineThatFitsHasNoPartToCut) {
  PageWidth(10000);
  const auto line = Measure("aa bb cc");
  EXPECT_EQ(line->corte, 0u);
  EXPECT_EQ(line->ParteQueCabe(), "");
}

TEST_F(LineLayout, AnEmptyLineIsOneTextHeightTall) {
  const auto line = Measure("");
  EXPECT_DOUBLE_EQ(line->caja.X0, 0);
  EXPECT_DOUBLE_EQ(line->caja.Ancho, 0);
  EXPECT_DOUBLE_EQ(line->caja.Ascenso, 0);
  EXPECT_DOUBLE_EQ(line->caja.Base, 0.574 * 270);
  EXPECT_DOUBLE_EQ(line->caja.Alto, 270);
}

TEST_F(LineLayout, ATabRestartsTheWidthFromItsPosition) {
  PageWidth(10000);
  // Half the page from the line's start, then one character.
  EXPECT_DOUBLE_EQ(Measure("abc&SP=50:x")->caja.Ancho, 5000 + 122);
  // Inside a construct's part (no wrapping) a tab may move left: what stood
  // before it no longer counts.
  surface.SetFont(FontSpec{});
  EXPECT_DOUBLE_EQ(HTFC_MedirLinea("#SQR(abcdefgh#SQR)&SP=1:x", ctx, false)->caja.Ancho, 100 + 122);
}

// A column's item wider than its column: the tab to the next column would
// draw over it, so the line breaks before the tab and the next column goes
// on the next line. A tab that leaves a blank's room after the text is kept.
TEST_F(LineLayout, ATabBackOverTheTextBreaksTheLineBeforeIt) {
  PageWidth(10000);
  const std::string wide = "&SP=10:a) " + std::string(40, 'w') + "&SP=50:b) x";
  EXPECT_EQ(Measure(wide)->ParteQueCabe(), "&SP=10:a) " + std::string(40, 'w'));
  const std::string fits = "&SP=10:a) " + std::string(28, 'w') + "&SP=50:b) x";
  EXPECT_EQ(Measure(fits)->corte, 0u);  // "a) " and 28 w end at 1000 + 31 * 122 = 4782
  // Blanks alone before a tab hide nothing; text after an earlier tab does.
  EXPECT_EQ(Measure(std::string(60, ' ') + "&SP=10:x")->corte, 0u);
  EXPECT_EQ(Measure("&SP=10:x&SP=50:   &SP=30:y")->corte, 0u);
  EXPECT_EQ(Measure("&SP=10:x&SP=50:y&SP=30:z")->ParteQueCabe(), "&SP=10:x&SP=50:y");
}

TEST_F(LineLayout, IndentAndMarginsNarrowTheLine) {
  PageWidth(900);
  PaginaHTFC().HTFC_Sangria = 200;  // 700 left: "aaaaa" is 610, "aaaaaa" 732
  EXPECT_EQ(Measure("aaaaaaaa")->ParteQueCabe(), "aaaaaa");
}

TEST_F(LineLayout, AConstructIsNotSplitAndTheLineIsCutAfterIt) {
  PageWidth(500);
  EXPECT_EQ(Measure("#SQR(abcdefgh#SQR)xyz")->ParteQueCabe(), "#SQR(abcdefgh#SQR)");
  EXPECT_EQ(Measure("ab #SQR(abcdefgh#SQR)xyz")->ParteQueCabe(), "ab ");
}

TEST_F(LineLayout, FiftyConstructsInOneLineAreLaidOutWhole) {
  PageWidth(1e7);
  std::string line;
  for (int i = 0; i < 50; ++i) line += "#VEC(a#VEC)";
  const auto measured = Measure(line);
  EXPECT_EQ(measured->corte, 0u);
  // Each vector arrow is its letter and a pen of 0.04 TH (10.8) on each side.
  EXPECT_NEAR(measured->caja.Ancho, 50 * (122 + 2 * 10.8), 1e-6);
}

TEST_F(LineLayout, BothPassesSeeTheSameItems) {
  PageWidth(1e7);
  const auto line = Measure("a&+Bb_2&alfa#COC(1#N)(2#COC)&E3&-B");
  surface.MoveTo(1000, 2000);
  HTFC_DibujarLinea(*line, ctx);
  // Where the draw pass ends is where the measure pass said the line ends.
  EXPECT_NEAR(surface.CurrentX(), 1000 + line->caja.Ancho, 1e-9);
}

}  // namespace
