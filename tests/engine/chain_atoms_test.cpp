// Chain atoms drawn at (1000, 2000.25), so that no coordinate ends in a
// half: substituents 1.5 TH = 405 above and below, bonds 0.6 TH long.
#include "engine/constructs/chain_atoms.h"

#include "tests/engine/structure_fixture.h"

namespace {

class ChainAtoms : public StructureTest {
 protected:
  std::string DrawAt(const std::string& block) {
    auto c = Measure(HTFC_Udb, block);
    return Draw(*c, 1000, 2000.25);
  }
};

TEST_F(ChainAtoms, SubstituentsAboveAndBelowMakeTheLineTallerNotWider) {
  auto c = Measure(HTFC_Udb, "#UDB(CSS#R1(H#R1)#R2(OH#R2)#UDB)");
  EXPECT_BOX(c->caja, 0, 122, 405, kAxis, 675);
  const std::string log = Draw(*c, 1000, 2000.25);
  EXPECT_EQ(Lines(log, "text"),
            (std::vector<std::string>{"text 1001 2000 \"C\" Times New Roman 12 #000000",
                                      "text 1001 1595 \"H\" Times New Roman 12 #000000",
                                      "text 1001 2405 \"O\" Times New Roman 12 #000000",
                                      "text 1123 2405 \"H\" Times New Roman 12 #000000"}));
  // One line up from 0.05 TH below the top, one down from 0.95 TH, at 0.3 TH.
  EXPECT_EQ(Lines(log, "line"), (std::vector<std::string>{"line 1081 2014 1081 1852 w1 #000000",
                                                          "line 1081 2257 1081 2419 w1 #000000"}));
}

TEST_F(ChainAtoms, BondLettersGiveOneTwoOrThreeLines) {
  EXPECT_EQ(Lines(DrawAt("#UDB(CDX#R1(O#R1)#UDB)"), "line"),
            (std::vector<std::string>{"line 1054 2014 1054 1852 w1 #000000",
                                      "line 1108 2014 1108 1852 w1 #000000"}));
  EXPECT_EQ(Lines(DrawAt("#UDB(CTX#R1(N#R1)#UDB)"), "line").size(), 3u);
  EXPECT_EQ(Lines(DrawAt("#UDB(CTX#R1(N#R1)#UDB)"), "line")[2],
            "line 1135 2014 1135 1852 w1 #000000");
  // A letter other than S, D or T draws no bond; nor does a letter on a side without substituent.
  EXPECT_TRUE(Lines(DrawAt("#UDB(CXX#R1(N#R1)#R2(N#R2)#UDB)"), "line").empty());
  EXPECT_EQ(Lines(DrawAt("#UDB(CXS#R2(CH_3#R2)#UDB)"), "line"),
            std::vector<std::string>{"line 1081 2257 1081 2419 w1 #000000"});
}

TEST_F(ChainAtoms, ReachesFollowTheSubstituentsAndTheAtom) {
  // Only an upper substituent: the atom's own depth below.
  EXPECT_BOX(Measure(HTFC_Udb, "#UDB(CDX#R1(O#R1)#UDB)")->caja, 0, 122, 405, kAxis, 270);
  // A subscripted lower substituent reaches 1.1 TH below its top.
  EXPECT_BOX(Measure(HTFC_Udb, "#UDB(CXS#R2(CH_3#R2)#UDB)")->caja, 0, 122, 0, kAxis, 702);
  // An empty upper block uses nothing and reaches nothing.
  auto empty = Measure(HTFC_Udb, "#UDB(CSS#R1(#R1)#R2(H#R2)#UDB)");
  EXPECT_BOX(empty->caja, 0, 122, 0, kAxis, 675);
  EXPECT_EQ(Lines(Draw(*empty), "line").size(), 1u);
}

TEST_F(ChainAtoms, ALeftPartEndsAtTheAtomsColumn) {
  const std::vector<std::string> texts =
      Lines(DrawAt("#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(H#R2)#UDB)"), "text");
  // Atom, upper and lower substituents, then the left part: "H_3" is 202
  // wide and starts 202 left of the atom, its "C" over the atom.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1], "text 1001 1595 \"C\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[3], "text 799 1595 \"H\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[4], "text 920 1724 \"3\" Times New Roman 8 #000000");  // lowered
  // A substituent that is only a left part has no bond.
  const std::string only_left = DrawAt("#UDB(CSX#R1(#LP(H_3#LP)#R1)#UDB)");
  EXPECT_EQ(Lines(only_left, "text").size(), 3u);
  EXPECT_TRUE(Lines(only_left, "line").empty());
}

TEST_F(ChainAtoms, TheChainGoesOnRightAfterTheAtom) {
  const std::vector<std::string> texts =
      Lines(Layout("CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3"), "text");
  // C H 3 – C(atom) C H 3(substituent) H ...
  ASSERT_GE(texts.size(), 9u);
  EXPECT_EQ(texts[4], "text 1374 1312 \"C\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[5], "text 1374 907 \"C\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[8], "text 1496 1312 \"H\" Times New Roman 12 #000000");
}

TEST_F(ChainAtoms, BondsTakeTheTextColourAndThePrintersPen) {
  const std::string log = Layout("&LC=Azul:&FC=Rojo:#UDB(CSX#R1(H#R1)#UDB)");
  EXPECT_NE(Lines(log, "line")[0].find(" #FF0000"), std::string::npos);
  // 0.04 TH is below 15 twips: 15 twips on a 600-dpi printer, 6 of its pixels.
  RecordingSurface printer(RecordingSurface::Device{11906, 16838, 2.4, true});
  Contexto pctx(printer);
  auto c = HTFC_Udb("#UDB(CSX#R1(H#R1)#UDB)", "#UDB(", pctx);
  c->Dibujar(pctx);
  EXPECT_NE(Lines(printer.Log(), "line")[0].find(" w6 "), std::string::npos);
}

TEST_F(ChainAtoms, AnUnclosedBlockDrawsNothingAndShowsNoError) {
  EXPECT_EQ(Layout("#UDB(CSS#R1(H#R1)"), "");
  // An unclosed substituent shows the red mark, with its bond.
  const std::string log = DrawAt("#UDB(CSX#R1(H#UDB)");
  EXPECT_NE(log.find("#FF0000"), std::string::npos);
  EXPECT_EQ(Lines(log, "line").size(), 1u);
}

}  // namespace
