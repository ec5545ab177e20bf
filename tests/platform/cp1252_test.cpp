#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8(const char8_t* s) {
  return reinterpret_cast<const char*>(s);
}

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = cp1252::ToUtf8(all);
  EXPECT_GT(utf8.size(), all.size());
  EXPECT_EQ(cp1252::FromUtf8(utf8), all);
}

TEST(Cp1252, HighControlBlockMapsToItsTypographicCharacters) {
  struct Case {
    unsigned char byte;
    char32_t code_point;
  } cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x91, 0x2018}, {0x96, 0x2013}, {0x99, 0x2122},
               {0x9F, 0x0178}, {0x81, 0x0081}, {0xB7, 0x00B7}, {0xD7, 0x00D7}, {0x41, 0x0041}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252::ToUnicode(c.byte), c.code_point) << int(c.byte);
    EXPECT_EQ(cp1252::FromUnicode(c.code_point), c.byte) << int(c.byte);
  }
  EXPECT_EQ(cp1252::FromUnicode(0x03B1), -1);  // Greek alpha is not in the code page
}

TEST(Cp1252, SourceLiteralsAreCompiledToWindows1252) {
  const std::string middle_dot = "·";
  ASSERT_EQ(middle_dot.size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>(middle_dot[0]), 0xB7);
  EXPECT_EQ(cp1252::ToUtf8("mol/(L·s) €"), Utf8(u8"mol/(L·s) €"));
}

TEST(Cp1252, Utf8WithoutACodePageCharacterOrMalformedGivesReplacement) {
  // (Characters outside the code page stay out of assertion macros, which
  // turn their arguments into narrow literals.)
  const std::string greek_arrow = Utf8(u8"α→x");
  EXPECT_EQ(cp1252::FromUtf8(greek_arrow), "??x");
  EXPECT_EQ(cp1252::FromUtf8("\xC3"), "?");  // cut sequence
  EXPECT_EQ(cp1252::FromUtf8("a\x80"
                             "b"),
            "a?b");  // stray continuation byte
  EXPECT_EQ(cp1252::FromUtf8(Utf8(u8"ä"), '#'), "ä");
}

// Names with letters the code page lacks print as close as it allows; the
// expected spellings are the usual ones of Latin-script names without their
// extra marks (compared as UTF-8).
TEST(Cp1252, NamesTakeTheClosestLettersTheCodePageHas) {
  struct Case {
    const char8_t* in;
    const char8_t* out;
    bool changed;
  } cases[] = {
      {u8"\u0141ukasz \u0141\u0105cki", u8"Lukasz Lacki", true},  // L with stroke, a with ogonek
      {u8"\u014Cta", u8"Ota", true},                              // macron
      {u8"Nguy\u1EC5n", u8"Nguy\u00EAn", true},                   // keeps the circumflex
      {u8"\u0110or\u0111e", u8"Dorde", true},                     // D with stroke
      {u8"\u0130lker Y\u0131lmaz", u8"Ilker Yilmaz", true},       // dotted and dotless i
      {u8"\u0132sbrand", u8"IJsbrand", true},                     // ligature
      {u8"\u015Etef\u0103nescu \u021Aurcanu", u8"Stefanescu Turcanu", true},
      {u8"\u0126amrun", u8"Hamrun", true},
      {u8"Jose\u0301", u8"Jos\u00E9", false},           // decomposed accent
      {u8"o\u0304\u0301x", u8"\u00F3x", true},          // one mark the code page has, one not
      {u8"\u0301a \u0301\r\u0301", u8"?a ?\r?", true},  // marks on no letter
      {u8"S\u00F8ren Wei\u00DF \u00C5sa", u8"S\u00F8ren Wei\u00DF \u00C5sa", false},
      {u8"\u0160\u0153\u017D", u8"\u0160\u0153\u017D", false},  // in the code page's high block
      {u8"\u02BBOlelo O\u02BCNeil", u8"\u2018Olelo O\u2019Neil", true},
      {u8"\u0414\u0438\u043C\u0430", u8"????", true},  // no Latin letter to take
  };
  for (const Case& c : cases) {
    bool changed = !c.changed;
    const std::string text = cp1252::FromUtf8Cercano(Utf8(c.in), &changed);
    EXPECT_EQ(cp1252::ToUtf8(text), Utf8(c.out)) << Utf8(c.in);
    EXPECT_EQ(changed, c.changed) << Utf8(c.in);
  }
  EXPECT_EQ(cp1252::FromUtf8Cercano("a\x80"
                                    "b"),
            "a?b");
}

// Names typed in other scripts print in Latin letters; what the code page
// holds stays as typed, Latin letters it lacks take the closest it has.
// The spellings are ICU's standard transliterations (BGN-style Cyrillic,
// pinyin without tones, Greek without marks).
TEST(Cp1252, NamesInOtherScriptsAreWrittenInLatinLetters) {
  struct Case {
    const char8_t* in;
    const char8_t* out;
    bool changed;
  } cases[] = {
      {u8"Иван Петров", u8"Ivan Petrov", true},
      {u8"李雷", u8"li lei", true},
      {u8"Αλέξης", u8"Alexes", true},
      {u8"Łukasz Żołć", u8"Lukasz Zolc", true},
      {u8"Żółć", u8"Zólc", true},  // the o with acute stays
      {u8"Zoë Müller", u8"Zoë Müller", false},
      {u8"José", u8"José", false},
      {u8"Anna Иванова-Smith", u8"Anna Ivanova-Smith", true},
      {u8"Nguyễn", u8"Nguyên", true},  // the closest letter keeps the circumflex
      {u8"й́", u8"j", true},            // a mark on a letter of another script
      {u8"😀 Ana", u8"? Ana", true},    // no Latin letters to be had
  };
  for (const Case& c : cases) {
    bool changed = !c.changed;
    const std::string text = cp1252::FromUtf8Latino(Utf8(c.in), &changed);
    EXPECT_EQ(cp1252::ToUtf8(text), Utf8(c.out)) << Utf8(c.in);
    EXPECT_EQ(changed, c.changed) << Utf8(c.in);
  }
  EXPECT_EQ(cp1252::FromUtf8Latino("a\x80"
                                   "b"),
            "a?b");
}

TEST(Cp1252, CasingCoversAccentedLettersAndThePairsOfTheHighBlock) {
  EXPECT_EQ(cp1252::ToUpper("àéîõü çñ abc šœžÿ"), "ÀÉÎÕÜ ÇÑ ABC ŠŒŽŸ");
  EXPECT_EQ(cp1252::ToLower("ÀÉÎÕÜ ÇÑ ABC ŠŒŽŸ"), "àéîõü çñ abc šœžÿ");
  // Letters without a partner, and the signs that sit among the letters.
  EXPECT_EQ(cp1252::ToUpper("ß µ ÷"), "ß µ ÷");
  EXPECT_EQ(cp1252::ToLower("×"), "×");
}

}  // namespace
