// Compounds in water, checked against handbook data written here: CRC
// Handbook of Chemistry and Physics, 97th ed. (2016), "Aqueous solubility
// of inorganic compounds" (g per 100 g of water at 20-25 C, in the
// comments) and "Physical constants of inorganic compounds" (where it
// notes "reacts with water" or "decomposes in water").
#include <gtest/gtest.h>

#include "generators/common/facts/ions.h"
#include "generators/common/facts/water.h"

namespace {

using namespace comun::quimica;

TEST(FactsWater, SolubilityOfTheStandardCases) {
  const struct {
    const char* formula;
    Solubilidad esperada;
  } casos[] = {
      {"NaCl", Solubilidad::Soluble},            // 36.0
      {"KNO_3", Solubilidad::Soluble},           // 31.6
      {"AgNO_3", Solubilidad::Soluble},          // 216
      {"Ba(OH)_2", Solubilidad::Soluble},        // 3.89
      {"CuSO_4", Solubilidad::Soluble},          // 20.7
      {"FeCl_3", Solubilidad::Soluble},          // 91.2
      {"Na_2S", Solubilidad::Soluble},           // 18.6
      {"(NH_4)_2CO_3", Solubilidad::Soluble},    // 100
      {"AgF", Solubilidad::Soluble},             // 172
      {"K_2Cr_2O_7", Solubilidad::Soluble},      // 13.1
      {"KMnO_4", Solubilidad::Soluble},          // 6.38
      {"HgCl_2", Solubilidad::Soluble},          // 7.31
      {"Na_2CO_3", Solubilidad::Soluble},        // 30.7
      {"CaSO_4", Solubilidad::PocoSoluble},      // 0.205
      {"Ca(OH)_2", Solubilidad::PocoSoluble},    // 0.173
      {"PbCl_2", Solubilidad::PocoSoluble},      // 1.08
      {"Ag_2SO_4", Solubilidad::PocoSoluble},    // 0.83
      {"Li_2CO_3", Solubilidad::PocoSoluble},    // 1.29
      {"KClO_4", Solubilidad::PocoSoluble},      // 1.68 at 20 C
      {"BaF_2", Solubilidad::PocoSoluble},       // 0.161
      {"AgCl", Solubilidad::Insoluble},          // 1.9e-4
      {"BaSO_4", Solubilidad::Insoluble},        // 2.5e-4
      {"CaCO_3", Solubilidad::Insoluble},        // 6.6e-4
      {"Ca_3(PO_4)_2", Solubilidad::Insoluble},  // 1.2e-4
      {"PbI_2", Solubilidad::Insoluble},         // 0.076
      {"Hg_2Cl_2", Solubilidad::Insoluble},      // 4e-5
      {"Fe(OH)_3", Solubilidad::Insoluble},
      {"Mg(OH)_2", Solubilidad::Insoluble},  // 6.9e-4
      {"CuS", Solubilidad::Insoluble},
      {"ZnS", Solubilidad::Insoluble},
      {"Ag_2S", Solubilidad::Insoluble},
      {"CaF_2", Solubilidad::Insoluble},   // 0.0016
      {"PbSO_4", Solubilidad::Insoluble},  // 0.0044
      {"BaCrO_4", Solubilidad::Insoluble},
      {"Ag_2CrO_4", Solubilidad::Insoluble},  // 0.0022
      {"CaC_2O_4", Solubilidad::Insoluble},
      {"Li_3PO_4", Solubilidad::Insoluble},  // 0.039
      {"CuO", Solubilidad::Insoluble},
      {"Ag_2O", Solubilidad::Insoluble},  // 0.0025
      {"HCl", Solubilidad::Soluble},
  };
  for (const auto& c : casos) {
    const EnAgua w = ComportamientoEnAguaFormula(c.formula);
    EXPECT_EQ(w.solubilidad, c.esperada)
        << c.formula << ": " << TextoSolubilidad(w.solubilidad) << " " << w.motivo;
  }
}

TEST(FactsWater, SpeciesThatCannotStayInWater) {
  // Hydrolysis (sulfides, selenides and tellurides of Al, Cr(III) and the
  // alkaline-earth metals, alkali selenides), reaction with water (oxides,
  // peroxides, hydrides, nitrides, carbides, silicides of the s-block),
  // disproportionation (Cu2SO4), hydrolysis to oxo salts (BiCl3, TiCl4).
  for (const char* f :
       {"Al_2S_3", "Al_2Se_3", "Al_2Te_3", "Cr_2S_3", "CaS",    "CaSe",  "Na_2Se",  "K_2Se",
        "Na_2O",   "CaO",      "Na_2O_2",  "NaH",     "CaH_2",  "Li_3N", "Mg_3N_2", "CaC_2",
        "Al_4C_3", "Mg_2Si",   "Cu_2SO_4", "BiCl_3",  "TiCl_4", "HgSO_4"}) {
    const EnAgua w = ComportamientoEnAguaFormula(f);
    EXPECT_EQ(w.solubilidad, Solubilidad::SeDescompone)
        << f << ": " << TextoSolubilidad(w.solubilidad);
    EXPECT_FALSE(w.motivo.empty()) << f;
  }
}

TEST(FactsWater, QueriesByIonsAndCompoundsThatDoNotExist) {
  EXPECT_EQ(ComportamientoEnAgua("Ba", 2, "SO_4").solubilidad, Solubilidad::Insoluble);
  EXPECT_EQ(ComportamientoEnAgua("Pb", 2, "Cl").solubilidad, Solubilidad::PocoSoluble);
  EXPECT_EQ(ComportamientoEnAgua("Cr", 3, "S").solubilidad, Solubilidad::SeDescompone);
  EXPECT_EQ(ComportamientoEnAgua("K", 1, "MnO_4", 1).solubilidad, Solubilidad::Soluble);
  EXPECT_EQ(ComportamientoEnAgua("Fe", 3, "I").solubilidad, Solubilidad::Desconocida);
  EXPECT_EQ(ComportamientoEnAgua("Na", 1, "XyO_4").solubilidad, Solubilidad::Desconocida);
  EXPECT_EQ(ComportamientoEnAguaFormula("FeI_3").solubilidad, Solubilidad::Desconocida);
  EXPECT_EQ(ComportamientoEnAguaFormula("HgCl").solubilidad, Solubilidad::Desconocida);
}

// An anion takes a hydrogen ion from water only when the acid it forms is
// weak. The pKa of that acid at 25 C: CRC Handbook, 97th ed.,
// "Dissociation constants of inorganic acids and bases"; Greenwood &
// Earnshaw, Chemistry of the Elements, 2nd ed., ch. 17 (the hydrogen
// halides, the halic and perhalic acids), ch. 23 (H2CrO4 K1 = 4.1,
// HCr2O7- K = 0.85, dichromic acid stronger still), ch. 24 (HMnO4).
TEST(FactsWater, AnionsOfStrongAcidsTakeNoHydrogenIonFromWater) {
  const struct {
    const char* anion;
    int carga;
    double pKa;  // of the acid the anion forms with one more hydrogen ion
  } casos[] = {
      {"Cl", 1, -6},      {"Br", 1, -9},      {"I", 1, -10},       {"NO3", 1, -1.4},
      {"ClO4", 1, -10},   {"ClO3", 1, -1},    {"BrO3", 1, -2},     {"BrO4", 1, -2},
      {"MnO4", 1, -2.3},  {"HSO4", 1, -3},    {"HSeO4", 1, -3},    {"HCrO4", 1, -0.61},
      {"HCr2O7", 1, -1},  {"F", 1, 3.20},     {"NO2", 1, 3.25},    {"ClO2", 1, 1.94},
      {"ClO", 1, 7.40},   {"BrO", 1, 8.55},   {"IO3", 1, 0.77},    {"IO4", 1, 1.64},
      {"SO4", 2, 1.99},   {"HSO3", 1, 1.86},  {"SO3", 2, 7.17},    {"SeO4", 2, 1.7},
      {"SeO3", 2, 8.32},  {"CO3", 2, 10.33},  {"HCO3", 1, 6.35},   {"PO4", 3, 12.32},
      {"H2PO4", 1, 2.16}, {"AsO4", 3, 11.29}, {"CrO4", 2, 5.9},    {"Cr2O7", 2, 0.07},
      {"HS", 1, 7.05},    {"CN", 1, 9.21},    {"CH3COO", 1, 4.76}, {"C2O4", 2, 4.27},
      {"OH", 1, 15.7},
  };
  for (const auto& c : casos) {
    const Anion* a = BuscarAnion(c.anion, c.carga);
    ASSERT_NE(a, nullptr) << c.anion;
    EXPECT_EQ(AnionDeAcidoFuerte(*a), c.pKa < 0) << c.anion << ", conjugate acid pKa " << c.pKa;
  }
}

TEST(FactsWater, DoubleDisplacementGoesOnlyWithADrivingForce) {
  const struct {
    const char *ax, *by;
    FuerzaImpulsora esperada;
  } casos[] = {
      {"AgNO_3", "NaCl", FuerzaImpulsora::Precipitado},
      {"BaCl_2", "Na_2SO_4", FuerzaImpulsora::Precipitado},
      {"Pb(NO_3)_2", "KI", FuerzaImpulsora::Precipitado},
      {"CaCl_2", "Na_2CO_3", FuerzaImpulsora::Precipitado},
      {"Ca(OH)_2", "Na_2CO_3", FuerzaImpulsora::Precipitado},
      {"CaCl_2", "Na_2SO_4", FuerzaImpulsora::Precipitado},
      {"HCl", "NaOH", FuerzaImpulsora::Agua},
      {"HNO_3", "Cu(OH)_2", FuerzaImpulsora::Agua},
      {"H_2SO_4", "CuO", FuerzaImpulsora::Agua},
      {"HCl", "Na_2CO_3", FuerzaImpulsora::Gas},
      {"CaCO_3", "HCl", FuerzaImpulsora::Gas},
      {"H_2SO_4", "Na_2SO_3", FuerzaImpulsora::Gas},
      {"HCl", "FeS", FuerzaImpulsora::Gas},
      {"NH_4Cl", "NaOH", FuerzaImpulsora::Gas},
      {"NH_4Cl", "Ca(OH)_2", FuerzaImpulsora::Gas},
      {"HCl", "CH_3COONa", FuerzaImpulsora::ElectrolitoDebil},
      {"H_2SO_4", "NaF", FuerzaImpulsora::ElectrolitoDebil},
      // No driving force: the reactions found on the sheets, and others.
      {"HNO_3", "ZnSO_4", FuerzaImpulsora::Ninguna},
      {"LiNO_3", "AlCl_3", FuerzaImpulsora::Ninguna},
      {"Ca(OH)_2", "LiCl", FuerzaImpulsora::Ninguna},
      {"CaCl_2", "Ag_2S", FuerzaImpulsora::Ninguna},
      {"NaCl", "KNO_3", FuerzaImpulsora::Ninguna},
      {"BaSO_4", "HCl", FuerzaImpulsora::Ninguna},
      {"HCl", "CuS", FuerzaImpulsora::Ninguna},
      {"AlCl_3", "Na_2S", FuerzaImpulsora::Ninguna},
      {"FeI_3", "NaCl", FuerzaImpulsora::Ninguna},
      {"NaCl", "NaNO_3", FuerzaImpulsora::Ninguna},
      // Stoichiometry: redox forestalls the exchange (hypochlorite and
      // hydrochloric acid give chlorine, nitric acid oxidises sulfide,
      // iodate and iodide give iodine); a weak acid precipitates only the
      // sulfides that dilute acids leave alone (Vogel, the H2S group).
      {"HCl", "NaClO", FuerzaImpulsora::Ninguna},
      {"HI", "KClO_2", FuerzaImpulsora::Ninguna},
      {"HNO_3", "Na_2S", FuerzaImpulsora::Ninguna},
      {"KIO_3", "HI", FuerzaImpulsora::Ninguna},
      {"Ca(ClO)_2", "Na_2S", FuerzaImpulsora::Ninguna},
      {"ZnCl_2", "H_3PO_4", FuerzaImpulsora::Ninguna},
      {"LiF", "H_3PO_4", FuerzaImpulsora::Ninguna},
      {"H_2S", "ZnSO_4", FuerzaImpulsora::Ninguna},
      {"H_2S", "CuSO_4", FuerzaImpulsora::Precipitado},
      {"HNO_3", "Ca(ClO)_2", FuerzaImpulsora::ElectrolitoDebil},
      {"H_2SO_4", "BaCl_2", FuerzaImpulsora::Precipitado},
      {"H_3PO_4", "ZnS", FuerzaImpulsora::Ninguna},
      {"H_3PO_4", "Na_2S", FuerzaImpulsora::Gas},
      // Nitrous acid oxidises iodide (HNO2/NO 0.983 V against I2/I-
      // 0.536 V), and hypochlorite oxidises nitrite to nitrate; a strong
      // acid sets nitrous acid free.
      {"HI", "NaNO_2", FuerzaImpulsora::Ninguna},
      {"NaNO_2", "KClO", FuerzaImpulsora::Ninguna},
      {"HCl", "NaNO_2", FuerzaImpulsora::ElectrolitoDebil},
      // Iron(II) never meets nitrate, nor silver(I) (Ag+/Ag 0.7996 V
      // against Fe3+/Fe2+ 0.771 V); iron(II) sulfate and barium chloride do
      // exchange their ions.
      {"Pb(NO_3)_2", "FeCl_2", FuerzaImpulsora::Ninguna},
      {"AgNO_3", "FeBr_2", FuerzaImpulsora::Ninguna},
      {"Ag_2SO_4", "FeCl_2", FuerzaImpulsora::Ninguna},
      {"FeSO_4", "BaCl_2", FuerzaImpulsora::Precipitado},
      // What the ions give in water: no Al2S3 or Cr2S3 from hydrogen
      // sulfide, a basic carbonate from copper(II), no fluoride of zinc or
      // iron(III) (the sheets held ZnBr2 + CdF2 and 3KF + FeCl3); the
      // normal carbonate of iron(II) and the fluorides of Mg and Ca do
      // come down.
      {"H_2S", "Cr(OH)_3", FuerzaImpulsora::Ninguna},
      {"H_2S", "Al_2O_3", FuerzaImpulsora::Ninguna},
      {"K_2CO_3", "CuSO_4", FuerzaImpulsora::Ninguna},
      {"Na_2CO_3", "ZnCl_2", FuerzaImpulsora::Ninguna},
      {"ZnBr_2", "CdF_2", FuerzaImpulsora::Ninguna},
      {"KF", "FeCl_3", FuerzaImpulsora::Ninguna},
      {"KF", "Cr(NO_3)_3", FuerzaImpulsora::Ninguna},
      {"Pb(NO_3)_2", "AlF_3", FuerzaImpulsora::Ninguna},
      {"FeF_3", "HCl", FuerzaImpulsora::Ninguna},
      {"Na_2CO_3", "FeSO_4", FuerzaImpulsora::Precipitado},
      {"MgCl_2", "KF", FuerzaImpulsora::Precipitado},
      {"Ca(NO_3)_2", "NaF", FuerzaImpulsora::Precipitado},
      {"Al_2S_3", "HCl", FuerzaImpulsora::Gas},
      {"HF", "Cr(OH)_3", FuerzaImpulsora::Agua},
  };
  for (const auto& c : casos) {
    const DobleDesplazamiento r = DobleDesplazamientoEnAgua(c.ax, c.by);
    EXPECT_EQ(r.fuerza, c.esperada) << c.ax << " + " << c.by << ": " << r.motivo;
    EXPECT_FALSE(r.motivo.empty()) << c.ax << " + " << c.by;
  }
}

// What comes down where a solution of the cation meets one of the anion:
// Vogel's Qualitative Inorganic Analysis, 7th ed. (the reactions of each
// cation with sodium carbonate, ammonium sulfide and fluoride), and the
// solubility products of the CRC Handbook, 97th ed. (in the comments).
TEST(FactsWater, WhatTheIonsGiveWhereTheyMeetInWater) {
  const struct {
    const char* formula;
    AlMezclar esperado;
  } casos[] = {
      {"AgCl", AlMezclar::Precipita},    // 1.8E-10
      {"BaSO_4", AlMezclar::Precipita},  // 1.1E-10
      {"NaCl", AlMezclar::Disueltos},
      {"Cu(NO_3)_2", AlMezclar::Disueltos},
      {"HCl", AlMezclar::Disueltos},
      // Sulfides: aluminium and chromium(III) give the hydroxide and H2S.
      {"Al_2S_3", AlMezclar::OtroProducto},
      {"Cr_2S_3", AlMezclar::OtroProducto},
      {"ZnS", AlMezclar::Precipita},
      {"FeS", AlMezclar::Precipita},
      // Carbonates: the normal carbonate, a basic one, or the hydroxide.
      {"CaCO_3", AlMezclar::Precipita},     // 3.4E-9
      {"BaCO_3", AlMezclar::Precipita},     // 2.6E-9
      {"FeCO_3", AlMezclar::Precipita},     // 3.1E-11
      {"MnCO_3", AlMezclar::Precipita},     // 2.2E-11
      {"CdCO_3", AlMezclar::Precipita},     // 1.0E-12
      {"Ag_2CO_3", AlMezclar::Precipita},   // 8.5E-12
      {"CuCO_3", AlMezclar::OtroProducto},  // Cu2(OH)2CO3
      {"ZnCO_3", AlMezclar::OtroProducto},  // a basic zinc carbonate
      {"PbCO_3", AlMezclar::OtroProducto},  // 2PbCO3.Pb(OH)2
      {"MgCO_3", AlMezclar::OtroProducto},  // a basic magnesium carbonate
      {"NiCO_3", AlMezclar::OtroProducto},
      {"Al_2(CO_3)_3", AlMezclar::OtroProducto},  // Al(OH)3 and CO2
      {"Fe_2(CO_3)_3", AlMezclar::OtroProducto},
      // Fluorides: only the sparingly soluble ones come down.
      {"CaF_2", AlMezclar::Precipita},  // 3.5E-11
      {"MgF_2", AlMezclar::Precipita},  // 5.2E-11
      {"SrF_2", AlMezclar::Precipita},  // 4.3E-9
      {"PbF_2", AlMezclar::Precipita},  // 3.3E-8
      {"BaF_2", AlMezclar::Precipita},  // 1.8E-7
      {"ZnF_2", AlMezclar::Disueltos},  // 3.0E-2
      {"CdF_2", AlMezclar::Disueltos},  // 6.4E-3
      {"LiF", AlMezclar::Disueltos},    // 1.8E-3
      {"FeF_3", AlMezclar::Complejo},   // FeF6 3-
      {"AlF_3", AlMezclar::Complejo},   // AlF6 3-
      {"CrF_3", AlMezclar::Complejo},
      // Hydroxides that do not exist: silver(I) gives Ag2O.
      {"AgOH", AlMezclar::OtroProducto},
  };
  for (const auto& c : casos) {
    const IonesEnAgua m = AlMezclarIonesFormula(c.formula);
    EXPECT_EQ(m.resultado, c.esperado) << c.formula << ": " << m.motivo;
    if (m.resultado == AlMezclar::OtroProducto) {
      EXPECT_FALSE(m.motivo.empty()) << c.formula;
    }
  }
  EXPECT_EQ(AlMezclarIones("Cu", 2, "CO_3").resultado, AlMezclar::OtroProducto);
  EXPECT_EQ(AlMezclarIones("Fe", 2, "CO_3").resultado, AlMezclar::Precipita);
  EXPECT_EQ(AlMezclarIones("Na", 1, "XyO_4").resultado, AlMezclar::Desconocido);
}

// Reagents sold as their solutions in water never stronger than can be
// made or is sold (CRC Handbook, 97th ed., "Concentrative properties of
// aqueous solutions" and its azeotropes): hydrochloric acid saturates near
// 38 % at 20 C, ammonia near 35 %; perchloric acid boils constant at
// 72.5 %, hydrobromic acid at 47.6 % (48 % sold), nitric acid at 68 % (70 %
// sold), sulfuric acid at 98.3 %; phosphoric acid is sold at 85 %. Sodium
// hydroxide and salts are sold as solids.
TEST(FactsWater, ReagentsSoldAsSolutionsStayWithinTheirStrengths) {
  const struct {
    const char* formula;
    double maximo;
  } casos[] = {{"HCl", 38},   {"NH_3", 35},      {"HClO_4", 72.5}, {"HBr", 49},
               {"HNO_3", 70}, {"H_2SO_4", 98.3}, {"H_3PO_4", 85},  {"HF", 51}};
  for (const auto& c : casos) {
    const DisolucionComercial* d = DisolucionComercialDe(c.formula);
    ASSERT_NE(d, nullptr) << c.formula;
    EXPECT_LE(d->maximo, c.maximo) << c.formula;
    EXPECT_GT(d->minimo, 0) << c.formula;
    EXPECT_LT(d->minimo, d->maximo) << c.formula;
  }
  for (const char* solido : {"NaOH", "KOH", "NaCl", "Zn", "H_2O"})
    EXPECT_EQ(DisolucionComercialDe(solido), nullptr) << solido;
}

// Greenwood and Earnshaw, Chemistry of the Elements, 2nd ed.: the
// hydroxides of Be (ch. 5), Al and Ga (ch. 7), Sn(II), Sn(IV) and Pb(II)
// (ch. 10), Cr(III) (ch. 23) and Zn (ch. 29) dissolve in excess alkali as
// hydroxo anions; those of Mg and Ca (ch. 5), Mn(II), Fe(II), Co(II),
// Ni(II) (ch. 24-27) and Cd (ch. 29) are basic and do not.
TEST(FactsWater, AmphotericHydroxidesAreThoseExcessAlkaliDissolves) {
  for (const char* anfotero : {"Be(OH)_2", "Al(OH)_3", "Ga(OH)3", "Zn(OH)_2", "Sn(OH)_2",
                               "Sn(OH)_4", "Pb(OH)_2", "Cr(OH)_3"})
    EXPECT_TRUE(HidroxidoAnfoteroFormula(anfotero)) << anfotero;
  for (const char* basico :
       {"Mg(OH)_2", "Ca(OH)_2", "Mn(OH)_2", "Fe(OH)_2", "Co(OH)_2", "Ni(OH)_2", "Cd(OH)_2", "NaOH"})
    EXPECT_FALSE(HidroxidoAnfoteroFormula(basico)) << basico;
  // Not hydroxides of one metal at all.
  for (const char* otro : {"ZnO", "Zn", "H_2O", "ZnCl_2", "Zn(OH)_4^2^-", "Zn(OH)Cl", "", "("})
    EXPECT_FALSE(HidroxidoAnfoteroFormula(otro)) << otro;
  EXPECT_TRUE(HidroxidoAnfotero("Cr", 3));
  EXPECT_FALSE(HidroxidoAnfotero("Cr", 2));
}

}  // namespace
