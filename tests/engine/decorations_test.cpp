// Decorations over the one-character text "x" drawn at (1000, 2000): its box
// is 122 wide, 270 deep; pen t = 0.04 TH = 10.8 (one pixel), mark height
// h = 0.18 TH = 48.6, side height H = 280.8.
#include "engine/constructs/decorations.h"

#include "tests/engine/structure_fixture.h"

namespace {

// One decoration tag and the exact log it must produce around "x" at (1000, 2000).
struct Marks {
  const char* tag;
  const char* lines;  // every "line" command, in drawing order
};

// Frame lines stand half a pen outside the text box: 1000 − 5.4 → 995, 1122 + 5.4 → 1127, 2000 −
// 5.4 → 1995 and 2270 + 5.4 → 2275.
const Marks kMarks[] = {
    {"#VEC(", "line 1000 2024 1122 2024 w1 #000000\nline 1122 2024 1073 1976 w1 #000000\n"},
    {"#VED(", "line 1000 2065 1122 2065 w1 #000000\nline 1122 2065 1073 2016 w1 #000000\n"},
    {"#AND(", "line 1000 2065 1061 2016 w1 #000000\nline 1122 2065 1061 2016 w1 #000000\n"},
    {"#ARC(",
     "line 1012 2044 1041 2010 w1 #000000\nline 1041 2010 1061 2005 w1 #000000\n"
     "line 1061 2005 1081 2010 w1 #000000\nline 1081 2010 1110 2044 w1 #000000\n"},
    {"#SED(", "line 1000 2065 1122 2065 w1 #000000\n"},
    {"#SEG(", "line 995 1995 1127 1995 w1 #000000\n"},
    {"#DOL(", "line 995 2275 1127 2275 w1 #000000\n"},
    {"#UDL(", "line 995 1995 1127 1995 w1 #000000\nline 995 2275 1127 2275 w1 #000000\n"},
    {"#REC(",
     "line 995 2275 995 1995 w1 #000000\nline 1127 2275 1127 1995 w1 #000000\n"
     "line 995 1995 1127 1995 w1 #000000\nline 995 2275 1127 2275 w1 #000000\n"},
    {"#CDE(", "line 995 2275 995 1995 w1 #000000\nline 995 2275 1127 2275 w1 #000000\n"},
    {"#TDD(", "line 1000 2000 1122 2270 w1 #000000\n"},
    {"#TDU(", "line 1000 2270 1122 2000 w1 #000000\n"},
    {"#TDX(", "line 1000 2000 1122 2270 w1 #000000\nline 1000 2270 1122 2000 w1 #000000\n"},
};

class Decorations : public StructureTest {
 protected:
  // The closing tag is the opening tag's first four characters plus ")", so "#VEC(" with "x" gives
  // "#VEC(x#VEC)".
  std::string Block(const std::string& tag, const std::string& text) {
    return tag + text + tag.substr(0, 4) + ")";
  }
};

TEST_F(Decorations, EveryTagDrawsItsMarksAroundTheText) {
  for (const Marks& m : kMarks) {
    auto c = Measure(HTFC_Adorno, Block(m.tag, "x"));
    // Every tag gets the same box: one pen of X0, then text and a second pen (122 + 10.8), a pen
    // of rise and H = 270 + 10.8 of height.
    EXPECT_BOX(c->caja, 10.8, 132.8, 10.8, kAxis, 280.8);
    const std::string log = Draw(*c);
    EXPECT_EQ(Lines(log, "text")[0], "text 1001 2000 \"x\" Times New Roman 12 #000000") << m.tag;
    std::string lines;
    for (const std::string& l : Lines(log, "line")) lines += l + "\n";
    EXPECT_EQ(lines, m.lines) << m.tag;
    // Drawing must leave the surface's pen width at 1.
    EXPECT_EQ(surface.DrawWidth(), 1);
  }
}

// The curve is ten straight pieces from the top-left corner (995, 1995) to the bottom-left one
// (995, 2275).
TEST_F(Decorations, TheLeftCurveBulgesIntoTheTextAndMeetsTheTopLine) {
  auto c = Measure(HTFC_Adorno, Block("#CDI(", "x"));
  const std::vector<std::string> lines = Lines(Draw(*c), "line");
  ASSERT_EQ(lines.size(), 11u);  // ten pieces of curve, then the top line
  EXPECT_EQ(lines[0], "line 995 1995 1009 2023 w1 #000000");
  // Half-way down it stands H/6 = 46.8 inside the left side.
  EXPECT_EQ(lines[4], "line 1039 2107 1041 2135 w1 #000000");
  EXPECT_EQ(lines[9], "line 1009 2247 995 2275 w1 #000000");
  EXPECT_EQ(lines[10], "line 995 1995 1127 1995 w1 #000000");
}

// The frame adds 10.8 before and after "x", so "b" lands at 1041 + 122 + 10.8 ≈ 1174.
TEST_F(Decorations, AFrameTakesAPenOnEachSideOfItsLine) {
  // "a" at 908; the frame's text one pen further; "b" after the second pen.
  const std::string log = Layout("a#REC(x#REC)b");
  EXPECT_EQ(Lines(log, "text")[1], "text 1041 918 \"x\" Times New Roman 12 #000000");
  EXPECT_EQ(Lines(log, "text")[2], "text 1174 918 \"b\" Times New Roman 12 #000000");
  EXPECT_EQ(Lines(log, "line")[0], "line 1034 1193 1034 912 w1 #000000");
}

TEST_F(Decorations, MarksTakeTheLineColourNotTheTextColour) {
  const std::string log = Layout("&LC=Azul:&FC=Rojo:#UDL(x#UDL)");
  EXPECT_NE(Lines(log, "text")[0].find("#FF0000"), std::string::npos);
  for (const std::string& l : Lines(log, "line")) EXPECT_NE(l.find("#0000FF"), std::string::npos);
}

// White text hides the asterisks, and the underline is the only visible mark.
TEST_F(Decorations, AWhiteAnswerBlankShowsOnlyItsUnderline) {
  const std::string log = Layout("&FC=BLANCO:#DOL(****#DOL)&FC=NEGRO:");
  for (const std::string& l : Lines(log, "text")) EXPECT_NE(l.find("#FFFFFF"), std::string::npos);
  const std::vector<std::string> lines = Lines(log, "line");
  ASSERT_EQ(lines.size(), 1u);
  // As long as the four asterisks (488) and one pen.
  EXPECT_EQ(lines[0], "line 912 1193 1411 1193 w1 #000000");
}

// With no text the box still spans two pens, 2 × 10.8 = 21.6, and all four sides are still drawn.
TEST_F(Decorations, AnEmptyTextStillAdvancesTwoPens) {
  auto c = Measure(HTFC_Adorno, Block("#REC(", ""));
  EXPECT_NEAR(c->caja.X0 + c->caja.Ancho, 21.6, 1e-9);
  EXPECT_EQ(Lines(Draw(*c), "line").size(), 4u);
}

// The missing closing tag puts the red error word in place of the content, and it is still framed
// by four lines.
TEST_F(Decorations, AnUnclosedTagDecoratesTheRedErrorWord) {
  const std::string log = Layout("#REC(x");
  ASSERT_FALSE(Lines(log, "text").empty());
  EXPECT_NE(Lines(log, "text")[0].find("#FF0000"), std::string::npos);
  EXPECT_EQ(Lines(log, "line").size(), 4u);
}

TEST_F(Decorations, ThePenFollowsTheFontAndThePrinter) {
  // 48 points: t = 43.2 twips, 3 screen pixels.
  surface.SetFont(FontSpec{"Times New Roman", 48});
  // Built and drawn directly from (0, 0), outside any line. At 48 points, 43.2 / 15 twips per
  // screen pixel = 2.88 rounds to 3.
  auto big = HTFC_Adorno("#SEG(x#SEG)", "#SEG(", ctx);
  surface.MoveTo(0, 0);
  surface.ClearLog();
  big->Dibujar(ctx);
  EXPECT_NE(Lines(surface.Log(), "line")[0].find(" w3 "), std::string::npos);
  EXPECT_EQ(surface.DrawWidth(), 1);
  // On a 720-dpi printer the same 10.8 twips are 5.4 of its own pixels.
  RecordingSurface printer(RecordingSurface::Device{11906, 16838, 2, true});
  Contexto pctx(printer);
  auto c = HTFC_Adorno("#SEG(x#SEG)", "#SEG(", pctx);
  c->Dibujar(pctx);
  EXPECT_NE(Lines(printer.Log(), "line")[0].find(" w5 "), std::string::npos) << printer.Log();
}

}  // namespace
