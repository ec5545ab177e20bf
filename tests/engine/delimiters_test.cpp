// Stretchy delimiters on the fixed-metric surface: at 12 points TH = 270,
// u = 27 and the stroke g = 10.8. A delimiter's room is 3u + g on each side
// (2u more for a brace); it reaches 2u above and below the content.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/constructs/arc.h"
#include "tests/engine/construct_fixture.h"

namespace {

// A log line's four coordinates.
struct Seg {
  double x1, y1, x2, y2;
  int pen;
};
Seg Parse(const std::string& line) {
  Seg s{};
  std::sscanf(line.c_str(), "line %lf %lf %lf %lf w%d", &s.x1, &s.y1, &s.x2, &s.y2, &s.pen);
  return s;
}

class Delimiters : public ConstructTest {
 protected:
  // The vertical strokes of a log, as "x: length".
  std::vector<std::string> Stems(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(log, "line")) {
      const Seg s = Parse(l);
      if (s.x1 == s.x2) {
        out.push_back(std::to_string(int(s.x1)) + ": " + std::to_string(int(s.y2 - s.y1)));
      }
    }
    return out;
  }
};

TEST_F(Delimiters, EmptyParenthesesAreSixUnitsAndTwoStrokesWide) {
  const HTFC_Caja box = Box("#NES(()#NES)");
  EXPECT_NEAR(box.X0 + box.Ancho, 6 * 27 + 2 * 10.8, 1e-9);
  EXPECT_NEAR(box.Ascenso + box.Alto, 270 + 4 * 27, 1e-9);
  // Each parenthesis: two arcs of 8 pieces and a stem TH − 4u long, 2u
  // (plus half a stroke) outside the content.
  const std::string log = Draw("#NES(()#NES)");
  EXPECT_EQ(Lines(log, "line").size(), 34u);
  EXPECT_EQ(Stems(log), (std::vector<std::string>{"32: 162", "151: 162"}));
}

TEST_F(Delimiters, EveryKindOfBracket) {
  // Content "x" (122 wide) from L = 91.8 (+ 2u for a brace) to R = L + 122.
  struct Case {
    const char* markup;
    size_t lines;
    std::vector<std::string> stems;
  };
  const Case cases[] = {
      {"#NES(||x#NES)", 2, {"32: 324", "273: 324"}},
      {"#NES([]x#NES)", 6, {"32: 324", "273: 324"}},
      // Turned outwards: the stems stand u outside the content.
      {"#NES(][x#NES)", 6, {"59: 324", "246: 324"}},
      // Braces: four arcs and two stems each, the stems from u below the
      // top to 4u above the middle and from 4u below it to u above the bottom.
      {"#NES({}x#NES)", 68, {"86: 27", "86: 27", "327: 27", "327: 27"}},
      // Unknown characters draw nothing, a blank likewise.
      {"#NES(ab #NES)", 0, {}},
  };
  for (const Case& c : cases) {
    const std::string log = Draw(c.markup);
    EXPECT_EQ(Lines(log, "line").size(), c.lines) << c.markup << "\n" << log;
    EXPECT_EQ(Stems(log), c.stems) << c.markup;
  }
  // A blank on the left still keeps its room; a brace on the right adds 2u.
  const HTFC_Caja box = Box("#NES( }x#NES)");
  EXPECT_NEAR(box.X0, 3 * 27 + 10.8, 1e-9);
  EXPECT_NEAR(box.Ancho, 3 * 27 + 10.8 + 2 * 27 + 122, 1e-9);
}

TEST_F(Delimiters, NestedDelimitersAreFourUnitsLonger) {
  // Inner parenthesis around "x": stem TH − 4u; the outer one, around the
  // inner construct (2u higher and deeper), TH.
  const std::string log = Draw("#NES(()#NES(()x#NES)#NES)");
  const auto stems = Stems(log);
  ASSERT_EQ(stems.size(), 4u);
  EXPECT_EQ(stems[0].substr(stems[0].find(':')), ": 162");
  EXPECT_EQ(stems[2].substr(stems[2].find(':')), ": 270");
  const HTFC_Caja box = Box("#NES(()#NES(()x#NES)#NES)");
  EXPECT_NEAR(box.Ascenso, 4 * 27, 1e-9);
  EXPECT_NEAR(box.Alto, 270 + 4 * 27, 1e-9);
}

TEST_F(Delimiters, StrokesInWholePixels) {
  // Screen: 10.8 / 15 < 1, every stroke 1 pixel.
  for (const std::string& l : Lines(Draw("#NES({)x#NES)"), "line")) EXPECT_EQ(Parse(l).pen, 1);
  // Printer at 2.4 twips per pixel: straight strokes 4.5 → 4 (halves to
  // even); tapered tips g / 3 → 1.5, held at 2 on a printer.
  RecordingSurface printer(RecordingSurface::Device{9000, 13000, 2.4, true});
  Contexto pctx(printer);
  const auto line = HTFC_MedirLinea("#NES(()x#NES)", pctx, false);
  printer.MoveTo(0, 200);
  HTFC_DibujarLinea(*line, pctx);
  const auto lines = Lines(printer.Log(), "line");
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(Parse(lines[0]).pen, 2);   // the upper arc starts thin
  EXPECT_EQ(Parse(lines[7]).pen, 4);   // and ends one step short of g
  EXPECT_EQ(Parse(lines[8]).pen, 4);   // the stem
  EXPECT_EQ(Parse(lines[9]).pen, 4);   // the lower arc starts thick
  EXPECT_EQ(Parse(lines[16]).pen, 2);  // and thins towards its tip
  EXPECT_EQ(printer.DrawWidth(), 1);
}

TEST_F(Delimiters, AnArcEndingBelowItsStartGoesRoundOnce) {
  surface.SetDrawWidth(3);
  HTFC_DibujarArco(1000, 1000, 100, 300, 0, 15, 15, 4, ctx);
  const auto lines = Lines(surface.Log(), "line");
  ASSERT_EQ(lines.size(), 4u);
  const Seg first = Parse(lines[0]), last = Parse(lines[3]);
  // 300°: (1000 + 100 cos 300°, 1000 − 100 sin 300°); 360°: (1100, 1000).
  EXPECT_EQ(first.x1, 1050);
  EXPECT_EQ(first.y1, 1087);
  EXPECT_EQ(last.x2, 1100);
  EXPECT_EQ(last.y2, 1000);
  EXPECT_EQ(surface.DrawWidth(), 3);  // the pen it found
}

TEST_F(Delimiters, ShortAndUnbalancedBlocks) {
  // Too short for two delimiters: those there are, an empty content.
  EXPECT_TRUE(Lines(Draw("#NES(#NES)"), "line").empty());
  EXPECT_EQ(Lines(Draw("#NES((#NES)"), "line").size(), 17u);
  // No closing tag: the red error word, between no delimiters.
  const std::string log = Draw("#NES(()x+1");
  EXPECT_TRUE(Lines(log, "line").empty());
  const auto texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_NE(texts[1].find("\"E\" Times New Roman 12 #FF0000"), std::string::npos) << texts[1];
}

}  // namespace
