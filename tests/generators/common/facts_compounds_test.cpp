// Which compounds and ions exist, checked against handbook data written
// here: Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed. (1997);
// CRC Handbook of Chemistry and Physics, 97th ed. (2016), "Physical
// constants of inorganic compounds"; Housecroft & Sharpe, Inorganic
// Chemistry, 4th ed. (2012), for the aqua ions.
#include <gtest/gtest.h>

#include <vector>

#include "generators/common/facts/compounds.h"
#include "generators/common/facts/ions.h"

namespace {

using namespace comun::quimica;

std::string Texto(Existencia e) {
  return TextoExistencia(e);
}

TEST(FactsCompounds, NoneOfTheSubstancesFoundOnTheSheetsExists) {
  // Each cannot be made, cannot be isolated, or is a formula of no
  // compound (an element written twice, a skeleton substitution).
  for (const char* f :
       {"AgH",          "AgOH",         "CuOH",         "AuOH",       "Hg(OH)_2",   "Hg_2O",
        "CuI_2",        "PbI_4",        "PbBr_4",       "FeI_3",      "AuI_3",      "NiCl_3",
        "NiBr_3",       "NiI_3",        "CoBr_3",       "CoI_3",      "Fe_2S_3",    "Ni_2S_3",
        "Mn_2S_3",      "SnTe_2",       "Pb(HS)_4",     "Pt(HS)_4",   "Au(HTe)_3",  "CuHS",
        "Ni(OH)_3",     "Ni_2O_3",      "MnBr_3",       "Pb(NO_3)_4", "Pb(OH)_4",   "Fe_2Te_3",
        "Pt(NO_3)_4",   "H_2MnO_4",     "HIO_2",        "HBrO_2",     "Au_2SO_4",   "AuNO_3",
        "Cu_2CO_3",     "CuNO_3",       "H_2Te_2O_7",   "HPO_2",      "NaPO_2",     "KIO_2",
        "Ni_2(SO_4)_3", "Au_2B_4O_7",   "Pb(N_2O_2)_2", "SS_2",       "SeSe_2",     "TeTe_2",
        "I_2S_3",       "Cl_2S_3",      "N_2Se_3",      "Na_3PO_3",   "Ca_2P_2O_5", "HgCl",
        "Al_2(CO_3)_3", "Fe_2(CO_3)_3", "SeF_2",        "TeF_2",      "TeI_2",      "C_3N_4"}) {
    const Veredicto v = ConsultarFormula(f);
    EXPECT_EQ(v.existencia, Existencia::NoExiste) << f << ": " << Texto(v.existencia);
    EXPECT_FALSE(v.motivo.empty()) << f;
  }
}

// Tellurium(VI) acid is orthotelluric acid, Te(OH)6; metatelluric acid,
// (H2TeO4)n, is a poorly defined polymer, and the tellurates M2TeO4 known
// as substances are the alkali metals' (Greenwood & Earnshaw, ch. 16; CRC
// Handbook, Na2TeO4 and K2TeO4). Anhydrous Co2O3 is no defined compound:
// cobalt(III) oxide is CoO(OH) and part of Co3O4 (Greenwood & Earnshaw,
// ch. 26).
TEST(FactsCompounds, TelluriumSixAcidAndCobaltThreeOxide) {
  for (const char* f : {"H_6TeO_6", "Na_2TeO_4", "K_2TeO_4", "Co_3O_4", "CoF_3", "TeO_3"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::Existe) << f;
  for (const char* f : {"H_2TeO_4", "Ag_2TeO_4", "Cu_2TeO_4", "Au_2TeO_4", "Co_2O_3"}) {
    const Veredicto v = ConsultarFormula(f);
    EXPECT_EQ(v.existencia, Existencia::NoExiste) << f << ": " << Texto(v.existencia);
    EXPECT_FALSE(v.motivo.empty()) << f;
  }
  EXPECT_NE(ConsultarFormula("H_2TeO_4").motivo.find("Te(OH)6"), std::string::npos);
  EXPECT_NE(ConsultarCompuesto("Co", 3, "O").motivo.find("Co2O3"), std::string::npos);
}

TEST(FactsCompounds, WellKnownSubstancesExist) {
  for (const char* f :
       {"FeCl_3", "CuCl", "Cu_2O", "CuI", "AuCl_3", "PbO_2", "PbCl_2", "SnCl_4", "Hg_2Cl_2",
        "Ag_2O", "CoF_3", "MnO_2", "NiO", "K_2Cr_2O_7", "KMnO_4", "Na_2O_2", "BaO_2", "KO_2",
        "CaH_2", "LiH", "Li_3N", "Mg_3N_2", "Al_4C_3", "CaC_2", "Be_2C", "Mg_2Si", "FeS_2",
        "Fe_3O_4", "Pb_3O_4", "HgO", "HgS", "Hg_2SO_4", "AgCN", "CuCN", "Cu_2S", "CuS", "ZnS",
        "SnS_2", "PtCl_4", "PtO_2", "AuBr_3", "Au_2O_3", "Cr_2O_3", "CrO_3", "Mn_2O_7", "Mn_2O_3",
        "MnF_3", "NiSO_4", "Fe_2(SO_4)_3", "FeSO_4", "NaHCO_3", "NaHSO_4", "Ca(H_2PO_4)_2",
        "Na_2HPO_4", "KH_2PO_4", "Na_2HPO_3", "NaH_2PO_2", "Na_4P_2O_7", "NaPO_3", "Na_2B_4O_7",
        "Na_2SiO_3", "NaClO_4", "KClO_3", "KBrO_3", "KIO_3", "KIO_4", "NaClO_2", "Ca(ClO)_2",
        "Na_2S_2O_3", "K_2S_2O_8", "Na_2SeO_3", "H_3PO_3", "H_3PO_4", "H_3BO_3", "HClO_4", "HIO_3",
        "H_2SeO_4", "H_2SO_4", "HNO_3", "H_2O_2", "NH_4NO_3", "(NH_4)_2SO_4", "NH_4Cl",
        "Al_2(SO_4)_3", "AlCl_3", "Al_2S_3", "Cr_2S_3", "SnCl_2", "PbI_2", "BiCl_3", "PCl_5",
        "SF_6", "XeF_4", "N_2O_5", "Cl_2O_7", "ClO_2", "SiC", "Si_3N_4", "BN", "P_4O_10", "P_2O_5",
        "As_2O_3", "CS_2", "H_2O", "NH_3", "Na", "O_3", "S_8", "Cl_2", "H_3PO_2", "H_5IO_6",
        "NaO_2",
        // Added for the redox module's oxidation numbers.
        "WO_2", "WO_3"}) {
    const Veredicto v = ConsultarFormula(f);
    EXPECT_EQ(v.existencia, Existencia::Existe)
        << f << ": " << Texto(v.existencia) << ", " << v.motivo;
  }
  // A hydrate is judged without its water of crystallisation.
  EXPECT_EQ(ConsultarFormula("CuSO_4*5H_2O").existencia, Existencia::Existe);
}

TEST(FactsCompounds, AcidsAndSaltsKnownOnlyInSolutionOrOnlyBriefly) {
  for (const char* f : {"HClO", "HClO_2", "HClO_3", "H_2CO_3", "H_2SO_3", "HNO_2", "HBrO_3",
                        "HMnO_4", "H_2CrO_4", "Ca(HCO_3)_2", "NH_4OH"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::EnDisolucion) << f;
  for (const char* f : {"SF_2", "BH_3", "Br_2O", "Cl_2O_3", "NaIO", "NH_4NO_2"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::Inestable) << f;
  for (const char* f : {"C_2H_5OH", "KAl(SO_4)_2", "not a formula", "Xe_2"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::Desconocida) << f;
}

TEST(FactsCompounds, QueriesByMetalStateAndAnion) {
  const struct {
    const char* metal;
    int estado;
    const char* anion;
    int carga;
    Existencia esperada;
  } casos[] = {
      {"Fe", 3, "I", 0, Existencia::NoExiste},
      {"Fe", 2, "I", 0, Existencia::Existe},
      {"Cu", 2, "I", 0, Existencia::NoExiste},
      {"Cu", 1, "I", 0, Existencia::Existe},
      {"Hg", 1, "O", 0, Existencia::NoExiste},
      {"Hg", 2, "O", 0, Existencia::Existe},
      {"Hg", 1, "NO_3", 0, Existencia::Existe},
      {"Ag", 1, "OH", 0, Existencia::NoExiste},
      {"Ni", 3, "Cl", 0, Existencia::NoExiste},
      {"Co", 3, "F", 0, Existencia::Existe},
      {"Co", 3, "Cl", 0, Existencia::NoExiste},
      {"Pb", 4, "Cl", 0, Existencia::Existe},
      {"Pb", 4, "Br", 0, Existencia::NoExiste},
      {"Pb", 2, "Br", 0, Existencia::Existe},
      {"Sn", 4, "Te", 0, Existencia::NoExiste},
      {"Sn", 2, "Te", 0, Existencia::Existe},
      {"Al", 3, "CO_3", 0, Existencia::NoExiste},
      {"Al", 3, "S", 0, Existencia::Existe},
      {"Fe", 2, "MnO_4", 1, Existencia::NoExiste},
      {"Mn", 2, "MnO_4", 1, Existencia::NoExiste},
      {"NH4", 1, "OH", 0, Existencia::EnDisolucion},
      {"NH4", 1, "Cl", 0, Existencia::Existe},
      {"H", 1, "SO_4", 0, Existencia::Existe},
      {"H", 1, "IO_2", 0, Existencia::NoExiste},
      {"H", 1, "ClO", 0, Existencia::EnDisolucion},
      {"K", 1, "MnO_4", 1, Existencia::Existe},
      {"K", 1, "MnO_4", 2, Existencia::Existe},
      {"H", 1, "MnO_4", 1, Existencia::EnDisolucion},
      {"H", 1, "MnO_4", 2, Existencia::NoExiste},
      {"Na", 1, "PO_3", 1, Existencia::Existe},
      {"Na", 1, "PO_3", 3, Existencia::NoExiste},
      {"H", 1, "PO_3", 3, Existencia::Existe},
      {"Na", 1, "O_2", 2, Existencia::Existe},
      {"Mn", 4, "O", 0, Existencia::Existe},
      {"Mn", 6, "O", 0, Existencia::NoExiste},
      {"Na", 1, "HS", 0, Existencia::Existe},
      {"Cu", 2, "HS", 0, Existencia::NoExiste},
      {"Xx", 1, "Cl", 0, Existencia::Desconocida},
      {"Na", 1, "XyO_4", 0, Existencia::Desconocida},
  };
  for (const auto& c : casos) {
    const Veredicto v = ConsultarCompuesto(c.metal, c.estado, c.anion, c.carga);
    EXPECT_EQ(v.existencia, c.esperada)
        << c.metal << "(" << c.estado << ") " << c.anion << " " << c.carga << ": " << v.motivo;
  }
}

TEST(FactsCompounds, FreeMonatomicIons) {
  const struct {
    const char* simbolo;
    int carga;
  } existen[] = {{"Na", 1}, {"K", 1},  {"Mg", 2}, {"Al", 3}, {"Fe", 2},  {"Fe", 3},
                 {"Cu", 1}, {"Cu", 2}, {"Ag", 1}, {"Zn", 2}, {"Pb", 2},  {"Sn", 2},
                 {"Hg", 2}, {"Bi", 3}, {"Au", 1}, {"Au", 3}, {"Cl", -1}, {"O", -2},
                 {"S", -2}, {"N", -3}, {"H", -1}, {"H", 1},  {"Co", 3}},
    noExisten[] = {{"N", 3},   {"N", 5},  {"P", 5},  {"S", 6},  {"Se", 6}, {"Te", 6}, {"Br", 1},
                   {"Br", 3},  {"Br", 5}, {"Bi", 5}, {"Sb", 5}, {"Pb", 4}, {"Sn", 4}, {"C", -4},
                   {"Si", -4}, {"K", -1}, {"Hg", 1}, {"Ni", 3}, {"Cr", 6}, {"Mn", 7}, {"B", 3},
                   {"Cl", 7},  {"Ne", 1}, {"Pt", 4}, {"P", 3},  {"As", 3}};
  for (const auto& i : existen)
    EXPECT_TRUE(IonMonoatomicoExiste(i.simbolo, i.carga)) << i.simbolo << i.carga;
  for (const auto& i : noExisten)
    EXPECT_FALSE(IonMonoatomicoExiste(i.simbolo, i.carga)) << i.simbolo << i.carga;
  EXPECT_EQ(CargasIonesMonoatomicos("Fe"), (std::vector<int>{2, 3}));
  EXPECT_EQ(CargasIonesMonoatomicos("N"), (std::vector<int>{-3}));
  EXPECT_EQ(ConsultarFormula("N^3^+").existencia, Existencia::NoExiste);
  EXPECT_EQ(ConsultarFormula("Cl#SPB(L-#T)( #SPB)").existencia, Existencia::Existe);
}

TEST(FactsCompounds, PolyatomicIons) {
  for (const char* f : {"NH_4^+", "Hg_2^2^+", "H_3O^+", "SO_4^2^-", "HCO_3^-", "H_2PO_4^-",
                        "HPO_3^2^-", "MnO_4^-", "O_2^2^-"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::Existe) << f;
  for (const char* f : {"HMnO_4^-", "PO_3^3^-", "P_2O_5^4^-", "IO_2^-", "Te_2O_7^2^-", "HBO_3^2^-"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::NoExiste) << f;
}

TEST(FactsCompounds, OxidationStatesInSolidsAndInWater) {
  // The aqua ions of Housecroft & Sharpe; Cu+ and Au+ disproportionate,
  // Co3+ oxidises water, tin(IV) and lead(IV) form no aqua ion.
  const struct {
    const char* metal;
    std::vector<int> solidos, agua;
  } casos[] = {{"Fe", {2, 3}, {2, 3}},       {"Cu", {1, 2}, {2}}, {"Hg", {1, 2}, {1, 2}},
               {"Co", {2, 3}, {2}},          {"Ni", {2}, {2}},    {"Mn", {2, 3, 4, 7}, {2}},
               {"Cr", {2, 3, 4, 6}, {2, 3}}, {"Sn", {2, 4}, {2}}, {"Pb", {2, 4}, {2}},
               {"Au", {1, 3}, {}},           {"Ag", {1}, {1}},    {"Al", {3}, {3}}};
  for (const auto& c : casos) {
    EXPECT_EQ(EstadosEnSolidos(c.metal), c.solidos) << c.metal;
    EXPECT_EQ(EstadosEnAgua(c.metal), c.agua) << c.metal;
  }
  EXPECT_TRUE(CationEnAgua("Fe", 3));
  EXPECT_FALSE(CationEnAgua("Cu", 1));
  EXPECT_FALSE(EstadoEnSolidos("Ni", 3));
  EXPECT_TRUE(EstadosEnSolidos("Unobtainium").empty());
}

TEST(FactsCompounds, IonicReadingsGiveTheCationStateFromTheAnion) {
  const auto lecturas = [](const char* f) { return LecturasIonicas(*LeerFormula(f)); };
  const auto hg = lecturas("Hg_2Cl_2");
  ASSERT_EQ(hg.size(), 1u);
  EXPECT_EQ(hg[0].cation, "Hg");
  EXPECT_EQ(hg[0].estado, 1);
  EXPECT_EQ(hg[0].cationes, 2);
  EXPECT_EQ(hg[0].aniones, 2);
  bool peroxido = false;
  for (const LecturaIonica& l : lecturas("Na_2O_2"))
    peroxido |= l.estado == 1 && std::string(l.anion->nombre) == "peroxide";
  EXPECT_TRUE(peroxido);
  // Stoichiometry: a carboxylic acid written with its acidic hydrogen last.
  const auto acetico = lecturas("CH_3COOH");
  ASSERT_EQ(acetico.size(), 1u);
  EXPECT_EQ(acetico[0].cation, "H");
  EXPECT_EQ(std::string(acetico[0].anion->nombre), "acetate");
  EXPECT_EQ(ConsultarFormula("CH_3COOH").existencia, Existencia::Existe);
  const auto fe = lecturas("Fe_2(SO_4)_3");
  ASSERT_EQ(fe.size(), 1u);
  EXPECT_EQ(fe[0].estado, 3);
  EXPECT_EQ(fe[0].aniones, 3);
  const auto amonio = lecturas("NH_4Cl");
  ASSERT_EQ(amonio.size(), 1u);
  EXPECT_EQ(amonio[0].cation, "NH4");
  EXPECT_TRUE(lecturas("Fe_3O_4").empty());
  EXPECT_TRUE(lecturas("SO_4^2^-").empty());
}

// The small molecules whose Lewis structures and shapes the atomic-structure
// lists ask: real substances (CRC Handbook, 97th ed.), written as the lists
// print them.
TEST(FactsCompounds, MoleculesOfTheLewisListsExist) {
  for (const char* f : {"HCHO", "COF_2", "COCl_2", "CH_3F", "CH_3Cl", "HCCl_3", "SiH_3F", "SiH_3Cl",
                        "HSiCl_3", "H_2Te"})
    EXPECT_EQ(ConsultarFormula(f).existencia, Existencia::Existe) << f;
}

// The salts of the anions that oxidise, reduce or come from very weak
// acids are known with some cations only (CRC Handbook, "Physical
// constants of inorganic compounds"; Greenwood & Earnshaw, the chapter of
// each non-metal). The salts the module developers found doubtful are not
// isolable; the handbook salts of the same anions are.
TEST(FactsCompounds, SaltsOfTheAnionsWithANarrowScope) {
  const struct {
    const char* formula;
    Existencia esperada;
  } casos[] = {
      // Nitrite oxidises iron(II) and chromium(II) (the brown-ring test)
      // and turns cobalt(II) into hexanitritocobaltate(III).
      {"Fe(NO_2)_2", Existencia::NoExiste},
      {"Cr(NO_2)_2", Existencia::NoExiste},
      {"Co(NO_2)_2", Existencia::NoExiste},
      {"Fe(NO_2)_3", Existencia::NoExiste},
      {"NaNO_2", Existencia::Existe},
      {"KNO_2", Existencia::Existe},
      {"Ca(NO_2)_2", Existencia::Existe},
      {"Ba(NO_2)_2", Existencia::Existe},
      {"AgNO_2", Existencia::Existe},
      // Boric and arsenous acids (pKa 9.2) are too weak for the salts of
      // the hydrolysing cations; no mercury(II) borate is known.
      {"Al(BO_2)_3", Existencia::NoExiste},
      {"Sn(BO_2)_2", Existencia::NoExiste},
      {"Hg_3(BO_3)_2", Existencia::NoExiste},
      {"AlAsO_3", Existencia::NoExiste},
      {"FeAsO_3", Existencia::NoExiste},
      {"NaBO_2", Existencia::Existe},
      {"LiBO_2", Existencia::Existe},
      {"Ba(BO_2)_2", Existencia::Existe},
      {"Mg_3(BO_3)_2", Existencia::Existe},  // kotoite
      {"Na_2B_4O_7", Existencia::Existe},
      {"Ag_3AsO_3", Existencia::Existe},
      {"Na_3AsO_3", Existencia::Existe},
      // The halates of aluminium, iron(III) and chromium(III) hydrolyse
      // and decompose when their solutions are evaporated.
      {"Al(ClO_3)_3", Existencia::EnDisolucion},
      {"Fe(ClO_3)_3", Existencia::EnDisolucion},
      {"Cr(ClO_3)_3", Existencia::EnDisolucion},
      {"Al(BrO_3)_3", Existencia::EnDisolucion},
      {"Fe(ClO_3)_2", Existencia::NoExiste},  // chlorate oxidises iron(II)
      {"KClO_3", Existencia::Existe},
      {"NaClO_3", Existencia::Existe},
      {"Ba(ClO_3)_2", Existencia::Existe},
      {"AgClO_3", Existencia::Existe},
      {"KBrO_3", Existencia::Existe},
      // Chromate hydrolyses the tervalent cations.
      {"Cr_2(CrO_4)_3", Existencia::NoExiste},
      {"Al_2(CrO_4)_3", Existencia::NoExiste},
      {"Fe_2(CrO_4)_3", Existencia::NoExiste},
      {"K_2CrO_4", Existencia::Existe},
      {"BaCrO_4", Existencia::Existe},
      {"PbCrO_4", Existencia::Existe},
      {"Ag_2CrO_4", Existencia::Existe},
      {"ZnCrO_4", Existencia::Existe},
      {"(NH_4)_2CrO_4", Existencia::Existe},
      // Metaphosphoric acid and the metaphosphates: Graham's salt, the
      // calcium and aluminium metaphosphates of glasses and glazes.
      {"HPO_3", Existencia::Existe},
      {"NaPO_3", Existencia::Existe},
      {"KPO_3", Existencia::Existe},
      {"Ca(PO_3)_2", Existencia::Existe},
      {"Al(PO_3)_3", Existencia::Existe},
      // Tin(II) reduces selenous acid to red selenium (the tin(II) test).
      {"SnSeO_3", Existencia::NoExiste},
      {"Na_2SeO_3", Existencia::Existe},
      // Francium is known only in tracer amounts (223Fr, 22 min); radium
      // has been weighed as its halides, sulfate, nitrate and carbonate.
      {"FrCl", Existencia::NoExiste},
      {"FrOH", Existencia::NoExiste},
      {"Fr_2O", Existencia::NoExiste},
      {"FrNO_3", Existencia::NoExiste},
      {"Fr_2SO_4", Existencia::NoExiste},
      {"RaCl_2", Existencia::Existe},
      {"RaBr_2", Existencia::Existe},
      {"RaSO_4", Existencia::Existe},
      {"Ra(NO_3)_2", Existencia::Existe},
      {"RaCO_3", Existencia::Existe},
      {"Ra(MnO_4)_2", Existencia::NoExiste},
      {"Ra(BO_2)_2", Existencia::NoExiste},
      {"Ra(NO_2)_2", Existencia::NoExiste},
      // Salts no handbook lists: mercury(II) gives basic carbonates and
      // oxidises sulfite, chromium(II) reduces sulfite, arsenate and
      // selenate oxidise tin(II) and chromium(II); beside them the salts the
      // CRC Handbook does list.
      {"HgCO_3", Existencia::NoExiste},
      {"HgSO_3", Existencia::NoExiste},
      {"CrSO_3", Existencia::NoExiste},
      {"Sn_3(AsO_4)_2", Existencia::NoExiste},
      {"Cr_3(AsO_4)_2", Existencia::NoExiste},
      {"SnSeO_4", Existencia::NoExiste},
      {"CrSeO_4", Existencia::NoExiste},
      {"Hg_2CO_3", Existencia::Existe},
      {"PbSO_3", Existencia::Existe},
      {"Hg_3(AsO_4)_2", Existencia::Existe},
      {"FeAsO_4", Existencia::Existe},
      {"SnSO_4", Existencia::Existe},
      {"CrSO_4", Existencia::Existe},
      {"HgSeO_4", Existencia::Existe},
  };
  for (const auto& c : casos) {
    const Veredicto v = ConsultarFormula(c.formula);
    EXPECT_EQ(v.existencia, c.esperada)
        << c.formula << ": " << Texto(v.existencia) << ", " << v.motivo;
  }
  // The ion of francium is counted where it is met in traces.
  EXPECT_TRUE(IonMonoatomicoExiste("Fr", 1));
}

// The redox character of the anions, read from an ion as a sheet prints
// it: hypochlorite and chromate oxidise, sulfide and sulfite reduce,
// nitrite does both (it oxidises iodide and is oxidised by permanganate),
// selenite oxidises hydrogen sulfide; sulfate does neither.
TEST(FactsCompounds, RedoxCharacterOfAnAnionPrintedWithItsCharge) {
  const struct {
    const char* ion;
    const char* nombre;
    bool oxida, reduce;
  } casos[] = {
      {"ClO^-", "hypochlorite", true, false},
      {"CrO#SPB(L2-#T)(4#SPB)", "chromate", true, false},
      {"HS#SPB(L-#T)(#SPB)", "hydrogensulfide", false, true},
      {"S^2-", "sulfide", false, true},
      {"SO_3^2^-", "sulfite", false, true},
      {"NO2-", "nitrite", true, true},
      {"SeO_3^2^-", "selenite", true, false},
      {"SO_4^2^-", "sulfate", false, false},
  };
  for (const auto& c : casos) {
    const Anion* a = AnionDeIon(c.ion);
    ASSERT_NE(a, nullptr) << c.ion;
    EXPECT_STREQ(a->nombre, c.nombre);
    EXPECT_EQ(Oxidante(a->redox), c.oxida) << c.ion;
    EXPECT_EQ(Reductor(a->redox), c.reduce) << c.ion;
  }
  for (const char* nada : {"NH_4^+", "SO_3", "H_2O", "XyO^-"})
    EXPECT_EQ(AnionDeIon(nada), nullptr) << nada;
}

}  // namespace
