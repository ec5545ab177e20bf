// Aligned rows drawn at (1000, 2000); rows follow one another g = 0.0354 TH
// = 9.558 twips apart, the first g below the block's top.
#include "engine/constructs/aligned_rows.h"

#include "tests/engine/structure_fixture.h"

namespace {

constexpr double kGap = 0.0354 * 270;

class AlignedRows : public StructureTest {
 protected:
  std::vector<std::string> Texts(const std::string& block) {
    auto c = Measure(HTFC_Filas, block);
    return Lines(Draw(*c), "text");
  }
};

TEST_F(AlignedRows, TwoRowsCentredOverOneAnotherAndOnTheAxis) {
  auto c = Measure(HTFC_Filas, "#RWS(C#RW1(a#RW1)#RW2(bbb#RW2)#RWS)");
  // As wide as bbb; the two rows and a gap tall; the axis in the middle.
  EXPECT_BOX(c->caja, 0, 366, 0, (540 + kGap) / 2, 540 + kGap);
  const std::vector<std::string> texts = Lines(Draw(*c), "text");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "text 1123 2010 \"a\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[1], "text 1001 2289 \"b\" Times New Roman 12 #000000");
}

TEST_F(AlignedRows, TheLetterChoosesTheAlignmentInAnyCase) {
  const struct {
    const char* block;
    const char* first_row;
  } cases[] = {
      {"#RWS(R#RW1(a#RW1)#RW2(bbb#RW2)#RWS)", "text 1245 2010"},
      {"#RWS(r#RW1(a#RW1)#RW2(bbb#RW2)#RWS)", "text 1245 2010"},
      {"#RWS(c#RW1(a#RW1)#RW2(bbb#RW2)#RWS)", "text 1123 2010"},
      {"#RWS(L#RW1(a#RW1)#RW2(bbb#RW2)#RWS)", "text 1001 2010"},
      // A letter that is no alignment aligns left.
      {"#RWS(Q#RW1(a#RW1)#RW2(bbb#RW2)#RWS)", "text 1001 2010"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Texts(k.block)[0].rfind(k.first_row, 0), 0u) << k.block;
  }
}

TEST_F(AlignedRows, ASingleRowSitsOnTheLineLikeItsText) {
  auto c = Measure(HTFC_Filas, "#RWS(L#RW1(ab#RW1)#RWS)");
  EXPECT_BOX(c->caja, 0, 244, 0, kAxis, 270);
  EXPECT_EQ(Lines(Draw(*c), "text")[0], "text 1001 2010 \"a\" Times New Roman 12 #000000");
}

TEST_F(AlignedRows, OnALineTheBlockIsCentredOnTheAxis) {
  // The line rises by half the block less the axis: 274.78 - 154.98.
  const std::vector<std::string> texts =
      Lines(Layout("x#RWS(C#RW1(a#RW1)#RW2(b#RW2)#RWS)"), "text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "text 908 1027 \"x\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[1], "text 1030 917 \"a\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[2], "text 1030 1196 \"b\" Times New Roman 12 #000000");
}

TEST_F(AlignedRows, ATallFirstRowIsDrawnWhereItWasMeasured) {
  // A benzene ring reaches 265.02 above its row's top.
  auto c = Measure(HTFC_Filas, "#RWS(L#RW1(#BCV(#BCV)#RW1)#RW2(x#RW2)#RWS)");
  const double ascent = c->caja.Ascenso, bottom = 2000 + c->caja.Alto;
  EXPECT_NEAR(ascent, 265.02, 0.01);
  const std::string log = Draw(*c);
  // The ring's centre: the block's top, g, the row's ascent and the axis.
  EXPECT_EQ(Lines(log, "circle")[0].rfind("circle 1351 2165 ", 0), 0u);
  const std::vector<std::string> texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 1u);
  // The second row ends g below the measured bottom, not a ring's height lower.
  const double row2_top = std::stod(texts[0].substr(10, 4));
  EXPECT_NEAR(row2_top + 270, bottom + kGap, 1);
}

TEST_F(AlignedRows, AStyleCodeInOneRowDoesNotCarryIntoTheNext) {
  const std::vector<std::string> texts = Texts("#RWS(L#RW1(&+B&FS=24:a#RW1)#RW2(b#RW2)#RWS)");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find(" 24 b "), std::string::npos);
  EXPECT_NE(texts[1].find("\"b\" Times New Roman 12 #000000"), std::string::npos);
}

TEST_F(AlignedRows, NineRowsAtMost) {
  std::string block = "#RWS(L";
  for (int k = 1; k <= 9; ++k) {
    block += "#RW" + std::to_string(k) + "(r#RW" + std::to_string(k) + ")";
  }
  auto c = Measure(HTFC_Filas, block + "#RW10(s#RW10)#RWS)");
  EXPECT_NEAR(c->caja.Alto, 9 * 270 + 8 * kGap, 1e-9);
  EXPECT_EQ(Lines(Draw(*c), "text").size(), 9u);
}

TEST_F(AlignedRows, AMissingRowTurnsItAndTheRestIntoErrorMarks) {
  const std::vector<std::string> missing = Texts("#RWS(C#RW1(a#RW1)#RW3(c#RW3)#RWS)");
  // Row 1, then rows 2 to 9 as red marks ("*ERROR*" is seven characters).
  ASSERT_EQ(missing.size(), 1u + 8 * 7);
  EXPECT_NE(missing[1].find("#FF0000"), std::string::npos);
  // An unclosed block: nine red rows.
  EXPECT_EQ(Lines(Layout("#RWS(C#RW1(a#RW1)"), "text").size(), 9u * 7);
}

}  // namespace
