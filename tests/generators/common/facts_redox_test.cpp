// Redox facts checked against handbook data written here: standard
// reduction potentials from the CRC Handbook of Chemistry and Physics,
// 97th ed. (2016), "Electrochemical series" (Bard, Parsons & Jordan's
// values), and for Co3+/Co2+ and Cr2O7 2-/Cr3+ from Atkins, Physical
// Chemistry, 10th ed., data section; the activity series and the
// behaviour of metals with acids from Greenwood & Earnshaw.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "generators/common/facts/formula.h"
#include "generators/common/facts/redox.h"

namespace {

using namespace comun::quimica;

TEST(FactsRedox, StandardPotentialsWithinTwoHundredthsOfAVoltOfTheHandbook) {
  const struct {
    const char *oxidada, *reducida;
    double manual;
    Medio medio;
  } casos[] = {
      {"F_2", "F^-", 2.866, Medio::Acido},       {"Co^3^+", "Co^2^+", 1.81, Medio::Acido},
      {"H_2O_2", "H_2O", 1.776, Medio::Acido},   {"MnO_4^-", "Mn^2^+", 1.507, Medio::Acido},
      {"PbO_2", "Pb^2^+", 1.455, Medio::Acido},  {"Au^3^+", "Au", 1.498, Medio::Acido},
      {"Cl_2", "Cl^-", 1.358, Medio::Acido},     {"Cr_2O_7^2^-", "Cr^3^+", 1.33, Medio::Acido},
      {"O_2", "H_2O", 1.229, Medio::Acido},      {"MnO_2", "Mn^2^+", 1.224, Medio::Acido},
      {"IO_3^-", "I_2", 1.195, Medio::Acido},    {"Br_2", "Br^-", 1.066, Medio::Acido},
      {"NO_3^-", "NO", 0.957, Medio::Acido},     {"Ag^+", "Ag", 0.7996, Medio::Acido},
      {"Fe^3^+", "Fe^2^+", 0.771, Medio::Acido}, {"I_2", "I^-", 0.5355, Medio::Acido},
      {"Cu^2^+", "Cu", 0.3419, Medio::Acido},    {"Sn^4^+", "Sn^2^+", 0.151, Medio::Acido},
      {"H^+", "H_2", 0.0, Medio::Acido},         {"Pb^2^+", "Pb", -0.1262, Medio::Acido},
      {"Ni^2^+", "Ni", -0.257, Medio::Acido},    {"Fe^2^+", "Fe", -0.447, Medio::Acido},
      {"Zn^2^+", "Zn", -0.7618, Medio::Acido},   {"Al^3^+", "Al", -1.662, Medio::Acido},
      {"Mg^2^+", "Mg", -2.372, Medio::Acido},    {"Li^+", "Li", -3.0401, Medio::Acido},
      {"NiO_2", "Ni^2^+", 1.678, Medio::Acido},  {"O_2", "OH^-", 0.401, Medio::Basico},
      {"ClO^-", "Cl^-", 0.81, Medio::Basico},    {"MnO_4^2^-", "MnO_2", 0.60, Medio::Basico},
      {"Cl_2", "Cl^-", 1.358, Medio::Basico},    {"H_2O", "H_2", -0.828, Medio::Basico},
      {"Tl^3^+", "Tl^+", 1.252, Medio::Acido},
      // The metal electrodes of basic solution.
      {"Ni(OH)_2", "Ni", -0.72, Medio::Basico},  {"Ag_2O", "Ag", 0.342, Medio::Basico},
      {"Fe(OH)_2", "Fe", -0.877, Medio::Basico}, {"Mg(OH)_2", "Mg", -2.690, Medio::Basico},
      // Added for the active metals with nitric acid: 2NO3-/N2O, from the
      // CRC's NO3-/NO (0.957 V) and 2NO/N2O (1.591 V), (6 x 0.957 + 2 x
      // 1.591) / 8.
      {"NO_3^-", "N_2O", 1.116, Medio::Acido},
  };
  for (const auto& c : casos) {
    const std::optional<double> e = PotencialEstandar(c.oxidada, c.reducida, c.medio);
    ASSERT_TRUE(e) << c.oxidada << "/" << c.reducida;
    EXPECT_NEAR(*e, c.manual, 0.02) << c.oxidada << "/" << c.reducida;
  }
  EXPECT_FALSE(PotencialEstandar("O_2", "OH^-", Medio::Acido));
  EXPECT_FALSE(PotencialEstandar("Fe^3^+", "Fe"));
  EXPECT_FALSE(PotencialEstandar("not", "species"));
}

// Added for the basic-medium lists: the CRC's chlorite couple, and sulfate
// to sulfur and nitrate to nitrogen monoxide combined from its adjacent
// couples (SO4 2-/SO3 2- -0.93, SO3 2-/S2O3 2- -0.571, S2O3 2-/S -0.74;
// NO3-/NO2- 0.01, NO2-/NO -0.46).
TEST(FactsRedox, BasicMediumPotentialsOfTheLists) {
  EXPECT_NEAR(*PotencialEstandar("ClO_2^-", "Cl^-", Medio::Basico), 0.76, 0.02);
  EXPECT_NEAR(*PotencialEstandar("SO_4^2^-", "S", Medio::Basico), -0.747, 0.02);
  EXPECT_NEAR(*PotencialEstandar("NO_3^-", "NO", Medio::Basico), -0.147, 0.02);
  EXPECT_FALSE(PotencialEstandar("NO_3^-", "NO", Medio::Basico) ==
               PotencialEstandar("NO_3^-", "NO", Medio::Acido));
}

// In basic solution a metal stands as its hydroxide or oxide, where that
// stays out of solution in excess alkali (Vogel's Qualitative Inorganic
// Analysis, 7th ed.): nickel, cadmium, iron, silver; not zinc, aluminium,
// lead, tin or chromium, whose hydroxides dissolve as zincate, aluminate,
// plumbite, stannite and chromite.
TEST(FactsRedox, MetalElectrodesInBasicSolution) {
  const struct {
    const char *metal, *solido;
    int metales, aguas;
  } casos[] = {{"Ni", "Ni(OH)2", 1, 0}, {"Cd", "Cd(OH)2", 1, 0}, {"Fe", "Fe(OH)2", 1, 0},
               {"Ag", "Ag2O", 2, 1}};
  for (const auto& c : casos) {
    const ElectrodoBasico* e = ElectrodoEnMedioBasico(c.metal);
    ASSERT_NE(e, nullptr) << c.metal;
    EXPECT_STREQ(e->solido, c.solido);
    EXPECT_EQ(e->metales, c.metales) << c.metal;
    EXPECT_EQ(e->aguas, c.aguas) << c.metal;
    EXPECT_EQ(e->electrones, 2) << c.metal;
    EXPECT_TRUE(PotencialEstandar(e->solido, c.metal, Medio::Basico)) << c.metal;
  }
  for (const char* anfotero : {"Zn", "Al", "Pb", "Sn", "Cr", "Au"})
    EXPECT_EQ(ElectrodoEnMedioBasico(anfotero), nullptr) << anfotero;
}

TEST(FactsRedox, TitrationsAndCellsGoByThePotentials) {
  const struct {
    const char *oxidante, *reducida, *reductor, *oxidada;
    bool oxida;
  } casos[] = {
      // Co(II) to Co(III) needs more than 1.8 V; Ni(II) to NiO2 1.68 V;
      // Pb(II) to PbO2 1.46 V.
      {"MnO_4^-", "Mn^2^+", "Co^2^+", "Co^3^+", false},
      {"Cr_2O_7^2^-", "Cr^3^+", "Co^2^+", "Co^3^+", false},
      {"IO_3^-", "I_2", "Co^2^+", "Co^3^+", false},
      {"NO_3^-", "NO", "Co^2^+", "Co^3^+", false},
      {"MnO_4^-", "Mn^2^+", "Ni^2^+", "NiO_2", false},
      {"Cr_2O_7^2^-", "Cr^3^+", "Pb^2^+", "PbO_2", false},
      {"IO_3^-", "I_2", "Pb^2^+", "PbO_2", false},
      {"NO_3^-", "NO", "Pb^2^+", "PbO_2", false},
      {"MnO_4^-", "Mn^2^+", "Fe^2^+", "Fe^3^+", true},
      {"Cr_2O_7^2^-", "Cr^3^+", "Fe^2^+", "Fe^3^+", true},
      {"NO_3^-", "NO", "Fe^2^+", "Fe^3^+", true},
      {"I_2", "I^-", "Sn^2^+", "Sn^4^+", true},
      {"Cu^2^+", "Cu", "Zn", "Zn^2^+", true},
      {"Zn^2^+", "Zn", "Cu", "Cu^2^+", false},
      {"O_2", "H_2O", "Zn", "Zn^2^+", true},
      {"O_3", "O_2", "Zn", "Zn^2^+", true},
      {"Zn^2^+", "Zn", "O_2", "O_3", false},
      {"MnO_4^2^-", "MnO_2", "I^-", "IO_3^-", true},
  };
  for (const auto& c : casos) {
    const Medio medio = std::string_view(c.oxidante) == "MnO_4^2^-" ? Medio::Basico : Medio::Acido;
    const std::optional<bool> r = Oxida(c.oxidante, c.reducida, c.reductor, c.oxidada, medio);
    ASSERT_TRUE(r) << c.oxidante << " / " << c.reductor;
    EXPECT_EQ(*r, c.oxida) << c.oxidante << " / " << c.reductor;
  }
}

// Pairings the potentials allow that do not run (Greenwood & Earnshaw,
// Chemistry of the Elements, 2nd ed.): dilute perchlorate oxidises
// nothing, hydrogen peroxide leaves chloride alone, and nitric oxide is not
// taken up by alkaline halates; hydrogen peroxide does oxidise bromide and
// iodide, and alkaline hypochlorite does take up nitric oxide.
TEST(FactsRedox, SomeOxidantsLeaveAReductantTheyOutrankAlone) {
  const struct {
    const char *oxidante, *reducida, *reductor, *oxidada;
    Medio medio;
    bool sinReaccion;
  } casos[] = {
      {"ClO_4^-", "Cl^-", "S", "SO_4^2^-", Medio::Basico, true},
      {"ClO_4^-", "Cl^-", "Fe^2^+", "Fe^3^+", Medio::Acido, true},
      {"HClO_4", "Cl_2", "Zn", "Zn^2^+", Medio::Acido, true},
      {"H_2O_2", "H_2O", "Cl^-", "Cl_2", Medio::Acido, true},
      {"ClO_3^-", "Cl^-", "NO", "NO_3^-", Medio::Basico, true},
      {"BrO_3^-", "Br^-", "NO", "NO_3^-", Medio::Basico, true},
      {"IO_3^-", "I^-", "NO", "NO_3^-", Medio::Basico, true},
      {"H_2O_2", "H_2O", "Br^-", "Br_2", Medio::Acido, false},
      {"H_2O_2", "H_2O", "I^-", "I_2", Medio::Acido, false},
      {"ClO^-", "Cl^-", "NO", "NO_3^-", Medio::Basico, false},
      {"ClO_3^-", "Cl^-", "Cr(OH)_3", "CrO_4^2^-", Medio::Basico, false},
      {"MnO_4^-", "Mn^2^+", "Fe^2^+", "Fe^3^+", Medio::Acido, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(NoReaccionaAunqueOxide(c.oxidante, c.reducida, c.reductor, c.oxidada, c.medio),
              c.sinReaccion)
        << c.oxidante << " / " << c.reductor;
    // Each of them the potentials alone would let run.
    EXPECT_EQ(Oxida(c.oxidante, c.reducida, c.reductor, c.oxidada, c.medio).value_or(true), true)
        << c.oxidante << " / " << c.reductor;
  }
}

// The classic preparations with a concentrated acid (Greenwood & Earnshaw,
// ch. 17; Vogel's Qualitative Inorganic Analysis): chlorine from MnO2 or
// K2Cr2O7 and concentrated HCl (or MnO2, a chloride and concentrated
// H2SO4), bromine and SO2 from a bromide, iodine and H2S from an iodide
// with concentrated H2SO4, SO2 from copper and the hot concentrated acid.
// None of them runs at 1 mol/L; and concentrated sulfuric acid does not
// oxidise chloride, nor dichromate chloride in sulfuric acid.
TEST(FactsRedox, TheClassicPreparationsRunWithTheConcentratedAcidOnly) {
  const struct {
    const char *oxidante, *reducida, *reductor, *oxidada, *acido;
    bool corre;
  } casos[] = {
      {"MnO_2", "Mn^2^+", "Cl^-", "Cl_2", "HCl", true},
      {"MnO_2", "Mn^2^+", "Cl^-", "Cl_2", "H_2SO_4", true},
      {"Cr_2O_7^2^-", "Cr^3^+", "Cl^-", "Cl_2", "HCl", true},
      {"SO_4^2^-", "SO_2", "Br^-", "Br_2", "H_2SO_4", true},
      {"SO_4^2^-", "H_2S", "I^-", "I_2", "H_2SO_4", true},
      {"SO_4^2^-", "SO_2", "Cu", "Cu^2^+", "H_2SO_4", true},
      {"SO_4^2^-", "SO_2", "Cl^-", "Cl_2", "H_2SO_4", false},
      {"Cr_2O_7^2^-", "Cr^3^+", "Cl^-", "Cl_2", "H_2SO_4", false},
      {"MnO_2", "Mn^2^+", "Cl^-", "Cl_2", "HNO_3", false},
      {"SO_4^2^-", "SO_2", "Br^-", "Br_2", "HCl", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(OxidaConAcidoConcentrado(c.oxidante, c.reducida, c.reductor, c.oxidada, c.acido),
              c.corre)
        << c.oxidante << " / " << c.reductor << " in " << c.acido;
  }
  EXPECT_EQ(Oxida("MnO_2", "Mn^2^+", "Cl^-", "Cl_2"), false);
  EXPECT_EQ(Oxida("Cr_2O_7^2^-", "Cr^3^+", "Cl^-", "Cl_2"), false);
  EXPECT_FALSE(OxidaConAcidoConcentrado("not", "a", "species", "at all", "HCl"));
}

// Nitric acid gives nitrogen dioxide only concentrated, nitrogen monoxide
// and dinitrogen oxide dilute; sulfuric acid gives SO2 and H2S only
// concentrated, hydrogen dilute (Greenwood & Earnshaw, ch. 11 and 15).
TEST(FactsRedox, SomeProductsComeOnlyFromTheConcentratedAcid) {
  const struct {
    const char *acido, *producto;
    bool concentrado;
  } casos[] = {
      {"HNO_3", "NO_2", true},   {"HNO3", "NO2", true},      {"HNO_3", "NO", false},
      {"HNO_3", "N_2O", false},  {"H_2SO_4", "SO_2", true},  {"H_2SO_4", "H_2S", true},
      {"H_2SO_4", "H_2", false}, {"HCl", "Cl_2", false},     {"not", "species", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ReducidoSoloConcentrado(c.acido, c.producto), c.concentrado)
        << c.acido << " to " << c.producto;
}

TEST(FactsRedox, ActivitySeries) {
  // The textbook order, hydrogen among the metals.
  const char* orden[] = {"K", "Mg", "Al", "Zn", "Fe", "Ni", "Sn", "Pb", "H", "Cu", "Ag", "Au"};
  for (size_t i = 1; i < std::size(orden); ++i)
    EXPECT_LT(PosicionEnSerie(orden[i - 1]), PosicionEnSerie(orden[i]))
        << orden[i - 1] << " above " << orden[i];
  EXPECT_LT(PosicionEnSerie("Na"), PosicionEnSerie("Mg"));
  EXPECT_LT(PosicionEnSerie("Ca"), PosicionEnSerie("Mg"));
  EXPECT_EQ(PosicionEnSerie("Unobtainium"), -1);
  for (const char* m : {"Li", "Na", "Ca", "Mg", "Al", "Zn", "Fe", "Cd", "Co", "Ni", "Sn", "Pb"})
    EXPECT_TRUE(DesplazaHidrogeno(m)) << m;
  for (const char* m : {"Cu", "Hg", "Ag", "Pt", "Au", "H", "Unobtainium"})
    EXPECT_FALSE(DesplazaHidrogeno(m)) << m;
  EXPECT_EQ(EstadoConAcidoNoOxidante("Fe"), 2);
  EXPECT_EQ(EstadoConAcidoNoOxidante("Sn"), 2);
  EXPECT_EQ(EstadoConAcidoNoOxidante("Al"), 3);
  EXPECT_EQ(EstadoConAcidoNoOxidante("H"), 0);
}

TEST(FactsRedox, OxidisingAcids) {
  for (const char* a :
       {"HNO_3", "HClO_3", "HClO_4", "HBrO_3", "HBrO_4", "HIO_3", "HIO_4", "H_2CrO_4", "H_2MnO_4",
        "H_2SeO_3", "H_2SeO_4", "H_2TeO_3", "H_2TeO_4", "H_2SO_3", "HNO_2", "HClO"})
    EXPECT_TRUE(AcidoOxidante(a)) << a;
  for (const char* a : {"HCl", "HBr", "HI", "HF", "H_3PO_4", "H_2S", "H_2SO_4", "HPO_3"})
    EXPECT_FALSE(AcidoOxidante(a)) << a;
  EXPECT_TRUE(AcidoOxidante("H_2SO_4", true));
}

TEST(FactsRedox, WhatAMetalDoesWithADiluteAcid) {
  const struct {
    const char *metal, *acido;
    MetalConAcido esperado;
  } casos[] = {
      {"Zn", "HCl", MetalConAcido::DesprendeHidrogeno},
      {"Fe", "H_2SO_4", MetalConAcido::DesprendeHidrogeno},
      {"Mg", "HCl", MetalConAcido::DesprendeHidrogeno},
      {"Al", "HBr", MetalConAcido::DesprendeHidrogeno},
      {"Zn", "H_3PO_4", MetalConAcido::DesprendeHidrogeno},
      {"Zn", "HNO_3", MetalConAcido::AcidoOxidante},
      {"Al", "HBrO_4", MetalConAcido::AcidoOxidante},
      {"Cu", "HNO_3", MetalConAcido::AcidoOxidante},
      {"Cu", "HCl", MetalConAcido::NoReacciona},
      {"Ag", "H_2SO_4", MetalConAcido::NoReacciona},
      {"Pb", "H_2SO_4", MetalConAcido::Pasivado},
      {"Mg", "HF", MetalConAcido::Pasivado},
      {"Zn", "NaCl", MetalConAcido::Desconocido},
      {"Unobtainium", "HCl", MetalConAcido::Desconocido},
      // Stoichiometry: acetic acid, written with its acidic hydrogen last
      // (magnesium ribbon in vinegar; Greenwood & Earnshaw, ch. 5).
      {"Mg", "CH_3COOH", MetalConAcido::DesprendeHidrogeno},
      {"Cu", "CH_3COOH", MetalConAcido::NoReacciona},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ReaccionMetalAcido(c.metal, c.acido), c.esperado) << c.metal << " + " << c.acido;
}

// What burning in air or oxygen gives (Greenwood & Earnshaw, the chapter
// of each metal): the tervalent oxide for aluminium, chromium and iron (in
// excess oxygen), the mixed oxides Mn3O4 and Co3O4, the monoxide of
// nickel, the peroxide of sodium and the superoxide of potassium; silver,
// gold and platinum do not burn.
TEST(FactsRedox, TheOxideAMetalGivesOnBurning) {
  const struct {
    const char *metal, *oxido;
  } casos[] = {{"Al", "Al_2O_3"}, {"Cr", "Cr_2O_3"}, {"Fe", "Fe_2O_3"}, {"Mn", "Mn_3O_4"},
               {"Co", "Co_3O_4"}, {"Ni", "NiO"},     {"Mg", "MgO"},     {"Li", "Li_2O"},
               {"Na", "Na_2O_2"}, {"K", "KO_2"},     {"Cu", "CuO"},     {"Zn", "ZnO"},
               {"Sn", "SnO_2"},   {"Pb", "PbO"},     {"Bi", "Bi_2O_3"}, {"Ga", "Ga_2O_3"}};
  for (const auto& c : casos) {
    const char* oxido = OxidoAlArder(c.metal);
    ASSERT_NE(oxido, nullptr) << c.metal;
    EXPECT_EQ(LeerFormula(oxido)->atomos, LeerFormula(c.oxido)->atomos) << c.metal;
  }
  for (const char* noArde : {"Ag", "Au", "Pt", "Xx"})
    EXPECT_EQ(OxidoAlArder(noArde), nullptr) << noArde;
}

}  // namespace
