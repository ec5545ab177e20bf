// Constructs nested in one another lay out without drawing over one
// another, and within the boxes they report: checked on the geometry the
// fixed-metric surface records (text cells and strokes).
#include <gtest/gtest.h>

#include "tests/engine/construct_fixture.h"
#include "tests/engine/drawn_geometry.h"

namespace {

using Nesting = ConstructTest;

// Markup with constructs inside constructs. None has an integral sign (its
// cell is a whole em wide on this surface, wider than its room) or an arrow
// with texts (its upper text is lifted beyond its box by design).
const char* const kNested[] = {
    // a fraction inside a root inside a fraction
    "#COC(#SQR(#COC(a#N)(b#COC)#SQR)#N)(2#COC)",
    "#COC(1#N)(#SQR(#COC(x+1#N)(#SQR(y#SQR)#COC)#SQR)#COC)",
    // scripts on a stretchy delimiter
    "#POT(#NES(()#COC(a#N)(b#COC)#NES)#PB)(2#POT)",
    "#NES([]x+1#NES)#SPB(L2#T)(3#SPB)",
    "#NES({}#COC(1#N)(2#COC)#NES)#SPB(R+#T)(n#SPB) = #NES(||v#NES)^2",
    "#POT(#NES(()x#NES)#PB)(#POT(#NES([]y#NES)#PB)(n#POT)#POT)",
    // indices, exponents and stacks holding other constructs
    "#RAD(#RI(#COC(1#N)(2#COC)#RI)x#RAD)",
    "#POT(x#PB)(#SQR(#COC(1#N)(2#COC)#SQR)#POT)",
    "#COC(#TST(A#TS)(#ST1(b#ST1)#ST2(#COC(c#N)(d#COC)#ST2)#TST)#N)(#DDL(e#L)(f#DDL)#COC)",
    "#SPB(C#COC(1#N)(2#COC)#T)(#SQR(3#SQR)#SPB)#EXP(#NES(()x#NES)#EXP)",
    "#NES(()#NES([]#NES({}#NES(||#COC(#COC(1#N)(2#COC)#N)(#COC(3#N)(4#COC)#COC)#NES)#NES)#NES)#"
    "NES)",
    "#SQR(#SQR(#SQR(#COC(#POT(a#PB)(2#POT) + #POT(b#PB)(2#POT)#N)(c#COC)#SQR)#SQR)#SQR)",
};

TEST_F(Nesting, NestedConstructsDoNotDrawOverOneAnother) {
  for (double size : {12.0, 7.0, 30.0}) {
    for (const char* markup : kNested) {
      const drawn::Dibujo d = drawn::Leer(Draw(markup, size));
      EXPECT_EQ(drawn::Choque(d), "") << markup << " at " << size;
    }
  }
}

TEST_F(Nesting, WhatALineDrawsLiesWithinItsBox) {
  for (double size : {12.0, 7.0, 30.0}) {
    for (const char* markup : kNested) {
      const auto line = Measure(markup, size);
      const drawn::Extension e = drawn::Alcance(drawn::Leer(Draw(markup, size, 1000)));
      const HTFC_Caja& box = line->caja;  // drawn with its top at box.Ascenso
      EXPECT_GE(e.x1, 1000 - 1) << markup;
      EXPECT_LE(e.x2, 1000 + box.Ancho + 1) << markup;
      EXPECT_GE(e.y1, -1) << markup;
      EXPECT_LE(e.y2, box.Ascenso + box.Alto + 1) << markup;
    }
  }
}

TEST_F(Nesting, LinesOfNestedConstructsOnAPageKeepApart) {
  std::string page = "H_2SO_4 and x_1 on a line with subscripts";
  for (const char* markup : kNested) page += std::string("&LF") + markup;
  // The arrow's lifted upper text stays clear of the line above.
  page += "&LFA #ATX(#COC(1#N)(2#COC)#T)(#SQR(x#SQR)#ATX) B";
  const drawn::Dibujo d = drawn::Leer(Layout(page));
  EXPECT_EQ(drawn::Choque(d), "");
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 0);
}

}  // namespace
