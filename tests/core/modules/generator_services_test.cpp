#include "core/modules/generator_services.h"

#include "core/modules/english_articles.h"
#include "core/modules/significant_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/random_stream.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedLocale;

class ServicesUnderLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(locale_.ok()) << "locale missing: " << GetParam(); }
  ScopedLocale locale_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, ServicesUnderLocale,
                         ::testing::ValuesIn(testing_support::kTestLocales));

TEST_P(ServicesUnderLocale, FormatoNumeroWritesMarkupNumbers) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {{0.000015, "1&.5&E-5"}, {-0.25, "-0&.25"}, {1E20, "1&E+20"}, {0, "0"},
               {12.5, "12&.5"},        {-3, "-3"},         {0.5, "0&.5"},    {1.1 * 3, "3&.3"},
               {0.00001, "1&E-5"},     {1.5E16, "1&.5&E+16"}};
  for (const Case& c : cases) EXPECT_EQ(FormatoNumero(c.x), c.text) << c.x;
}

TEST_P(ServicesUnderLocale, FormatoCientificoKeepsSignificantFigures) {
  struct Case {
    double x, cifras;
    const char* text;
  } cases[] = {{1234567, 3, "1&.23&E6"}, {1000000, 3, "1&.00&E6"},  {9.996E6, 3, "1&.00&E7"},
               {-0.00123, 3, "-1&.23&E-3"}, {12345.6, 3, "12300"},  {2.5, 3, "2&.5"},
               {0, 3, "0"},               {2000000, 1, "2&E6"},     {0.0099949, 2, "1&.0&E-2"},
               {1E-7, 2, "1&.0&E-7"},     {100000, 2, "1&.0&E5"},   {-99.99, 3, "-100"},
               {6.02214E23, 4, "6&.022&E23"}};
  for (const Case& c : cases) EXPECT_EQ(FormatoCientifico(c.x, c.cifras), c.text) << c.x;
}

TEST_P(ServicesUnderLocale, FormatoCifrasShowsEveryFigure) {
  struct Case {
    double x;
    int cifras;
    const char* text;
  } cases[] = {{8.4, 4, "8&.400"},
               {0.0205, 4, "0&.02050"},
               {-253.5, 4, "-253&.5"},
               {352, 4, "352&.0"},
               {1000, 4, "1000"},
               {9999.7, 4, "1&.000&E4"},
               {12345.6, 4, "1&.235&E4"},
               {99.996, 4, "100&.0"},
               {0.002, 4, "2&.000&E-3"},
               {7.04E8, 4, "7&.040&E8"},
               {-4.96, 3, "-4&.96"},
               {0.01, 3, "0&.0100"},
               {1E-16, 4, "1&.000&E-16"},
               {0, 4, "0"},
               {5, 1, "5"}};
  for (const Case& c : cases) EXPECT_EQ(FormatoCifras(c.x, c.cifras), c.text) << c.x;
}

TEST_P(ServicesUnderLocale, AgruparMilesGroupsDigitsInThrees) {
  EXPECT_EQ(AgruparMiles(-1234567.891234, ""), "-1_ 234_ 567&.891_ 234");
  EXPECT_EQ(AgruparMiles(999, "12,5"), "12&.5");
  EXPECT_EQ(AgruparMiles(1234.5, ""), "1234&.5");
  EXPECT_EQ(AgruparMiles(12345, ""), "12_ 345");
  EXPECT_EQ(AgruparMiles(0, " -0&.123456 "), "-0&.123_ 456");
  EXPECT_EQ(AgruparMiles(0.00001, ""), "1&E-05");
  EXPECT_EQ(AgruparMiles(0.5, ""), "0&.5");
}

TEST(GeneratorServices, RedondearPotenciaRoundsHalvesAwayFromZero) {
  EXPECT_DOUBLE_EQ(RedondearPotencia(1234.5, -1), 1235);
  EXPECT_DOUBLE_EQ(RedondearPotencia(-2.5, -1), -3);
  EXPECT_DOUBLE_EQ(RedondearPotencia(1234.5, 0), 1230);
  EXPECT_DOUBLE_EQ(RedondearPotencia(3.14159, -3), 3.14);
  EXPECT_EQ(RedondearPotencia(1E300, -400), 0);  // overflow: 0
}

// A half of the decimal a value stands for goes up (away from zero, as a
// pupil rounds), though its double lies a hair below it (2.135 is held as
// 2.13499999999999978...), in data and in sums and products of printed
// data; a value truly below a half does not.
TEST(GeneratorServices, HalvesOfTheWrittenDecimalGoUp) {
  struct Case {
    double x;
    int decimales;
    const char* fijo;
  };
  const Case cases[] = {{2.135, 2, "2&.14"},       {1.005, 2, "1&.01"},       {0.285, 2, "0&.29"},
                        {1.1 * 1.15, 2, "1&.27"},  {0.854 * 2.5, 2, "2&.14"}, {4.435, 2, "4&.44"},
                        {1234.5, 0, "1235"},       {0.0005, 3, "0&.001"},     {2.1349, 2, "2&.13"},
                        {2.134999999, 2, "2&.13"}, {-2.135, 2, "-2&.14"},     {8.345, 2, "8&.35"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatoFijo(c.x, c.decimales), c.fijo) << c.x;
    EXPECT_EQ(FormatoSuma(c.x, {c.fijo}), c.fijo) << c.x;
  }
  EXPECT_DOUBLE_EQ(RedondearPotencia(2.135, -3), 2.14);
  EXPECT_EQ(FormatoCifras(2.135, 3), "2&.14");
  EXPECT_EQ(FormatoCifras(0.02135, 3), "0&.0214");
  EXPECT_EQ(FormatoCifras(213500, 3), "2&.14&E5");
  EXPECT_EQ(FormatoCientifico(2.135, 3), "2&.14");
}

// A value below zero is rounded as its size is, whether it is written
// directly or worked out from printed data whose double lies a hair off the
// half (-157.2 + 2.05 is -155.14999999999998): -155.15 kJ to the tenth is
// -155.2, as 155.15 is 155.2. What lies truly short of a half stays.
TEST(GeneratorServices, NegativeHalvesRoundAsTheirSize) {
  struct Case {
    double x;
    double e;
    double redondeado;
    int decimales;
    const char* fijo;
  };
  const Case cases[] = {
      {-157.2 + 2.05, -2, -155.2, 1, "-155&.2"}, {-155.15, -2, -155.2, 1, "-155&.2"},
      {-2.135, -3, -2.14, 2, "-2&.14"},          {-0.285, -3, -0.29, 2, "-0&.29"},
      {-1.1 * 1.15, -3, -1.27, 2, "-1&.27"},     {-0.5 - 2.0, -1, -3, 0, "-3"},
      {-1286.235, -3, -1286.24, 2, "-1286&.24"}, {-0.0005, -4, -0.001, 3, "-0&.001"},
      {-2.1349, -3, -2.13, 2, "-2&.13"},         {-1234.5, 0, -1230, -1, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RedondearPotencia(c.x, c.e), c.redondeado) << c.x;
    EXPECT_DOUBLE_EQ(RedondearPotencia(-c.x, c.e), -c.redondeado) << c.x;
    if (c.fijo == nullptr) continue;
    EXPECT_EQ(FormatoFijo(c.x, c.decimales), c.fijo) << c.x;
    EXPECT_EQ(FormatoNumero(RedondearPotencia(c.x, c.e)), c.fijo) << c.x;
  }
  // Nothing left is 0, not -0.
  EXPECT_EQ(FormatoNumero(RedondearPotencia(-0.04, -2)), "0");
  // The sums the generators write round alike.
  EXPECT_EQ(FormatoSuma(-157.2 + 2.05, {"157&.2", "2&.05"}), "-155&.2");
  EXPECT_EQ(FormatoCifras(-157.2 + 2.05, 4), "-155&.2");
}

TEST(GeneratorServices, FractionsAreReducedWithTheSignOnTop) {
  EXPECT_EQ(FormatoFraccion(6, -8), "#COC(-3  #N)(4#COC)");
  EXPECT_EQ(FormatoFraccion(4, 2), "2");
  EXPECT_EQ(FormatoFraccion(0, 5), "0");
  EXPECT_EQ(FormatoFraccion(3, 9), "#COC(1#N)(3#COC)");
}

TEST(GeneratorServices, DivisorsAndMultiples) {
  EXPECT_EQ(MCD(0, 0), 1);
  EXPECT_EQ(MCD(2E10, 4), 1);
  EXPECT_EQ(MCD(-12, 18), 6);
  EXPECT_EQ(MCD(1E10, 6), 2);
  EXPECT_EQ(MCD(0, -7), 7);
  EXPECT_EQ(MCM(-4, 6), -12);
  EXPECT_EQ(MCM(4, -6), 12);
  EXPECT_EQ(MCM(4, 6), 12);
  EXPECT_EQ(MCM(5, 0), 0);
  // Non-whole input ends (bounded Euclid) instead of looping.
  EXPECT_GT(MCD(0.1, 0.3), 0);
  EXPECT_EQ(ParteDecimal(-2.75), -0.75);
  EXPECT_EQ(ParteDecimal(2E15), 0);
}

TEST(GeneratorServices, AjustarEnteroSnapsOnlyVeryNearWholeNumbers) {
  EXPECT_EQ(AjustarEntero(2.99999996), 3);
  EXPECT_EQ(AjustarEntero(2.99999994), 2.99999994);
  EXPECT_EQ(AjustarEntero(-1.00000001), -1);
  EXPECT_EQ(AjustarEntero(0.5), 0.5);
}

TEST(GeneratorServices, AleatorioDrawsOnItsGrid) {
  SharedRandom().Seed(5);
  EXPECT_EQ(Aleatorio(5, 5, 1, 1), 5);
  EXPECT_EQ(Aleatorio(0, 0.5, 1, 1), 0);  // only 0 possible: gives up with 0
  std::map<double, int> counts;
  for (int i = 0; i < 40000; ++i) ++counts[Aleatorio(1, 3, 1, 0)];
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_NEAR(counts[1], 10000, 600);
  EXPECT_NEAR(counts[2], 20000, 600);
  EXPECT_NEAR(counts[3], 10000, 600);
  for (int i = 0; i < 2000; ++i) {
    const double x = Aleatorio(-2, 2, 0.5, 1);
    EXPECT_NE(x, 0);
    EXPECT_EQ(x * 2, std::floor(x * 2));
    const double c = Aleatorio(10, 20, 0, 0);  // continuous
    EXPECT_GE(c, 10);
    EXPECT_LE(c, 20);
  }
}

TEST(GeneratorServices, EnglishArticleFollowsTheSpokenNumber) {
  struct Case {
    double n;
    bool upper;
    const char* article;
  } cases[] = {{18, false, "an "},    {80000, true, "An "},   {0.5, false, "a "},
               {2, false, "a "},      {8, false, "an "},      {11.7, false, "an "},
               {12, false, "a "},     {-8, false, "a "},      {1.15E7, false, "an "},
               {90, false, "a "},     {850, false, "an "},    {8.5E6, false, "an "},
               // "one", "one hundred and eighty", "one thousand", "one million"
               {1, false, "a "},      {180, false, "a "},     {1100, true, "A "},
               {150000, false, "a "}, {1.5E6, false, "a "},  {110, false, "a "},
               // eighty million, eighteen billion, eleven thousand million
               {8E7, false, "an "},   {1.8E10, false, "an "}, {1.1E10, false, "an "},
               {1.1E9, false, "a "}};
  for (const Case& c : cases) EXPECT_EQ(ArticuloIngles(c.n, c.upper), c.article) << c.n;
}

TEST(GeneratorServices, ArticlesOfAGeneratedTextGoWithWhatIsReadAfterThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"A 11& mL sample", "An 11& mL sample"},
      {"a 8&.02 mol/L solution", "an 8&.02 mol/L solution"},
      {"an electron in a 8p orbital", "an electron in an 8p orbital"},
      {"a 18_ 500 J heat, a 800 g mass", "an 18_ 500 J heat, an 800 g mass"},
      {"an 1&.5 g sample and an 100 mL flask", "a 1&.5 g sample and a 100 mL flask"},
      {"a 1_ 100 g block", "a 1_ 100 g block"},
      {"a 0&.25 M solution; a -8 °C bath", "a 0&.25 M solution; a -8 °C bath"},
      // Letters by their names: eff, em, ess, aitch; you and kay.
      {"a F^- ion, a &+IM&-I solution, a S atom, a H_2 molecule",
       "an F^- ion, an &+IM&-I solution, an S atom, an H_2 molecule"},
      {"an U&hytube, an &+IK&-I_c value", "a U&hytube, a &+IK&-I_c value"},
      // At the start of a line and after a layout code.
      {"x.&LFA 8 g sample&LF&SP=5:a 11 mL", "x.&LFAn 8 g sample&LF&SP=5:an 11 mL"},
      // Words stay as written; and after a number "a" is the are.
      {"a Na atom, a pH of 8, an acid", "a Na atom, a pH of 8, an acid"},
      {"2 ha 5 a 80 ca, 7 a 11 ca", "2 ha 5 a 80 ca, 7 a 11 ca"},
      // Not an article: item letters, subscripts, italic variables, the end.
      {"&+Ba)&-B 8 g; K_a 8; &+Ia&-I 8; convert to a", "&+Ba)&-B 8 g; K_a 8; &+Ia&-I 8; convert to a"},
      {"", ""},
      {"a", "a"}};
  for (const auto& [antes, despues] : cases) {
    std::string t = antes;
    ArticulosIngleses(t);
    EXPECT_EQ(t, despues);
  }
}

TEST(GeneratorServices, ArticlesPutInAndTakenOutAlikeAllThroughALongText) {
  // A long list mends dozens of articles in one text, some gaining their
  // "n" and some losing it, on both sides of the lines that need none.
  std::string antes, despues;
  for (int i = 0; i < 40; ++i) {
    antes += "&+Bx)&-B a 8 g sample; an 1 mL flask, a pH of 8.&LF";
    despues += "&+Bx)&-B an 8 g sample; a 1 mL flask, a pH of 8.&LF";
  }
  ArticulosIngleses(antes);
  EXPECT_EQ(antes, despues);
}

TEST(GeneratorServices, PreposicionDeElidesBeforeVowels) {
  EXPECT_EQ(PreposicionDe("agua", false), "d'agua");
  EXPECT_EQ(PreposicionDe("hielo", false), "d'hielo");
  EXPECT_EQ(PreposicionDe("hora", false), "d'hora");
  EXPECT_EQ(PreposicionDe("sal", true), "De sal");
  EXPECT_EQ(PreposicionDe("Òxid", false), "d'Òxid");
  EXPECT_EQ(PreposicionDe("hb", false), "de hb");
  EXPECT_EQ(PreposicionDe("", false), "d'");
  EXPECT_EQ(PreposicionDe("h", true), "D'h");
}

TEST(GeneratorServices, CapitalizarUpperCasesTheFirstCharacter) {
  EXPECT_EQ(Capitalizar("a"), "A");
  EXPECT_EQ(Capitalizar(""), "");
  EXPECT_EQ(Capitalizar("ácido"), "Ácido");
  EXPECT_EQ(Capitalizar("pH"), "PH");
}

}  // namespace
