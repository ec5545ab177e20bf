// Roots on the fixed-metric surface (TH 270 at 12 points): at this size p,
// q, s and f are at their 15-twip floor, r = 20.358, e = 18.09, o = 24.3,
// a = 21.6, i = 58.05, j = 47.25, k = 32.4 and m = 70.2.
#include <gtest/gtest.h>

#include "tests/engine/construct_fixture.h"

namespace {

using Roots = ConstructTest;

TEST_F(Roots, APlainRadicandGivesTheWorkedBox) {
  const HTFC_Caja box = Box("#SQR(x#SQR)");  // "x" is 122 wide
  EXPECT_NEAR(box.X0, 159.3, 1e-9);
  EXPECT_NEAR(box.Ancho, 122 + 24.3, 1e-9);
  EXPECT_NEAR(box.Ascenso, 30, 1e-9);
  EXPECT_NEAR(box.Base, 154.98, 1e-9);
  EXPECT_NEAR(box.Alto, 290.358, 1e-9);
  EXPECT_EQ(box.Texto, "#SQR(x#SQR)");
}

TEST_F(Roots, TheSignIsFourStrokesAroundTheRadicand) {
  // The radicand's left edge L = 159.3, top T = 30; the sign's lowest level
  // D = 320.358; the sign is 320.358 high, so the knee is 128.14 above D.
  EXPECT_EQ(Draw("#SQR(x#SQR)"),
            "text 160 30 \"x\" Times New Roman 12 #000000\n"
            "line 145 8 298 8 w1 #000000\n"     // bar, q + p/2 above T, o past the radicand
            "line 72 313 32 192 w1 #000000\n"   // thick stroke down from the knee
            "line 80 313 138 8 w1 #000000\n"    // long thin stroke up to the bar
            "line 8 200 32 182 w1 #000000\n");  // tick up to the knee
}

TEST_F(Roots, TheIndexEndsLeftOfTheRadicandAboveTheKnee) {
  // "3" at 8 points is 82 wide: it starts m + 82 left of the radicand, and
  // its bottom (180 below its top) lies s above the knee.
  const std::string log = Draw("#CUR(x#CUR)");
  const auto texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], "text 8 0 \"3\" Times New Roman 8 #000000");
  // The index reaches above the bar: the box grows to hold it.
  EXPECT_NEAR(Box("#CUR(x#CUR)").Ascenso, 180 - (270 + 20.358 - 0.4 * 320.358 - 15), 1e-9);
}

TEST_F(Roots, ALongIndexWidensTheLeadingRoom) {
  // "n+1" at 8 points: 82 + (80 + 2 × 7.2) + 82.
  const HTFC_Caja box = Box("#RAD(#RI(n+1#RI)x#RAD)");
  EXPECT_NEAR(box.X0, 70.2 + 258.4, 1e-9);
  EXPECT_NEAR(box.Ancho, 122 + 24.3, 1e-9);
  // After an "a" (122 wide), the index starts where the box does (plus
  // its own 1-twip gap), not over the "a".
  const auto texts = Lines(Draw("a#RAD(#RI(n+1#RI)x#RAD)"), "text");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[2].substr(0, 9), "text 123 ");
}

TEST_F(Roots, ARootWithoutIndexBlockIsASquareRoot) {
  EXPECT_EQ(Draw("#RAD(x+1#RAD)"), Draw("#SQR(x+1#SQR)"));
}

TEST_F(Roots, MalformedIndexBlocks) {
  // Not at the start: the radicand is cut after the block's length all the same.
  auto texts = Lines(Draw("#RAD(ab#RI(3#RI)x#RAD)"), "text");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_NE(texts[0].find("\"I\""), std::string::npos);
  EXPECT_NE(texts[1].find("\")\""), std::string::npos);
  EXPECT_NE(texts[3].find("\"3\" Times New Roman 8"), std::string::npos);
  // Without its closing tag the index is the red error word.
  const std::string log = Draw("#RAD(#RI(n x#RAD)");
  EXPECT_NE(log.find("\"E\" Times New Roman 8 #FF0000"), std::string::npos) << log;
}

TEST_F(Roots, TheSignTakesTheTextColourAndTextAfterItIsBlack) {
  const std::string log = Draw("&FC=Rojo:#SQR(2#SQR) m");
  const auto lines = Lines(log, "line");
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& l : lines) EXPECT_NE(l.find("#FF0000"), std::string::npos) << l;
  const auto texts = Lines(log, "text");
  EXPECT_NE(texts[0].find("\"2\" Times New Roman 12 #FF0000"), std::string::npos);
  EXPECT_NE(texts.back().find("\"m\" Times New Roman 12 #000000"), std::string::npos);
}

TEST_F(Roots, ARootInARootHasItsBarQAboveTheInnerBar) {
  const auto lines = Lines(Draw("#SQR(#SQR(x#SQR)#SQR)"), "line");
  ASSERT_EQ(lines.size(), 8u);
  // Inner bar (drawn first) at the radicand's top − 22.5, the outer one
  // q + p higher: a gap of q between the two 15-twip pens; the outer bar
  // overhangs the inner one by o.
  EXPECT_EQ(lines[0].substr(0, 19), "line 305 38 457 38 ");
  EXPECT_EQ(lines[4].substr(0, 19), "line 145 8 482 8 w1");
}

TEST_F(Roots, PensOnThePrinterAreWholePixels) {
  RecordingSurface printer(RecordingSurface::Device{9000, 13000, 2.4, true});
  Contexto pctx(printer);
  printer.SetFont(FontSpec{});
  const auto line = HTFC_MedirLinea("#SQR(x#SQR)", pctx, false);
  printer.MoveTo(0, 100);
  HTFC_DibujarLinea(*line, pctx);
  // 15 twips at 2.4 twips per pixel: 6.25, drawn 6 pixels wide.
  for (const std::string& l : Lines(printer.Log(), "line")) {
    EXPECT_NE(l.find(" w6 "), std::string::npos) << l;
  }
  EXPECT_EQ(printer.DrawWidth(), 1);
}

}  // namespace
