// Chemical equations drawn at (1000, 2000): columns 0.67 TH = 180.9 apart,
// rules 0.59 TH = 159.3 below a row's axis, "+" 120 wide.
#include "engine/constructs/chemical_equation.h"

#include <cmath>

#include "tests/engine/structure_fixture.h"

namespace {

using Flecha = FilaEcuacion::Flecha;

TEST(ChemicalEquationRow, TheEquationIsCutAtItsArrowAndItsPlusSigns) {
  const struct {
    const char* equation;
    std::vector<std::string> cells;
    size_t last_left;
    Flecha arrow;
  } cases[] = {
      {"2 H_2 + O_2 &ars 2 H_2O", {" ", " 2 H_2 ", " O_2 ", " 2 H_2O"}, 3, Flecha::Derecha},
      {"2 H_2 + O_2 = 2 H_2O", {" ", " 2 H_2 ", " O_2 ", " 2 H_2O"}, 3, Flecha::Derecha},
      {"2 H_2 + O_2 == 2 H_2O", {" ", " 2 H_2 ", " O_2 ", " 2 H_2O"}, 3, Flecha::Equilibrio},
      {"N_2 &Q 2 N", {" ", "N_2 ", " 2 N"}, 2, Flecha::Equilibrio},
      {"A &als B", {" ", "A ", " B"}, 2, Flecha::Izquierda},
      // "=" found after "&Q" decides; so does the "=" of "&=".
      {"A &Q B = C", {" ", "A &Q B ", " C"}, 2, Flecha::Derecha},
      {"A &= B", {" ", "A &", " B"}, 2, Flecha::Derecha},
      // A charge's "+" does not split; the last term after a "+" gets a blank before it.
      {"Ag^+ + Cl^- &ars AgCl", {" ", " Ag^+ ", " Cl^- ", " AgCl"}, 3, Flecha::Derecha},
      {"CaCO_3 &ars CaO + CO_2", {" ", "CaCO_3 ", " CaO ", " CO_2"}, 2, Flecha::Derecha},
      // No arrow: a blank label and two empty terms.
      {"A + B", {" ", "", ""}, 2, Flecha::Ninguna},
  };
  for (const auto& k : cases) {
    const FilaEcuacion row = CortarEcuacion(k.equation);
    EXPECT_EQ(row.celdas, k.cells) << k.equation;
    EXPECT_EQ(row.ultima_izquierda, k.last_left) << k.equation;
    EXPECT_EQ(row.flecha, k.arrow) << k.equation;
  }
}

class ChemicalEquation : public StructureTest {};

TEST_F(ChemicalEquation, OneRowIsAPlainLineWithPlusAndArrowInTheGaps) {
  auto c = Measure(HTFC_EcuacionQuimica, "#CEQ(1'2 H_2 + O_2 &ars 2 H_2O'#CEQ)");
  // Columns 122, 690, 446 and 690 wide, three gaps.
  EXPECT_BOX(c->caja, 0, 1948 + 3 * 180.9, 0, kAxis, 270);
  const std::string log = Draw(*c);
  // "+" and arrow centred between the terms: between the end of column 2
  // (1992.9) and column 3 (2173.8), and between 2619.8 and 2800.7.
  EXPECT_NE(log.find("text 2023 2000 \"+\" Times New Roman 12 #000000\n"), std::string::npos);
  const std::string arrow = U8(u8"text 2650 2000 \"→\" Symbol 12 #000000\n");
  EXPECT_NE(log.find(arrow), std::string::npos);
  EXPECT_NE(log.find("text 1304 2000 \" \""), std::string::npos);  // column 2 starts
  EXPECT_TRUE(Lines(log, "line").empty());
}

TEST_F(ChemicalEquation, EquilibriumIsDrawnAsTwoHarpoons) {
  for (const char* arrow : {"&Q", "=="}) {
    auto c =
        Measure(HTFC_EcuacionQuimica, std::string("#CEQ(1'2 H_2 + O_2 ") + arrow + " 2 H_2O'#CEQ)");
    EXPECT_EQ(Lines(Draw(*c), "line"),
              (std::vector<std::string>{
                  "line 2590 2108 2830 2108 w1 #000000", "line 2830 2108 2770 2058 w1 #000000",
                  "line 2590 2159 2830 2159 w1 #000000", "line 2590 2159 2650 2209 w1 #000000"}))
        << arrow;
  }
}

TEST_F(ChemicalEquation, FurtherRowsStandUnderTheTermsWithRulesBetween) {
  auto c = Measure(HTFC_EcuacionQuimica, "#CEQ(2'A &ars B'#A21(n#A21)#A22(1#A22)#A23(2#A23)#CEQ)");
  // Three columns of 366; the depth of both rows counted.
  EXPECT_BOX(c->caja, 0, 3 * 366 + 2 * 180.9, 0, 135 + 189, 159.3 + 540);
  const std::string log = Draw(*c);
  // Row 1: the terms centred in their columns.
  EXPECT_NE(log.find("text 1609 2000 \"A\""), std::string::npos);
  const std::string arrow = U8(u8"text 1943 2000 \"→\" Symbol");
  EXPECT_NE(log.find(arrow), std::string::npos);
  EXPECT_NE(log.find("text 2278 2000 \"B\""), std::string::npos);
  // One rule 0.59 TH below row 1's axis across the whole width.
  EXPECT_EQ(Lines(log, "line"), std::vector<std::string>{"line 1000 2314 2460 2314 w1 #000000"});
  // Row 2: the label left-aligned, the values centred, tops on the rule.
  EXPECT_NE(log.find("text 1123 2314 \"n\""), std::string::npos);
  EXPECT_NE(log.find("text 1670 2314 \"1\""), std::string::npos);
  EXPECT_NE(log.find("text 2217 2314 \"2\""), std::string::npos);
}

TEST_F(ChemicalEquation, ADeepCellPushesTheRuleAndTheNextRowDown) {
  // Three rows stacked in a cell of row 2 reach 414.56 below its axis.
  auto c =
      Measure(HTFC_EcuacionQuimica,
              "#CEQ(3'A &ars B'#A21(n#A21)#A22(#RWS(L#RW1(a#RW1)#RW2(b#RW2)#RW3(c#RW3)#RWS)#A22)"
              "#A23(2#A23)#A31(m#A31)#A32(1#A32)#A33(2#A33)#CEQ)");
  const std::string log = Draw(*c);
  const std::vector<std::string> rules = Lines(log, "line");
  ASSERT_EQ(rules.size(), 2u);
  const double rule2 = std::stod(rules[1].substr(10, 4));
  // Row 2's axis: 2154.98 + 159.3 + its rise 414.56; the rule that far below it.
  EXPECT_NEAR(rule2, 2154.98 + 159.3 + 414.56 + 414.56, 1);
  // Row 3's top on the rule, all within the height measured for the block.
  EXPECT_NE(log.find("text 1123 " + std::to_string(std::lround(rule2)) + " \"m\""),
            std::string::npos);
  EXPECT_LE(rule2 + 270, 2000 + c->caja.Alto);
}

TEST_F(ChemicalEquation, TheBlockStandsOnTheLineAxisAndTheRulesTakeTheLineColour) {
  const std::string log =
      Layout("x&LC=Rojo:#CEQ(2'A &ars B'#A21(n#A21)#A22(1#A22)#A23(2#A23)#CEQ)");
  // The block's axis (324 below its top) on the line's: the line rises by
  // 324 - 154.98; the equation's top is the page's top margin.
  EXPECT_EQ(Lines(log, "text")[0], "text 908 1076 \"x\" Times New Roman 12 #000000");
  EXPECT_EQ(Lines(log, "line"), std::vector<std::string>{"line 1029 1221 2489 1221 w1 #FF0000"});
}

TEST_F(ChemicalEquation, EveryCellStartsFromTheEquationsFont) {
  auto c =
      Measure(HTFC_EcuacionQuimica, "#CEQ(2'A &ars B'#A21(&+Bn#A21)#A22(1#A22)#A23(2#A23)#CEQ)");
  const std::string log = Draw(*c);
  EXPECT_NE(log.find("\"n\" Times New Roman 12 b #000000"), std::string::npos);
  EXPECT_NE(log.find("\"1\" Times New Roman 12 #000000"), std::string::npos);
}

TEST_F(ChemicalEquation, NoRowsDrawNothingButStillAdvance) {
  for (const char* block : {"#CEQ(0'A + B &ars C'#CEQ)", "#CEQ(x'A + B &ars C'#CEQ)"}) {
    auto c = Measure(HTFC_EcuacionQuimica, block);
    EXPECT_NEAR(c->caja.Ancho, 3 * 180.9, 1e-9) << block;
    EXPECT_EQ(Draw(*c), "") << block;
  }
}

TEST_F(ChemicalEquation, MissingCellsShowRedMarksAndExtraCellsAreIgnored) {
  auto missing = Measure(HTFC_EcuacionQuimica, "#CEQ(2'A &ars B'#A21(n#A21)#CEQ)");
  EXPECT_NE(Draw(*missing).find("#FF0000"), std::string::npos);
  auto extra =
      Measure(HTFC_EcuacionQuimica, "#CEQ(1'A &ars B'#A21(n#A21)#A22(1#A22)#A23(2#A23)#CEQ)");
  const std::string log = Draw(*extra);
  EXPECT_EQ(log.find("\"n\""), std::string::npos);
  EXPECT_EQ(log.find("#FF0000"), std::string::npos);
}

TEST_F(ChemicalEquation, TermsBeyondTheNinthColumnAreStillShown) {
  auto c = Measure(HTFC_EcuacionQuimica,
                   "#CEQ(2'a + b + c + d + e + f + g + h + i &ars j'#A21(L#A21)#CEQ)");
  const std::string log = Draw(*c);
  EXPECT_NE(log.find("\"i\""), std::string::npos);
  EXPECT_NE(log.find("\"j\""), std::string::npos);
  EXPECT_EQ(Lines(log, "line").size(), 1u);
}

TEST_F(ChemicalEquation, WithoutApostrophesThereIsNoEquation) {
  auto c = Measure(HTFC_EcuacionQuimica, "#CEQ(1A + B &ars C#CEQ)");
  // A blank label and two empty terms.
  EXPECT_NEAR(c->caja.Ancho, 122 + 2 * 180.9, 1e-9);
  EXPECT_EQ(Lines(Draw(*c), "text").size(), 1u);
}

}  // namespace
