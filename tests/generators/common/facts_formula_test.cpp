// Formulas and equations read back from the generators' markup and from
// plain text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "generators/common/facts/formula.h"

namespace {

using comun::quimica::Ajustada;
using comun::quimica::CoeficientesMinimos;
using comun::quimica::LeerEcuacion;
using comun::quimica::LeerFormula;
using Atomos = std::map<std::string, int>;

// Each case goes through LeerFormula and checks three results: atom counts per element, net
// charge, and the plain spelling that Texto() writes back. A markup text and its plain twin must
// reach one result. For example, "Fe_2(SO_4)_3" and "Fe2(SO4)3" both give Fe 2, S 3, O 12 and
// "Fe2(SO4)3".
TEST(FactsFormula, ReadsMarkupPlainAndStackedFormulasToTheirAtomsAndCharge) {
  const struct {
    const char* texto;
    Atomos atomos;
    int carga;
    // Texto() writes subscripts as bare digits. It puts the charge after a caret, with its number
    // before the sign and no 1, and writes square brackets as parentheses. It drops phase marks
    // and chain bonds, as "CaCO3(s)" becomes "CaCO3".
    const char* plano;
  } casos[] = {
      {"Fe_2(SO_4)_3", {{"Fe", 2}, {"S", 3}, {"O", 12}}, 0, "Fe2(SO4)3"},
      {"Fe2(SO4)3", {{"Fe", 2}, {"S", 3}, {"O", 12}}, 0, "Fe2(SO4)3"},
      {"C_4H_1_0", {{"C", 4}, {"H", 10}}, 0, "C4H10"},
      {"(NH_4)_2S", {{"N", 2}, {"H", 8}, {"S", 1}}, 0, "(NH4)2S"},
      {"Hg_2^2^+", {{"Hg", 2}}, 2, "Hg2^2+"},
      {"SO_4^2^\x96", {{"S", 1}, {"O", 4}}, -2, "SO4^2-"},        // the CP1252 en dash
      {"SO4^2\xE2\x80\x93", {{"S", 1}, {"O", 4}}, -2, "SO4^2-"},  // the UTF-8 en dash
      {"SO4 2-", {{"S", 1}, {"O", 4}}, -2, "SO4^2-"},
      {"NO3-", {{"N", 1}, {"O", 3}}, -1, "NO3^-"},
      {"NH4+", {{"N", 1}, {"H", 4}}, 1, "NH4^+"},
      {"CO#SPB(L2-#T)(3#SPB)", {{"C", 1}, {"O", 3}}, -2, "CO3^2-"},
      {"OH#SPB(L-#T)(#SPB)", {{"O", 1}, {"H", 1}}, -1, "OH^-"},
      {"Cl#SPB(L-#T)( #SPB)", {{"Cl", 1}}, -1, "Cl^-"},
      {"HCl_(_a_q_)", {{"H", 1}, {"Cl", 1}}, 0, "HCl"},
      {"NO_2/G", {{"N", 1}, {"O", 2}}, 0, "NO2"},
      {"Zn_(&+I_s&-I_)", {{"Zn", 1}}, 0, "Zn"},
      {"CaCO3(s)", {{"Ca", 1}, {"C", 1}, {"O", 3}}, 0, "CaCO3"},
      {"CH_3-CH_2OH", {{"C", 2}, {"H", 6}, {"O", 1}}, 0, "CH3CH2OH"},
      {"HC&#C-CH_2OH", {{"C", 3}, {"H", 4}, {"O", 1}}, 0, "HCCCH2OH"},
      {"[Cu(NH_3)_4]^2^+", {{"Cu", 1}, {"N", 4}, {"H", 12}}, 2, "(Cu(NH3)4)^2+"},
  };
  for (const auto& c : casos) {
    const auto f = LeerFormula(c.texto);
    ASSERT_TRUE(f) << c.texto;
    EXPECT_EQ(f->atomos, c.atomos) << c.texto;
    EXPECT_EQ(f->carga, c.carga) << c.texto;
    EXPECT_EQ(f->Texto(), c.plano) << c.texto;
  }
}

// Besides the summed atoms, the reading keeps the top-level groups. Ca(H_2PO_4)_2 gives a part Ca
// and a bracketed part H2PO4 taken twice.
TEST(FactsFormula, KeepsTheTopLevelPartsAnIonicReadingNeeds) {
  const auto f = LeerFormula("Ca(H_2PO_4)_2");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->partes.size(), 2u);
  EXPECT_EQ(f->partes[0].texto, "Ca");
  EXPECT_EQ(f->partes[1].texto, "H2PO4");
  EXPECT_TRUE(f->partes[1].entreParentesis);
  EXPECT_EQ(f->partes[1].veces, 2);
  // Atomos(symbol) counts over every part, so P is 1 x 2 = 2, and an element that is not present
  // gives 0.
  EXPECT_EQ(f->Atomos("P"), 2);
  EXPECT_EQ(f->Atomos("Na"), 0);
}

// The hydrate's water count goes to aguas and stays out of atomos. AtomosTotales adds it back, so
// 5 H2O gives H 10 and O 4 + 5 = 9.
TEST(FactsFormula, WaterOfCrystallisationCountsApart) {
  // The literals are split so that the hex escape ends before the 5, which is a hex digit and
  // would otherwise be taken into the escape.
  for (const char* texto : {"CuSO_4&\xB7"
                            "5H_2O",
                            "CuSO4\xC2\xB7"
                            "5H2O",
                            "CuSO4*5H2O"}) {
    const auto f = LeerFormula(texto);
    ASSERT_TRUE(f) << texto;
    EXPECT_EQ(f->aguas, 5) << texto;
    EXPECT_EQ(f->atomos, (Atomos{{"Cu", 1}, {"S", 1}, {"O", 4}})) << texto;
    EXPECT_EQ(f->AtomosTotales(), (Atomos{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}})) << texto;
  }
}

// Refused texts are an empty text, an unknown symbol, unbalanced parentheses, a leading
// coefficient, a bare word, a caret with no charge, a zero charge, two species, a hydrate of
// something other than water, and empty parentheses.
TEST(FactsFormula, RefusesTextsThatAreNoFormula) {
  for (const char* texto : {"", "Xy_2", "Fe_2(SO_4", "Fe_2SO_4)_3", "2H_2O", "iron", "Cl^", "Fe^0+",
                            "NaCl + KBr", "CuSO4*5NH3", "()", "Q"})
    EXPECT_FALSE(LeerFormula(texto)) << texto;
}

// Ajustada checks atoms and charge on both sides with the coefficients, and CoeficientesMinimos
// checks the coefficients alone. 4Al + 12HCl balances but is not minimal, since all its
// coefficients are even. With 4e^- the permanganate case keeps its atoms but carries -1 + 8 - 4 =
// +3 against +2, so it fails on charge.
TEST(FactsFormula, EquationsBalanceInAtomsAndCharge) {
  const struct {
    const char* ecuacion;
    bool ajustada;
    bool minimos;
  } casos[] = {
      {"2Al + 6HCl &ars 2AlCl_3 + 3H_2", true, true},
      {"Zn + 2HNO_3 = Zn(NO_3)_2 + H_2", true, true},
      {"4Al + 12HCl -> 4AlCl_3 + 6H_2", true, false},
      {"Fe + O_2 &ars Fe_2O_3", false, true},
      {"2Al + 6HBrO_4 &ars 2Al(BrO_4)_3 + 3H_2", true, true},
      {"2Al + 3HBrO_4 &ars 2Al(BrO_4)_3 + 3H_2", false, true},
      {"MnO_4^- + 8H^+ + 5e^- &ars Mn^2^+ + 4H_2O", true, true},
      {"MnO_4^- + 8H^+ + 4e^- &ars Mn^2^+ + 4H_2O", false, true},
      {"Cu^2^+ + Zn &alrs Cu + Zn^2^+", true, true},
      {"Cu^2^+& +& 2e#SPB(L-#T)( #SPB)& &ars& Cu", true, true},
      {"CuSO_4&\xB7"
       "5H_2O &ars CuSO_4 + 5H_2O",
       true, true},
      {"CH_2&=CH_2 + H_2 &ars CH_3-CH_3", true, true},
  };
  for (const auto& c : casos) {
    const auto e = LeerEcuacion(c.ecuacion);
    ASSERT_TRUE(e) << c.ecuacion;
    EXPECT_EQ(Ajustada(*e), c.ajustada) << c.ecuacion;
    EXPECT_EQ(CoeficientesMinimos(*e), c.minimos) << c.ecuacion;
  }
  const auto e = LeerEcuacion("2Al + 6HCl &ars 2AlCl_3 + 3H_2");
  ASSERT_EQ(e->reactivos.size(), 2u);
  EXPECT_EQ(e->reactivos[1].coeficiente, 6);
  EXPECT_EQ(e->reactivos[1].texto, "HCl");
  EXPECT_EQ(e->productos[0].formula.Texto(), "AlCl3");
}

// Refused equations have no arrow, an unknown species, an empty side, or a plus sign with no term
// after it.
TEST(FactsFormula, EquationsWithoutArrowOrWithAStrayTermAreRefused) {
  for (const char* texto : {"2Al + 6HCl", "Al + Xq &ars AlXq", "&ars H_2", "H_2 + &ars H_2"})
    EXPECT_FALSE(LeerEcuacion(texto)) << texto;
}

}  // namespace
