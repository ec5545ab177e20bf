// The checks every generator soak runs on every problem it makes: each
// fault they must see.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/sheet_wording.h"

namespace {

using generator_test::GenerarCon;

// A dispatcher that writes the given statement.
generator_test::Despachador Escribe(const std::string& texto) {
  return [texto](const std::string&, std::string& enunciado, std::string& solucion, bool) {
    enunciado = texto;
    solucion = "&SP=10:answer&LF";
    return std::string();
  };
}

TEST(GeneratorSoakChecks, AnArticleThatDoesNotGoWithWhatFollowsFailsTheProblem) {
  for (const char* mal : {"A 11& mL sample", "a 8&.02 mol/L solution", "in a 8p orbital",
                          "a 80 g mass", "a F^- ion", "an 1&.5 g sample", "an 100 mL flask",
                          "&LFAn 12 g", "an U&hytube"}) {
    SCOPED_TRACE(mal);
    EXPECT_NONFATAL_FAILURE(GenerarCon(Escribe(mal), "0010000000000000", 1), "seed 1");
  }
  for (const char* bien : {"An 11& mL sample", "an 8&.02 mol/L solution", "a 1_ 100 g block",
                           "an 18_ 500 J heat", "a 0&.5 g sample", "an F^- ion", "a Na atom",
                           "2 ha 5 a 80 ca", "&+Ba)&-B 8 g", "convert to a"}) {
    const generator_test::Problema p = GenerarCon(Escribe(bien), "0010000000000000", 1);
    EXPECT_EQ(p.enunciado, bien);
  }
}

// Every module writes the atomic masses it gives one way.
TEST(GeneratorSoakChecks, AtomicMassesWrittenAnotherWayAreAFault) {
  for (const char* bien : {"Find it.&LF&+IAtomic masses &-I(g/mol): H = 1&.0,  O = 16&.0.&LF",
                           "&+IAtomic mass &-I(g/mol): Ti = 47&.87.&LF", "M = 18& g/mol."}) {
    EXPECT_EQ(generator_test::FallosMarkup(bien), "") << bien;
  }
  for (const char* mal :
       {"Find it.&LF  &+IAtomic masses &-I(g/mol):  H = 1&.0,   O = 16&.0.&LF",
        "&+IMolar mass &-I(g/mol): Ti = 47&.87.&LF", "&+IAtomic masses &-I(g/mol): Ti = 47&.87.&LF",
        "&+IAtomic masses &-I(g/mol): H = 1&.0; O = 16&.0.&LF"}) {
    EXPECT_NE(generator_test::FallosMarkup(mal).find("atomic masses"), std::string::npos) << mal;
  }
}

TEST(GeneratorSoakChecks, ATemperatureWithAPowerOfTenIsAFault) {
  for (const char* bien : {"&+Bd)&-B 243 °C.&LF", "Kc = 1&.2&E3 Kp",
                           "c = 2&.5&E-3& mol/L at 25& °C"}) {
    EXPECT_EQ(generator_test::FallosMarkup(bien), "") << bien;
  }
  for (const char* mal : {"&+Bd)&-B 2&.4&E2 °C.&LF", "T = 1&.05&E3& K.", "1&.1&E3_ K"}) {
    EXPECT_NE(generator_test::FallosMarkup(mal).find("temperature"), std::string::npos) << mal;
  }
}

// Each wording fault a sheet showed, and the same text mended.
TEST(GeneratorSoakChecks, WordingThatDoesNotReadAlikeIsAFault) {
  struct Caso {
    const char *enunciado, *solucion;  // the fault
    const char *enunciadoBien, *solucionBien;
  } casos[] = {
      {"Calculate: &+Ba)&-B which reactant is the limiting reagent.", "",
       "Determine: &+Ba)&-B which reactant is the limiting reagent.", ""},
      {"Calculate:&LF    &+Ba)&-B the balanced equation, by the ion&hyelectron method.", "",
       "Find:&LF    &+Ba)&-B the balanced equation, by the ion&hyelectron method.", ""},
      {"x", "&SP=10:1&.89& mol/L    1&.88& mol/kg    7&.00& %&LF", "x",
       "&SP=10:&+Ic&-I& =& 1&.89& mol/L,  &+Ib&-I& =& 1&.88& mol/kg,  &+Iw&-I& =& 7&.00& %&LF"},
      {"x", "&+Ba)&-B 406& mL    10&.5& %       &+Bb)&-B 111& g/L", "x",
       "&+Ba)&-B &+IV&-I& =& 406& mL,  &+Iw&-I& =& 10&.5& %       &+Bb)&-B 111& g/L"},
      {"SO_2 &ars S + O_2     &Delta&+IH&-I° = 296&.83 kJ", "",
       "SO_2 &ars S + O_2     &Delta&+IH&-I° = +296&.83 kJ", ""},
      {"&Delta&+IH&-I_f°(I_2_ _(_g_))& =& 62&.44&,", "",
       "&Delta&+IH&-I_f°(I_2_ _(_g_))& =& +62&.44&, &Delta&+IH&-I = 0&.00 kJ", ""},
      {"&+Bb)&-B& the heat exchanged when 15 g react, with its sign.",
       "&+Ba)&-B 178&.32 kJ;    &+Bb)&-B 383&.0 kJ.",
       "&+Bb)&-B& the heat exchanged when 15 g react, with its sign.",
       "&+Ba)&-B +178&.32 kJ;    &+Bb)&-B -383&.0 kJ."},
      {"x", "(-)  Zn | Zn^2^+ (1 mol/L) || Cl- (1 mol/L) | Cl_2 (1 atm), Pt  (+)", "x",
       "(-)  Zn | Zn^2^+ (1 mol/L) || Cl- (1 mol/L) | Cl_2 (1 atm) | Pt  (+)"},
      {"x", "(-)  Ni | Ni^2^+ (1 mol/L) || NO#SPB(L-#T)(3#SPB) (1 mol/L) | NO (1 atm) | Pt  (+)",
       "x",
       "(-)  Ni | Ni^2^+ (1 mol/L) || NO#SPB(L-#T)(3#SPB) (1 mol/L), H^+ (1 mol/L) | NO (1 atm) | "
       "Pt  (+)"},
      {"x", "&+Bc)&-B Cl_2 : reducing agent.", "x", "&+Bc)&-B Cl_2: reducing agent."},
      {"It is 126&.0& days.", "&+Ba)&-B 7&.9&E-3& d^–^1", "It is 126&.0& d.",
       "&+Ba)&-B 7&.9&E-3& d^–^1"},
      // Atomic masses: one layout, and each element at its one value.
      {"Find it.&LF&+IAtomic masses &-I(g/mol): H = 1,  S = 32,  O = 16.&LF", "",
       "Find it.&LF&+IAtomic masses &-I(g/mol): H = 1&.01,  S = 32&.06,  O = 16&.00.&LF", ""},
      {"&+IAtomic masses &-I(g/mol): H = 1&.0,  Cl = 35&.5.&LF", "",
       "&+IAtomic masses &-I(g/mol): H = 1&.01,  Cl = 35&.45.&LF", ""},
      {"&+IAtomic mass &-I(g/mol): Sn = 118&.7.&LF", "",
       "&+IAtomic mass &-I(g/mol): Sn = 118&.71.&LF", ""},
      {"&+IAtomic mass &-I(g/mol): Pb = 207&.20.&LF", "",
       "&+IAtomic mass &-I(g/mol): Pb = 207&.2.&LF", ""},
      {"&LFData: x = -285&.83& kJ/mol;   atomic masses: C& =& 12&.01,   H& =& 1&.008.&LF", "",
       "&LFData: x = -285&.83& kJ/mol.&LF&+IAtomic masses &-I(g/mol): C = 12&.01,  H = 1&.01.&LF",
       ""},
      {"&+IAtomic mass &-I(g/mol): C = 12&.01,  H = 1&.01.&LF", "",
       "Its average atomic mass is 63&.55 u, 12 atomic mass units.", ""},
      {"&+IAtomic masses &-I(g/mol): O = 16&.00,  O = 16&.00.&LF", "",
       "&+IAtomic masses &-I(g/mol): O = 16&.00,  Na = 22&.99.&LF", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_NE(generator_test::FallosDeRedaccion(c.enunciado, c.solucion), "")
        << c.enunciado << " / " << c.solucion;
    EXPECT_EQ(generator_test::FallosDeRedaccion(c.enunciadoBien, c.solucionBien), "")
        << c.enunciadoBien << " / " << c.solucionBien;
  }
}

// The oracle of the figures rule reads the printed digits itself.
TEST(AnswerFigures, ReadsFiguresAndDecimalsAsAPupilDoes) {
  struct Case {
    const char* texto;
    int cifras, decimales;
    double valor;
  } cases[] = {
      {"0&.0500", 3, 4, 0.05},          {"1&.20&E-3", 3, 5, 1.2e-3},
      {"1_ 250", 4, 0, 1250},           {"0&.00", 2, 2, 0},
      {"-272&.0", 4, 1, -272},          {"38.0 mL", 3, 1, 38},
      {"6&.022&E23", 4, -20, 6.022e23}, {"mol", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(generator_test::CifrasLeidas(c.texto), c.cifras) << c.texto;
    EXPECT_EQ(generator_test::DecimalesLeidos(c.texto), c.decimales) << c.texto;
    EXPECT_DOUBLE_EQ(generator_test::ValorLeido(c.texto), c.valor) << c.texto;
  }
}

TEST(AnswerFigures, WorksTheFiguresAPupilWorksFromTheData) {
  using generator_test::Cifrada;
  using generator_test::Dada;
  using generator_test::Exacto;
  // 0.100 mol/L x 25.0 mL / 1000: three figures, the 1000 exact.
  EXPECT_EQ((Dada("0&.100") * Dada("25&.0") / Exacto(1000)).cifras, 3);
  EXPECT_EQ((Dada("4&.08") / Dada("40")).cifras, 2);
  // 125.65 - 83.85 = 41.80 (two decimals, four figures); 1200 + 34 to the hundreds.
  EXPECT_EQ((Dada("125&.65") - Dada("83&.85")).cifras, 4);
  EXPECT_EQ((Dada("1&.2&E3") + Dada("34")).cifras, 2);
  // Acid and base that neutralise each other leave no excess at all, yet a
  // plain difference that vanishes is a zero known to its decimals.
  const Cifrada n = Dada("0&.100") * Dada("25&.0");
  EXPECT_EQ(generator_test::Exceso(n, n).cifras, 0);
  EXPECT_GE((n - n).cifras, 1);
  EXPECT_EQ(generator_test::Exceso(Dada("0&.100") * Dada("26&.0"), n).cifras, 2);
  // ln 2.50 has three decimals: 0.916, three figures.
  EXPECT_EQ(generator_test::LogNatural(Dada("2&.50")).cifras, 3);
  EXPECT_EQ(generator_test::FalloDeCifras("0&.916", generator_test::LogNatural(Dada("2&.50"))), "");
  EXPECT_NE(generator_test::FalloDeCifras("0&.92", generator_test::LogNatural(Dada("2&.50"))), "");
  EXPECT_TRUE(generator_test::TieneDecimales("8&.70", 2));
  EXPECT_FALSE(generator_test::TieneDecimales("8&.7", 2));
  EXPECT_EQ(generator_test::CifrasDeLosDatos({4, 0, 3}), 3);
  EXPECT_EQ(generator_test::TextosNumeroAntesDe("25&.0& mL and 1&.20& L and 0&.5& mL", "& mL"),
            (std::vector<std::string>{"25&.0", "0&.5"}));
}

}  // namespace
