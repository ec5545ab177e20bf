// The canonical texts and keys of what a problem asks, gives and is about:
// one formula in any markup is one substance, one reaction with any
// coefficients, either way round or with its spectators is one reaction,
// and a formation reaction is the formation of its compound.
#include "core/problem_subjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProblemSubjects, FormulasInAnyMarkupReadAsOnePlainFormula) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"CaF_2", "CaF2"},
      {"Ca_3(PO_4)_2", "Ca3(PO4)2"},
      {"Ca^2^+", "Ca[2+]"},
      {"PO#SPB(L3-#T)(4#SPB)", "PO4[3-]"},
      {"F#SPB(L-#T)( #SPB)", "F[-]"},
      {"NH#SPB(L+#T)(4#SPB)", "NH4[+]"},
      {"CH_3-NH_2", "CH3NH2"},
      {"CH_3NH_2", "CH3NH2"},
      {"C_2H_5(OH)_ _(_l_)", "C2H5OH(l)"},
      {"C_2H_5OH_ _(_l_)", "C2H5OH(l)"},
      {"Mn(OH)_2", "Mn(OH)2"},
      {"(CH_3)_2NH", "(CH3)2NH"},
      {"H_2SO_4_ _(_a_q_)", "H2SO4(aq)"},
      {"2_ H_2O_ _(_l_)", "H2O(l)"},
      {"3/2_ O_2_ _(_g_)", "O2(g)"},
      {"C_ _(_s_)", "C(s)"},
      {"&+IFe&-I^3^+", "Fe[3+]"},
      {"Fe[3+]", "Fe[3+]"},
      {"C_1_2H_2_2O_1_1", "C12H22O11"},
      {"S^2^\x96", "S[2-]"},
      {"HP_2O_7^3^\x96", "HP2O7[3-]"},
      {"OH^\x96", "OH[-]"},
  };
  for (const auto& [markup, plano] : casos) EXPECT_EQ(FormulaCanonica(markup), plano) << markup;
  EXPECT_EQ(Sustancia("CH_3-NH_2"), Sustancia("CH_3NH_2"));
  EXPECT_NE(Sustancia("H_2O_ _(_l_)"), Sustancia("H_2O_ _(_g_)"));
  EXPECT_NE(Sustancia("CO"), Sustancia("Co"));
}

TEST(ProblemSubjects, AReactionIsItsSubstancesWhateverTheCoefficientsOrTheDirection) {
  const std::string co2 = ReaccionCanonica("C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)");
  EXPECT_EQ(co2, "f:CO2(g)");
  EXPECT_EQ(Reaccion("C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)"), Formacion("CO_2_ _(_g_)"));
  // The formation of one compound, written with other coefficients or the
  // other way round, is still its formation.
  EXPECT_EQ(Reaccion("2_ H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  2_ H_2O_ _(_l_)"), Formacion("H_2O_ _(_l_)"));
  EXPECT_EQ(Reaccion("H_2O_ _(_l_)  &ars  H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)"), Formacion("H_2O_ _(_l_)"));
  EXPECT_NE(Formacion("H_2O_ _(_l_)"), Formacion("H_2O_ _(_g_)"));
  const std::string_view a = "CO_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)";
  const std::string_view b = "2_ CO_2_ _(_g_)  &ars  2_ CO_ _(_g_)  +  O_2_ _(_g_)";
  EXPECT_EQ(ReaccionCanonica(a), "CO(g) + O2(g) = CO2(g)");
  EXPECT_EQ(Reaccion(a), Reaccion(b));
  EXPECT_EQ(Reaccion("2_ NOBr  &alrs  2_ NO  +  Br_2"), Reaccion("NO + 1/2 Br_2 &alrs NOBr"));
  EXPECT_EQ(Reaccion({"NO", "Br_2"}, {"NOBr"}), Reaccion("2_ NO  +  Br_2  &Q  2_ NOBr"));
  // Another substance, another state: another reaction.
  EXPECT_NE(Reaccion(a), Reaccion("C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)"));
  EXPECT_NE(Reaccion("H_2O_ _(_l_)  &ars  H_2O_ _(_g_)"), Formacion("H_2O_ _(_g_)"));
  EXPECT_EQ(ReaccionCanonica("no arrow here"), "");
}

TEST(ProblemSubjects, AnIonicReactionLeavesItsSpectatorsOut) {
  const ClaveEntidad potasio = Reaccion({"K^+", "MnO_4^-", "H_2O_2"}, {"K^+", "MnO_2", "O_2"});
  const ClaveEntidad sodio = Reaccion({"Na^+", "MnO_4^-", "H_2O_2"}, {"Na^+", "MnO_2", "O_2"});
  EXPECT_EQ(potasio, sodio);
  EXPECT_EQ(potasio, Reaccion("MnO_4^-  +  H_2O_2  &ars  MnO_2  +  O_2"));
  EXPECT_EQ(ReaccionCanonica("Ag^+  +  NO_3^-  +  Na^+  +  Cl^-  &ars  AgCl  +  Na^+  +  NO_3^-"),
            "AgCl = Ag[+] + Cl[-]");
  // A charge written against its symbol is no plus between two terms.
  EXPECT_EQ(ReaccionCanonica("H^+  +  OH^-  &ars  H_2O"), "H2O = H[+] + OH[-]");
}

TEST(ProblemSubjects, ASubjectIsAQuantityOfOneThingUnderOneCondition) {
  const ClaveEntidad caf2 = Sustancia("CaF_2");
  EXPECT_EQ(Asunto(magnitud::kKps, caf2), Asunto(magnitud::kKps, Sustancia("CaF_2")));
  EXPECT_NE(Asunto(magnitud::kKps, caf2), Asunto(magnitud::kSolubilidad, caf2));
  EXPECT_NE(Asunto(magnitud::kKps, caf2), Asunto(magnitud::kKps, Sustancia("BaF_2")));
  const ClaveEntidad r = Reaccion("N_2O_4  &alrs  2_ NO_2");
  EXPECT_EQ(Asunto(magnitud::kConstanteEquilibrio, r, CondicionTemperaturaC(25)),
            Asunto(magnitud::kConstanteEquilibrio, r, CondicionTemperaturaK(298.15)));
  EXPECT_NE(Asunto(magnitud::kConstanteEquilibrio, r, CondicionTemperaturaC(25)),
            Asunto(magnitud::kConstanteEquilibrio, r, CondicionTemperaturaC(20)));
  EXPECT_EQ(CondicionTransicion(2, 5), CondicionTransicion(5, 2));
  EXPECT_NE(CondicionTransicion(2, 5), CondicionTransicion(2, 4));
  // A substance and a reaction of the same text are not one thing.
  EXPECT_NE(EntidadNombrada("CaF2"), Sustancia("CaF_2"));

  AsuntosProblema a;
  a.Pedir(Asunto(magnitud::kKps, caf2));
  a.Pedir(Asunto(magnitud::kKps, caf2));
  a.TratarDe(caf2);
  EXPECT_EQ(a.Pedidos.size(), 1u);
  EXPECT_FALSE(a.Vacio());
  a.Vaciar();
  EXPECT_TRUE(a.Vacio());
}

}  // namespace
