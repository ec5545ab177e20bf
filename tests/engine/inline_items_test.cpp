// Inline codes, scripts, entities and plain characters, drawn on the
// fixed-metric surface: 120 twips per character at 12 points (80 at 8),
// TH 270, first line at (907.09, 907.09). Every plain character gets at
// least 1 twip on each side; "+", "–" and "=" get 0.04 TH (10.8).
#include <gtest/gtest.h>

#include "engine/construct_registry.h"
#include "engine/constructs/plain_body.h"
#include "engine/markup_items.h"
#include "tests/engine/engine_fixture.h"

namespace {

struct ItemCase {
  const char* markup;
  const char8_t* log;
};

const ItemCase kItemCases[] = {
    {"ab",
     u8"text 908 907 \"a\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"b\" Times New Roman 12 #000000\n"},
    // "+" lowered by 0.07 TH (size class 2), with 10.8 twips on each side.
    {"a+b",
     u8"text 908 907 \"a\" Times New Roman 12 #000000\n"
     u8"text 1040 926 \"+\" Times New Roman 12 #000000\n"
     u8"text 1172 907 \"b\" Times New Roman 12 #000000\n"},
    // A hyphen is drawn as an en dash, not lowered at this size.
    {"x-y",
     u8"text 908 907 \"x\" Times New Roman 12 #000000\n"
     u8"text 1040 907 \"–\" Times New Roman 12 #000000\n"
     u8"text 1172 907 \"y\" Times New Roman 12 #000000\n"},
    // "&hy" is a real hyphen: an ordinary character, not a minus sign.
    {"x&hyy",
     u8"text 908 907 \"x\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"-\" Times New Roman 12 #000000\n"
     u8"text 1152 907 \"y\" Times New Roman 12 #000000\n"},
    // A subscript at 8/12 of the size, lowered by TextHeight("9") / 1.4.
    {"H_2O",
     u8"text 908 907 \"H\" Times New Roman 12 #000000\n"
     u8"text 1029 1036 \"2\" Times New Roman 8 #000000\n"
     u8"text 1110 907 \"O\" Times New Roman 12 #000000\n"},
    // A superscript keeps the text top; digits are upright in italic text.
    {"&+Ix^2",
     u8"text 908 907 \"x\" Times New Roman 12 i #000000\n"
     u8"text 1029 907 \"2\" Times New Roman 8 #000000\n"},
    // A raised or lowered "-" is the minus sign too, as in a unit's exponent.
    {"s^-^1_-",
     u8"text 908 907 \"s\" Times New Roman 12 #000000\n"
     u8"text 1029 907 \"–\" Times New Roman 8 #000000\n"
     u8"text 1109 907 \"1\" Times New Roman 8 #000000\n"
     u8"text 1189 1036 \"–\" Times New Roman 8 #000000\n"},
    {"__^^",
     u8"text 908 907 \"_\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"^\" Times New Roman 12 #000000\n"},
    // A power of ten: the multiplier, then the exponent smaller, tops aligned.
    {"3&E-5",
     u8"text 908 907 \"3\" Times New Roman 12 #000000\n"
     u8"text 1029 907 \"×10\" Times New Roman 12 #000000\n"
     u8"text 1389 907 \"–5\" Times New Roman 8 #000000\n"},
    {"&E+05",
     u8"text 907 907 \"×10\" Times New Roman 12 #000000\n"
     u8"text 1267 907 \"05\" Times New Roman 8 #000000\n"},
    // An entity in its symbol font, on the text's baseline (ascents 216 and
    // 240), then the text font again.
    {"&alfab",
     u8"text 907 883 \"α\" Symbol 12 #000000\n"
     u8"text 1028 907 \"b\" Times New Roman 12 #000000\n"},
    {"&hbar", u8"text 907 883 \"ℏ\" MT Extra 12 #000000\n"},
    {"&Alfa",  // no such entity: the "&" goes
     u8"text 908 907 \"A\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"l\" Times New Roman 12 #000000\n"
     u8"text 1152 907 \"f\" Times New Roman 12 #000000\n"
     u8"text 1274 907 \"a\" Times New Roman 12 #000000\n"},
    {"##x#y",
     u8"text 907 907 \"#\" Times New Roman 12 #000000\n"
     u8"text 1028 907 \"x\" Times New Roman 12 #000000\n"
     u8"text 1150 907 \"y\" Times New Roman 12 #000000\n"},
    {"&&& ",
     u8"text 907 907 \"&\" Times New Roman 12 #000000\n"
     u8"text 1027 907 \" \" Times New Roman 12 #000000\n"},
    {"a&FC=Rojo:b&FC=0;0;255:c",
     u8"text 908 907 \"a\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"b\" Times New Roman 12 #FF0000\n"
     u8"text 1152 907 \"c\" Times New Roman 12 #0000FF\n"},
    {"&+B&+Ua&-U&+Sb&-S&-Bc",
     u8"text 908 907 \"a\" Times New Roman 12 bu #000000\n"
     u8"text 1030 907 \"b\" Times New Roman 12 bs #000000\n"
     u8"text 1152 907 \"c\" Times New Roman 12 #000000\n"},
    // A larger size stands on the line's first baseline (432 - 216 above the
    // nominal top); the line reaches that far up, so the larger text's top
    // lies on the top margin and the line's nominal top 216 below it.
    {"ab&FS=24:c",
     u8"text 908 1123 \"a\" Times New Roman 12 #000000\n"
     u8"text 1030 1123 \"b\" Times New Roman 12 #000000\n"
     u8"text 1152 907 \"c\" Times New Roman 24 #000000\n"},
    {"&FN=Arial:a&alfab",
     u8"text 908 907 \"a\" Arial 12 #000000\n"
     u8"text 1029 883 \"α\" Symbol 12 #000000\n"
     u8"text 1150 907 \"b\" Arial 12 #000000\n"},
    // A tab to half the text width (10091.34 twips) from the line's start.
    {"ab&SP=50:x",
     u8"text 908 907 \"a\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"b\" Times New Roman 12 #000000\n"
     u8"text 5954 907 \"x\" Times New Roman 12 #000000\n"},
    // A value code without its ":" ends the line.
    {"ab&FC=Rojo cd",
     u8"text 908 907 \"a\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"b\" Times New Roman 12 #000000\n"},
    // The value runs to the first ":"; the fourth character is not read.
    {"a&FCxRojo:b",
     u8"text 908 907 \"a\" Times New Roman 12 #000000\n"
     u8"text 1030 907 \"b\" Times New Roman 12 #FF0000\n"},
    // Equals sign of fixed width: two strokes 130 twips long, 20 in.
    {"&=x",
     u8"line 927 1002 1057 1002 w1 #000000\n"
     u8"line 927 1066 1057 1066 w1 #000000\n"
     u8"text 1268 907 \"x\" Times New Roman 12 #000000\n"},
    {"&#",
     u8"line 927 988 1057 988 w1 #000000\n"
     u8"line 927 1037 1057 1037 w1 #000000\n"
     u8"line 927 1085 1057 1085 w1 #000000\n"},
    {"&Q",
     u8"line 907 1015 1147 1015 w1 #000000\n"
     u8"line 1147 1015 1087 965 w1 #000000\n"
     u8"line 907 1066 1147 1066 w1 #000000\n"
     u8"line 907 1066 967 1116 w1 #000000\n"},
    // Figures: 20 × 5.5 mm in the figure colour; a zero width spans the page.
    {"&BC=Rojo:&FF=REC,20,5.5:x",
     u8"fill 907 907 2041 1219 w1 #FF0000\n"
     u8"text 908 907 \"x\" Times New Roman 12 #000000\n"},
    {"&FF=REC,0,5:&FF=CIRC,5,5:&FF=REC,5:", u8"fill 0 907 11940 1191 w1 #000000\n"},
};

TEST_F(EnginePage, InlineItemsDrawWhereTheyShould) {
  for (const ItemCase& c : kItemCases) {
    EstadoHTFC().HTFC_ColorBC = 0;  // kept from page to page
    EXPECT_EQ(Layout(c.markup), U8(c.log)) << c.markup;
  }
}

// A text the teacher typed keeps its hyphens: each one that would draw the
// minus sign becomes "&hy"; codes, scripts, powers of ten and a picture's
// file name stay as typed.
TEST(TypedText, HyphensPrintAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"St Mary-le-Bow School", "St Mary&hyle&hyBow School"},
      {"Year 11 - Set 2, -5 to 10", "Year 11 &hy Set 2, &hy5 to 10"},
      {"&+BHalf-life&-B of H_2O^-", "&+BHalf&hylife&-B of H_2O^-"},
      {"10&E-3 &FN=Arial-Bold:x &hy", "10&E-3 &FN=Arial-Bold:x &hy"},
      {"#SQR(a-b#SQR) #IMG('a-b.png'#IMG)", "#SQR(a&hyb#SQR) #IMG('a-b.png'#IMG)"},
      // An "&" that starts nothing is dropped when drawn, "&&" is one "&".
      {"R&-D, R&&-D", "R&hyD, R&&&hyD"},
  };
  for (const auto& [typed, markup] : cases) EXPECT_EQ(GuionesComoEscritos(typed), markup) << typed;
}

// A header line the teacher typed: the markup a teacher may mean stays,
// everything else is written so that it prints as typed.
TEST(TypedText, PrintsAsTypedAndKeepsTheMarkupATeacherMeans) {
  const std::pair<const char*, const char*> cases[] = {
      {"Smith & Jones Academy", "Smith && Jones Academy"},
      {"Test #1", "Test ##1"},
      {"Name: ________  Marks: ___/20", "Name: ________________  Marks: ______/20"},
      {"Name: ____  Date: --/--/----", "Name: ________  Date: &hy&hy/&hy&hy/&hy&hy&hy&hy"},
      // Scripts before letters, digits and signs; the literal pairs.
      {"H_2O, x^2, OH^-, Ca^2^+, a__b, && ## ^^", "H_2O, x^2, OH^-, Ca^2^+, a__b, && ## ^^"},
      // Scripts of nothing print as typed.
      {"x_/y, a^ b, end_, z^", "x__/y, a^^ b, end__, z^^"},
      // Entities, codes, powers of ten, line breaks and locale tokens stay.
      {"&alfa-rays &FN=Arial-Bold:x 10&E-3&LF&. &+Iy&-I &hy",
       "&alfa&hyrays &FN=Arial-Bold:x 10&E-3&LF&. &+Iy&-I &hy"},
      // An "&" that only looks like one of them.
      {"R&E, Q&A, R&-D, &FSx, &", "R&&E, Q&&A, R&&&hyD, &&FSx, &&"},
      // Closed constructs stay (their hyphens printed as typed); an unclosed
      // one and a block mark print as typed.
      {"#SQR(a-b#SQR) #IMG('a-b.png'#IMG) #SQR(x #MARK=001",
       "#SQR(a&hyb#SQR) #IMG('a-b.png'#IMG) ##SQR(x ##MARK=001"},
  };
  for (const auto& [typed, markup] : cases) EXPECT_EQ(TextoComoEscrito(typed), markup) << typed;
}

TEST_F(EnginePage, TheScanSkipsTheLengthOfTheErrorBlock) {
  // The replacement block is 36 characters long: after the red word the
  // scan goes on at character 37 of the faulty text, in black.
  const auto texts = Lines(Layout("#SQR(abcdefghijklmnopqrstuvwxyz0123456789XYZ"), "text");
  ASSERT_EQ(texts.size(), 7u + 8u);
  EXPECT_NE(texts[6].find("\"*\" Times New Roman 12 #FF0000"), std::string::npos);
  EXPECT_NE(texts[7].find("\"5\" Times New Roman 12 #000000"), std::string::npos);
}

TEST_F(EnginePage, AnUnbalancedConstructShowsTheRedWord) {
  // The root is drawn around it; the text after it goes on in black.
  const auto texts = Lines(Layout("#SQR(x"), "text");
  ASSERT_EQ(texts.size(), 7u);
  const char* const letters[] = {"*", "E", "R", "R", "O", "R", "*"};
  for (size_t k = 0; k < texts.size(); ++k) {
    EXPECT_NE(texts[k].find(std::string("\"") + letters[k] + "\" Times New Roman 12 #FF0000"),
              std::string::npos)
        << texts[k];
  }
}

TEST_F(EnginePage, APlainBodyDrawsItsContent) {
  // What stands in for a tag without a family: the content as one line.
  EXPECT_EQ(BuscarMedidor("#XYZ("), &MedirCuerpoSimple);
  Contexto ctx(surface);
  const auto body = MedirCuerpoSimple("#XYZ(xy#XYZ)", "#XYZ(", ctx);
  EXPECT_DOUBLE_EQ(body->caja.Ancho, 244);
  surface.MoveTo(100, 200);
  body->Dibujar(ctx);
  EXPECT_EQ(surface.Log(),
            "text 101 200 \"x\" Times New Roman 12 #000000\n"
            "text 223 200 \"y\" Times New Roman 12 #000000\n");
}

TEST_F(EnginePage, StylesAndColoursCarryIntoTheNextLines) {
  const std::string log = Layout("&+B&FC=Verde:a&LFb&LF&-Bc");
  const auto texts = Lines(log, "text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[1].find("\"b\" Times New Roman 12 b #00FF00"), std::string::npos);
  EXPECT_NE(texts[2].find("\"c\" Times New Roman 12 #00FF00"), std::string::npos);
}

// The page is laid out at its own scale: neither the zoom nor the screen's
// density changes the size a "&FS=" code sets.
TEST_F(EnginePage, FontSizeCodeIsThePagesOwnWhateverTheZoomAndScreen) {
  PaginaHTFC().Zoom = 2;
  PaginaHTFC().TwipsPorPixelPantallaX = 12;
  const auto view = Lines(Layout("&FS=15:a"), "text");
  ASSERT_EQ(view.size(), 1u);
  EXPECT_NE(view[0].find("Times New Roman 15"), std::string::npos);
}

TEST_F(EnginePage, SubscriptsDeepenTheLine) {
  Layout("H_2O&LFx");
  const auto texts = Lines(surface.Log(), "text");
  ASSERT_EQ(texts.size(), 4u);
  // Line 2 starts 1.1 TH + TH("H") / 5 = 297 + 54 lower.
  EXPECT_EQ(texts[3], "text 908 1258 \"x\" Times New Roman 12 #000000");
}

}  // namespace
