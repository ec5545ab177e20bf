// The check of printed keys reads the thermochemistry and calorimetry
// problems: each fixture is a statement as the generators print it, with
// its right key and a key carrying a fault a sheet has shown (a last
// figure, a figure more or fewer than the data allow, a temperature past
// a change of state, a heat asked or given beside an enthalpy change
// without the constant pressure).
#include <gtest/gtest.h>

#include <string>

#include "tests/generators/support/printed_keys.h"

namespace {

// One fixture per problem family: the statement as printed, a key the check must accept, a key it
// must reject, and optionally a changed statement under which the right key must be rejected.
struct CasoTermico {
  // Label handed to SCOPED_TRACE, so a failing expectation names its family.
  const char* que;
  std::string enunciado, bien, mal;
  // Where the fault is in the statement, not in the key.
  std::string enunciadoMal = "";
};

// Shared statement openings are built first, so cases on the same data differ only in the heat
// given and the question; each statement without the constant pressure is made from its right one
// by a single edit.
TEST(PrintedKeysThermo, EveryFamilyReadsItsAnswersAndFindsTheirFaults) {
  // Ends mid-sentence; each case appends the heat and the question. For steam: heating to 100 °C
  // takes 0.535·4180·87 = 194.56 kJ and boiling 0.535·2257 = 1207.5 kJ, leaving 1565 − 1402.05 =
  // 162.95 kJ for a rise of 146.4 °C, so 246.4 °C, which the key prints as 246 °C.
  const std::string agua =
      "A 535&.0&hyg sample of water is at 13&.0& °C. The specific latent heat of vaporisation of "
      "water is 2257& kJ/kg; the specific heat capacities of liquid water and of steam are 4180& "
      "J/(kg·°C) and 2080& J/(kg·°C). At atmospheric pressure the sample takes in ";
  const std::string pieza =
      "A 115&.0&hyg piece of tungsten is heated to 95&.0& °C. It is then dropped into 445&.0& g "
      "of water at 32&.0& °C in an insulated calorimeter. The specific heat capacities of "
      "tungsten and of water are 134& J/(kg·°C) and 4180& J/(kg·°C). Calculate the final "
      "temperature of the water and the heat it takes in, neglecting the heat taken in by the "
      "calorimeter.&LF";
  // Warming the ice to 0 °C takes 0.260·2050·55 = 29.315 kJ and melting it 0.260·333.6 = 86.736
  // kJ, leaving 27.15 kJ over 1086.8 J/°C for a rise of 24.98 °C, printed 25.0 °C; the wrong key's
  // 25.1 is off in its last figure.
  const std::string hielo =
      "A 260&.0&hyg block of ice is at -55&.0& °C. The specific latent heat of fusion of ice is "
      "333&.6& kJ/kg; the specific heat capacities of ice and of liquid water are 2050& J/(kg·°C) "
      "and 4180& J/(kg·°C). At atmospheric pressure the sample takes in 143&.2& kJ of heat. What "
      "temperature does it reach?&LF";
  const std::string cilindro =
      "Some hydrogen burns at constant pressure and 25& °C in a cylinder closed by a movable "
      "piston, and the water formed condenses:&LF&SP=5:H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  "
      "H_2O_ _(_l_)&LFWhen 0&.550& mol of hydrogen burns, the system gives out 157&.2& kJ of "
      "heat. The surroundings do 2&.05& kJ of work on the system as the gases contract. Find the "
      "change in internal energy of the system, &Delta&+IU&-I& =& &+IQ&-I& +& &+IW&-I.&LF";
  // The gas goes from 2 mol to 1, so ΔU° = −46.11 + RT = −46.11 + 2.479 = −43.63 kJ/mol; 180.0 g
  // over 28.02 g/mol is 6.424 mol of nitrogen, 12.848 times the half mole in the equation, giving
  // 592.4 kJ.
  const std::string amoniaco =
      "For the following reaction at 25 °C (R = 8&.314 J/(mol·K)):&LF&SP=5:1/2_ N_2_ _(_g_)  +  "
      "3/2_ H_2_ _(_g_)  &ars  NH_3_ _(_g_)     &Delta&+IH&-I° = -46&.11 kJ/mol&LFCalculate: "
      "&+Ba)&-B& the standard change in internal energy of the reaction, &Delta&+IU&-I°, at 25 "
      "°C. &+Bb)&-B& the heat released at constant pressure when 180&.0& g of nitrogen (&+IM&-I "
      "= 28&.02 g/mol) react as in the equation.&LF";
  std::string amoniacoSinPresion = amoniaco;
  // Replaces exactly the 34 characters of the phrase; if the phrase is absent, find returns npos
  // and replace throws std::out_of_range, so a reworded fixture fails outright instead of testing
  // the same statement twice.
  amoniacoSinPresion.replace(amoniacoSinPresion.find("heat released at constant pressure"), 34,
                             "energy released");
  // One mole of gas becomes two, so ΔH° = 54.72 + 2.479 = +57.20 kJ, and 165.0/92.02 = 1.793 mol
  // takes in 102.6 kJ; the wrong key drops the final zero of a).
  const std::string tetroxido =
      "For the following reaction at 25 °C (R = 8&.314 J/(mol·K)):&LF&SP=5:N_2O_4_ _(_g_)  &ars  "
      "2_ NO_2_ _(_g_)     &Delta&+IU&-I° = +54&.72 kJ&LFDetermine: &+Ba)&-B& the standard "
      "enthalpy change of the reaction, &Delta&+IH&-I°, at 25 °C. &+Bb)&-B& the heat absorbed at "
      "constant pressure when 165&.0& g of dinitrogen tetroxide (&+IM&-I = 92&.02 g/mol) react "
      "as in the equation.&LF";
  const std::string etino =
      "A chemist studies the following reaction:&LF&SP=5:C_2H_2_ _(_g_)  +  2_ H_2_ _(_g_)  &ars  "
      "C_2H_6_ _(_g_)&LFIts standard enthalpy and entropy changes are &Delta&+IH&-I° = -311&.33& "
      "kJ and &Delta&+IS&-I° = -232&.7& J/K; take both as independent of temperature.&LF"
      "Determine:&LF&+Ba)&-B the standard Gibbs energy change, &Delta&+IG&-I°, at 25 °C.&LF&+Bb)"
      "&-B the Gibbs energy change at 70& °C.&LF";
  // ΔG° = 114.14 − 298.15·0.14643 = +70.48 kJ, positive and so not spontaneous, which the wrong
  // key contradicts; 779.49 K less 273.15 is 506.34 °C.
  const std::string dioxido =
      "A chemist studies the following reaction:&LF&SP=5:2_ NO_2_ _(_g_)  &ars  2_ NO_ _(_g_)  +  "
      "O_2_ _(_g_)&LFIts standard enthalpy and entropy changes are &Delta&+IH&-I° = +114&.14& kJ "
      "and &Delta&+IS&-I° = +146&.43& J/K; take both as independent of temperature.&LFFind:&LF"
      "&+Ba)&-B &Delta&+IG&-I° at 25 °C, and whether the reaction is spontaneous at that "
      "temperature.&LF&+Bb)&-B the temperature at which the spontaneity of the reaction "
      "changes.&LF";
  // ΔH° = −238.66 + 110.53 = −128.13 kJ, ΔS° = 126.8 − 197.9 − 2·130.7 = −332.5 J/K, ΔG° = −128.13
  // + 298.15·0.3325 = −29.00 kJ, and at 317.15 K it is −22.68, printed −22.7 kJ; the wrong key's
  // −23 has a figure fewer.
  const std::string metanol =
      "A chemist studies the following reaction:&LF&SP=5:CO_ _(_g_)  +  2_ H_2_ _(_g_)  &ars  "
      "CH_3OH_ _(_l_)&LFDetermine:&LF&+Ba)&-B the standard enthalpy change of the reaction, "
      "&Delta&+IH&-I°, at 25 °C.&LF&+Bb)&-B the standard entropy change of the reaction, "
      "&Delta&+IS&-I°, at 25 °C.&LF&+Bc)&-B the standard Gibbs energy change, &Delta&+IG&-I°, at "
      "25 °C.&LF&+Bd)&-B the Gibbs energy change at 44& °C, taking &Delta&+IH&-I° and "
      "&Delta&+IS&-I° as independent of temperature.&LFStandard enthalpies of formation at 25 °C "
      "and 1 atm, in kJ/mol:&LF   &Delta&+IH&-I_f°(CO_ _(_g_))& =& -110&.53&,    "
      "&Delta&+IH&-I_f°(CH_3OH_ _(_l_))& =& -238&.66&LFStandard molar entropies at 25 °C and 1 "
      "atm, in J/(mol·K):&LF   &+IS&-I°(CO_ _(_g_))& =& 197&.9&,    &+IS&-I°(H_2_ _(_g_))& =& "
      "130&.7&,    &+IS&-I°(CH_3OH_ _(_l_))& =& 126&.8&LF";
  // ΔH° = 2(−36.2) − 30.91 = −103.31 kJ, held to one decimal by −36.2; 285.0/2.020 = 141.09 mol of
  // hydrogen gives −1.458E4 kJ.
  const std::string bromuro =
      "A chemist studies the following reaction:&LF&SP=5:H_2_ _(_g_)  +  Br_2_ _(_g_)  &ars  2_ "
      "HBr_ _(_g_)&LFDetermine: &+Ba)&-B the standard enthalpy change of the reaction, "
      "&Delta&+IH&-I°, at 25 °C. &+Bb)&-B& the heat exchanged with the surroundings at constant "
      "pressure when 285&.0& g of hydrogen (&+IM&-I = 2&.020 g/mol) react, with its sign.&LF"
      "Standard enthalpies of formation at 25 °C and 1 atm, in kJ/mol:&LF   "
      "&Delta&+IH&-I_f°(Br_2_ _(_g_))& =& +30&.91&,    &Delta&+IH&-I_f°(HBr_ _(_g_))& =& "
      "-36&.2&LF";
  // Shared tail of the two combustion statements; the acetic acid one appends the oxygen mass,
  // which methane does not need.
  const std::string datosCombustion =
      "&LFData: &Delta&+IH&-I_f°(CO_2_ _(_g_)) = -393&.51& kJ/mol;   &Delta&+IH&-I_f°(H_2O_ "
      "_(_l_)) = -285&.83& kJ/mol.&LF&+IAtomic masses &-I(g/mol): C = 12&.01,  H = 1&.01";
  // 14.56 kJ/g times 60.06 g/mol gives −874.5 kJ/mol, and formation is 2(−393.51) + 2(−285.83) +
  // 874.47 = −484.21, printed −484.2 kJ/mol.
  const std::string acetico =
      "The complete combustion of 1 g of ethanoic acid (acetic acid), CH_3COOH_ _(_l_), at "
      "constant pressure under standard conditions gives out 14&.56& kJ of heat. Calculate: "
      "&+Ba)&-B its standard enthalpy of combustion; &+Bb)&-B its standard enthalpy of "
      "formation." +
      datosCombustion + ",  O = 16&.00.&LF";
  std::string aceticoSinPresion = acetico;
  // Erases the 21 characters of the phrase with its trailing space; if the phrase is missing,
  // erase throws std::out_of_range.
  aceticoSinPresion.erase(aceticoSinPresion.find("at constant pressure "), 21);
  // The heat of a kilogram of methane: 890.32 kJ/mol over 16.05 g/mol.
  const std::string metano =
      "The standard enthalpy of formation of methane, CH_4_ _(_g_), is -74&.85& kJ/mol. "
      "Calculate: &+Ba)&-B its standard enthalpy of combustion; &+Bb)&-B the heat given out at "
      "constant pressure when 1 kg of it burns completely." +
      datosCombustion + ".&LF";
  std::string metanoSinPresion = metano;
  // Same edit as for acetic acid: the heat of the kilogram is asked without the constant pressure.
  metanoSinPresion.erase(metanoSinPresion.find("at constant pressure "), 21);
  // Reversing all three equations and adding them gives +265.2 − 588.18 + 26.15 = −296.83 kJ, held
  // to one decimal by 265.2.
  const std::string hess =
      "At 25 °C the enthalpy changes of the following reactions are known:&LF  a) H_2S_ _(_g_)  +  "
      "1/2_ O_2_ _(_g_)  &ars  S_ _(_s_)  +  H_2O_ _(_l_)&SP=46:&Delta&+IH&-I° = -265&.2 kJ&LF  "
      "b) H_2SO_3_ _(_a_q_)  &ars  H_2S_ _(_g_)  +  3/2_ O_2_ _(_g_)&SP=46:&Delta&+IH&-I° = "
      "+588&.18 kJ&LF  c) H_2O_ _(_l_)  +  SO_2_ _(_g_)  &ars  H_2SO_3_ _(_a_q_)&SP=46:&Delta&+IH"
      "&-I° = -26&.15 kJ&LFUse Hess's law to calculate the enthalpy change at 25 °C of the "
      "reaction:&LF      S_ _(_s_)  +  O_2_ _(_g_)  &ars  SO_2_ _(_g_)&LF";
  // Bonds broken, 3·413 + 352 + 463 + 1.5·498 = 2801 kJ, less bonds formed, 2·804 + 4·463 = 3460
  // kJ, gives −659 kJ.
  const std::string enlaces =
      "Use average bond energies to estimate the enthalpy change of the reaction.&LF&SP=5:"
      "CH_3OH_ _(_g_)  +  3/2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)  +  2_ H_2O_ _(_g_)&LF&+IAverage "
      "bond energies&-I (kJ/mol):&LF&+IE&-I(C-O)=352&,  &+IE&-I(C-H)=413&,  &+IE&-I(O&=O)=498&,  "
      "&+IE&-I(C&=O)=804&,  &+IE&-I(O-H)=463&LF";
  // The lattice energy is −1042 less the sum of sublimation, three ionisations, 1.5 dissociations
  // and three electron affinities, 4943.37 kJ, so −5985.37, held to units by −1042.
  const std::string bornHaber =
      "Use a Born&hyHaber cycle to calculate the lattice energy of FeF_3_(_s_), the energy change "
      "when one mole of the solid forms from its gaseous ions.&LF&+IData&-I:&SP=12:Enthalpy of "
      "sublimation of Fe_(_s_) = 415&.5 kJ/mol&LF&SP=12:First ionisation energy of Fe_(_g_) = "
      "759 kJ/mol&LF&SP=12:Second ionisation energy of Fe_(_g_) = 1561 kJ/mol&LF&SP=12:Third "
      "ionisation energy of Fe_(_g_) = 2957 kJ/mol&LF&SP=12:Bond dissociation energy of "
      "F_2_(_g_) = 156&.9 kJ/mol&LF&SP=12:First electron affinity of F_(_g_) = -328&.16 "
      "kJ/mol&LF&SP=12:Standard enthalpy of formation of FeF_3_(_s_) = -1042 kJ/mol&LF";
  const CasoTermico casos[] = {
      // The heat runs out while the water boils: it stays at 100 °C with
      // 69.4 % of it boiled, never at -233 °C.
      {"boiling cut short", agua + "1032& kJ of heat. What temperature does it reach?&LF",
       "&SP=10: 100& °C, with 69&.4& % of the water boiled.&LF", "&SP=10: -233& °C.&LF"},
      {"steam", agua + "1565& kJ of heat. What temperature does it reach?&LF",
       "&SP=10: 246& °C.&LF", "&SP=10: 246&.4& °C.&LF"},
      // The water's heat from its rise of 0.518 °C, three figures, not from
      // 32.5 - 32.0 °C.
      {"piece into water", pieza, "&SP=10: 32&.5& °C,    963& J.&LF",
       "&SP=10: 32&.5& °C,    1&E3& J.&LF"},
      {"ice melted", hielo, "&SP=10: 25&.0& °C.&LF", "&SP=10: 25&.1& °C.&LF"},
      // -157.2 + 2.05 = -155.15, rounded as its size.
      {"heat and work", cilindro, "&SP=10:-155&.2 kJ.&LF", "&SP=10:-155&.1 kJ.&LF"},
      {"internal energy", amoniaco, "&SP=10:&+Ba)&-B -43&.63 kJ/mol;    &+Bb)&-B 592&.4 kJ.&LF",
       "&SP=10:&+Ba)&-B -43&.63 kJ/mol;    &+Bb)&-B 592&.3 kJ.&LF", amoniacoSinPresion},
      {"enthalpy from the internal energy", tetroxido,
       "&SP=10:&+Ba)&-B +57&.20 kJ;    &+Bb)&-B 102&.6 kJ.&LF",
       "&SP=10:&+Ba)&-B +57&.2 kJ;    &+Bb)&-B 102&.6 kJ.&LF"},
      // At 70 °C as exact as at 25 °C: T·ΔS° keeps the four figures of ΔS°.
      {"Gibbs energy at a temperature", etino,
       "&SP=10:&+Ba)&-B -241&.95 kJ;    &+Bb)&-B -231&.48 kJ.&LF",
       "&SP=10:&+Ba)&-B -241&.95 kJ;    &+Bb)&-B -231&.5 kJ.&LF"},
      // 114.14 kJ over 0.14643 kJ/K is 779.49 K, five figures.
      {"temperature of change", dioxido,
       "&SP=10:&+Ba)&-B +70&.48 kJ (not spontaneous);    &+Bb)&-B 506&.34 °C.&LF",
       "&SP=10:&+Ba)&-B +70&.48 kJ (spontaneous);    &+Bb)&-B 506&.34 °C.&LF"},
      {"Gibbs energy from the data", metanol,
       "&SP=10:&+Ba)&-B -128&.13 kJ;    &+Bb)&-B -332&.5 J/K;    &+Bc)&-B -29&.00 kJ;    &+Bd)&-B "
       "-22&.7 kJ.&LF",
       "&SP=10:&+Ba)&-B -128&.13 kJ;    &+Bb)&-B -332&.5 J/K;    &+Bc)&-B -29&.00 kJ;    &+Bd)&-B "
       "-23 kJ.&LF"},
      {"reaction enthalpy", bromuro, "&SP=10:&+Ba)&-B -103&.3 kJ;    &+Bb)&-B -1&.458&E4 kJ.&LF",
       "&SP=10:&+Ba)&-B -103&.31 kJ;    &+Bb)&-B -1&.458&E4 kJ.&LF"},
      {"combustion", acetico, "&SP=10:&+Ba)&-B -874&.5& kJ/mol;    &+Bb)&-B -484&.2& kJ/mol.&LF",
       "&SP=10:&+Ba)&-B -874&.5& kJ/mol;    &+Bb)&-B -484&.24& kJ/mol.&LF", aceticoSinPresion},
      {"heat of a kilogram burnt", metano,
       "&SP=10:&+Ba)&-B -890&.32& kJ/mol;    &+Bb)&-B 5&.547&E4& kJ.&LF",
       "&SP=10:&+Ba)&-B -890&.32& kJ/mol;    &+Bb)&-B 5&.5472&E4& kJ.&LF", metanoSinPresion},
      {"Hess's law", hess, "&SP=10:-296&.8 kJ.&LF", "&SP=10:-296&.83 kJ.&LF"},
      {"bond energies", enlaces, "&SP=10:-659 kJ.&LF", "&SP=10:-658 kJ.&LF"},
      {"Born-Haber cycle", bornHaber, "&SP=10:-5985 kJ/mol.&LF", "&SP=10:-5985&.3 kJ/mol.&LF"},
  };
  // Every case must see its right key accepted and actually read, and its wrong key rejected.
  for (const CasoTermico& c : casos) {
    SCOPED_TRACE(c.que);
    // An empty string from FallosDeClave counts as no fault found; on failure the statement and
    // key are streamed so the printed text can be read.
    EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << c.enunciado << c.bien;
    // A positive count shows answers of the right key were checked, so an empty fault list cannot
    // come from a key with nothing read.
    EXPECT_GT(generator_test::RespuestasComprobadas(c.enunciado, c.bien), 0);
    EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << c.enunciado << c.mal;
    // Only the three cases that set enunciadoMal run this check; the rest leave it at its default
    // and skip it.
    if (!c.enunciadoMal.empty()) {
      // The key is unchanged here, so the fault must be found in the statement's missing constant
      // pressure.
      EXPECT_NE(generator_test::FallosDeClave(c.enunciadoMal, c.bien), "") << c.enunciadoMal;
    }
  }
}

}  // namespace
