// Electronegativities and bonding checked against handbook data written
// here: Pauling values from the CRC Handbook of Chemistry and Physics,
// 97th ed. (2016), "Electronegativity"; structures from Greenwood &
// Earnshaw, Chemistry of the Elements, 2nd ed. (1997).
#include <gtest/gtest.h>

#include "generators/common/facts/bonding.h"
#include "generators/common/facts/elements.h"

namespace {

using namespace comun::quimica;

TEST(FactsBonding, PaulingElectronegativities) {
  const struct {
    const char* simbolo;
    double valor;
  } casos[] = {{"H", 2.20},  {"Li", 0.98}, {"Be", 1.57}, {"C", 2.55},  {"N", 3.04},
               {"O", 3.44},  {"F", 3.98},  {"Na", 0.93}, {"Mg", 1.31}, {"Al", 1.61},
               {"Si", 1.90}, {"P", 2.19},  {"S", 2.58},  {"Cl", 3.16}, {"K", 0.82},
               {"Ca", 1.00}, {"Fe", 1.83}, {"Cu", 1.90}, {"Br", 2.96}, {"I", 2.66},
               {"Cs", 0.79}, {"Ba", 0.89}, {"Au", 2.54}, {"He", 0.0},  {"Xx", 0.0}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(Electronegatividad(c.simbolo), c.valor) << c.simbolo;
  EXPECT_TRUE(EsMetal("Al"));
  EXPECT_FALSE(EsMetal("Si"));
  EXPECT_FALSE(EsMetal("Xx"));
  ASSERT_TRUE(BuscarElemento("Og"));
  EXPECT_EQ(BuscarElemento("Og")->z, 118);
  EXPECT_EQ(BuscarElemento("Se")->grupo, 16);
}

TEST(FactsBonding, BondingFollowsTheDifferenceAndWhatTheCompoundIs) {
  const struct {
    const char* formula;
    TipoEnlace esperado;
  } casos[] = {
      // Ionic lattices, some with a difference under 1.7 (Li2S 1.60, LiI
      // 1.68, NaH 1.27: rock-salt or antifluorite lattices).
      {"NaCl", TipoEnlace::Ionico},
      {"MgO", TipoEnlace::Ionico},
      {"CaF_2", TipoEnlace::Ionico},
      {"Li_2S", TipoEnlace::Ionico},
      {"LiI", TipoEnlace::Ionico},
      {"NaH", TipoEnlace::Ionico},
      {"CaC_2", TipoEnlace::Ionico},
      // The salt-like carbides, silicides, nitrides, phosphides and
      // arsenides of the group 1 and 2 metals and aluminium's methanide:
      // ionic lattices that water hydrolyses (Greenwood & Earnshaw, ch. 8,
      // 9, 11, 12, 13), with differences from 0.6 (Mg2Si) to 1.5 (Be3N2).
      {"Be_2C", TipoEnlace::Ionico},
      {"Al_4C_3", TipoEnlace::Ionico},
      {"Mg_2Si", TipoEnlace::Ionico},
      {"Ca_2Si", TipoEnlace::Ionico},
      {"Be_3N_2", TipoEnlace::Ionico},
      {"Na_3P", TipoEnlace::Ionico},
      {"K_3P", TipoEnlace::Ionico},
      {"Mg_3P_2", TipoEnlace::Ionico},
      {"Ca_3P_2", TipoEnlace::Ionico},
      {"K_3As", TipoEnlace::Ionico},
      {"Ca_3As_2", TipoEnlace::Ionico},
      {"Ba_3As_2", TipoEnlace::Ionico},
      {"Al_2O_3", TipoEnlace::Ionico},
      {"KNO_3", TipoEnlace::Ionico},
      {"NH_4Cl", TipoEnlace::Ionico},
      // Molecular: Al2Cl6 dimers, BeCl2 chains and molecules.
      {"AlCl_3", TipoEnlace::CovalenteMolecular},
      {"BeCl_2", TipoEnlace::CovalenteMolecular},
      {"CCl_4", TipoEnlace::CovalenteMolecular},
      {"CO_2", TipoEnlace::CovalenteMolecular},
      {"H_2SO_4", TipoEnlace::CovalenteMolecular},
      {"HMnO_4", TipoEnlace::CovalenteMolecular},
      {"S_8", TipoEnlace::CovalenteMolecular},
      // Covalent networks with a difference well under 1.7.
      {"SiO_2", TipoEnlace::CovalenteRed},
      {"SiC", TipoEnlace::CovalenteRed},
      {"BN", TipoEnlace::CovalenteRed},
      // Aluminium's nitride, phosphide and arsenide are the wurtzite and
      // zinc-blende semiconductors; beryllium sulfide a zinc-blende one.
      {"AlN", TipoEnlace::CovalenteRed},
      {"AlP", TipoEnlace::CovalenteRed},
      {"AlAs", TipoEnlace::CovalenteRed},
      {"BeS", TipoEnlace::CovalenteRed},
      {"C", TipoEnlace::CovalenteRed},
      {"Si", TipoEnlace::CovalenteRed},
      {"Na", TipoEnlace::Metalico},
      {"CuZn", TipoEnlace::Metalico},
      {"FeCl_3", TipoEnlace::Desconocido},
      {"SO_4^2^-", TipoEnlace::Desconocido},
  };
  for (const auto& c : casos)
    EXPECT_EQ(EnlaceCompuesto(c.formula), c.esperado)
        << c.formula << ": " << TextoEnlace(EnlaceCompuesto(c.formula));
}

TEST(FactsBonding, IonicCompoundsAndNetworksCountInFormulaUnits) {
  for (const char* f : {"NaCl", "CuBrO_4", "KMnO_4", "SiO_2", "Fe_2O_3", "Cu"})
    EXPECT_TRUE(SeCuentaEnUnidadesFormula(f)) << f;
  for (const char* f : {"CO_2", "H_2O", "CH_4", "AlCl_3", "HNO_3", "?"})
    EXPECT_FALSE(SeCuentaEnUnidadesFormula(f)) << f;
}

// The compounds of two non-metals that the periodic-properties problem
// names: molecular substances, and the layer lattices of orpiment and
// arsenic selenide (Greenwood & Earnshaw, section 13.3.6).
TEST(FactsBonding, NonMetalBinariesAreMoleculesOrNetworks) {
  for (const char* f : {"As_2S_3", "As_2Se_3", "SiS_2", "Si_3N_4"})
    EXPECT_EQ(EnlaceCompuesto(f), TipoEnlace::CovalenteRed) << f;
  for (const char* f : {"As_2O_3", "P_2O_3", "N_2O_3", "AsBr_3", "SCl_2", "IBr"})
    EXPECT_EQ(EnlaceCompuesto(f), TipoEnlace::CovalenteMolecular) << f;
}

// Arsenic telluride and stibnite are layer and ribbon networks, alpha-TeO2
// a three-dimensional one; P2O3 is the half of the P4O6 molecule, SeO2 a
// chain polymer, metaphosphoric acid a polymer (Greenwood & Earnshaw,
// ch. 12, 13, 16). Each is counted in formula units.
TEST(FactsBonding, ChalcogenNetworksAndFormulasThatAreNotTheMolecule) {
  for (const char* f : {"As_2Te_3", "Sb_2S_3", "Sb_2Te_3", "TeO_2"}) {
    EXPECT_EQ(EnlaceCompuesto(f), TipoEnlace::CovalenteRed) << f;
    EXPECT_TRUE(SeCuentaEnUnidadesFormula(f)) << f;
  }
  for (const char* f : {"P_2O_3", "P_2O_5", "As_2O_3", "SeO_2", "HPO_3"}) {
    EXPECT_EQ(EnlaceCompuesto(f), TipoEnlace::CovalenteMolecular) << f;
    EXPECT_TRUE(SeCuentaEnUnidadesFormula(f)) << f;
  }
  for (const char* f : {"P_4O_1_0", "SO_2", "H_2SeO_4", "N_2O_3"})
    EXPECT_FALSE(SeCuentaEnUnidadesFormula(f)) << f;
}

}  // namespace
