// The shared check of printed keys over the redox problems: it reads every
// numeric answer of every form, and it fails a key whose last figure, or
// whose number of figures, is not what the printed data give, under the C
// locale and under a decimal comma alike.
#include <gtest/gtest.h>

#include <string>

#include "tests/generators/chemistry/rdx/rdx_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

using rdx_test::Generar;
using rdx_test::Problema;

// Fixture for the first test only; the second is a plain TEST and does not derive from CepTest.
class ClavesRdx : public cep_test::CepTest {};

// The numeric answers a form prints, every one of which the check must
// read: so many, or at least so many for the list of oxidation numbers,
// whose numbers the textbook rules leave open are read through their sum.
struct Esperadas {
  // How many answers the check must read, exactly or as a floor.
  int cuantas;
  // When true the count is a minimum, compared with EXPECT_GE.
  bool alMenos;
};
// Picks the count from the form number and from phrases in the printed text: forms 2 to 4 fall to
// the default of 0. Form 1 asking for every element's oxidation number gives at least 15, and form
// 1 naming an agent that is reduced gives 2. Forms 6 and 8 gain one answer when the solution
// prints a part c), so form 6 gives 3 or 4.
Esperadas RespuestasNumericas(int tipo, const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  // True when the solution prints a part c), which adds one answer for forms 6 and 8.
  const bool c = s.find("&+Bc)") != std::string::npos;
  switch (tipo) {
    case 1:
      if (e.find("oxidation number of each element") != std::string::npos ||
          e.find("oxidation number of every element") != std::string::npos)
        return {15, true};
      return {e.find("oxidising agent that is reduced") != std::string::npos ? 2 : 0, false};
    case 5:
      return {2, false};
    case 6:
      return {c ? 4 : 3, false};
    case 7:
      return {1, false};
    case 8:
      return {c ? 3 : 2, false};
    default:
      return {0, false};  // lists of equations to balance
  }
}

TEST_F(ClavesRdx, EveryNumericAnswerOfEveryFormIsRead) {
  // Runs 220 seeds for each of the forms 1 to 8, 1,760 problems in all.
  for (int tipo = 1; tipo <= 8; ++tipo) {
    for (int semilla = 1; semilla <= 220; ++semilla) {
      // The second argument cycles through 0 to 32: seed 25 gives 3 + 11 * 2 = 25, seed 33 gives 0
      // + 11 * 0 = 0, and seed 40 gives 7 + 0 = 7.
      const Problema p = Generar(tipo, semilla % 11 + 11 * (semilla / 11 % 3), 977u * semilla);
      // Counts the answers the checker actually read and checked in this statement and solution
      // pair.
      const int leidas = generator_test::RespuestasComprobadas(p.enunciado, p.solucion);
      const Esperadas esperadas = RespuestasNumericas(tipo, p);
      if (esperadas.alMenos) {
        EXPECT_GE(leidas, esperadas.cuantas) << p.enunciado << "\n" << p.solucion;
      } else {
        EXPECT_EQ(leidas, esperadas.cuantas) << p.enunciado << "\n" << p.solucion;
      }
      // Stops at the first failed expectation, so one broken form prints one statement and
      // solution rather than up to 1,760.
      if (HasFailure()) return;
    }
  }
}

// Each case pairs a statement with a key the data give and a key that differs in its last figure,
// its number of figures or its sign, and both keys are checked under every test locale.
TEST(ClavesRedox, FailAKeyThePrintedDataDoNotGive) {
  // The statement and keys are borrowed pointers into the strings built below, which outlive the
  // loop.
  struct Caso {
    const char *enunciado, *bien, *mal;
  };
  // Appended to each electrolysis statement, so the checker has the Faraday constant to compute
  // from.
  const char* const kFaraday = "&+IData:&-I 1 Faraday = 96485 C/mol e^-.&LF";
  // Spliced into the statements that need a gas volume.
  const std::string rGas = " (&+IR&-I = 0&.08206 atm·L/(mol·K))";
  // The percentage from the mass 0.0152 x 0.0830 x 5/2 x 40.08 = 0.126412 g,
  // not from that mass rounded to 0.1264 g.
  const std::string caliza =
      "A sample of 0&.3612& g of limestone is dissolved in acid, and all its calcium is "
      "precipitated as calcium oxalate. The precipitate is filtered off, washed and dissolved in "
      "dilute sulfuric acid, and the oxalic acid set free is titrated with a 0&.08300& mol/L "
      "solution of potassium permanganate, KMnO_4, which is reduced to Mn^2^+; 15&.20& mL of it "
      "are needed to reach the equivalence point. Determine:&LF    &+Ba)&-B the mass of calcium "
      "in the sample and its percentage by mass.&LF    &+Bb)&-B the normality of the potassium "
      "permanganate solution.&LF&+IAtomic mass &-I(g/mol): Ca = 40&.08.&LF";
  // Twice 0.530 mol/L of indium(III) sulfate is 1.060 mol/L of In3+, less
  // the 0.351 mol/L deposited: 0.709 mol/L, three figures.
  const std::string indio =
      std::string(
          "450& mL of a solution of In_2(SO_4)_3 of concentration 0&.530& mol/L is "
          "electrolysed with a current of 5&.60& A for 2& h& 16& min. Determine:&LF    "
          "&+Ba)&-B the mass of indium deposited on the cathode.&LF    &+Bb)&-B the "
          "concentration of indium ions left in the solution, taking its volume as "
          "unchanged.&LF") +
      kFaraday + "&+IAtomic mass &-I(g/mol): In = 114&.82.&LF";
  // 1.75 N for a reduction to Mn2+ over 5 electrons gives 0.350 mol/L. 0.1750 mol x 158.04 g/mol
  // is 27.657 g, so three figures give 27.7, and 27.66 carries a figure too many.
  const std::string permanganato =
      "A chemist needs 500&.0& mL of a solution of potassium permanganate, KMnO_4, of normality "
      "1&.75& N& (equiv/L), to be used as an oxidising agent that is reduced to Mn^2^+. Calculate "
      "the mass of potassium permanganate that must be weighed out and the molarity of the "
      "solution.&LF&+IAtomic masses &-I(g/mol): K = 39&.10,  Mn = 54&.94,  O = 16&.00.&LF";
  // 27.66 / 158.04 = 0.17502 mol in 0.5000 L is 0.3500 mol/L. Three electrons to MnO2 give 1.0501,
  // so 1.050 equiv/L, and 1.051 has a wrong last figure.
  const std::string dioxidoMn =
      "27&.66& g of potassium permanganate, KMnO_4, are dissolved in water and made up to 500&.0& "
      "mL of solution, which is used as an oxidising agent that is reduced to MnO_2. Calculate "
      "the molarity and the normality of the solution.&LF&+IAtomic masses &-I(g/mol): K = "
      "39&.10,  Mn = 54&.94,  O = 16&.00.&LF";
  // 64.0 g / 63.02 g/mol = 1.0156 mol NO, and 1.0156 x 0.08206 x 298.15 = 24.848 L. That is 24.8
  // to three figures, so 24.85 has one too many.
  const std::string azufre =
      "Nitric acid reacts with sulfur to give nitrogen monoxide and sulfuric acid. The "
      "unbalanced equation is HNO_3 + S &ars H_2SO_4 + NO.  In the reaction 64&.0& g of nitric "
      "acid are used up. Determine:&LF    &+Ba)&-B the balanced equation, by the "
      "ion&hyelectron method.&LF    &+Bb)&-B the volume of nitrogen monoxide formed, measured at "
      "25& °C and 1&.00& atm" +
      rGas +
      ".&LF    &+Bc)&-B the mass of sulfur that reacts.&LF&+IAtomic masses &-I(g/mol): H = "
      "1&.01,  N = 14&.01,  O = 16&.00,  S = 32&.06.&LF";
  // Bromate to bromide takes 6 electrons: 0.08300 x 39.95 x 6 = 19.895 mmol, and halved this gives
  // 9.9476 mmol tin, or 0.4974 mol/L. 9.9476 mmol x 118.71 = 1.1809 g, so 1.181, and 1.18 has too
  // few figures.
  const std::string estano =
      "A sample of 20&.00& mL of a solution of tin(II) ions is titrated with a 0&.08300& mol/L "
      "solution of potassium bromate, KBrO_3; 39&.95& mL of it are needed to reach the "
      "equivalence point. At the equivalence point the metal has been oxidised to tin(IV) and "
      "the titrant reduced to Br^-. Determine:&LF    &+Ba)&-B the molarity and the normality of "
      "the tin(II) solution.&LF    &+Bb)&-B the normality of the potassium bromate solution.&LF  "
      "  &+Bc)&-B the mass of tin in the titrated sample.&LF&+IAtomic mass &-I(g/mol): Sn = "
      "118&.71.&LF";
  // 1.498 - 0.000 = 1.498 V, so 1.50 has too few figures.
  const std::string pila =
      "A galvanic cell is built under standard conditions from the electrodes "
      "Au^3^+/Au_(&+I_s&-I_) and H^+/H_2_(&+I_g&-I_). Give:&LF    &+Bc)&-B the standard emf of "
      "the cell.&LF&+IData:&-I standard reduction potentials  "
      "&epsilon°(Au^3^+/Au_(&+I_s&-I_))=1&.498 V,  &epsilon°(H^+/H_2_(&+I_g&-I_))=0&.000 V.&LF";
  // Lead's cation stands on the left of the cell reaction: lead is the
  // cathode, and magnesium's potential is -0.126 - 2.246 V.
  const std::string electrodo =
      "A galvanic cell is built under standard conditions from the electrodes "
      "Pb^2^+/Pb_(&+I_s&-I_) and Mg^2^+/Mg_(&+I_s&-I_).&LFThe cell reaction is Pb^2^+  +  "
      "Mg_(&+I_s&-I_)  &ars  Pb_(&+I_s&-I_)  +  Mg^2^+. Given that the standard emf of the cell "
      "is 2&.246& V, give:&LF    &+Bb)&-B the standard reduction potential of the electrode "
      "Mg^2^+/Mg_(&+I_s&-I_).&LF&+IData:&-I standard reduction potential  "
      "&epsilon°(Pb^2^+/Pb_(&+I_s&-I_))=-0&.126 V.&LF";
  // 64.82 / 63.55 x 2 x 96485 = 196,826 C, and over 24,300 s this is 8.0998 A. So 8.10 A, and 8.1
  // has too few figures.
  const std::string corriente =
      std::string(
          "A solution of CuCl_2 is electrolysed for 6& h& 45& min and 64&.82& g of copper "
          "are deposited on the cathode. Determine:&LF    &+Ba)&-B the electric charge "
          "that has passed through the cell.&LF    &+Bb)&-B the current.&LF") +
      kFaraday + "&+IAtomic mass &-I(g/mol): Cu = 63&.55.&LF";
  // The charge is 8.10 x 24,300 = 196,830 C, and 64.82 x 2 x 96485 / 196,830 = 63.549 g/mol. So
  // 63.5 is right and 63.6 has a wrong last figure.
  const std::string masaMolar =
      std::string(
          "A current of 8&.10& A is passed for 6& h& 45& min through a solution of a salt "
          "of copper(II), and 64&.82& g of copper are deposited on the cathode. "
          "Determine:&LF    &+Ba)&-B the electric charge that has passed through the "
          "cell.&LF    &+Bb)&-B the molar mass of copper.&LF") +
      kFaraday;
  // Equal charge in series gives 1.01998 mol of tin, and x 118.71 that is 121.08 g. So 121.1 g,
  // and 121.10 carries a figure too many.
  const std::string enSerie =
      std::string(
          "Two electrolytic cells are connected in series: the first holds a solution of "
          "a salt of copper(II) and the second a solution of a salt of tin(II). When the "
          "current is switched off, 64&.82& g of copper have been deposited in the first "
          "cell. Determine:&LF    &+Ba)&-B the electric charge that has passed through "
          "each cell.&LF    &+Bb)&-B the mass of tin deposited in the second cell.&LF") +
      kFaraday + "&+IAtomic masses &-I(g/mol): Cu = 63&.55,  Sn = 118&.71.&LF";
  // 196,830 / 96485 = 2.0400 mol of electrons over 1.01998 mol of copper gives a ratio of 2.0001,
  // so +2 and not +3.
  const std::string numeroOxidacion =
      std::string(
          "A current of 8&.10& A is passed for 6& h& 45& min through a solution of a salt "
          "of copper, and 64&.82& g of copper are deposited on the cathode. "
          "Determine:&LF    &+Ba)&-B the electric charge that has passed through the "
          "cell.&LF    &+Bb)&-B the oxidation number of copper in the salt.&LF") +
      kFaraday + "&+IAtomic mass &-I(g/mol): Cu = 63&.55.&LF";
  // 165 x 3.361 g is 8.7264 mol of copper, and x 2 x 96485 this is 1,683,939 C. Divided by 8.10 A
  // this is 57.749 h, so 57.7. The 57.8 is what the rounded charge 1.684E6 C gives, at 57.750 h.
  const std::string envases =
      std::string(
          "165 containers are to be coated with 3&.361& g of copper each, by electrolysis "
          "of a solution of a salt of copper(II) with a current of 8&.10& A. "
          "Determine:&LF    &+Ba)&-B the electric charge that has passed through the "
          "cell.&LF    &+Bb)&-B the time during which the current has been passed.&LF") +
      kFaraday + "&+IAtomic mass &-I(g/mol): Cu = 63&.55.&LF";
  // 3.30 A x 10,320 s = 34,056 C, and half of 0.35297 mol of electrons is 0.17648 mol of H2. At
  // 273.15 K that is 3.9558 L, so 3.96, and 3.961 has one figure too many.
  const std::string hidrogeno =
      "In the electrolysis of dilute hydrochloric acid, H^+ gives hydrogen, H_2, at the cathode. "
      "A current of 3&.30& A is passed for 2& h& 52& min, and the gas is collected at 0& °C and "
      "1&.00& atm" +
      rGas +
      ". Calculate:&LF    &+Ba)&-B the electric charge that has passed through the cell.&LF    "
      "&+Bb)&-B the amount of hydrogen set free, in moles.&LF    &+Bc)&-B the volume of "
      "hydrogen collected.&LF" +
      kFaraday;
  // In hydrogen peroxide oxygen is -1, so the wrong key's -2 fails on the sign and number of an
  // oxidation number, not on figures.
  const std::string lista =
      "Write the oxidation number of each element in the following substances and ions.&LF"
      "&SP=10:&+Ba)&-B H_2O_2&SP=25:&+Bb)&-B Cr_2O#SPB(L2-#T)(7#SPB)&SP=40:&+Bc)&-B "
      "Hg#SPB(L2+#T)(2#SPB)&LF";
  const Caso casos[] = {
      {caliza.c_str(), "&SP=10: &+Ba)&-B 0&.1264 g,  35&.00 %     &+Bb)&-B 0&.4150 equiv/L.&LF",
       "&SP=10: &+Ba)&-B 0&.1264 g,  34&.99 %     &+Bb)&-B 0&.4150 equiv/L.&LF"},
      {indio.c_str(), "&SP=10: &+Ba)&-B 18&.1& g;    &+Bb)&-B 0&.709& mol/L.&LF",
       "&SP=10: &+Ba)&-B 18&.1& g;    &+Bb)&-B 0&.71& mol/L.&LF"},
      {permanganato.c_str(), "&SP=10: 27&.7 g,    0&.350 mol/L.&LF",
       "&SP=10: 27&.66 g,    0&.350 mol/L.&LF"},
      {dioxidoMn.c_str(), "&SP=10: 0&.3500 mol/L,    1&.050 equiv/L.&LF",
       "&SP=10: 0&.3500 mol/L,    1&.051 equiv/L.&LF"},
      {azufre.c_str(),
       "&SP=10: &+Ba)&-B 2HNO_3 + S &ars H_2SO_4 + 2NO&LF&SP=10: &+Bb)&-B 24&.8 L NO    "
       "&+Bc)&-B 16&.3 g S.&LF",
       "&SP=10: &+Ba)&-B 2HNO_3 + S &ars H_2SO_4 + 2NO&LF&SP=10: &+Bb)&-B 24&.85 L NO    "
       "&+Bc)&-B 16&.3 g S.&LF"},
      {estano.c_str(),
       "&SP=10: &+Ba)&-B 0&.4974 mol/L,  0&.9948 equiv/L     &+Bb)&-B 0&.4980 equiv/L     "
       "&+Bc)&-B 1&.181 g.&LF",
       "&SP=10: &+Ba)&-B 0&.4974 mol/L,  0&.9948 equiv/L     &+Bb)&-B 0&.4980 equiv/L     "
       "&+Bc)&-B 1&.18 g.&LF"},
      {pila.c_str(), "&SP=10: &+Bc)&-B 1&.498 V;&LF", "&SP=10: &+Bc)&-B 1&.50 V;&LF"},
      {electrodo.c_str(), "&SP=10: &+Bb)&-B -2&.372 V;&LF", "&SP=10: &+Bb)&-B 2&.120 V;&LF"},
      {corriente.c_str(), "&SP=10: &+Ba)&-B 1&.968&E5 C;    &+Bb)&-B 8&.10& A.&LF",
       "&SP=10: &+Ba)&-B 1&.968&E5 C;    &+Bb)&-B 8&.1& A.&LF"},
      {masaMolar.c_str(), "&SP=10: &+Ba)&-B 1&.97&E5 C;    &+Bb)&-B 63&.5 g/mol.&LF",
       "&SP=10: &+Ba)&-B 1&.97&E5 C;    &+Bb)&-B 63&.6 g/mol.&LF"},
      {enSerie.c_str(), "&SP=10: &+Ba)&-B 1&.968&E5 C;    &+Bb)&-B 121&.1& g.&LF",
       "&SP=10: &+Ba)&-B 1&.968&E5 C;    &+Bb)&-B 121&.10& g.&LF"},
      {numeroOxidacion.c_str(), "&SP=10: &+Ba)&-B 1&.97&E5 C;     &+Bb)&-B +2.&LF",
       "&SP=10: &+Ba)&-B 1&.97&E5 C;     &+Bb)&-B +3.&LF"},
      {envases.c_str(), "&SP=10: &+Ba)&-B 1&.684&E6 C;    &+Bb)&-B 57&.7& h.&LF",
       "&SP=10: &+Ba)&-B 1&.684&E6 C;    &+Bb)&-B 57&.8& h.&LF"},
      {hidrogeno.c_str(),
       "&SP=10: &+Ba)&-B 3&.41&E4 C;    &+Bb)&-B 0&.176 mol;    &+Bc)&-B 3&.96 L.&LF",
       "&SP=10: &+Ba)&-B 3&.41&E4 C;    &+Bb)&-B 0&.176 mol;    &+Bc)&-B 3&.961 L.&LF"},
      {lista.c_str(),
       "&SP=10:&+Ba)&-B H +1,  O -1&SP=40:&+Bb)&-B Cr +6,  O -2&SP=70:&+Bc)&-B Hg +1&LF",
       "&SP=10:&+Ba)&-B H +1,  O -2&SP=40:&+Bb)&-B Cr +6,  O -2&SP=70:&+Bc)&-B Hg +1&LF"},
  };
  // Every case runs under each test locale, so the reading of keys must not depend on the locale's
  // decimal separator.
  for (const char* locale : testing_support::kTestLocales) {
    const testing_support::ScopedLocale scoped(locale);
    // ASSERT ends the test here, so a missing locale is reported instead of its cases being
    // checked under the wrong one.
    ASSERT_TRUE(scoped.ok()) << "locale missing: " << locale;
    for (const Caso& c : casos) {
      // An empty string from FallosDeClave means the key raised no failure.
      EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << locale << "\n"
                                                                        << c.enunciado << "\n"
                                                                        << c.bien;
      EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << locale << "\n"
                                                                       << c.enunciado << "\n"
                                                                       << c.mal;
      // A right key must have at least one answer read, otherwise the empty-failure check above
      // would pass without checking anything.
      EXPECT_GT(generator_test::RespuestasComprobadas(c.enunciado, c.bien), 0) << c.enunciado;
    }
  }
}

}  // namespace
