/*
 * Checks the runtime's number and text helpers: numbers turned into text and read back under each
 * test locale, whole-number conversions with their rounding and range errors, and text functions
 * that count positions from one. The locale cases run once per entry of the test locale list
 * through a parameterised fixture, so a conversion that picked up the locale's decimal separator
 * would fail there.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedLocale;

class UnderLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(locale_.ok()) << "locale missing: " << GetParam(); }
  // It lives as long as the fixture, so the locale covers the whole test body, and an unavailable
  // locale fails the test rather than skipping it.
  ScopedLocale locale_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, ::testing::ValuesIn(testing_support::kTestLocales));

TEST_P(UnderLocale, NumberTextFollowsTheDefaultConversion) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {1, " 1"},
      {-1, "-1"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {1.1 * 3, " 3.3"},
      {0.1 + 0.2, " .3"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {0.000015, " 1.5E-05"},
      {123.456, " 123.456"},
      {1E14, " 100000000000000"},
      {999999999999999.0, " 999999999999999"},
      {1E15, " 1E+15"},
      {1.5E16, " 1.5E+16"},
      {1E20, " 1E+20"},
      {-1.5E-100, "-1.5E-100"},
      {123456789012345678.0, " 1.23456789012346E+17"},
      {2.0 / 3.0, " .666666666666667"},
      {9999999999999999.0, " 1E+16"},
  };
  // A non-negative number starts with a blank where the sign would go and has no zero before the
  // point; at most 15 significant digits are kept (2/3 gives .666666666666667); exponent form
  // starts below 1E-4 and at 1E15.
  for (const Case& c : cases) {
    EXPECT_EQ(rt::NumText(c.x), c.text) << c.x;
  }
  EXPECT_EQ(rt::NumTextTrim(-0.5), "-.5");
}

TEST_P(UnderLocale, ValueOfATextReadsTheNumberItBeginsWith) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},         {"abc", 0},         {"12", 12},        {"  12.5kg", 12.5},
      {"-3.25", -3.25}, {"+7", 7},          {".5", 0.5},       {"-.5", -0.5},
      {"1E3", 1000},   {"1.5e-2x", 0.015}, {"2D2", 200},      {"1 2 3", 123},
      {"12,5", 12},    {"1E", 1},          {"1E+", 1},        {"-", 0},
      {"1e400", 0},    {"007", 7},         {"\t 4", 4},       {".", 0},
  };
  // Reading skips leading blanks and tabs and also blanks between digits ("1 2 3" is 123), takes D
  // like E for the exponent, stops at the first character that cannot continue the number, and
  // gives 0 when there is no number or it overflows.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(rt::Val(c.text), c.value) << c.text;
  }
}

TEST(Runtime, WholeNumberConversions) {
  EXPECT_EQ(rt::Int(-2.5), -3);
  EXPECT_EQ(rt::Int(2.9), 2);
  EXPECT_EQ(rt::Fix(-2.5), -2);
  struct Case {
    double x, rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {1E15 + 0.5, 1E15}};
  for (const Case& c : cases) {
    // Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4); 1E15 + 0.5 is still an exact
    // half and goes to 1E15.
    EXPECT_EQ(rt::RoundHalfEven(c.x), c.rounded) << c.x;
  }
  // CLng rounds the same way, so 1234.5 gives 1234, and it raises an error past the 32-bit range
  // or on NaN.
  EXPECT_EQ(rt::CLng(1234.5), 1234);
  EXPECT_EQ(rt::CLng(-2147483648.0), INT32_MIN);
  EXPECT_THROW(rt::CLng(2147483648.0), rt::RuntimeError);
  EXPECT_THROW(rt::CLng(NAN), rt::RuntimeError);
  try {
    rt::Div(1, 0);
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), rt::kDivisionByZero);
  }
}

TEST(Runtime, TextPositionsCountFromOneAndClamp) {
  EXPECT_EQ(rt::Mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(rt::Mid("abcdef", 0, 2), "ab");
  EXPECT_EQ(rt::Mid("abcdef", 5), "ef");
  EXPECT_EQ(rt::Mid("abcdef", 9, 2), "");
  EXPECT_EQ(rt::Mid("abcdef", 3, 100), "cdef");
  EXPECT_EQ(rt::Left("abc", 5), "abc");
  EXPECT_EQ(rt::Left("abc", -1), "");
  EXPECT_EQ(rt::Right("abc", 2), "bc");
  EXPECT_EQ(rt::Right("abc", 7), "abc");
  EXPECT_EQ(rt::InStr("abcabc", "c"), 3);
  EXPECT_EQ(rt::InStr("abcabc", "c", 4), 6);
  EXPECT_EQ(rt::InStr("abc", "x"), 0);
  // An empty search text is found at the start position, even one past the end.
  EXPECT_EQ(rt::InStr("abc", ""), 1);
  EXPECT_EQ(rt::InStr("abc", "", 4), 4);
  EXPECT_EQ(rt::InStr("abc", "a", 9), 0);
  EXPECT_EQ(rt::InStrRev("abcabc", "b"), 5);
  EXPECT_EQ(rt::Trim("  a b  "), "a b");
  EXPECT_EQ(rt::LTrim("\t a"), "\t a");  // only blanks are trimmed
  EXPECT_EQ(rt::Replace("a_b_c", "_", "__"), "a__b__c");
  EXPECT_EQ(rt::Replace("aaa", "aa", "b"), "ba");
  // Each separator ends a piece, so two in a row leave an empty piece; an empty text gives no
  // pieces.
  EXPECT_EQ(rt::Split("a@@@@b", "@@"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(rt::Split("", ",").empty());
  EXPECT_EQ(rt::Join({"a", "b"}, ", "), "a, b");
  EXPECT_EQ(rt::PadRight("abc", 5), "abc  ");
  EXPECT_EQ(rt::PadRight("abcdef", 3), "abc");
  EXPECT_EQ(rt::PadLeftCut("7", 3), "007");
  EXPECT_EQ(rt::PadLeftCut("1234", 3), "234");
  EXPECT_EQ(rt::UCase("énergie"), "ÉNERGIE");
}

}  // namespace
