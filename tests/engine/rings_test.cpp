// Ring formulas at TH 270: radius R = 1.5 TH = 405, margin and printer pen
// c = 15 (0.05 TH is below 15 twips), axis 154.98. Drawn at (1000, 2000).
#include "engine/constructs/rings.h"
#include "engine/constructs/ring_geometry.h"

#include <cmath>
#include <sstream>

#include "tests/engine/structure_fixture.h"

namespace {

class Rings : public StructureTest {
 protected:
  std::string DrawRing(const std::string& block) {
    auto c = Measure(HTFC_Anillo, block);
    return Draw(*c);
  }
  // The four numbers of a "line" command.
  static std::array<double, 4> Ends(const std::string& line) {
    std::istringstream in(line.substr(5));
    std::array<double, 4> v{};
    in >> v[0] >> v[1] >> v[2] >> v[3];
    return v;
  }
};

TEST_F(Rings, BenzeneBoxesAsWorkedOut) {
  const struct {
    const char* block;
    double ancho, ascenso, alto;  // in TH, before the margin c
  } cases[] = {
      {"#BCV(#BCV)", 2.598, 0.926, 2.074},
      {"#BCH(#BCH)", 3, 0.725, 1.873},
      {"#A6V(#A6V)", 2.598, 0.926, 2.074},
      {"#A6L(#A6L)", 3, 0.725, 1.873},
  };
  for (const auto& k : cases) {
    const HTFC_Caja box = Measure(HTFC_Anillo, k.block)->caja;
    EXPECT_NEAR(box.X0, 0, 1e-9) << k.block;
    EXPECT_NEAR(box.Ancho, k.ancho * kTH + 15, 0.1) << k.block;
    EXPECT_NEAR(box.Ascenso, k.ascenso * kTH + 15, 0.1) << k.block;
    EXPECT_NEAR(box.Base, kAxis, 1e-9) << k.block;
    EXPECT_NEAR(box.Alto, k.alto * kTH + 15, 0.1) << k.block;
  }
}

TEST_F(Rings, TheBenzeneRingIsAHexagonWithACircle) {
  const std::string log = DrawRing("#BCV(#BCV)");
  // Corner 1 straight up from the centre (1350.74, 2154.98).
  const std::vector<std::string> lines = Lines(log, "line");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "line 1351 1750 1701 1952 w1 #000000");
  EXPECT_EQ(Lines(log, "circle"), std::vector<std::string>{"circle 1351 2155 251 w1 #000000 open"});
  // Edge letters have no effect on a benzene ring.
  EXPECT_EQ(Lines(DrawRing("#BCV(&EC=DDDDDD:#BCV)"), "line").size(), 6u);
}

TEST_F(Rings, DoubleAndTripleEdgesGetInnerLines) {
  // A square on a corner, centre (1405, 2154.98); edge 2 joins the corners
  // at 90° and 180°, its inner line 0.234 TH inside.
  const std::vector<std::string> square = Lines(DrawRing("#A4V(&EC=SDSS:#A4V)"), "line");
  ASSERT_EQ(square.size(), 5u);
  EXPECT_EQ(square[0], "line 1405 1750 1810 2155 w1 #000000");
  EXPECT_EQ(square[4], "line 1747 2155 1405 2497 w1 #000000");
  // A triple edge of a triangle: lines 0.288 TH and 0.576 TH inside.
  const std::vector<std::string> triangle = Lines(DrawRing("#A3V(&EC=TSS:#A3V)"), "line");
  ASSERT_EQ(triangle.size(), 5u);
  EXPECT_NEAR(Ends(triangle[3])[1], 2154.98 - (405 - 77.76), 0.5);
  EXPECT_NEAR(Ends(triangle[4])[1], 2154.98 - (405 - 155.52), 0.5);
}

TEST_F(Rings, SubstituentsStandBesideTheirCornersWithTheirBonds) {
  auto xylene = Measure(HTFC_Anillo, "#BCV(SXXSXX#R1(CH_3#R1)#R4(CH_3#R4)#BCV)");
  // Room above and below: the text (297 deep with its subscript) and 0.3 R.
  EXPECT_NEAR(xylene->caja.Ascenso, 265.02 + 418.5, 0.01);
  EXPECT_NEAR(xylene->caja.Alto, 574.98 + 418.5, 0.01);
  const std::string log = Draw(*xylene);
  EXPECT_EQ(Lines(log, "text")[0], "text 1271 1331 \"C\" Times New Roman 12 #000000");
  EXPECT_EQ(Lines(log, "text")[3], "text 1271 2695 \"C\" Times New Roman 12 #000000");
  const std::vector<std::string> lines = Lines(log, "line");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6], "line 1351 1750 1351 1567 w1 #000000");  // up into the text's depth
  EXPECT_EQ(lines[7], "line 1351 2560 1351 2706 w1 #000000");  // down by 0.54 TH

  // Corner 2 of a triangle lies at 120°: the text to its right, a bond 0.6 TH long.
  const std::string triangle = DrawRing("#A3V(XSX#R2(CH_3#R2)#A3V)");
  EXPECT_EQ(Lines(triangle, "text")[0], "text 1891 2209 \"C\" Times New Roman 12 #000000");
  EXPECT_EQ(Lines(triangle, "line").back(), "line 1701 2357 1863 2357 w1 #000000");

  // A doubly bonded oxygen at corner 1 pointing right.
  const std::string ketone = DrawRing("#A6D(DXXXXX#R1(O#R1)#A6D)");
  EXPECT_EQ(Lines(ketone, "text")[0], "text 2000 2006 \"O\" Times New Roman 12 #000000");
  const std::vector<std::string> bonds = Lines(ketone, "line");
  EXPECT_EQ(bonds[bonds.size() - 2], "line 1810 2135 1972 2135 w1 #000000");
  EXPECT_EQ(bonds.back(), "line 1810 2175 1972 2175 w1 #000000");
}

TEST_F(Rings, SubstituentsAreFoundOnlyInTheRingsOwnBody) {
  // A chain atom inside a substituent brings tags of its own ("#R1(").
  const CuerpoAnillo body =
      LeerCuerpoAnillo("#BCV(XSXXXX#R2(#UDB(CSX#R1(CH_3#R1)#UDB)#R2)#R4(OH#R4)#BCV)", 6);
  EXPECT_EQ(body.esquinas, "XSXXXX");
  EXPECT_EQ(body.sustituyentes,
            (std::vector<std::string>{"", "#UDB(CSX#R1(CH_3#R1)#UDB)", "", "OH", "", ""}));
  // Edge letters and substituents in any order; numbers above n are not read.
  const CuerpoAnillo square =
      LeerCuerpoAnillo("#A4V(SSXX#R2(b#R2)&EC=DSSS:#R1(a#R1)#R5(e#R5)#A4V)", 4);
  EXPECT_EQ(square.aristas, "DSSS");
  EXPECT_EQ(square.sustituyentes, (std::vector<std::string>{"a", "b", "", ""}));
}

TEST_F(Rings, MeasureAndDrawPickTheSameSideForEveryCorner) {
  for (int n = 3; n <= 9; ++n) {
    for (char variant : {'V', 'H', 'L', 'I', 'D'}) {
      const GeometriaAnillo g(n, variant, kTH);
      for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(LadoMedido(GeometriaAnillo::Grados(g.Angulo(k))), LadoDibujado(g.Angulo(k)))
            << n << variant << k;
      }
    }
  }
}

TEST_F(Rings, EveryRingStaysInsideItsBox) {
  for (const std::string& tag : EtiquetasAnillo()) {
    auto c = Measure(HTFC_Anillo, tag + tag.substr(0, 4) + ")");
    const HTFC_Caja& b = c->caja;
    for (const std::string& line : Lines(Draw(*c), "line")) {
      const std::array<double, 4> e = Ends(line);
      for (int i : {0, 2}) {
        EXPECT_GE(e[i], 1000 - b.X0 - 1) << tag << line;
        EXPECT_LE(e[i], 1000 + b.Ancho + 1) << tag << line;
        EXPECT_GE(e[i + 1], 2000 - b.Ascenso - 1) << tag << line;
        EXPECT_LE(e[i + 1], 2000 + b.Alto + 1) << tag << line;
      }
    }
  }
}

TEST_F(Rings, TheRingTakesTheTextColourAndLeavesItBlack) {
  const std::string log = Layout("&LC=Azul:&FC=Rojo:#BCV(#BCV)x");
  for (const std::string& l : Lines(log, "line")) EXPECT_NE(l.find("#FF0000"), std::string::npos);
  EXPECT_NE(Lines(log, "circle")[0].find("#FF0000"), std::string::npos);
  EXPECT_NE(Lines(log, "text")[0].find("#000000"), std::string::npos);
}

TEST_F(Rings, PrinterPensAreTheMarginAndFourFifthsOfIt) {
  // 48 points: TH 1080, c = 54 twips: 27 and 21.6 pixels at 720 dpi.
  RecordingSurface printer(RecordingSurface::Device{11906, 16838, 2, true});
  printer.SetFont(FontSpec{"Times New Roman", 48});
  Contexto pctx(printer);
  auto c = HTFC_Anillo("#A3V(SXX#R1(H#R1)#A3V)", "#A3V(", pctx);
  c->Dibujar(pctx);
  const std::vector<std::string> lines = Lines(printer.Log(), "line");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find(" w27 "), std::string::npos);
  EXPECT_NE(lines[3].find(" w22 "), std::string::npos);
  EXPECT_EQ(printer.DrawWidth(), 1);
}

TEST_F(Rings, AnUnclosedRingIsTheBarePolygon) {
  const std::string log = Layout("#BCV(SXXXXX#R1(OH#R1)");
  EXPECT_EQ(Lines(log, "line").size(), 6u);
  EXPECT_EQ(Lines(log, "circle").size(), 1u);
  EXPECT_TRUE(Lines(log, "text").empty());
  // An unclosed substituent shows the red mark with its bond.
  const std::string sub = DrawRing("#BCV(SXXXXX#R1(OH#BCV)");
  EXPECT_NE(sub.find("#FF0000"), std::string::npos);
  EXPECT_EQ(Lines(sub, "line").size(), 7u);
}

}  // namespace
