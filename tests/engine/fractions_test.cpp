// Fractions and stacked pairs on the fixed-metric surface. At 12 points
// (TH 270) the bar, both gaps and the side margin are all at their 15-twip
// floor but m = 24.3; a plain piece is 270 tall.
#include <gtest/gtest.h>

#include "tests/engine/construct_fixture.h"

namespace {

using Fractions = ConstructTest;

TEST_F(Fractions, TheBarIsCentredOnTheLineAxis) {
  const HTFC_Caja box = Box("#COC(1#N)(2#COC)");
  EXPECT_EQ(Campos(box), "{0.000, 170.600, 0.000, 292.500, 585.000}");
  // "a" then the fraction: the line rises 292.5 − 154.98 above its text top,
  // drawn here at y = 137.52, so the axis is at 292.5 and the bar on it.
  EXPECT_EQ(Draw("a#COC(1#N)(2#COC)b"),
            "text 1 138 \"a\" Times New Roman 12 #000000\n"
            "text 147 0 \"1\" Times New Roman 12 #000000\n"
            "text 147 315 \"2\" Times New Roman 12 #000000\n"
            "line 130 293 285 293 w1 #000000\n"
            "text 294 138 \"b\" Times New Roman 12 #000000\n");
  EXPECT_EQ(surface.DrawWidth(), 1);
}

TEST_F(Fractions, TheNarrowerPieceIsCentred) {
  // Equal widths: both pieces start m in.
  auto texts = Lines(Draw("#COC(a#N)(b#COC)"), "text");
  EXPECT_EQ(texts[0].substr(0, 8), "text 25 ");
  EXPECT_EQ(texts[1].substr(0, 8), "text 25 ");
  // "1" over "234" (366 wide): moved in by (366 − 122) / 2.
  texts = Lines(Draw("#COC(1#N)(234#COC)"), "text");
  EXPECT_EQ(texts[0].substr(0, 9), "text 147 ");
  EXPECT_EQ(texts[1].substr(0, 8), "text 25 ");
  EXPECT_NEAR(Box("#COC(1#N)(234#COC)").Ancho, 366 + 2 * 24.3, 1e-9);
  // And the other way round.
  texts = Lines(Draw("#COC(234#N)(1#COC)"), "text");
  EXPECT_EQ(texts[0].substr(0, 8), "text 25 ");
  EXPECT_EQ(texts[3].substr(0, 9), "text 147 ");
}

TEST_F(Fractions, AStackedPairKeepsTheBarsRoomEmpty) {
  const std::string pair = Draw("#DDL(a#L)(b#DDL)");
  const std::string fraction = Draw("#COC(a#N)(b#COC)");
  EXPECT_TRUE(Lines(pair, "line").empty());
  EXPECT_EQ(Lines(pair, "text"), Lines(fraction, "text"));
  EXPECT_EQ(Campos(Box("#DDL(a#L)(b#DDL)")), Campos(Box("#COC(a#N)(b#COC)")));
}

// Bar thickness t and its pen: 0.04 TH for an outermost fraction, 0.02 TH
// inside another fraction-like construct, never below 15 twips.
struct BarCase {
  double size;  // points; TH = 22.5 × size
  bool nested;
  double twips_per_pixel;
  double thickness;
  int pen;
};

const BarCase kBars[] = {
    {12, false, 15, 15, 1},     {12, true, 15, 15, 1},     {6, false, 15, 15, 1},
    {24, false, 15, 21.6, 1},   {24, true, 15, 15, 1},     {48, false, 15, 43.2, 3},
    {48, true, 15, 21.6, 1},    {24, false, 2.4, 21.6, 9}, {24, true, 2.4, 15, 6},
    {48, false, 2.4, 43.2, 18},
};

TEST_F(Fractions, BarThicknessAndPen) {
  for (const BarCase& c : kBars) {
    const bool printer = c.twips_per_pixel != 15;
    RecordingSurface target(RecordingSurface::Device{11940, 16875, c.twips_per_pixel, printer});
    Contexto tctx(target);
    target.SetFontSize(c.size);
    EstadoHTFC().HTFC_NivelFraccion = c.nested ? 1 : 0;
    const auto line = HTFC_MedirLinea("#COC(a#N)(b#COC)", tctx, false);
    EstadoHTFC().HTFC_NivelFraccion = 0;
    const HTFC_Caja& box = line->construcciones[0].construccion->caja;
    const double th = 22.5 * c.size;
    const double gap = std::max(0.0354 * th, 15.0);
    EXPECT_NEAR(2 * (box.Base - gap - th), c.thickness, 1e-9) << c.size << " " << c.nested;
    target.MoveTo(0, 1000);
    HTFC_DibujarLinea(*line, tctx);
    const auto bar = Lines(target.Log(), "line");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NE(bar[0].find(" w" + std::to_string(c.pen) + " "), std::string::npos)
        << c.size << " " << c.nested << " " << bar[0];
  }
}

TEST_F(Fractions, NestedFractionsGetTheThinBarOnlyInside) {
  // Inside a fraction's numerator, the inner bar is 0.02 TH; a fraction
  // after a stacked script or an arrow with texts is outermost again.
  const double th = 540, t_outer = 0.04 * th, t_inner = 15;
  const double g = 0.0354 * th;
  EXPECT_NEAR(
      Box("#COC(#COC(a#N)(b#COC)#N)(c#COC)", 24).Alto,
      // numerator: the inner fraction's box on the numerator's line
      g + (g + th + t_inner + g + th) - (g + th + t_inner / 2) + 0.574 * th + t_outer + g + th,
      1e-9);
  for (const char* before :
       {"#SPB(L#COC(a#N)(b#COC)#T)(x#SPB)", "#ATX(#COC(a#N)(b#COC)#T)(#ATX)"}) {
    const HTFC_Caja later = Box(std::string(before) + "#COC(a#N)(b#COC)", 24, 1);
    EXPECT_NEAR(later.Base, g + th + t_outer / 2, 1e-9) << before;
  }
}

TEST_F(Fractions, MissingSeparatorsGiveRedMarks) {
  // No separator: both pieces are the red error word.
  std::string log = Draw("#COC(1 2#COC)");
  auto texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 14u) << log;
  for (const std::string& t : texts) EXPECT_NE(t.find("#FF0000"), std::string::npos) << t;
  EXPECT_EQ(Lines(log, "line").size(), 1u);
  // "#N)" without its "(": the upper piece stands, the lower one is red.
  texts = Lines(Draw("#COC(1#N)2#COC)"), "text");
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_NE(texts[0].find("\"1\" Times New Roman 12 #000000"), std::string::npos);
  EXPECT_NE(texts[1].find("#FF0000"), std::string::npos);
  // Empty pieces: two empty lines, the bar still 2m long.
  EXPECT_EQ(Campos(Box("#COC(#N)(#COC)")), "{0.000, 48.600, 0.000, 292.500, 585.000}");
}

TEST_F(Fractions, AFontChangeInAPieceStaysInThePiece) {
  const auto texts = Lines(Draw("#COC(&FS=20:a#N)(b#COC)c"), "text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("\"a\" Times New Roman 20"), std::string::npos);
  EXPECT_NE(texts[1].find("\"b\" Times New Roman 12"), std::string::npos);
  EXPECT_NE(texts[2].find("\"c\" Times New Roman 12"), std::string::npos);
}

TEST_F(Fractions, TheBarTakesTheTextColour) {
  EstadoHTFC().HTFC_ColorLinea = 0x00FF00;
  const auto bar = Lines(Draw("&FC=Azul:#COC(1#N)(2#COC)"), "line");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_NE(bar[0].find("#0000FF"), std::string::npos) << bar[0];
}

}  // namespace
