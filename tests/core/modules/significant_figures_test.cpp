#include "core/modules/significant_figures.h"

#include "core/modules/generator_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/test_support.h"

namespace {

using testing_support::ScopedLocale;

// The rule is read under the test locales too: a decimal comma of the
// C library must change nothing in what the generators print.
class FiguresUnderLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(locale_.ok()) << "locale missing: " << GetParam(); }
  ScopedLocale locale_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, FiguresUnderLocale,
                         ::testing::ValuesIn(testing_support::kTestLocales));

TEST_P(FiguresUnderLocale, ReadsTheFiguresAndDecimalsOfAPrintedNumber) {
  struct Case {
    const char* texto;
    int cifras, decimales;
  } cases[] = {
      {"0&.1003", 4, 4},   {"8&.70", 3, 2},       {"38", 2, 0},        {"38&.0", 3, 1},
      {"250", 3, 0},       {"0&.0500", 3, 4},     {"-125&.65", 5, 2},  {"272&.0", 4, 1},
      {"2&.50&E-3", 3, 5}, {"1&.2&E3", 2, -2},    {"1&.145&E5 mL", 4, -2},
      {"6&.022&E23", 4, -20}, {"1_ 250&.5", 5, 1}, {"0", 1, 0},        {"0&.00", 2, 2},
      {" 2.5E-3", 2, 4},   {"38.0 mL", 3, 1},     {"7&E-5", 1, 5},     {"mol", 0, 0},
      {"", 0, 0},          {"&.5", 1, 1},         {"12&,5", 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CifrasDe(c.texto), c.cifras) << c.texto;
    EXPECT_EQ(DecimalesDe(c.texto), c.decimales) << c.texto;
  }
}

TEST_P(FiguresUnderLocale, ReadsTheValueAPrintedNumberShows) {
  struct Case {
    const char* texto;
    double valor;
  } cases[] = {
      {"0&.1003", 0.1003}, {"-125&.65", -125.65}, {"1&.23&E-5", 1.23e-5},   {"1_ 250&.5", 1250.5},
      {"2.5E-3", 2.5e-3},  {"38.0 mL", 38.0},     {"6&.022&E23", 6.022e23}, {"mol", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ValorDe(c.texto), c.valor) << c.texto;
}

// Answers are worked from the data as printed: the value FormatoDato shows
// is worked out without writing the text, and must be the very double the
// text reads back as, with the figures asked for, on either side of every
// power of ten and where the rounding carries into the next one.
TEST_P(FiguresUnderLocale, TheValueOfADatumIsTheValueItsTextShows) {
  for (const double base : {1.0, 9.9996, 9.95, 1.005, 2.675, 4.4445, 0.5, 7.0}) {
    for (int potencia = -6; potencia <= 7; ++potencia) {
      for (const double signo : {1.0, -1.0}) {
        const double x = signo * base * std::pow(10.0, potencia);
        for (int cifras = 1; cifras <= 5; ++cifras) {
          const std::string texto = FormatoDato(x, cifras);
          EXPECT_EQ(ValorImpreso(x, cifras), ValorDe(texto)) << x << " " << cifras;
          EXPECT_EQ(CifrasDe(texto), cifras) << x << " " << texto;
        }
      }
    }
  }
  // Below 0.01 and from 100000 up the value is read off the figures and the
  // power of ten the scientific writer shows.
  for (const double base : {1.0, 1.8, 9.9996, 9.95, 1.005, 2.675, 4.4445, 6.02214}) {
    for (int potencia = -24; potencia <= 25; ++potencia) {
      const double x = base * std::pow(10.0, potencia);
      for (int cifras = 1; cifras <= 6; ++cifras)
        EXPECT_EQ(ValorImpreso(x, cifras), ValorDe(FormatoCientifico(x, cifras)))
            << x << " " << cifras;
    }
  }
  EXPECT_EQ(FormatoDato(9.9996, 4), "10&.00");
  EXPECT_EQ(FormatoDato(0.0099996, 3), "1&.00&E-2");
  EXPECT_EQ(FormatoDato(-0.56843, 2), "-0&.57");
}

TEST_P(FiguresUnderLocale, AnAnswerCarriesTheFiguresOfItsLeastPreciseDatum) {
  EXPECT_EQ(CifrasResultado({4, 3, 5}), 3);
  EXPECT_EQ(CifrasResultado({0, 4}), 4);  // 0 names no datum
  EXPECT_EQ(CifrasResultado(std::initializer_list<int>{}), 0);
  EXPECT_EQ(CifrasResultado({"72&.92", "96"}), 2);

  struct Case {
    double x;
    std::initializer_list<std::string_view> datos;
    const char* texto;
  } cases[] = {
      {0.10031, {"0&.2006", "2&.000"}, "0&.1003"},  // the zero of four figures kept
      {37.96, {"0&.100", "25&.0", "0&.0658"}, "38&.0"},
      {7.0003, {"72&.92", "96"}, "7&.0"},            // not "7"
      {6.0, {"2&.00", "3&.000"}, "6&.00"},           // not "6.000"
      {0.56843, {"0&.30", "30&.0"}, "0&.57"},
      {114500, {"0&.3000", "38&.17"}, "1&.145&E5"},
      {-665.875, {"-665&.9", "120&.0"}, "-665&.9"},
      {0.0012345, {"1&.23&E-3"}, "1&.23&E-3"},
      {2.5, {"mol"}, "2&.50"},  // no datum named: three figures
  };
  for (const Case& c : cases) EXPECT_EQ(FormatoResultado(c.x, c.datos), c.texto) << c.x;
  EXPECT_EQ(FormatoDato(272, 4), "272&.0");
}

TEST_P(FiguresUnderLocale, ASumIsKnownToTheFewestDecimalsOfItsTerms) {
  struct Case {
    double x;
    std::initializer_list<std::string_view> datos;
    const char* texto;
  } cases[] = {
      {-272, {"272&.0"}, "-272&.0"},  // a datum negated keeps its decimal
      {-42.0513, {"-125&.65", "-83&.85"}, "-42&.05"},
      {-42.0, {"-125&.65", "-83&.85"}, "-42&.00"},
      {14569.74, {"1250&.2", "13319&.54"}, "14569&.7"},
      {1234.0, {"1&.2&E3", "34"}, "1&.2&E3"},
      {0.004, {"0&.25", "0&.246"}, "0&.00"},  // known to the hundredths
      {-0.001, {"3&.0", "3&.0"}, "0&.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatoSuma(c.x, c.datos), c.texto) << c.x;
}

TEST_P(FiguresUnderLocale, ALogarithmHasAsManyDecimalsAsItsArgumentHasFigures) {
  EXPECT_EQ(FormatoLogaritmo(8.6999, 2), "8&.70");
  EXPECT_EQ(FormatoLogaritmo(8.6999, 3), "8&.700");
  EXPECT_EQ(FormatoLogaritmo(7.0, 2), "7&.00");
  EXPECT_EQ(FormatoLogaritmo(-4.7447, 3), "-4&.745");
  EXPECT_EQ(FormatoLogaritmo(12.3, 0), "12");
  EXPECT_EQ(FormatoLogaritmo(-0.0004, 3), "0&.000");  // no "-0.000"
  EXPECT_EQ(FormatoLogaritmo(1234.5678, 2), "1234&.57");
}

// A table value keeps the decimals its literal is written with: the zeros a
// handbook prints are part of the datum ("-287.0", "37.40", "0.250"), and
// its value is the double the decimal text reads as.
TEST_P(FiguresUnderLocale, ATableValuePrintsTheDecimalsItIsWrittenWith) {
  struct Case {
    Tabulado t;
    const char* texto;
    double valor;
    int cifras;
  } cases[] = {
      {-287.0_tab, "-287&.0", -287.0, 4}, {37.40_tab, "37&.40", 37.4, 4},
      {0.250_tab, "0&.250", 0.25, 3},     {0.0117_tab, "0&.0117", 0.0117, 3},
      {98_tab, "98", 98, 2},              {-1206.92_tab, "-1206&.92", -1206.92, 6},
      {0_tab, "0", 0, 1},                 {99.750_tab, "99&.750", 99.75, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatoTabulado(c.t), c.texto);
    EXPECT_EQ(static_cast<double>(c.t), c.valor) << c.texto;
    EXPECT_EQ(c.t.decimales(), DecimalesDe(c.texto)) << c.texto;
    EXPECT_EQ(CifrasDe(FormatoTabulado(c.t)), c.cifras) << c.texto;
  }
  // Worked with as the number it stands for.
  EXPECT_DOUBLE_EQ(2 * 33.18_tab - 9.16_tab, 57.2);
}

}  // namespace
