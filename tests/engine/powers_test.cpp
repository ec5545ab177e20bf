// Powers, the exponential function and the integral sign on the
// fixed-metric surface (TH 270 at 12 points, 180 at 8, 135 at 6).
#include <gtest/gtest.h>

#include "tests/engine/construct_fixture.h"

namespace {

using Powers = ConstructTest;

TEST_F(Powers, TheExponentialIsAnItalicEWithASmallerExponent) {
  // The exponent's bottom lies 8/12 of TH below the base's top: a plain
  // exponent at 8/12 of the size stands top-aligned with the base. The en
  // dash has 0.04 of the exponent's TH (7.2) on each side.
  const std::string expected =
      U8(u8"text 1 0 \"e\" Times New Roman 12 i #000000\n"
         u8"text 129 0 \"–\" Times New Roman 8 #000000\n"
         u8"text 217 0 \"x\" Times New Roman 8 #000000\n"
         u8"text 299 0 \"y\" Times New Roman 12 #000000\n");
  EXPECT_EQ(Draw("#EXP(-x#EXP)y"), expected);
  // In italic text the italic state after the construct is the one before it.
  const auto texts = Lines(Draw("&+I#EXP(x#EXP)y"), "text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[1].find("\"x\" Times New Roman 8 i"), std::string::npos);
  EXPECT_NE(texts[2].find("\"y\" Times New Roman 12 i"), std::string::npos);
}

TEST_F(Powers, ExponentSizesByLevel) {
  struct Case {
    const char* markup;
    std::vector<const char*> sizes;  // of the texts, in drawing order
  };
  const Case cases[] = {
      {"#POT(10#PB)(#POT(2#PB)(n#POT)#POT)", {"12", "12", "8", "6"}},
      // (a²)³ without brackets: the base is itself a power.
      {"#POT(#POT(a#PB)(2#POT)#PB)(3#POT)", {"12", "8", "8"}},
      // From the third level on the size stays.
      {"#POT(a#PB)(#POT(b#PB)(#POT(c#PB)(d#POT)#POT)#POT)", {"12", "8", "6", "6"}},
  };
  for (const Case& c : cases) {
    const auto texts = Lines(Draw(c.markup), "text");
    ASSERT_EQ(texts.size(), c.sizes.size()) << c.markup;
    for (size_t k = 0; k < texts.size(); ++k) {
      EXPECT_NE(texts[k].find(std::string("Times New Roman ") + c.sizes[k] + " "),
                std::string::npos)
          << c.markup << ": " << texts[k];
    }
  }
}

TEST_F(Powers, TheExponentFollowsTheBaseWithItsBottomTwoThirdsDown) {
  EXPECT_EQ(Campos(Box("#POT(x#PB)(2#POT)")), "{0.000, 204.000, 0.000, 154.980, 270.000}");
  // A fraction as the exponent: its box rises above the base, and the
  // exponent's bottom (the denominator's) still lies 180 below the base's top.
  const HTFC_Caja box = Box("#POT(e#PB)(#COC(1#N)(2#COC)#POT)");
  const std::string log = Draw("#POT(e#PB)(#COC(1#N)(2#COC)#POT)");
  const auto texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 3u);
  double x, base_top, denominator_top;
  std::sscanf(texts[0].c_str(), "text %lf %lf", &x, &base_top);
  std::sscanf(texts[2].c_str(), "text %lf %lf", &x, &denominator_top);
  EXPECT_NEAR(denominator_top + 180, base_top + 8.0 / 12 * 270, 0.5);
  // The exponent is 2 × 180 + 3 × 15 high: all but 180 of it above the base.
  EXPECT_NEAR(box.Ascenso, 405 - 180, 1e-9);
}

TEST_F(Powers, AMissingSeparatorShowsTwoRedMarks) {
  const auto texts = Lines(Draw("#POT(ab#POT)"), "text");
  ASSERT_EQ(texts.size(), 14u);
  for (const std::string& t : texts) EXPECT_NE(t.find("#FF0000"), std::string::npos) << t;
  // An empty exponent draws the base alone.
  EXPECT_EQ(Lines(Draw("#POT(x#PB)(#POT)"), "text").size(), 1u);
}

TEST_F(Powers, TheIntegralSignStandsBeforeTheContentInBlack) {
  // Sign 0.6 TH left of the content, top 0.4 TH above it, twice the size;
  // the box reaches 0.48 TH further up and down.
  EXPECT_EQ(Campos(Box("#INT(x#INT)")), "{162.000, 122.000, 129.600, 154.980, 399.600}");
  const std::string expected =
      U8(u8"text 0 22 \"∫\" Symbol 24 #000000\n"
         u8"text 163 130 \"x\" Times New Roman 12 #FF0000\n"
         u8"text 285 130 \"y\" Times New Roman 12 #FF0000\n");
  EXPECT_EQ(Draw("&FC=Rojo:#INT(x#INT)y"), expected);
  // Empty: the sign alone.
  const std::string log = Draw("#INT(#INT)");
  EXPECT_EQ(Lines(log, "text").size(), 1u);
  EXPECT_NE(log.find("Symbol 24"), std::string::npos);
}

}  // namespace
