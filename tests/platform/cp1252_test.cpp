#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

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
  } cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x91, 0x2018}, {0x96, 0x2013},
               {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081}, {0xB7, 0x00B7},
               {0xD7, 0x00D7}, {0x41, 0x0041}};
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
  EXPECT_EQ(cp1252::FromUtf8("\xC3"), "?");          // cut sequence
  EXPECT_EQ(cp1252::FromUtf8("a\x80" "b"), "a?b");  // stray continuation byte
  EXPECT_EQ(cp1252::FromUtf8(Utf8(u8"ä"), '#'), "ä");
}

TEST(Cp1252, CasingCoversAccentedLettersAndThePairsOfTheHighBlock) {
  EXPECT_EQ(cp1252::ToUpper("àéîõü çñ abc šœžÿ"), "ÀÉÎÕÜ ÇÑ ABC ŠŒŽŸ");
  EXPECT_EQ(cp1252::ToLower("ÀÉÎÕÜ ÇÑ ABC ŠŒŽŸ"), "àéîõü çñ abc šœžÿ");
  // Letters without a partner, and the signs that sit among the letters.
  EXPECT_EQ(cp1252::ToUpper("ß µ ÷"), "ß µ ÷");
  EXPECT_EQ(cp1252::ToLower("×"), "×");
}

}  // namespace
