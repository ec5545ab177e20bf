// Stacked texts and stacked scripts on the fixed-metric surface: TH 270 at
// 12 points, 180 at 8, 135 at 6; a digit is 82 wide at 8 points.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/construct_fixture.h"

namespace {

using Stacked = ConstructTest;

// The sizes of the texts a line draws, in drawing order.
std::vector<std::string> Sizes(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    const size_t at = t.find("Times New Roman ") + 16;
    out.push_back(t.substr(at, t.find(' ', at) - at));
  }
  return out;
}

using V = std::vector<std::string>;

TEST_F(Stacked, AStackedTextHangsUnderTheBase) {
  // Gap 0.0354 TH = 9.558 above each stacked text.
  EXPECT_EQ(Campos(Box("#TST(A#TS)(#ST1(b#ST1)#TST)")),
            "{0.000, 122.000, 0.000, 154.980, 459.558}");
  EXPECT_EQ(Draw("#TST(A#TS)(#ST1(b#ST1)#ST2(c#ST2)#ST3(d#ST3)#TST)"),
            "text 1 0 \"A\" Times New Roman 12 #000000\n"
            "text 1 280 \"b\" Times New Roman 8 #000000\n"
            "text 1 469 \"c\" Times New Roman 8 #000000\n"
            "text 1 659 \"d\" Times New Roman 8 #000000\n");
  // A stacked text wider than the base sets the width.
  EXPECT_NEAR(Box("#TST(A#TS)(#ST1(bcdef#ST1)#TST)").Ancho, 5 * 82, 1e-9);
}

TEST_F(Stacked, StackedTextSizesByScriptLevel) {
  // In an exponent (level 1 already) at 6/8 of the current size; two levels
  // deep they keep it. Inline scripts do not count as levels.
  EXPECT_EQ(Sizes(Lines(Draw("#POT(x#PB)(#TST(a#TS)(#ST1(b#ST1)#TST)#POT)"), "text")),
            (V{"12", "8", "6"}));
  EXPECT_EQ(
      Sizes(Lines(Draw("#POT(x#PB)(#POT(y#PB)(#TST(a#TS)(#ST1(b#ST1)#TST)#POT)#POT)"), "text")),
      (V{"12", "8", "6", "6"}));
  EXPECT_EQ(Sizes(Lines(Draw("x^2#TST(a#TS)(#ST1(b#ST1)#TST)"), "text")),
            (V{"12", "8", "12", "8"}));
}

// How many texts of a log are red.
size_t Red(const std::vector<std::string>& texts) {
  return std::count_if(texts.begin(), texts.end(),
                       [](const std::string& t) { return t.find("#FF0000") != std::string::npos; });
}

TEST_F(Stacked, MalformedStacksShowRedMarks) {
  // No "#ST1(": all three stacked texts are red marks (7 characters each).
  auto texts = Lines(Draw("#TST(a#TS)(b#TST)"), "text");
  EXPECT_EQ(texts.size(), 1u + 21u);
  EXPECT_EQ(Red(texts), 21u);
  // A character between two pieces: the text found stays, the next is red.
  texts = Lines(Draw("#TST(a#TS)(#ST1(b#ST1)x#ST2(c#ST2)#TST)"), "text");
  EXPECT_EQ(texts.size(), 3u + 7u);
  EXPECT_EQ(Red(texts), 7u);
  EXPECT_NE(texts[2].find("\"c\""), std::string::npos);
  // No closing tag: base and three texts, all red.
  EXPECT_EQ(Red(Lines(Draw("#TST(a#TS)(#ST1(b#ST1)"), "text")), 28u);
}

TEST_F(Stacked, ScriptsStandAboveAndBelowTheAxis) {
  // On a plain line the axis is 154.98 below the text top: the upper cell
  // ends on it and the lower one begins there.
  EXPECT_EQ(Campos(Box("#SPB(R1#T)(0#SPB)")), "{0.000, 82.000, 0.000, 180.000, 360.000}");
  EXPECT_EQ(Draw("#SPB(R1#T)(0#SPB)n"),
            "text 1 0 \"1\" Times New Roman 8 #000000\n"
            "text 1 180 \"0\" Times New Roman 8 #000000\n"
            "text 83 25 \"n\" Times New Roman 12 #000000\n");
}

TEST_F(Stacked, AlignmentMovesOnlyTheNarrowerScript) {
  struct Case {
    const char* markup;
    const char* upper_x;
    const char* lower_x;
  };
  const Case cases[] = {
      {"#SPB(R4#T)(12#SPB)", "83", "1"},  // the 4 ends where 12 ends
      {"#SPB(r4#T)(12#SPB)", "83", "1"},  {"#SPB(R12#T)(4#SPB)", "1", "83"},
      {"#SPB(Cx#T)(abc#SPB)", "83", "1"},  // centred over abc
      {"#SPB(cabc#T)(x#SPB)", "1", "83"}, {"#SPB(L4#T)(12#SPB)", "1", "1"},
      {"#SPB(x4#T)(12#SPB)", "1", "1"},
  };
  for (const Case& c : cases) {
    // The first character of each script: the upper at y 0, the lower at 180.
    const auto texts = Lines(Draw(c.markup), "text");
    const auto lower = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find(" 180 \"") != std::string::npos;
    });
    ASSERT_NE(lower, texts.end()) << c.markup;
    EXPECT_EQ(texts[0].substr(5, texts[0].find(' ', 5) - 5), c.upper_x) << c.markup;
    EXPECT_EQ(lower->substr(5, lower->find(' ', 5) - 5), c.lower_x) << c.markup;
  }
}

TEST_F(Stacked, ScriptSizesShrinkAtEveryLevel) {
  EXPECT_EQ(Sizes(Lines(Draw("#POT(x#PB)(#SPB(L2#T)(3#SPB)#POT)"), "text")), (V{"12", "6", "6"}));
  EXPECT_EQ(Sizes(Lines(Draw("#SPB(L#SPB(La#T)(b#SPB)#T)(c#SPB)"), "text")), (V{"6", "6", "8"}));
  EXPECT_EQ(Sizes(Lines(Draw("#POT(x#PB)(#SPB(L#SPB(La#T)(b#SPB)#T)(c#SPB)#POT)"), "text")),
            (V{"12", "4.50", "4.50", "6"}));
}

TEST_F(Stacked, ChargesAndNuclides) {
  // A charge over a subscript after the symbol; an empty subscript keeps
  // the charge above the axis.
  auto texts = Lines(Draw("SO#SPB(L2-#T)(4#SPB)"), "text");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[2].substr(0, 11), "text 245 0 ");
  EXPECT_EQ(texts[4].substr(0, 13), "text 245 180 ");
  EXPECT_EQ(Campos(Box("F#SPB(L-#T)(#SPB)")), "{0.000, 94.400, 0.000, 180.000, 360.000}");
  // A nuclide: mass number over atomic number, right-aligned before the symbol.
  texts = Lines(Draw("#SPB(R235#T)(92#SPB)U"), "text");
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[3].substr(0, 12), "text 83 180 ");
}

TEST_F(Stacked, AMissingSeparatorShowsTheErrorTextAsPlainText) {
  // The "&" of the error block is taken as the alignment letter.
  const auto texts = Lines(Draw("#SPB(Lab#SPB)"), "text");
  ASSERT_EQ(texts.size(), 15u + 7u);
  EXPECT_NE(texts[0].find("\"F\" Times New Roman 8 #000000"), std::string::npos);
  EXPECT_EQ(Red(texts), 7u);
}

}  // namespace
