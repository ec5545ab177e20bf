// The checks every generator soak runs on every problem it makes: each
// fault they must see.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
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
  for (const char* bien : {"Find it.&LF&+IAtomic masses &-I(g/mol): H = 1&.0&,  O = 16&.0.&LF",
                           "&+IAtomic mass &-I(g/mol): Ti = 47&.87.&LF", "M = 18& g/mol."}) {
    EXPECT_EQ(generator_test::FallosMarkup(bien), "") << bien;
  }
  for (const char* mal :
       {"Find it.&LF  &+IAtomic masses &-I(g/mol):  H = 1&.0,   O = 16&.0.&LF",
        "&+IMolar mass &-I(g/mol): Ti = 47&.87.&LF", "&+IAtomic masses &-I(g/mol): Ti = 47&.87.&LF",
        "&+IAtomic masses &-I(g/mol): H = 1&.0; O = 16&.0.&LF",
        // A bare comma: under a decimal comma the masses run into one another.
        "&+IAtomic masses &-I(g/mol): H = 1&.0,  O = 16&.0.&LF"}) {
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
       "Find it.&LF&+IAtomic masses &-I(g/mol): H = 1&.01&,  S = 32&.06&,  O = 16&.00.&LF", ""},
      {"&+IAtomic masses &-I(g/mol): H = 1&.0&,  Cl = 35&.5.&LF", "",
       "&+IAtomic masses &-I(g/mol): H = 1&.01&,  Cl = 35&.45.&LF", ""},
      {"&+IAtomic mass &-I(g/mol): Sn = 118&.7.&LF", "",
       "&+IAtomic mass &-I(g/mol): Sn = 118&.71.&LF", ""},
      {"&+IAtomic mass &-I(g/mol): Pb = 207&.20.&LF", "",
       "&+IAtomic mass &-I(g/mol): Pb = 207&.2.&LF", ""},
      {"&LFData: x = -285&.83& kJ/mol;   atomic masses: C& =& 12&.01,   H& =& 1&.008.&LF", "",
       "&LFData: x = -285&.83& kJ/mol.&LF&+IAtomic masses &-I(g/mol): C = 12&.01&,  H = 1&.01.&LF",
       ""},
      {"&+IAtomic mass &-I(g/mol): C = 12&.01&,  H = 1&.01.&LF", "",
       "Its average atomic mass is 63&.55 u, 12 atomic mass units.", ""},
      {"&+IAtomic masses &-I(g/mol): O = 16&.00&,  O = 16&.00.&LF", "",
       "&+IAtomic masses &-I(g/mol): O = 16&.00&,  Na = 22&.99.&LF", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_NE(generator_test::FallosDeRedaccion(c.enunciado, c.solucion), "")
        << c.enunciado << " / " << c.solucion;
    EXPECT_EQ(generator_test::FallosDeRedaccion(c.enunciadoBien, c.solucionBien), "")
        << c.enunciadoBien << " / " << c.solucionBien;
  }
}

// The key check works every answer again from the printed data: a key
// worked from other molar masses than those printed, from rounded
// intermediates, from 273 K, or rounded from a binary approximation of a
// half, fails; the same problem with its right key passes. The cases are
// the problems the sheets printed before these were mended.
TEST(GeneratorSoakChecks, AKeyThatDoesNotFollowFromThePrintedDataIsAFault) {
  struct Caso {
    const char* enunciado;
    const char* mal;
    const char* bien;
  };
  const std::string masasGlucosa =
      "&+IAtomic masses &-I(g/mol): C = 12&.01&,  H = 1&.01&,  O = 16&.00.&LF";
  const std::string osmosis =
      "27&.0& g of glucose (C_6H_1_2O_6) is dissolved in water to make 420& mL of solution. "
      "Calculate the osmotic pressure of the solution at 25& °C (&+IR&-I = 0&.08206 "
      "atm·L/(mol·K)).&LF" +
      masasGlucosa;
  const std::string ebullicion =
      "A solution is prepared by dissolving 107& g of glucose (C_6H_1_2O_6) in 540& mL of water. "
      "Calculate its boiling point at normal pressure (for water &+IK&-I_b = 0&.512 °C·kg/mol; "
      "take 1& mL of water as 1& g).&LF" +
      masasGlucosa;
  const std::string benceno =
      "When 62&.00& g of benzene, C_6H_6_ _(_l_), burn completely at constant pressure under "
      "standard conditions, 2593& kJ of heat is given out. Calculate: &+Ba)&-B its standard "
      "enthalpy of combustion; &+Bb)&-B its standard enthalpy of formation.&LFData: "
      "&Delta&+IH&-I_f°(CO_2_ _(_g_)) = "
      "-393&.51& kJ/mol;   &Delta&+IH&-I_f°(H_2O_ _(_l_)) = -285&.83& kJ/mol.&LF&+IAtomic masses "
      "&-I(g/mol): C = 12&.01&,  H = 1&.01.&LF";
  const std::string tetroxido =
      "Consider the equilibrium&LF&SP=5:N_2O_4_(_g_)  &Q  2NO_2_(_g_)&LFPure N_2O_4 is introduced "
      "into an empty vessel at a pressure of 0&.270& atm, and the temperature is kept at 25& °C. "
      "At this temperature &+IK&-I_P& =& 0&.142& atm. Determine:&LF&SP=5:&+Ba)&-B the partial "
      "pressure of each gas at equilibrium.&LF";
  const std::string tampon =
      "A buffer solution is 0&.270& mol/L in acetic acid (CH_3COOH) and 0&.280& mol/L in sodium "
      "acetate (CH_3COONa).&LF &+Ba)&-B Calculate the pH of the buffer.&LF &+Bb)&-B Calculate "
      "the pH, and the change in pH, when 24&.0& mL of 0&.250& mol/L HCl(aq) is added to 141& mL "
      "of the buffer.&LF&+IData: K_a&-I = 1&.8&E-5.&LF";
  const std::string mezcla =
      "700& mL of a 0&.0800& mol/L solution of sodium hydroxide (NaOH) is mixed with 490& mL of a "
      "0&.136& mol/L solution of potassium hydroxide (KOH). Taking the volumes as additive, "
      "calculate the pH of the mixture.&LF";
  // 0.0240 - 0.007950 mol = 0.01605 mol to the fourth decimal: a half of
  // the third figure; the amount the datum gives is the datum.
  const std::string pentacloruro =
      "A closed vessel of 6&.00& L is charged with 0&.0240& mol& SbCl_5 and heated to 195& °C. "
      "The equilibrium&LF&SP=5:SbCl_5_(_g_)  &Q  SbCl_3_(_g_)  +  Cl_2_(_g_)&LFis established, "
      "and the vessel then contains 7&.950&E-3& mol SbCl_5. Determine:&LF&SP=5:&+Ba)&-B the "
      "amount, in moles, of each gas at equilibrium.&LF";
  const std::string dioxido =
      "Hydrochloric acid reacts with manganese(IV) oxide to give chlorine and manganese(II) "
      "chloride. The unbalanced equation is MnO_2 + HCl &ars Cl_2 + MnCl_2 + H_2O.  In the "
      "reaction 214&.2& g of manganese(II) chloride are formed. Determine:&LF    &+Ba)&-B the "
      "balanced equation, by the ion&hyelectron method.&LF    &+Bb)&-B the mass of chlorine "
      "formed.&LF    &+Bc)&-B the mass of hydrochloric acid that reacts.&LF&+IAtomic masses "
      "&-I(g/mol): Mn = 54&.94&,  O = 16&.00&,  H = 1&.01&,  Cl = 35&.45.&LF";
  const std::string composicion =
      "Calculate the percentage composition by mass of these compounds:&LF&SP=5:&+Ba)&-B "
      "C_6H_6&LF&+IAtomic masses &-I(g/mol): C = 12&.01&,  H = 1&.01.&LF";
  const std::string helio =
      "A sample of helium (He) occupies 215& L at 25& °C and 1&.50& atm. Calculate its mass "
      "(&+IR&-I = 0&.08206 atm·L/(mol·K)).&LF&+IAtomic mass &-I(g/mol): He = 4&.00.&LF";
  const std::string aluminio =
      "1&.48& L of a 4&.80& mol/L solution of sulfuric acid are added to 77&.9& g of aluminium, "
      "and they react according to the equation&LF&SP=5:3H_2SO_4  +  2Al  &ars  Al_2(SO_4)_3  +  "
      "3H_2&LFDetermine: &+Ba)&-B& which reactant is the limiting reagent. &+Bb)&-B& the mass of "
      "hydrogen obtained.&LF";
  const std::string hidroxidoSodico =
      "Calculate the pH of a 0&.494& mol/L aqueous solution of sodium hydroxide (NaOH).&LF";
  const std::string anilina =
      "33&.0& g of aniline, C_6H_5NH_2, is dissolved in water to make 1&.15& L of solution, in "
      "which the base is 0&.0035& % ionised. Calculate the pH of the solution and the base "
      "dissociation constant, &+IK_b&-I.&LF&+IAtomic masses &-I(g/mol): C = 12&.01&,  H = 1&.01&,  "
      "N = 14&.01.&LF";
  const std::string metilamonio =
      "Calculate the pH and the degree of hydrolysis of a 0&.88& mol/L aqueous solution of "
      "methylammonium chloride (CH_3NH_3Cl).&LF&+IData:&-I &+IK_b&-I(CH_3NH_2)& =& 4&.4&E-4.&LF";
  const std::string carbonato =
      "Calculate the volume of 0&.2450& mol/L HCl(aq) needed to titrate each of the following "
      "samples of bases to the methyl orange end point:&LF&SP=5:&+Ba)&-B  24&.00 mL K_2CO_3  "
      "0&.1900 mol/L.&LF";
  const std::string fluoruro =
      "The solubility product of calcium fluoride (CaF_2) at 25 °C is &+IK&-I_s_p& =& 3&.4&E-11. "
      "Determine:&LF    &+Ba)&-B the solubility of CaF_2 in pure water, in mol/L.&LF    &+Bb)&-B "
      "its solubility, in mol/L, in a 0&.0939& mol/L solution of sodium fluoride (NaF).&LF";
  const std::string factor =
      "The rate constant of a reaction is multiplied by 6 when the temperature is raised from 61& "
      "°C to 106& °C. At 118& °C the rate constant is 7&.02&E4& s^-^1. Calculate:&LF    &+Ba)&-B "
      "the activation energy of the reaction;&LF    &+Bb)&-B the rate constant at 53& "
      "°C.&LF&+IData: "
      "R = &-I8&.3145& J·mol^-^1·K^-^1.&LF";
  const std::string iniciales =
      "Consider the reaction A  +  3B  &ars  C  +  2D. The following initial rates were measured "
      "in three experiments at constant temperature.&LF&SP=5:Experiment&SP=20:[A]_0 "
      "(mol/L)&LF&SP=10: 1&SP=20:0&.740&SP=35:1&.05&SP=50:624&LF&SP=10: "
      "2&SP=20:0&.370&SP=35:0&.350&SP=50:210&LF&SP=10: 3&SP=20:0&.370&SP=35:1&.05&SP=50:636&LF"
      "    &+Bd)&-B the reaction rate when [A] = 1&.67& mol/L and [B] = 1&.58& mol/L.&LF";
  const Caso casos[] = {
      // A pH with fewer decimals than its concentration has figures.
      {hidroxidoSodico.c_str(), "&SP=10:pH = 13&.69.&LF", "&SP=10:pH = 13&.694.&LF"},
      // A constant with more figures than the degree of ionisation given.
      {anilina.c_str(), "&SP=10:pH = 9&.03,   &+IK_b&-I& =& 3&.80&E-10.&LF",
       "&SP=10:pH = 9&.03,   &+IK_b&-I& =& 3&.8&E-10.&LF"},
      {metilamonio.c_str(), "&SP=10:pH = 5&.35,   &alfa_H = 5&.08&E-6.&LF",
       "&SP=10:pH = 5&.35,   &alfa_H = 5&.1&E-6.&LF"},
      // Carbonate taken as taking one hydrogen ion up to methyl orange.
      {carbonato.c_str(), "&SP=10: &+Ba)&-B  &+IV&-I(HCl)& =& 18&.61& mL.&LF",
       "&SP=10: &+Ba)&-B  &+IV&-I(HCl)& =& 37&.22& mL.&LF"},
      {fluoruro.c_str(),
       "&SP=10: &+Ba)&-B& &+Is&-I& =& 2&.0&E-4& mol/L,    &+Bb)&-B& &+Is&-I'& =& 3&.86&E-9& "
       "mol/L.&LF",
       "&SP=10: &+Ba)&-B& &+Is&-I& =& 2&.0&E-4& mol/L,    &+Bb)&-B& &+Is&-I'& =& 3&.9&E-9& "
       "mol/L.&LF"},
      // The activation energy worked with R = 8.314472 where 8.3145 is printed.
      {factor.c_str(),
       "&SP=10: &+Ba)&-B& &+IE&-I_a& =& 41&.8& kJ/mol;    &+Bb)&-B& &+Ik&-I& =& 5&.37&E3& "
       "s^-^1.&LF",
       "&SP=10: &+Ba)&-B& &+IE&-I_a& =& 41&.9& kJ/mol;    &+Bb)&-B& &+Ik&-I& =& 5&.37&E3& "
       "s^-^1.&LF"},
      // The constant of the first experiment alone, not the mean of the three.
      {iniciales.c_str(),
       "&SP=10: &+Ba)&-B& order 0 in A, 1 in B; overall order 1;    &+Bc)&-B& &+Ik&-I& =& 594& "
       "s^-^1;    &+Bd)&-B& &+Iv&-I& =& 948& mol/(L·s).&LF",
       "&SP=10: &+Ba)&-B& order 0 in A, 1 in B; overall order 1;    &+Bc)&-B& &+Ik&-I& =& 600& "
       "s^-^1;    &+Bd)&-B& &+Iv&-I& =& 948& mol/(L·s).&LF"},
      // Whole-number molar masses (glucose 180): 8.74 atm and 100.564 °C.
      {osmosis.c_str(), "&SP=10:8&.74& atm.&LF", "&SP=10:8&.73& atm.&LF"},
      {ebullicion.c_str(), "&SP=10:100&.564& °C.&LF", "&SP=10:100&.563& °C.&LF"},
      // The formation enthalpy from the combustion enthalpy rounded to -3267.
      {benceno.c_str(), "&SP=10:&+Ba)&-B -3267& kJ/mol;    &+Bb)&-B +48& kJ/mol.&LF",
       "&SP=10:&+Ba)&-B -3267& kJ/mol;    &+Bb)&-B +49& kJ/mol.&LF"},
      // An equilibrium solved to a part in ten thousand: 0.1635 for 0.16350.
      {tetroxido.c_str(),
       "&SP=10:&+Ba)&-B &+IP&-I(N_2O_4)& =& 0&.188& atm and &+IP&-I(NO_2)& =& 0&.164& atm.&LF",
       "&SP=10:&+Ba)&-B &+IP&-I(N_2O_4)& =& 0&.188& atm and &+IP&-I(NO_2)& =& 0&.163& atm.&LF"},
      // A change of pH that is not the difference of the two pH values
      // printed beside it (-0.1351 rounded, where they differ by -0.13).
      {tampon.c_str(),
       "&SP=10:&+Ba)&-B pH = 4&.76     &+Bb)&-B pH = 4&.63    &DeltapH = -0&.14.&LF",
       "&SP=10:&+Ba)&-B pH = 4&.76     &+Bb)&-B pH = 4&.63    &DeltapH = -0&.13.&LF"},
      // A pH with more decimals than its data have figures.
      {mezcla.c_str(), "&SP=10:pH = 13&.0131.&LF", "&SP=10:pH = 13&.013.&LF"},
      // A half rounded down from its binary approximation.
      {pentacloruro.c_str(),
       "&SP=10:&+Ba)&-B &+In&-I(SbCl_5)& =& 7&.950&E-3& mol,  &+In&-I(SbCl_3)& =& 0&.0160& mol "
       "and &+In&-I(Cl_2)& =& 0&.0160& mol.&LF",
       "&SP=10:&+Ba)&-B &+In&-I(SbCl_5)& =& 7&.950&E-3& mol,  &+In&-I(SbCl_3)& =& 0&.0161& mol "
       "and &+In&-I(Cl_2)& =& 0&.0161& mol.&LF"},
      // HCl worked from 36.5 g/mol while the sheet gives Cl = 35.45.
      {dioxido.c_str(),
       "&SP=10: &+Ba)&-B MnO_2 + 4HCl &ars Cl_2 + MnCl_2 + 2H_2O&LF&SP=10: &+Bb)&-B 120&.7 g "
       "Cl_2    &+Bc)&-B 248&.6 g HCl.&LF",
       "&SP=10: &+Ba)&-B MnO_2 + 4HCl &ars Cl_2 + MnCl_2 + 2H_2O&LF&SP=10: &+Bb)&-B 120&.7 g "
       "Cl_2    &+Bc)&-B 248&.2 g HCl.&LF"},
      // Percentages worked from H = 1.008 while the sheet gives 1.01.
      {composicion.c_str(), "&SP=10:&+Ba)&-B 92&.26& % C,  7&.74& % H&LF",
       "&SP=10:&+Ba)&-B 92&.24& % C,  7&.76& % H&LF"},
      // T = t + 273 where the sheet works 273.15.
      {helio.c_str(), "&SP=10:52&.8& g.&LF", "&SP=10:52&.7& g.&LF"},
  };
  for (const Caso& c : casos) {
    EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << c.enunciado << c.mal;
    EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << c.enunciado << c.bien;
  }
  // A mass asked of a reaction whose atomic masses the sheet does not give
  // (8.75 g of H2 with H = 1.01, as the line below prints it).
  const std::string respuesta = "&SP=10:&+Ba)&-B Al, aluminium,     &+Bb)&-B 8&.75& g.&LF";
  EXPECT_NE(generator_test::FallosDeClave(aluminio, respuesta), "");
  EXPECT_EQ(
      generator_test::FallosDeClave(aluminio + "&+IAtomic masses &-I(g/mol): H = 1&.01&,  S = "
                                               "32&.06&,  O = 16&.00&,  Al = 26&.98.&LF",
                                    respuesta),
      "");
  // R only as the statement prints it, and printed wherever a key needs
  // it: Kp from Kc at 250 °C is 54.95000 with R = 0.08206, 54.948 with
  // the CODATA R; a gas measured at a temperature and pressure.
  const std::string datoR = " (&+IR&-I = 0&.08206 atm·L/(mol·K))";
  const std::string kc =
      "Consider the following equilibrium at 250& °C:  PCl_5_(_g_)  &Q  PCl_3_(_g_)  +  "
      "Cl_2_(_g_)&LFAt this temperature &+IK&-I_C& =& 1&.28. Calculate the value of &+IK&-I_P, "
      "with the pressures in atm";
  EXPECT_EQ(generator_test::FallosDeClave(kc + datoR + ".&LF", "&SP=10:&+IK&-I_P& =& 55&.0.&LF"),
            "");
  EXPECT_NE(generator_test::FallosDeClave(kc + datoR + ".&LF", "&SP=10:&+IK&-I_P& =& 54&.9.&LF"),
            "");
  EXPECT_NE(generator_test::FallosDeClave(kc + ".&LF", "&SP=10:&+IK&-I_P& =& 55&.0.&LF"), "");
  const std::string gas = "The reaction gives 2&.45& L of hydrogen, measured at 25& °C and 1&.00& atm";
  const std::string moles = "&SP=10:0&.100& mol.&LF";
  EXPECT_EQ(generator_test::FallosDeClave(gas + datoR + ". Calculate the amount of zinc.&LF", moles),
            "");
  EXPECT_NE(generator_test::FallosDeClave(gas + ". Calculate the amount of zinc.&LF", moles), "");
  // Half of the last figure goes up, away from zero.
  EXPECT_EQ(generator_test::FalloDeUltimaCifra("2&.14", 0.854 * 2.5), "");
  EXPECT_NE(generator_test::FalloDeUltimaCifra("2&.13", 0.854 * 2.5), "");
  EXPECT_EQ(generator_test::FalloDeUltimaCifra("-2&.14", -2.135), "");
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
