// Arrows with texts on the fixed-metric surface: at 12 points (TH 270) the
// shaft and the two gaps are at their 15-twip floor, and the unit m is 24.3.
#include <gtest/gtest.h>

#include "tests/engine/construct_fixture.h"

namespace {

using ArrowTexts = ConstructTest;

TEST_F(ArrowTexts, EmptyTextsLeaveAnArrowOfFourteenUnits) {
  // The column is 2m wide; 7m of room before and after it.
  EXPECT_EQ(Campos(Box("#ATX(#T)(#ATX)")), "{170.100, 218.700, 0.000, 292.500, 585.000}");
  // The shaft runs from m + t/2 after the start to 13m + W − t/2, on the
  // axis (292.5 below the nominal top, here 0); the head's strokes go 4m back
  // and 3m up and down from the tip.
  EXPECT_EQ(Draw("#ATX(#T)(#ATX)"),
            "line 32 293 357 293 w1 #000000\n"
            "line 357 293 260 220 w1 #000000\n"
            "line 357 293 260 365 w1 #000000\n");
}

TEST_F(ArrowTexts, TextsAreCentredOverAndUnderTheShaft) {
  // "ab" (244) over "c" (122): the upper starts m into the column and is
  // lifted by 2m; the lower is centred under it, below the shaft's gaps.
  const std::string log = Draw("#ATX(ab#T)(c#ATX)");
  const auto texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].substr(0, 13), "text 195 -49 ");
  EXPECT_EQ(texts[2].substr(0, 13), "text 256 315 ");
  // The shaft still reaches 6m beyond the wider text on both sides.
  EXPECT_EQ(Lines(log, "line")[0], "line 32 293 601 293 w1 #000000");
  EXPECT_NEAR(Box("#ATX(ab#T)(c#ATX)").Ancho, 7 * 24.3 + 2 * 24.3 + 244, 1e-9);
}

TEST_F(ArrowTexts, SmallTextKeepsAMinimumArrow) {
  // TH 135 at 6 points: every constant at 15.
  EXPECT_EQ(Campos(Box("#ATX(#T)(#ATX)", 6)), "{105.000, 135.000, 0.000, 157.500, 315.000}");
}

TEST_F(ArrowTexts, TheArrowTakesTheTextColour) {
  EstadoHTFC().HTFC_ColorLinea = 0x00FF00;
  for (const std::string& l : Lines(Draw("&FC=Azul:#ATX(a#T)(b#ATX)"), "line")) {
    EXPECT_NE(l.find("#0000FF"), std::string::npos) << l;
  }
}

TEST_F(ArrowTexts, AMissingSeparatorGivesTwoRedMarksAroundTheArrow) {
  const std::string log = Draw("#ATX(ab#ATX)");
  EXPECT_EQ(Lines(log, "text").size(), 14u);
  EXPECT_EQ(Lines(log, "line").size(), 3u);
  EXPECT_EQ(log.find("#000000\ntext"), std::string::npos);
}

}  // namespace
