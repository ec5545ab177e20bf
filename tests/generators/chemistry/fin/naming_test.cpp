// The inorganic naming engine on chosen rows: formulas and the three names
// per class, the rejections, and the class draws from the shared stream.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "generators/chemistry/fin/inorganic_names.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/fin/fin_test_support.h"

namespace {

using fin::AplicarClase;
using fin::EspecieInorganica;
using fin::SorteoInorganico;

// Rows of the tables.
enum Metal {
  kNa = 2,
  kBe = 8,
  kCa = 10,
  kBa = 12,
  kAl = 16,
  kHg = 18,
  kFe = 22,
  kPt = 27,
  kAmonio = 29,
  kHidrogeno = 30,
  kOxonio = 31
};
enum NoMetal { kCl = 1, kN = 4, kP = 5, kS = 8, kB = 11, kC = 12 };
enum Oxoanion { kNitrato = 19, kSulfato = 13, kCarbonato = 20, kDifosfato = 26, kFosfato = 29 };
enum Anion { kFluoruro = 1, kCloruro = 2, kSulfuro = 5, kSeleniuro = 6 };
enum Hidruro { kBoro = 1, kNitrogeno = 3 };

SorteoInorganico Filas(int metal, int estado, int noMetal = kCl, int estadoNoMetal = 1,
                       int oxoanion = kSulfato, int anion = kCloruro, int elemento = 4,
                       int hidruro = kBoro) {
  return {metal, estado, noMetal, estadoNoMetal, oxoanion, anion, elemento, hidruro};
}

// The rule's own draws, in order; 0.99 once the list runs out (no override).
fin::FuenteAzar Azar(std::vector<double> valores = {}) {
  auto i = std::make_shared<size_t>(0);
  return [valores, i] { return *i < valores.size() ? valores[(*i)++] : 0.99; };
}

struct Caso {
  const char* clase;
  SorteoInorganico filas;
  std::vector<double> azar;
  EspecieInorganica esperada;  // formula, systematic, traditional, Stock
};

TEST(InorganicNames, EachClassBuildsItsFormulaAndNames) {
  const Caso casos[] = {
      {"M+", Filas(kHidrogeno, 1), {}, {"H^+", "hydrogen ion", "hydrogen ion", "hydrogen ion"}},
      {"M+", Filas(kAmonio, 1), {}, {"NH_4^+", "ammonium ion", "ammonium ion", "ammonium ion"}},
      {"M+", Filas(kOxonio, 1), {}, {"H_3O^+", "oxonium ion", "oxonium ion", "oxonium ion"}},
      {"M+", Filas(kFe, 3), {}, {"Fe^3^+", "iron(III) ion", "iron(III) ion", "iron(III) ion"}},
      {"M+", Filas(kNa, 1), {}, {"Na^+", "sodium ion", "sodium ion", "sodium ion"}},
      {"M+", Filas(kHg, 1), {}, {"Hg_2^2^+", "mercury(I) ion", "mercury(I) ion", "mercury(I) ion"}},
      {"MA",
       Filas(kAmonio, 1, kCl, 1, kSulfato, kSulfuro),
       {},
       {"(NH_4)_2S", "ammonium sulfide", "ammonium sulfide", "ammonium sulfide"}},
      {"MA",
       Filas(kAl, 3, kCl, 1, kSulfato, kSulfuro),
       {},
       {"Al_2S_3", "aluminium sulfide", "aluminium sulfide", "aluminium sulfide"}},
      {"MA",
       Filas(kPt, 4, kCl, 1, kSulfato, kSulfuro),
       {},
       {"PtS_2", "platinum(IV) sulfide", "platinum(IV) sulfide", "platinum(IV) sulfide"}},
      {"MA",
       Filas(kCa, 2),
       {},
       {"CaCl_2", "calcium chloride", "calcium chloride", "calcium chloride"}},
      {"MA",
       Filas(kHg, 1),
       {},
       {"Hg_2Cl_2", "mercury(I) chloride", "mercury(I) chloride", "mercury(I) chloride"}},
      {"MAO",
       Filas(kCa, 2, kCl, 1, kFosfato),
       {},
       {"Ca_3(PO_4)_2", "calcium phosphate", "calcium phosphate", "calcium phosphate"}},
      {"MAO",
       Filas(kFe, 3, kCl, 1, kSulfato),
       {},
       {"Fe_2(SO_4)_3", "iron(III) sulfate", "iron(III) sulfate", "iron(III) sulfate"}},
      {"MAO",
       Filas(kCa, 2, kCl, 1, kDifosfato),
       {},
       {"Ca_2P_2O_7", "calcium diphosphate", "calcium diphosphate", "calcium diphosphate"}},
      {"MAO",
       Filas(kAmonio, 1, kCl, 1, kSulfato),
       {},
       {"(NH_4)_2SO_4", "ammonium sulfate", "ammonium sulfate", "ammonium sulfate"}},
      {"MAO",
       Filas(kHg, 1, kCl, 1, kNitrato),
       {},
       {"Hg_2(NO_3)_2", "mercury(I) nitrate", "mercury(I) nitrate", "mercury(I) nitrate"}},
      {"MHAO",
       Filas(kNa, 1, kCl, 1, kCarbonato),
       {},
       {"NaHCO_3", "sodium hydrogencarbonate", "sodium bicarbonate", "sodium hydrogencarbonate"}},
      {"MHAO",
       Filas(kCa, 2, kCl, 1, kFosfato),
       {0.99},
       {"Ca(H_2PO_4)_2", "calcium dihydrogenphosphate", "calcium dihydrogenphosphate",
        "calcium dihydrogenphosphate"}},
      {"MHAO",
       Filas(kNa, 1, kCl, 1, kFosfato),
       {0.1},
       {"Na_2HPO_4", "sodium hydrogenphosphate", "sodium hydrogenphosphate",
        "sodium hydrogenphosphate"}},
      {"HAO-",
       Filas(kNa, 1, kCl, 1, kFosfato),
       {0.99},
       {"H_2PO_4^–", "dihydrogenphosphate ion", "dihydrogenphosphate ion",
        "dihydrogenphosphate ion"}},
      {"HAO-",
       Filas(kNa, 1, kCl, 1, kFosfato),
       {0.1},
       {"HPO_4^2^–", "hydrogenphosphate ion", "hydrogenphosphate ion", "hydrogenphosphate ion"}},
      {"HAO-",
       Filas(kNa, 1, kCl, 1, kSulfato),
       {},
       {"HSO_4^–", "hydrogensulfate ion", "bisulfate ion", "hydrogensulfate ion"}},
      {"AO",
       Filas(kNa, 1, kC, 1),
       {},
       {"CO_2", "carbon dioxide", "carbon dioxide", "carbon(IV) oxide"}},
      {"AO",
       Filas(kNa, 1, kCl, 4),
       {},
       {"Cl_2O_7", "dichlorine heptaoxide", "perchloric anhydride", "chlorine(VII) oxide"}},
      {"AO",
       Filas(kNa, 1, kCl, 1),
       {},
       {"Cl_2O", "dichlorine monoxide", "hypochlorous anhydride", "chlorine(I) oxide"}},
      {"AO",
       Filas(kNa, 1, kS, 2),
       {},
       {"SO_3", "sulfur trioxide", "sulfur trioxide", "sulfur(VI) oxide"}},
      {"AO",
       Filas(kNa, 1, kS, 2),
       {0.05},
       {"CO", "carbon monoxide", "carbon monoxide", "carbon(II) oxide"}},
      {"MO",
       Filas(kFe, 3),
       {},
       {"Fe_2O_3", "diiron trioxide", "iron(III) oxide", "iron(III) oxide"}},
      {"MO", Filas(kNa, 1), {}, {"Na_2O", "disodium monoxide", "sodium oxide", "sodium oxide"}},
      {"MO",
       Filas(kNa, 1),
       {0.05},
       {"MnO_2", "manganese dioxide", "manganese(IV) oxide", "manganese(IV) oxide"}},
      {"MO", Filas(kNa, 1), {0.5, 0.05}, {"H_2O", "water", "water", "water"}},
      {"PEROX",
       Filas(kNa, 1),
       {},
       {"Na_2O_2", "disodium dioxide", "sodium peroxide", "sodium peroxide"}},
      {"PEROX",
       Filas(kBa, 2),
       {},
       {"BaO_2", "barium dioxide", "barium peroxide", "barium peroxide"}},
      {"AX",
       Filas(kNa, 1, kP, 2, kSulfato, kCloruro, 4, kBoro),
       {},
       {"PCl_5", "phosphorus pentachloride", "phosphorus pentachloride", "phosphorus(V) chloride"}},
      {"AX",
       Filas(kNa, 1, kB, 1, kSulfato, kFluoruro, 4, kBoro),
       {},
       {"BF_3", "boron trifluoride", "boron trifluoride", "boron(III) fluoride"}},
      {"AX",
       Filas(kNa, 1, kC, 1, kSulfato, kCloruro, 4, kNitrogeno),
       {0.2},
       {"CCl_4", "carbon tetrachloride", "carbon tetrachloride", "carbon(IV) chloride"}},
      {"AX",
       Filas(kNa, 1, kB, 1, kSulfato, kCloruro, 4, kNitrogeno),
       {0.9},
       {"BN", "boron nitride", "boron nitride", "boron(III) nitride"}},
      {"HA/ac",
       Filas(kNa, 1),
       {},
       {"HCl", "hydrogen chloride", "hydrochloric acid", "hydrogen chloride"}},
      {"HA",
       Filas(kNa, 1, kCl, 1, kSulfato, kSulfuro),
       {},
       {"H_2S", "dihydrogen sulfide", "hydrogen sulfide", "hydrogen sulfide"}},
      {"HA-",
       Filas(kNa, 1, kCl, 1, kSulfato, kSeleniuro),
       {},
       {"HSe^–", "hydrogenselenide ion", "hydrogenselenide ion", "hydrogenselenide ion"}},
      {"A-",
       Filas(kNa, 1, kCl, 1, kSulfato, kSulfuro),
       {},
       {"S^2^–", "sulfide ion", "sulfide ion", "sulfide ion"}},
      {"A-",
       Filas(kNa, 1, kCl, 1, kSulfato, kSulfuro, 4, kNitrogeno),
       {0.2},
       {"N^3^–", "nitride ion", "nitride ion", "nitride ion"}},
      {"A-", Filas(kNa, 1), {0.99, 0.01}, {"H^–", "hydride ion", "hydride ion", "hydride ion"}},
      {"AO-",
       Filas(kNa, 1, kCl, 1, kSulfato),
       {},
       {"SO_4^2^–", "sulfate ion", "sulfate ion", "sulfate ion"}},
      {"AO-", Filas(kNa, 1), {0.01}, {"OH^–", "hydroxide ion", "hydroxide ion", "hydroxide ion"}},
      {"HAO/f",
       Filas(kNa, 1, kCl, 1, kSulfato),
       {},
       {"H_2SO_4", "dihydrogen sulfate", "sulfuric acid", "sulfuric acid"}},
      {"HAO/s",
       Filas(kNa, 1, kCl, 1, kNitrato),
       {},
       {"HNO_3", "hydrogen nitrate", "nitric acid", "nitric acid"}},
      {"AH",
       Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, kNitrogeno),
       {},
       {"NH_3", "ammonia", "ammonia", "ammonia"}},
      {"AH",
       Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, 5),
       {},
       {"PH_3", "phosphane", "phosphine", "phosphine"}},
      {"MH", Filas(kCa, 2), {}, {"CaH_2", "calcium hydride", "calcium hydride", "calcium hydride"}},
      {"MOH",
       Filas(kFe, 2),
       {},
       {"Fe(OH)_2", "iron(II) hydroxide", "iron(II) hydroxide", "iron(II) hydroxide"}},
      {"MOH",
       Filas(kAmonio, 1),
       {},
       {"NH_4OH", "ammonium hydroxide", "ammonium hydroxide", "ammonium hydroxide"}},
      {"E",
       Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 1),
       {},
       {"H", "atomic hydrogen", "nascent hydrogen", "nascent hydrogen"}},
      {"E",
       Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 67),
       {},
       {"O_3", "trioxygen", "ozone", "ozone"}},
      {"E", Filas(kNa, 1), {}, {"Li", "lithium", "lithium", "lithium"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.esperada.formula);
    const auto r = AplicarClase(c.clase, c.filas, Azar(c.azar));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->formula, c.esperada.formula);
    EXPECT_EQ(r->sistematico, c.esperada.sistematico);
    EXPECT_EQ(r->tradicional, c.esperada.tradicional);
    EXPECT_EQ(r->stock, c.esperada.stock);
  }
}

TEST(InorganicNames, ClassesRejectRowsThatMakeNoRealSpecies) {
  const std::pair<const char*, SorteoInorganico> casos[] = {
      {"MH", Filas(kFe, 2)},  // two states
      {"MH", Filas(kAmonio, 1)},
      {"PEROX", Filas(kFe, 2)},
      {"PEROX", Filas(kAl, 3)},
      {"PEROX", Filas(kBe, 2)},  // no beryllium peroxide
      {"HAO-", Filas(kNa, 1, kCl, 1, kNitrato)},
      {"MHAO", Filas(kNa, 1, kCl, 1, kNitrato)},
      {"HA-", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro)},
      // A non-metal is never its own partner, nor one to its left.
      {"AX", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, kBoro)},
      // ClF_7, NCl_5 and SCl_6 do not exist.
      {"AX", Filas(kNa, 1, kCl, 4, kSulfato, kFluoruro, 4, kBoro)},
      {"AX", Filas(kNa, 1, kN, 2, kSulfato, kCloruro, 4, kBoro)},
      {"AX", Filas(kNa, 1, kS, 2, kSulfato, kCloruro, 4, kBoro)},
      // Mercury(I) is Hg_2^2^+: no HgOH, no Hg_2S, no (Hg_2)_3(PO_4)_2.
      {"MOH", Filas(kHg, 1)},
      {"MA", Filas(kHg, 1, kCl, 1, kSulfato, kSulfuro)},
      {"MAO", Filas(kHg, 1, kCl, 1, kFosfato)},
  };
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& [clase, filas] = casos[i];
    EXPECT_FALSE(AplicarClase(clase, filas, Azar()).has_value()) << clase << " case " << i;
  }
  EXPECT_FALSE(AplicarClase("X", Filas(kNa, 1), Azar()).has_value());
}

TEST(InorganicNames, AnUnknownClassEmptiesTheFormulaAndKeepsTheNames) {
  std::string formula = "NaCl", s = "one", t = "two", k = "three";
  fin::FormularCompuestoInorganico("X", formula, s, t, k);
  EXPECT_EQ(formula, "");
  EXPECT_EQ(s + t + k, "onetwothree");
  fin::FormularCompuestoInorganico("ma", formula, s, t, k);  // codes are case-sensitive
  EXPECT_EQ(formula, "");
}

// Many draws of every class: well-formed formulas whose oxidation states
// are real, none of the names that once came out wrong, and all the
// distinct hydrides the exercises count on.
TEST(InorganicNames, DrawsGiveRealSpeciesWithCurrentNames) {
  SharedRandom().UseFixedSeed(11);
  const char* const clases[] = {"E",   "MH",   "AH",  "MOH",   "PEROX", "MO",  "AO",
                                "MA",  "MHA",  "AX",  "HA",    "HA/ac", "A-",  "M+",
                                "HA-", "HAO-", "AO-", "HAO/f", "HAO/s", "MAO", "MHAO"};
  std::set<std::string> hidruros;
  for (const char* clase : clases) {
    for (int i = 0; i < 3000; ++i) {
      std::string f, s, t, k;
      fin::FormularCompuestoInorganico(clase, f, s, t, k);
      SCOPED_TRACE(std::string(clase) + " " + f + " / " + s + " / " + t + " / " + k);
      ASSERT_FALSE(f.empty());
      if (std::string(clase) != "E") {
        ASSERT_TRUE(fin_test::LeerFormula(f).has_value());
        EXPECT_TRUE(fin_test::EstadosReales(f));
      }
      for (const std::string& n : {s, t, k}) {
        for (const char* malo : {"seleniate", "teluric", "piro", "antimoniate", "(ac)", "  "})
          EXPECT_EQ(n.find(malo), std::string::npos);
        EXPECT_FALSE(n.empty());
      }
      if (f == "NH_3") { EXPECT_EQ(s, "ammonia"); }
      if (f.find("Hg") != std::string::npos && (s.find("mercury(I)") != std::string::npos)) {
        EXPECT_NE(f.find("Hg_2"), std::string::npos);
      }
      for (const char* inexistente : {"ClF_7", "NCl_5", "SCl_6", "AsBr_5", "PI_5", "BeO_2"})
        EXPECT_NE(f, inexistente);
      if (std::string(clase) == "MH" || std::string(clase) == "AH") hidruros.insert(f);
    }
  }
  EXPECT_EQ(hidruros.size(), 24u);
  SharedRandom().UseClock();
}

}  // namespace
