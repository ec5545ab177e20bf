// The check of printed keys over solutions, stoichiometry and gas
// equilibria: a key worked from the printed data passes, and each fault
// these problems can carry (a last figure, a figure more or fewer than the
// data allow, a species or a coefficient mistaken) is found. Each key here
// was worked by hand from the statement's data.
#include <gtest/gtest.h>

#include <string>

#include "tests/generators/support/printed_answers.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

struct CasoDisolucion {
  const char* que;
  std::string enunciado;
  const char* bien;
  const char* mal;
};

const std::string kMasasHNO3 =
    "&+IAtomic masses &-I(g/mol): H = 1&.01,  N = 14&.01,  O = 16&.00.&LF";
const std::string kMasasZn =
    "&+IAtomic masses &-I(g/mol): H = 1&.01,  Cl = 35&.45,  Zn = 65&.38.&LF";
const std::string kMasasCHO =
    "&+IAtomic masses &-I(g/mol): C = 12&.01,  H = 1&.01,  O = 16&.00.&LF";

const CasoDisolucion kCasos[] = {
    // 150 mL x 1.043 g/mL = 156.45 g, 11.3 % of it 17.68 g: the water is
    // its 88.7 % share, 138.77 g, three figures, not 156 - 17.7 worked from
    // the rounded masses.
    {"the water's share",
     "An aqueous solution of sugar is 11&.3& % sugar by mass and its density is 1&.043& g/mL. For "
     "150& mL of this solution, calculate &+Ba)&-B the masses of sugar, of water and of solution; "
     "&+Bb)&-B the concentration of sugar in grams per litre.&LF",
     "&SP=10:&+Ba)&-B &+Im&-I(solute)& =& 17&.7& g,  &+Im&-I(H_2O)& =& 139& g,  "
     "&+Im&-I(solution)& =& 156& g       &+Bb)&-B 118& g/L.&LF",
     "&SP=10:&+Ba)&-B &+Im&-I(solute)& =& 17&.7& g,  &+Im&-I(H_2O)& =& 138& g,  "
     "&+Im&-I(solution)& =& 156& g       &+Bb)&-B 118& g/L.&LF"},
    // 11.0 + 94.0 = 105.0 g, four figures, over 1.040 g/mL: 101.0 mL.
    {"a volume of four figures",
     "A solution is prepared by dissolving 11&.0& g of sugar in 94&.0& g of water; its density is "
     "1&.040& g/mL. Calculate &+Ba)&-B the volume of the solution and its percentage by mass; "
     "&+Bb)&-B its concentration in grams per litre.&LF",
     "&SP=10:&+Ba)&-B &+IV&-I& =& 101&.0& mL,  &+Iw&-I& =& 10&.5& %       &+Bb)&-B 109& g/L.&LF",
     "&SP=10:&+Ba)&-B &+IV&-I& =& 101& mL,  &+Iw&-I& =& 10&.5& %       &+Bb)&-B 109& g/L.&LF"},
    // 860 mL x 1.487 g/mL = 1279 g, 48.0 % HBr: 614 g of HBr, and the water
    // its 52.0 % share, 665 g, three figures (not 1.28E3 - 614 known to the
    // ten, 6.6E2 g): the molality 11.41 keeps three.
    {"a molality from the water's share",
     "Hydrobromic acid is 48&.0& % HBr by mass and its density is 1&.487& g/mL. For 860& mL of "
     "this solution, calculate the mass of hydrogen bromide, the mass of water, the molarity and "
     "the molality.&LF&+IAtomic masses &-I(g/mol): H = 1&.01,  Br = 79&.90.&LF",
     "&SP=10:&+Im&-I(HBr)& =& 614& g,  &+Im&-I(H_2O)& =& 665& g,  &+Ic&-I& =& 8&.82& "
     "mol/L,  &+Ib&-I& =& 11&.4& mol/kg.&LF",
     "&SP=10:&+Im&-I(HBr)& =& 614& g,  &+Im&-I(H_2O)& =& 6&.6&E2& g,  &+Ic&-I& =& 8&.82& "
     "mol/L,  &+Ib&-I& =& 11& mol/kg.&LF"},
    // 960 mL x 1.189 g/mL = 1141 g, 228 g of KOH in it: 20.0 %, and the
    // water its 80.0 % share, 913 g (not 1.14E3 - 228 known to the ten,
    // 9.1E2 g); 4.063 mol of KOH and 50.69 mol of water: x = 0.0742.
    {"a mole fraction from the water's share",
     "A 960& mL sample of a solution of density 1&.189& g/mL contains 228& g of potassium "
     "hydroxide dissolved in water. Calculate the mass of water in it, its molarity, its "
     "percentage by mass and the mole fraction of potassium hydroxide.&LF&+IAtomic masses "
     "&-I(g/mol): K = 39&.10,  O = 16&.00,  H = 1&.01.&LF",
     "&SP=10:&+Im&-I(H_2O)& =& 913& g,  &+Ic&-I& =& 4&.23& mol/L,  &+Iw&-I& =& 20&.0& %,  "
     "&+Ix&-I(KOH)& =& 0&.0742.&LF",
     "&SP=10:&+Im&-I(H_2O)& =& 9&.1&E2& g,  &+Ic&-I& =& 4&.23& mol/L,  &+Iw&-I& =& 20&.0& %,  "
     "&+Ix&-I(KOH)& =& 0&.074.&LF"},
    // 44.4 mL x 1.226 g/mL x 0.370 / 63.02 g/mol = 0.3196 mol in 500 mL.
    {"a dilution",
     "44&.4& mL of an aqueous solution of nitric acid (37&.0& % HNO_3 by mass, density 1&.226& "
     "g/mL) is diluted with water to 500& mL. Calculate the molarity of the diluted solution.&LF" +
         kMasasHNO3,
     "&SP=10:0&.639& mol/L.&LF", "&SP=10:0&.640& mol/L.&LF"},
    // H = 3 x 1.01 = 3.03 g of 17.04 g/mol: three figures, 17.8 % H.
    {"a percentage of three figures",
     "Calculate the percentage composition by mass of these compounds:&LF&SP=5:&+Ba)&-B NH_3&LF"
     "&+IAtomic masses &-I(g/mol): N = 14&.01,  H = 1&.01.&LF",
     "&SP=10:&+Ba)&-B 82&.22& % N,  17&.8& % H&LF", "&SP=10:&+Ba)&-B 82&.22& % N,  17&.78& % H&LF"},
    // C4H8O2, 88.12 g/mol: C:H:O = 2:4:1, twice over.
    {"an empirical formula in lowest terms",
     "A compound of carbon, hydrogen and oxygen contains 54&.52& % carbon and 9&.17& % hydrogen by "
     "mass. Its molar mass is 88&.12& g/mol. Find its empirical and molecular formulas.&LF" +
         kMasasCHO,
     "&SP=10: Empirical formula: C_2H_4O;   molecular formula: C_4H_8O_2.&LF",
     "&SP=10: Empirical formula: C_4H_8O_2;   molecular formula: C_4H_8O_2.&LF"},
    {"a molecular formula from the molar mass",
     "A compound of carbon, hydrogen and oxygen contains 54&.52& % carbon and 9&.17& % hydrogen by "
     "mass. Its molar mass is 88&.12& g/mol. Find its empirical and molecular formulas.&LF" +
         kMasasCHO,
     "&SP=10: Empirical formula: C_2H_4O;   molecular formula: C_4H_8O_2.&LF",
     "&SP=10: Empirical formula: C_2H_4O;   molecular formula: C_6H_1_2O_3.&LF"},
    // 2HCl + Zn: 48.0 g HCl is 1.3165 mol, 0.6582 mol of H2 and ZnCl2 at
    // 100 %, 77 % of it: 12.4 L at 298 K and 69.1 g, two figures. Worked
    // 1:1 as printed, the hydrogen would be twice that.
    {"an equation balanced by the reader",
     "48&.0& g of hydrogen chloride (as hydrochloric acid) react according to the equation&LF&SP=5:"
     "HCl  +  Zn  &ars  ZnCl_2  +  H_2    (equation not balanced)&LFThe yield of the reaction is "
     "77_ %. Calculate:&LF&SP=5:&+Ba)&-B the volume of hydrogen obtained, measured at 25& °C and "
     "1&.00& atm (&+IR&-I = 0&.08206 atm·L/(mol·K)).&LF&SP=5:&+Bb)&-B the mass of zinc chloride "
     "obtained.&LF" +
         kMasasZn,
     "&SP=10:&+Ba)&-B 12& L,      &+Bb)&-B 69& g.&LF",
     "&SP=10:&+Ba)&-B 25& L,      &+Bb)&-B 69& g.&LF"},
    // The yield from the hydrogen collected: 4.18 L at 273 K is 0.1865 mol
    // of the 0.2332 mol 52.0 g of 32.7 % acid gives.
    {"a yield from a gas collected",
     "A sample of 52&.0& g of hydrochloric acid solution that is 32&.7_ % HCl by mass reacts "
     "according to the equation&LF&SP=5:2HCl  +  Zn  &ars  ZnCl_2  +  H_2&LFThe reaction gives "
     "4&.18& L of hydrogen, measured at 0& °C and 1&.00& atm (&+IR&-I = 0&.08206 atm·L/(mol·K)). "
     "Calculate:&LF&SP=5:&+Ba)&-B the yield of the reaction.&LF&SP=5:&+Bb)&-B the mass of zinc "
     "chloride obtained.&LF" +
         kMasasZn,
     "&SP=10:&+Ba)&-B 80&.0_ %,      &+Bb)&-B 25&.4& g.&LF",
     "&SP=10:&+Ba)&-B 80&.0_ %,      &+Bb)&-B 25&.5& g.&LF"},
    // 54.0 g HCl (1.481 mol, 0.4937 mol of reaction) runs out before
    // 74.3 g Al(OH)3 (0.9526 mol): 65.8 g of AlCl3.
    {"the limiting reagent",
     "54&.0& g of hydrogen chloride (as hydrochloric acid) and 74&.3& g of aluminium hydroxide are "
     "mixed and react according to the equation&LF&SP=5:3HCl  +  Al(OH)_3  &ars  AlCl_3  +  "
     "3H_2O&LFFind: &+Ba)&-B& which reactant is the limiting reagent. &+Bb)&-B& the mass of "
     "aluminium chloride obtained.&LF&+IAtomic masses &-I(g/mol): H = 1&.01,  Cl = 35&.45,  Al = "
     "26&.98,  O = 16&.00.&LF",
     "&SP=10:&+Ba)&-B HCl, hydrochloric acid,     &+Bb)&-B 65&.8& g.&LF",
     "&SP=10:&+Ba)&-B Al(OH)_3, aluminium hydroxide,     &+Bb)&-B 65&.8& g.&LF"},
    // 58.0 g AlCl3 is 0.4350 mol: 0.6525 mol of Pb(NO3)2 and of PbCl2.
    {"a double displacement",
     "58&.0& g of AlCl_3 react completely with Pb(NO_3)_2 in a double&hydisplacement reaction. "
     "Determine:&LF    &+Ba)&-B the balanced chemical equation.&LF    &+Bb)&-B the mass and the "
     "amount in moles of Pb(NO_3)_2 that react.&LF    &+Bc)&-B the mass and the amount in moles of "
     "PbCl_2 formed.&LF&+IAtomic masses &-I(g/mol): Al = 26&.98,  Cl = 35&.45,  Pb = 207&.2,  N = "
     "14&.01,  O = 16&.00.&LF",
     "&SP=10:&+Ba)&-B& 2AlCl_3  +  3Pb(NO_3)_2  &ars  2Al(NO_3)_3  +  3PbCl_2&LF&SP=10:&+Bb)&-B& "
     "216& g,  0&.653& mol,   &+Bc)&-B& 181& g,  0&.653& mol.&LF",
     "&SP=10:&+Ba)&-B& AlCl_3  +  Pb(NO_3)_2  &ars  Al(NO_3)_3  +  PbCl_2&LF&SP=10:&+Bb)&-B& "
     "216& g,  0&.653& mol,   &+Bc)&-B& 181& g,  0&.653& mol.&LF"},
    // Kc = [CO2]/[CO]^2, the carbon a solid: four figures from four.
    {"a constant from the composition",
     "A chemist studies the following reaction:  2CO_(_g_)  &Q  C_(_s_)  +  CO_2_(_g_)&LFAt "
     "equilibrium at 1000& °C the concentrations are [CO_2]& =& 0&.01295& mol/L and [CO]& =& "
     "0&.1231& mol/L.&LFCalculate &+IK&-I_C, expressing the concentrations in mol/L.&LF",
     "&SP=10:&+IK&-I_C& =& 0&.8546& L/mol.&LF", "&SP=10:&+IK&-I_C& =& 0&.855& L/mol.&LF"},
    // The datum's own pressure, and the product of the same extent, keep
    // the datum's four figures: 4.00 - 0.1102 = 3.89 atm.
    {"the datum's figures kept",
     "A chemist studies the following reaction:&LF&SP=5:COCl_2_(_g_)  &Q  CO_(_g_)  +  "
     "Cl_2_(_g_)&LFPure COCl_2 is introduced into an empty vessel at a pressure of 4&.00& atm, and "
     "the temperature is kept at 330& °C. When equilibrium is reached, the partial pressure of "
     "Cl_2 is 0&.1102& atm. Determine:&LF&SP=5:&+Ba)&-B the partial pressure of each gas at "
     "equilibrium.&LF&SP=5:&+Bb)&-B the value of &+IK&-I_P, with the pressures in atm.&LF",
     "&SP=10:&+Ba)&-B &+IP&-I(COCl_2)& =& 3&.89& atm,  &+IP&-I(CO)& =& 0&.1102& atm and "
     "&+IP&-I(Cl_2)& =& 0&.1102& atm.&LF&SP=10:&+Bb)&-B &+IK&-I_P& =& 3&.12&E-3& atm.&LF",
     "&SP=10:&+Ba)&-B &+IP&-I(COCl_2)& =& 3&.89& atm,  &+IP&-I(CO)& =& 0&.110& atm and "
     "&+IP&-I(Cl_2)& =& 0&.1102& atm.&LF&SP=10:&+Bb)&-B &+IK&-I_P& =& 3&.12&E-3& atm.&LF"},
    // 0.154 - 0.05402 = 0.09998 mol, known to the thousandth: 0.100 mol,
    // three figures, whatever the fourth of its unrounded value.
    {"a difference that rounds up to a power of ten",
     "A closed vessel of 7&.00& L is charged with 0&.154& mol& SO_2 and 0&.154& mol& O_2 and "
     "heated to 735& °C. The equilibrium&LF&SP=5:2SO_2_(_g_)  +  O_2_(_g_)  &Q  "
     "2SO_3_(_g_)&LFis established, and the vessel then contains 0&.05402& mol SO_2. "
     "Determine:&LF&SP=5:&+Ba)&-B the amount, in moles, of each gas at equilibrium.&LF",
     "&SP=10:&+Ba)&-B &+In&-I(SO_3)& =& 0&.100& mol,  &+In&-I(SO_2)& =& 0&.05402& mol and "
     "&+In&-I(O_2)& =& 0&.104& mol.&LF",
     "&SP=10:&+Ba)&-B &+In&-I(SO_3)& =& 0&.1000& mol,  &+In&-I(SO_2)& =& 0&.05402& mol and "
     "&+In&-I(O_2)& =& 0&.104& mol.&LF"},
    // P0 = 3.46/(1 + 0.309/2) = 2.997 atm; 2x = 0.926 atm of SO2.
    {"an initial pressure from the total",
     "At 680& °C, SO_3 dissociates in a closed vessel according to&LF&SP=5:2SO_3_(_g_)  &Q  "
     "2SO_2_(_g_)  +  O_2_(_g_)&LFAt equilibrium its degree of dissociation is 30&.9& % and the "
     "total pressure is 3&.46& atm. Calculate:&LF&SP=5:&+Ba)&-B the partial pressure of each gas "
     "at "
     "equilibrium.&LF&SP=5:&+Bb)&-B the value of &+IK&-I_P, with the pressures in atm.&LF",
     "&SP=10:&+Ba)&-B &+IP&-I(SO_3)& =& 2&.07& atm,  &+IP&-I(SO_2)& =& 0&.926& atm and "
     "&+IP&-I(O_2)& =& 0&.463& atm.&LF&SP=10:&+Bb)&-B &+IK&-I_P& =& 0&.0926& atm.&LF",
     "&SP=10:&+Ba)&-B &+IP&-I(SO_3)& =& 2&.39& atm,  &+IP&-I(SO_2)& =& 1&.07& atm and "
     "&+IP&-I(O_2)& =& 0&.535& atm.&LF&SP=10:&+Bb)&-B &+IK&-I_P& =& 0&.107& atm.&LF"},
};

TEST(PrintedKeysOfSolutionsAndReactions, AKeyFromThePrintedDataPassesAndAFaultIsFound) {
  for (const CasoDisolucion& c : kCasos) {
    EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << c.que;
    EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << c.que;
  }
}

// A teacher's desktop may run the program under a decimal comma: the
// check reads the markup's numbers the same.
TEST(PrintedKeysOfSolutionsAndReactions, ReadsTheSameUnderADecimalComma) {
  const testing_support::ScopedLocale coma("de_DE.UTF-8");
  if (!coma.ok()) GTEST_SKIP() << "locale missing: de_DE.UTF-8";
  for (const CasoDisolucion& c : kCasos) {
    EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << c.que;
    EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << c.que;
  }
}

TEST(PrintedKeysOfSolutionsAndReactions, EveryNumberOfTheKeyIsRead) {
  for (const CasoDisolucion& c : kCasos) {
    const int impresas = generator_test::RespuestasImpresas(c.bien);
    // A formula's counts are read for the numbers it has none of.
    if (impresas == 0) {
      EXPECT_GT(generator_test::RespuestasComprobadas(c.enunciado, c.bien), 0) << c.que;
    } else {
      EXPECT_EQ(generator_test::RespuestasComprobadas(c.enunciado, c.bien), impresas) << c.que;
    }
  }
  // The numbers of a key are its answers, not its formulas, coefficients
  // or layout codes.
  EXPECT_EQ(generator_test::RespuestasImpresas(
                "&SP=10:&+Ba)&-B& 2AlCl_3  +  3Pb(NO_3)_2  &ars  2Al(NO_3)_3  +  3PbCl_2&LF"
                "&SP=10:&+Bb)&-B& 216& g,  0&.653& mol.&LF"),
            2);
  EXPECT_EQ(
      generator_test::RespuestasImpresas("&SP=10:&+Ba)&-B 80&.0_ %,  &+Bb)&-B 1&.5&E3& g.&LF"), 2);
}

}  // namespace
