// A page's content stream with Qt's text objects rewritten: the runs of
// one colour share a text object, each line of glyphs is shown by one
// operator whose adjustments put every glyph where it was, and what the
// rewriter does not follow stays as it is.
#include "platform/pdf/pdf_text_runs.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace {

// Font F1: code 1 half an em wide, code 2 a quarter.
const pdf::AnchosFuente kF1({1000, 500, 250});

const pdf::AnchosFuente* Fuentes(std::string_view nombre) {
  return nombre == "F1" ? &kF1 : nullptr;
}

// Qt's make: every glyph placed by "Td" and shown by "Tj"; the layout
// leaves half a unit between glyphs (a character spacing of .5 at size
// 10), and 30 more where a blank was.
constexpr const char* kDeQt = R"(/GSa gs /CSp cs /CSp CS
0.12 0 0 -0.12 17 828 cm
q
/CSp cs 0 0 0 scn
/GSa gs
BT
/F1 10 Tf 1 0 0 -1 0 0 Tm
100 -200 Td <0001> Tj
5.5 0 Td <0002> Tj
3 0 Td <0001> Tj
35.5 0 Td <0002> Tj
ET
Q
q
/CSp cs 0 0 0 scn
/GSa gs
BT
/F1 10 Tf 1 0 0 -1 0 0 Tm
100 -230 Td <0002> Tj
3 0 Td <0001> Tj
ET
Q
q
/CSp cs 1 0 0 scn
/GSa gs
BT
/F1 10 Tf 1 0 0 -1 0 0 Tm
100 -260 Td <0001> Tj
ET
Q
)";

// By hand: the first line's glyphs at 100, 105.5, 108.5 and 144 advance
// 5, 2.5 and 5 units plus the spacing .5, so only the last needs an
// adjustment, 30 units at size 10: -3000 thousandths of an em. The next
// run, in the same colour, goes on in the same text object a line lower;
// the red one has a text object of its own.
constexpr const char* kReescrito = R"(/GSa gs /CSp cs /CSp CS
0.12 0 0 -0.12 17 828 cm
q
/CSp cs 0 0 0 scn
/GSa gs
BT
.5 Tc
/F1 10 Tf
1 0 0 -1 0 0 Tm
100 -200 Td
[<000100020001>-3000<0002>]TJ
0 -30 Td
<00020001>Tj
ET
Q
q
/CSp cs 1 0 0 scn
/GSa gs
BT
.5 Tc
/F1 10 Tf
1 0 0 -1 0 0 Tm
100 -260 Td
<0001>Tj
ET
Q
)";

TEST(PdfTextRuns, EachLineOfARunIsOneOperatorAndRunsOfOneColourShareATextObject) {
  // Numbers are read and written alike whatever the locale.
  for (const char* locale : testing_support::kTestLocales) {
    const testing_support::ScopedLocale scoped(locale);
    if (!scoped.ok()) continue;
    SCOPED_TRACE(locale);
    const std::optional<std::string> nuevo = pdf::ReescribirTexto(kDeQt, Fuentes);
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(*nuevo, kReescrito);
  }
}

TEST(PdfTextRuns, AdjustmentsDoNotAddUpOverALongLine) {
  // Sixty glyphs 3.5 wide at size 7, the first forty .3 apart, the last
  // nineteen a twenty-first of a thousandth of an em further each. Rounded
  // gap by gap that would never show; summed up it is a whole thousandth
  // after eleven of them, and there it is made up, once.
  std::string qt = "q\nBT\n/F1 7 Tf\n10 -20 Td <0001> Tj\n";
  for (int k = 1; k < 60; ++k)
    qt += (k <= 40 ? "3.8" : "3.8003333") + std::string(" 0 Td <0001> Tj\n");
  qt += "ET\nQ\n";
  const auto glifos = [](int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += "0001";
    return s;
  };
  const std::optional<std::string> nuevo = pdf::ReescribirTexto(qt, Fuentes);
  ASSERT_TRUE(nuevo);
  EXPECT_EQ(*nuevo, "q\nBT\n.3 Tc\n/F1 7 Tf\n10 -20 Td\n[<" + glifos(51) + ">-1<" + glifos(9) +
                        ">]TJ\nET\nQ\n");
}

// Glyphs shown by literal strings and by arrays with adjustments are
// placed as a reader places them.
TEST(PdfTextRuns, ShowingOperatorsOfEveryFormAreRead) {
  const std::string qt = R"(q
BT
/F1 10 Tf
100 -200 Td [(\000\001) -50 <0002>] TJ
(\000\002\000\001) Tj
ET
Q
)";
  const std::optional<std::string> nuevo = pdf::ReescribirTexto(qt, Fuentes);
  ASSERT_TRUE(nuevo);
  // Code 1 ends at 105 and the adjustment puts code 2 half a unit on; the
  // glyphs after it follow with no gap: no spacing, and that one adjustment.
  EXPECT_EQ(*nuevo, "q\nBT\n/F1 10 Tf\n100 -200 Td\n[<0001>-50<000200020001>]TJ\nET\nQ\n");
}

TEST(PdfTextRuns, WhatTheRewriterDoesNotFollowStaysAsItWas) {
  struct Caso {
    const char* que;
    std::string contenido;
    bool legible;  // false: the whole stream is left alone
  };
  const std::string texto =
      "BT\n/F1 10 Tf\n1 0 0 -1 0 0 Tm\n100 -200 Td <0001> Tj\n5.5 0 Td <0002> Tj\nET\n";
  const Caso casos[] = {
      {"a font without widths",
       "q\nBT\n/F9 10 Tf\n100 -200 Td <0001> Tj\n5 0 Td <0001> Tj\nET\nQ\n", true},
      {"marked content in the text",
       "q\nBT\n/F1 10 Tf\n/Span <</ActualText <FEFF>>> BDC\n"
       "100 -200 Td <0001> Tj\n5 0 Td <0001> Tj\nEMC\nET\nQ\n",
       true},
      {"a glyph string of an odd length", "q\nBT\n/F1 10 Tf\n100 -200 Td <000100> Tj\nET\nQ\n",
       true},
      {"a line width between q and BT", "q\n2 w\n" + texto + "Q\n", true},
      {"text not wrapped in q and Q", texto, true},
      {"a text object left open", "q\nBT\n/F1 10 Tf\n100 -200 Td <0001> Tj\nQ\n", true},
      {"character spacing set elsewhere", "2 Tc\nq\n" + texto + "Q\n", false},
      {"next-line operators", "q\n" + texto + "Q\nBT T* ET\n", false},
      {"an inline image", "q\n" + texto + "Q\nBI /W 1 /H 1 /BPC 8 /CS /G ID \xff EI\n", false},
      {"a string left open", "q\n" + texto + "Q\nBT (open Tj ET\n", false},
      {"operands without an operator", "q\n" + texto + "Q\n1 2 3\n", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::optional<std::string> nuevo = pdf::ReescribirTexto(c.contenido, Fuentes);
    if (c.legible) {
      ASSERT_TRUE(nuevo);
      EXPECT_EQ(*nuevo, c.contenido);
    } else {
      EXPECT_FALSE(nuevo) << *nuevo;
    }
  }
}

// A text object the rewriter reads between two it does not keeps its
// place, and the others are still rewritten.
TEST(PdfTextRuns, OnlyTheTextObjectsItDoesNotFollowAreLeftAlone) {
  const std::string ajeno = "q\nBT\n/F9 10 Tf\n100 -300 Td <0001> Tj\nET\nQ\n";
  const std::string qt = "q\nBT\n/F1 10 Tf\n100 -200 Td <0001> Tj\n5.5 0 Td <0002> Tj\nET\nQ\n" +
                         ajeno +
                         "q\nBT\n/F1 10 Tf\n100 -400 Td <0002> Tj\n3 0 Td <0001> Tj\nET\nQ\n";
  const std::optional<std::string> nuevo = pdf::ReescribirTexto(qt, Fuentes);
  ASSERT_TRUE(nuevo);
  EXPECT_EQ(*nuevo, "q\nBT\n.5 Tc\n/F1 10 Tf\n100 -200 Td\n<00010002>Tj\nET\nQ\n" + ajeno +
                        "q\nBT\n.5 Tc\n/F1 10 Tf\n100 -400 Td\n<00020001>Tj\nET\nQ\n");
}

}  // namespace
