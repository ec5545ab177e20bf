#include "core/modules/measured_quantity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MeasuredQuantity, ProductsAndQuotientsKeepTheFewestFiguresOfTheirFactors) {
  const Medida c = Leida("0&.100"), v = Leida("25&.0"), m = Leida("4&.08");
  EXPECT_EQ((c * v).cifras, 3);
  EXPECT_EQ((m / Leida("40")).cifras, 2);
  EXPECT_EQ(EscribirMedida(c * v / Exacta(1000)), "2&.50&E-3");  // an exact number never limits
  EXPECT_EQ(EscribirMedida(Leida("2&.00") * Leida("3&.000")), "6&.00");
  EXPECT_DOUBLE_EQ(Leida("1&.20&E-3").valor, 1.2e-3);
}

TEST(MeasuredQuantity, SumsAndDifferencesKeepTheFewestDecimalsOfTheirTerms) {
  struct Case {
    const char *a, *b;
    bool resta;
    const char* texto;
  } cases[] = {
      {"12&.3", "4&.567", false, "16&.9"},
      {"9&.91", "0&.05", false, "9&.96"},
      {"125&.65", "83&.85", true, "41&.80"},
      {"1&.2&E3", "34", false, "1&.2&E3"},
      // Rounded where the sum is known to, into the next power of ten.
      {"44&.01", "34&.0", true, "10&.0"},
      {"9&.96", "0&.04", false, "10&.00"},
  };
  for (const Case& c : cases) {
    const Medida r = c.resta ? Leida(c.a) - Leida(c.b) : Leida(c.a) + Leida(c.b);
    EXPECT_EQ(EscribirMedida(r), c.texto) << c.a << (c.resta ? " - " : " + ") << c.b;
  }
  // Nothing left is still known to the decimals of the terms.
  EXPECT_GE((Leida("12&.3") - Leida("12&.3")).cifras, 1);
  // A value-initialised quantity is an exact zero a sum starts from.
  EXPECT_EQ(EscribirMedida(Medida{} + Leida("4&.08")), "4&.08");
  EXPECT_EQ(Decimales(Leida("1250")), 0);
  EXPECT_EQ(Decimales(Leida("1&.25&E3")), -1);
  EXPECT_EQ(Decimales(Exacta(14)), kCifrasExactas);
  // The decimals of a sum stay those of its terms, whatever its value: 9.99
  // known to the tenths takes them on into what it is worked into.
  EXPECT_EQ(Decimales(Leida("44&.01") - Leida("34&.0")), 1);
  EXPECT_EQ(EscribirMedida(Leida("44&.01") - Leida("34&.0") + Leida("0&.02")), "10&.0");
  EXPECT_EQ(EscribirMedida(ConocidaA(-42.054, 2)), "-42&.05");
  EXPECT_EQ(EscribirMedida(ConocidaA(9.996, 2)), "10&.00");
  // A sum that rounds to nothing at its decimals is a zero known to them.
  EXPECT_EQ(EscribirMedida(Leida("114&.40") - Leida("114")), "0");
  EXPECT_EQ(EscribirMedida(Leida("2&.304") - Leida("2&.30")), "0&.00");
}

TEST(MeasuredQuantity, AnExcessThatVanishesCarriesNoFigures) {
  // 25.0 mL of 0.100 mol/L acid with 25.0 mL of 0.100 mol/L base: nothing left.
  const Medida acido = Leida("0&.100") * Leida("25&.0"), base = Leida("0&.100") * Leida("25&.0");
  EXPECT_EQ(Diferencia(acido, base).cifras, 0);
  EXPECT_GE((acido - base).cifras, 1);
  // 26.0 mL of the base leaves 0.10 mmol.
  const Medida d = Diferencia(Leida("0&.100") * Leida("26&.0"), base);
  EXPECT_NEAR(d.valor, 0.1, 1e-12);
  EXPECT_EQ(d.cifras, 2);
}

TEST(MeasuredQuantity, LogarithmsAndFunctions) {
  // ln of a three-figure number has three decimals.
  const Medida l = Ln(Leida("2&.50"));
  EXPECT_EQ(Decimales(l), 3);
  EXPECT_EQ(EscribirMedida(l), "0&.916");
  EXPECT_EQ(EscribirMedida(Funcion(Leida("2&.0"), std::exp(2.0))), "7&.4");
}

TEST(MeasuredQuantity, ADatumIsTheValueItsTextShows) {
  for (const double x : {0.012345, 1.005, 2.675, 99.95, 1234.5, 6.02214e23, -0.5}) {
    for (int cifras = 1; cifras <= 4; ++cifras) {
      const Medida m = MedidaDe(x, cifras);
      EXPECT_EQ(m.valor, Leida(EscribirMedida(m)).valor) << x << " " << cifras;
      EXPECT_EQ(m.cifras, cifras);
    }
  }
}

TEST(MeasuredQuantity, ATableValueCarriesTheFiguresOfItsDecimals) {
  EXPECT_EQ(Tabulada(-287.0_tab).cifras, 4);
  EXPECT_EQ(Tabulada(31.80_tab).cifras, 4);
  EXPECT_EQ(Tabulada(0.0117_tab).cifras, 3);
  // The formation enthalpy of an element is 0 by definition: it never limits.
  EXPECT_EQ(Tabulada(0_tab).cifras, kCifrasExactas);
  // A sum of table values is known to the decimals of the coarsest.
  EXPECT_EQ(EscribirMedida(Tabulada(-374.9_tab) - Tabulada(-287.0_tab)), "-87&.9");
}

}  // namespace
