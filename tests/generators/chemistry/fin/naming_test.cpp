// The inorganic naming engine on chosen rows: formulas and the three names
// per class, the rejections, and the class draws from the shared stream.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/modules/generator_services.h"
#include "generators/chemistry/fin/inorganic_names.h"
#include "generators/common/facts/compounds.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/fin/fin_test_support.h"

namespace {

using fin::AplicarClase;
using fin::EspecieInorganica;
using fin::SorteoInorganico;

// Rows of the tables.
enum Metal {
  // Row numbers in the metal table used by the cases below; the last three rows are the ammonium,
  // hydrogen and oxonium cations.
  kNa = 2,
  kAg = 7,
  kBe = 8,
  kCa = 10,
  kBa = 12,
  kAl = 16,
  kCu = 17,
  kHg = 18,
  kAu = 19,
  kMn = 21,
  kFe = 22,
  kCo = 23,
  kNi = 24,
  kSn = 25,
  kPb = 26,
  kPt = 27,
  kAmonio = 29,
  kHidrogeno = 30,
  kOxonio = 31
};
// Row numbers in the non-metal table; the states of a non-metal are chosen by index in Filas.
enum NoMetal { kCl = 1, kN = 4, kP = 5, kS = 8, kB = 11, kC = 12 };
enum Oxoanion {
  // Row numbers in the oxoanion table. Below, the row after kFosfonato and the row after
  // kDifosfonato are also used under HAO/s, where they give the same acids as their neighbours.
  kSulfato = 13,
  kNitrato = 19,
  kCarbonato = 20,
  kHipofosfito = 21,
  kDifosfonato = 23,
  kDifosfato = 26,
  kFosfonato = 27,
  kFosfato = 29,
  kTetraborato = 59,
  kHiponitrito = 60
};
enum Anion {
  kFluoruro = 1,
  kCloruro = 2,
  kBromuro = 3,
  kYoduro = 4,
  kSulfuro = 5,
  kSeleniuro = 6,
  kTeluro = 7
};
// Row numbers in the hydride table, which AX and A- also read.
enum Hidruro { kBoro = 1, kCarbono = 2, kNitrogeno = 3, kSilicio = 4 };

// Builds a draw with every row fixed; the defaults only fill rows that a class does not read. The
// metal state is an oxidation number: (kFe, 3) names iron(III). The non-metal state is an index
// into that element's states: (kCl, 4) gives the chlorine(VII) of Cl_2O_7, and (kCl, 1) gives
// chlorine(I).
SorteoInorganico Filas(int metal, int estado, int noMetal = kCl, int estadoNoMetal = 1,
                       int oxoanion = kSulfato, int anion = kCloruro, int elemento = 4,
                       int hidruro = kBoro) {
  return {metal, estado, noMetal, estadoNoMetal, oxoanion, anion, elemento, hidruro};
}

// The rule's own draws, in order; 0.99 once the list runs out (no override).
fin::FuenteAzar Azar(std::vector<double> valores = {}) {
  // The counter sits in a shared_ptr, so every copy of the returned function advances the same
  // position. Azar({0.5, 0.05}) answers 0.5, then 0.05, then 0.99 on every later call.
  auto i = std::make_shared<size_t>(0);
  return [valores, i] { return *i < valores.size() ? valores[(*i)++] : 0.99; };
}

struct Caso {
  // The class code passed to AplicarClase, the rows, the rule's own draws, and the expected
  // species.
  const char* clase;
  SorteoInorganico filas;
  std::vector<double> azar;
  EspecieInorganica esperada;  // formula, systematic, traditional, Stock
};

TEST(InorganicNames, EachClassBuildsItsFormulaAndNames) {
  // The draw list can lead a rule away from its rows. Under AO, 0.05 turns the sulfur row into CO.
  // Under MO, 0.05 gives MnO_2, and 0.5 followed by 0.05 gives water. Under MHAO and HAO-, 0.99
  // gives the dihydrogen form of phosphate and 0.1 the monohydrogen form. Mercury(I) always shows
  // up as Hg_2.
  const Caso casos[] = {
      {"M+", Filas(kHidrogeno, 1), {}, {"H^+", "hydrogen ion", "hydrogen ion", "hydrogen ion"}},
      {"M+", Filas(kAmonio, 1), {}, {"NH_4^+", "ammonium ion", "ammonium ion", "ammonium ion"}},
      {"M+", Filas(kOxonio, 1), {}, {"H_3O^+", "oxonium ion", "oxonium ion", "oxonium ion"}},
      {"M+", Filas(kFe, 3), {}, {"Fe^3^+", "iron(III) ion", "iron(III) ion", "iron(III) ion"}},
      {"M+", Filas(kNa, 1), {}, {"Na^+", "sodium ion", "sodium ion", "sodium ion"}},
      {"M+", Filas(kHg, 1), {}, {"Hg_2^2^+", "mercury(I) ion", "mercury(I) ion", "mercury(I) ion"}},
      {"MA",
       Filas(kAmonio, 1, kCl, 1, kSulfato, kCloruro),
       {},
       {"NH_4Cl", "ammonium chloride", "ammonium chloride", "ammonium chloride"}},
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
       {"HCl", "hydrochloric acid", "hydrochloric acid", "hydrochloric acid"}},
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
      // The anions of phosphinic, phosphonic and diphosphonic acids hold
      // the hydrogen bound to phosphorus.
      {"MAO",
       Filas(kNa, 1, kCl, 1, kHipofosfito),
       {},
       {"NaH_2PO_2", "sodium hypophosphite", "sodium hypophosphite", "sodium hypophosphite"}},
      {"HAO/f",
       Filas(kNa, 1, kCl, 1, kHipofosfito),
       {},
       {"H_3PO_2", "hydrogen hypophosphite", "hypophosphorous acid", "hypophosphorous acid"}},
      {"MAO",
       Filas(kCa, 2, kCl, 1, kFosfonato),
       {},
       {"CaHPO_3", "calcium phosphonate", "calcium phosphonate", "calcium phosphonate"}},
      {"HAO/f",
       Filas(kNa, 1, kCl, 1, kFosfonato),
       {},
       {"H_3PO_3", "dihydrogen phosphonate", "phosphonic acid", "phosphonic acid"}},
      {"HAO/s",
       Filas(kNa, 1, kCl, 1, kFosfonato + 1),
       {},
       {"H_3PO_3", "dihydrogen phosphonate", "phosphonic acid", "phosphonic acid"}},
      {"AO-",
       Filas(kNa, 1, kCl, 1, kFosfonato),
       {},
       {"HPO_3^2^–", "phosphonate ion", "phosphonate ion", "phosphonate ion"}},
      {"MAO",
       Filas(kNa, 1, kCl, 1, kDifosfonato),
       {},
       {"Na_2H_2P_2O_5", "sodium diphosphonate", "sodium diphosphonate", "sodium diphosphonate"}},
      {"HAO/s",
       Filas(kNa, 1, kCl, 1, kDifosfonato + 1),
       {},
       {"H_4P_2O_5", "dihydrogen diphosphonate", "diphosphonic acid", "diphosphonic acid"}},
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
      {"E",
       Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 1),
       {},
       {"H", "monohydrogen", "atomic hydrogen", "atomic hydrogen"}},
      {"E",
       Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 67),
       {},
       {"O_3", "trioxygen", "ozone", "ozone"}},
      {"E", Filas(kNa, 1), {}, {"Li", "lithium", "lithium", "lithium"}},
  };
  // A case that yields no species fails at once, since there are then no names to compare.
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
  // Every pair must be refused when each of the rule's draws answers 0.99.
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
      // Phosphonate already holds its hydrogen: no "hydrogenphosphonate"
      // is built by adding one.
      {"MHAO", Filas(kNa, 1, kCl, 1, kFosfonato)},
      {"HAO-", Filas(kNa, 1, kCl, 1, kFosfonato)},
  };
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& [clase, filas] = casos[i];
    EXPECT_FALSE(AplicarClase(clase, filas, Azar()).has_value()) << clase << " case " << i;
  }
  // A class code that no rule knows yields no species.
  EXPECT_FALSE(AplicarClase("X", Filas(kNa, 1), Azar()).has_value());
}

// Species found on printed sheets that do not exist or cannot be isolated:
// each one's rows still compose it, and the class no longer hands it out.
TEST(InorganicNames, SpeciesThatDoNotExistAreNoLongerHandedOut) {
  // Each case pairs rows that ComponerClase still composes into the given formula with a class
  // whose AplicarClase refuses them. Both calls get the same draw script.
  const struct {
    const char* clase;
    SorteoInorganico filas;
    std::vector<double> azar;
    const char* formula;
  } casos[] = {
      {"MH", Filas(kAg, 1), {}, "AgH"},
      {"MOH", Filas(kAg, 1), {}, "AgOH"},
      {"MOH", Filas(kCu, 1), {}, "CuOH"},
      {"MOH", Filas(kAu, 1), {}, "AuOH"},
      {"MOH", Filas(kHg, 2), {}, "Hg(OH)_2"},
      {"MOH", Filas(kNi, 3), {}, "Ni(OH)_3"},
      {"MOH", Filas(kAmonio, 1), {}, "NH_4OH"},  // aqueous ammonia, not a substance
      {"MO", Filas(kHg, 1), {}, "Hg_2O"},
      {"MO", Filas(kNi, 3), {}, "Ni_2O_3"},
      {"MA", Filas(kCu, 2, kCl, 1, kSulfato, kYoduro), {}, "CuI_2"},
      {"MA", Filas(kPb, 4, kCl, 1, kSulfato, kYoduro), {}, "PbI_4"},
      {"MA", Filas(kPb, 4, kCl, 1, kSulfato, kBromuro), {}, "PbBr_4"},
      {"MA", Filas(kFe, 3, kCl, 1, kSulfato, kYoduro), {}, "FeI_3"},
      {"MA", Filas(kAu, 3, kCl, 1, kSulfato, kYoduro), {}, "AuI_3"},
      {"MA", Filas(kNi, 3, kCl, 1, kSulfato, kCloruro), {}, "NiCl_3"},
      {"MA", Filas(kNi, 3, kCl, 1, kSulfato, kBromuro), {}, "NiBr_3"},
      {"MA", Filas(kNi, 3, kCl, 1, kSulfato, kYoduro), {}, "NiI_3"},
      {"MA", Filas(kCo, 3, kCl, 1, kSulfato, kBromuro), {}, "CoBr_3"},
      {"MA", Filas(kCo, 3, kCl, 1, kSulfato, kYoduro), {}, "CoI_3"},
      {"MA", Filas(kFe, 3, kCl, 1, kSulfato, kSulfuro), {}, "Fe_2S_3"},
      {"MA", Filas(kNi, 3, kCl, 1, kSulfato, kSulfuro), {}, "Ni_2S_3"},
      {"MA", Filas(kMn, 3, kCl, 1, kSulfato, kSulfuro), {}, "Mn_2S_3"},
      {"MA", Filas(kSn, 4, kCl, 1, kSulfato, kTeluro), {}, "SnTe_2"},
      {"MA", Filas(kAmonio, 1, kCl, 1, kSulfato, kSulfuro), {}, "(NH_4)_2S"},
      {"MHA", Filas(kPb, 4, kCl, 1, kSulfato, kSulfuro), {}, "Pb(HS)_4"},
      {"MHA", Filas(kPt, 4, kCl, 1, kSulfato, kSulfuro), {}, "Pt(HS)_4"},
      {"MHA", Filas(kAu, 3, kCl, 1, kSulfato, kTeluro), {}, "Au(HTe)_3"},
      {"MHA", Filas(kCu, 1, kCl, 1, kSulfato, kSulfuro), {}, "CuHS"},
      {"MAO", Filas(kAu, 1, kCl, 1, kTetraborato), {}, "Au_2B_4O_7"},  // gold(I) tetraborate
      {"MAO", Filas(kPb, 4, kCl, 1, kHiponitrito), {}, "Pb(N_2O_2)_2"},  // lead(IV) hyponitrite
      {"MHAO", Filas(kFe, 2, kCl, 1, kSulfato), {}, "Fe(HSO_4)_2"},
      {"AH", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, kBoro), {}, "BH_3"},
      {"AX", Filas(kNa, 1, kC, 1, kSulfato, kCloruro, 4, kNitrogeno), {0.9}, "C_3N_4"},
      {"M+", Filas(kNi, 3), {}, "Ni^3^+"},
      {"M+", Filas(kPb, 4), {}, "Pb^4^+"},
      {"M+", Filas(kSn, 4), {}, "Sn^4^+"},
      {"M+", Filas(kPt, 4), {}, "Pt^4^+"},
      {"A-", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, kBoro), {0.2}, "B^3^–"},
      {"A-", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, kCarbono), {0.2}, "C^4^–"},
      {"A-", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 4, kSilicio), {0.2}, "Si^4^–"},
      {"HAO/f", Filas(kNa, 1, kCl, 1, 6), {}, "HBrO_2"},       // bromite
      {"HAO/f", Filas(kNa, 1, kCl, 1, 53), {}, "H_2MnO_4"},    // manganate
      {"HAO-", Filas(kNa, 1, kCl, 1, 53), {}, "HMnO_4^–"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.formula);
    const auto compuesto = fin::ComponerClase(c.clase, c.filas, Azar(c.azar));
    ASSERT_TRUE(compuesto.has_value());
    EXPECT_EQ(compuesto->formula, c.formula);
    EXPECT_FALSE(AplicarClase(c.clase, c.filas, Azar(c.azar)).has_value());
  }
}

// No row of the oxoanion table is an anion that does not exist any more:
// no PO_3^3^– "phosphite", no P_2O_5^4^– "diphosphite", no PO_2^–.
TEST(InorganicNames, NoOxoanionRowIsAPhosphorusAnionThatDoesNotExist) {
  // Every oxoanion row must compose as an AO- ion. None of them may be one of the three listed
  // formulas, and no systematic name may draw an objection from the handbook data.
  for (int fila = 1; fila <= fin::kFilasOxoaniones; ++fila) {
    const auto ion = fin::ComponerClase("AO-", Filas(kNa, 1, kCl, 1, fila), Azar());
    ASSERT_TRUE(ion.has_value());
    for (const char* inexistente : {"PO_3^3^–", "P_2O_5^4^–", "PO_2^–"})
      EXPECT_NE(ion->formula, inexistente) << "row " << fila;
    EXPECT_EQ(fin_test::DefectoSegunManual(ion->sistematico), "");
  }
  // Atomic hydrogen is no longer "nascent".
  const auto h = AplicarClase("E", Filas(kNa, 1, kCl, 1, kSulfato, kCloruro, 1), Azar());
  ASSERT_TRUE(h.has_value());
  // None of the three names of atomic hydrogen may contain "nascent".
  for (const std::string& n : {h->sistematico, h->tradicional, h->stock})
    EXPECT_EQ(n.find("nascent"), std::string::npos) << n;
}

// One species has one set of names whichever row it is composed from, so
// a key never names one ion two ways; and where the tables hold an old
// name beside the current one, the current one is used (IUPAC,
// Nomenclature of Inorganic Chemistry, 2005, Table IX). The aqueous
// hydracid has only the acid's name, the gas only the compound's.
TEST(InorganicNames, OneSpeciesHasOneNameWhateverRowGivesIt) {
  // Collects, for each formula, every distinct name triple written as "systematic | traditional |
  // Stock". One species reached from two rows with different names leaves two entries.
  std::map<std::string, std::set<std::string>> nombres;  // formula -> name triples
  const auto anotar = [&](const std::optional<EspecieInorganica>& e) {
    if (e) nombres[e->formula].insert(e->sistematico + " | " + e->tradicional + " | " + e->stock);
  };
  // Every oxoanion row is run through each class that reads it. HAO- and MHAO are run with both
  // draw outcomes (0.0 and 0.99), and MAO with four cations of charge 1 to 3.
  for (int fila = 1; fila <= fin::kFilasOxoaniones; ++fila) {
    for (const char* clase : {"AO-", "HAO/f", "HAO/s"})
      anotar(AplicarClase(clase, Filas(kNa, 1, kCl, 1, fila), Azar()));
    for (double h : {0.0, 0.99}) {
      anotar(AplicarClase("HAO-", Filas(kNa, 1, kCl, 1, fila), Azar({h})));
      anotar(AplicarClase("MHAO", Filas(kNa, 1, kCl, 1, fila), Azar({h})));
      anotar(AplicarClase("MHAO", Filas(kCa, 2, kCl, 1, fila), Azar({h})));
    }
    for (const auto& [metal, estado] : {std::pair{kNa, 1}, {kCa, 2}, {kAl, 3}, {kFe, 3}})
      anotar(AplicarClase("MAO", Filas(metal, estado, kCl, 1, fila), Azar()));
  }
  // When a formula has more than one triple, the first and last entries in set order are printed
  // as two of the differing names.
  for (const auto& [formula, triples] : nombres)
    EXPECT_EQ(triples.size(), 1u) << formula << ": " << *triples.begin() << " and "
                                  << *triples.rbegin();
  const std::pair<const char*, const char*> actuales[] = {
      {"PO_4^3^–", "phosphate ion"},        {"P_2O_7^4^–", "diphosphate ion"},
      {"AsO_4^3^–", "arsenate ion"},        {"HAsO_4^2^–", "hydrogenarsenate ion"},
      {"H_3PO_3", "phosphonic acid"},       {"Na_3PO_4", "sodium phosphate"},
      {"Na_4P_2O_7", "sodium diphosphate"}, {"AsO_3^3^–", "arsenite ion"}};
  for (const auto& [formula, nombre] : actuales) {
    // This ASSERT also fails when the formula was never produced, because operator[] then inserts
    // an empty set of size 0.
    ASSERT_EQ(nombres[formula].size(), 1u) << formula;
    EXPECT_NE(nombres[formula].begin()->find(nombre), std::string::npos)
        << formula << ": " << *nombres[formula].begin();
  }
  // Runs through the anion rows from fluoride to telluride. The aqueous form must carry the
  // hydro...ic acid name in all three names, and the gas must carry no acid name at all.
  for (int anion = kFluoruro; anion <= kTeluro; ++anion) {
    const auto acido = AplicarClase("HA/ac", Filas(kNa, 1, kCl, 1, kSulfato, anion), Azar());
    const auto gas = AplicarClase("HA", Filas(kNa, 1, kCl, 1, kSulfato, anion), Azar());
    // Rows that either class refuses are skipped, so only hydracids with both forms are compared.
    if (!acido || !gas) continue;  // a hydracid the facts do not know
    for (const std::string& n : {acido->sistematico, acido->tradicional, acido->stock})
      EXPECT_TRUE(n.starts_with("hydro") && n.ends_with("ic acid")) << acido->formula << ": " << n;
    for (const std::string& n : {gas->sistematico, gas->tradicional, gas->stock})
      EXPECT_FALSE(n.ends_with("acid")) << gas->formula << ": " << n;
  }
}

// The rows are drawn as the naming rules draw them: a row of a weighted
// table by Aleatorio(1, n, 1, 1) and kept when a fraction is at most its
// weight / 10, the metal's second state when a fraction is above 0.5, the
// non-metal's state and the unweighted rows by Aleatorio. A seed gives the
// same rows, and leaves the stream at the same place, as that procedure.
TEST(InorganicNames, RowsAreDrawnAsTheNamingRulesDrawThem) {
  // Replays a weighted draw: a row is picked uniformly with Aleatorio, then kept when Rnd() is at
  // most its weight over 10, and otherwise both draws are repeated. A row of weight 9 is kept with
  // chance 0.9, one of weight 1 with chance 0.1.
  const auto ponderada = [](int n, const std::function<int(int)>& peso) {
    for (;;) {
      const int i = static_cast<int>(Aleatorio(1, n, 1, 1));
      if (Rnd() <= peso(i) / 10.0) return i;
    }
  };
  // Weights of the metal, non-metal, oxoanion and element rows.
  const std::vector<int> metales = {8, 9, 9, 8, 7, 1, 9, 7, 9, 9, 6, 7, 2, 9, 7, 9,
                                    9, 9, 8, 7, 7, 9, 8, 8, 7, 7, 6, 2, 8, 8, 8};
  const std::vector<int> noMetales = {9, 9, 9, 9, 9, 8, 7, 8, 8, 8, 7, 9, 9};
  const std::vector<int> oxoaniones = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 7, 7, 7, 7, 9, 9, 9,
                                       5, 5, 5, 5, 5, 5, 9, 6, 9, 6, 4, 4, 4, 4, 4, 4, 7, 7, 7, 7,
                                       3, 3, 3, 3, 3, 3, 7, 6, 7, 6, 8, 8, 8, 8, 5, 6, 6, 5, 5, 9};
  const std::vector<int> elementos = {4, 9, 4, 9, 9, 9, 9, 2, 9, 4, 9, 4, 9, 4, 9, 9, 9,
                                      9, 9, 9, 2, 9, 4, 9, 9, 4, 4, 9, 9, 9, 9, 9, 9, 9,
                                      4, 2, 9, 9, 4, 9, 4, 9, 8, 2, 2, 9, 9, 9, 7, 7, 4,
                                      9, 4, 7, 8, 2, 9, 9, 9, 9, 2, 4, 4, 5, 2, 2, 5};
  // The returned lambda holds a reference to the vector; all four vectors outlive every use inside
  // the loop.
  const auto peso = [](const std::vector<int>& pesos) {
    return [&pesos](int i) { return pesos[static_cast<size_t>(i - 1)]; };
  };
  // For each seed, 2000 draws are recorded together with the next value of the stream. The stream
  // is then reseeded and the procedure replayed, so both the rows and the final stream position
  // must match.
  for (uint64_t semilla : {1u, 7u, 2024u}) {
    SharedRandom().UseFixedSeed(semilla);
    std::vector<SorteoInorganico> sorteados;
    for (int i = 0; i < 2000; ++i) sorteados.push_back(fin::SortearFilas());
    const double siguiente = Rnd();

    SharedRandom().UseFixedSeed(semilla);
    for (const SorteoInorganico& s : sorteados) {
      const int metal = ponderada(fin::kFilasMetales, peso(metales));
      // Rnd() is drawn for every metal, including metals with a single state, since && tests it
      // first. The second state is taken only when that draw is above 0.5 and EstadoMetal gives a
      // non-zero second state.
      const bool segundo = Rnd() > 0.5 && fin::EstadoMetal(metal, 2) != 0;
      const int noMetal = ponderada(fin::kFilasNoMetales, peso(noMetales));
      const int estados = fin::EstadosNoMetal(noMetal);
      // A non-metal with one state takes no draw at all; one with more states has its state index
      // drawn uniformly.
      const int estadoNoMetal = estados == 1 ? 1 : static_cast<int>(Aleatorio(1, estados, 1, 1));
      const int oxoanion = ponderada(fin::kFilasOxoaniones, peso(oxoaniones));
      // The anion and hydride rows are drawn uniformly, without weights.
      const int anion = static_cast<int>(Aleatorio(1, fin::kFilasAniones, 1, 1));
      const int elemento = ponderada(fin::kFilasElementos, peso(elementos));
      const int hidruro = static_cast<int>(Aleatorio(1, fin::kFilasHidruros, 1, 1));
      ASSERT_EQ(s.metal, metal);
      ASSERT_EQ(s.estadoMetal, fin::EstadoMetal(metal, segundo ? 2 : 1));
      ASSERT_EQ(s.noMetal, noMetal);
      ASSERT_EQ(s.estadoNoMetal, estadoNoMetal);
      ASSERT_EQ(s.oxoanion, oxoanion);
      ASSERT_EQ(s.anion, anion);
      ASSERT_EQ(s.elemento, elemento);
      ASSERT_EQ(s.hidruro, hidruro);
    }
    // Equal next values show that SortearFilas consumed exactly as many draws as the replay did.
    EXPECT_EQ(Rnd(), siguiente);
  }
  // The shared stream goes back to clock seeding so later tests do not inherit the fixed seed.
  SharedRandom().UseClock();
}

// The exercises' attempts answer from species kept per combination of the
// rows a class reads and its own draws. For every class and every such
// combination (the rows the class does not read drawn at random), and for
// every outcome of its own draws, the kept answer is the one the facts give
// when asked directly (AplicarClase), and it takes the same draws.
TEST(InorganicNames, KeptSpeciesAreWhatTheFactsSayOfEveryCombination) {
  // Bit flags for the groups of rows each class reads; a class reads the union of its bits.
  enum Lee { kCation = 1, kNoMetal = 2, kOxo = 4, kAnionH = 8, kElem = 16, kHidr = 32 };
  const std::pair<const char*, int> clases[] = {
      {"E", kElem},
      {"MH", kCation},
      {"AH", kHidr},
      {"MOH", kCation},
      {"PEROX", kCation},
      {"MO", kCation},
      {"AO", kNoMetal},
      {"MA", kCation | kAnionH},
      {"MHA", kCation | kAnionH},
      {"AX", kNoMetal | kAnionH | kHidr},
      {"HA", kAnionH},
      {"HA/ac", kAnionH},
      {"A-", kAnionH | kHidr},
      {"M+", kCation},
      {"HA-", kAnionH},
      {"HAO-", kOxo},
      {"AO-", kOxo},
      {"HAO/f", kOxo},
      {"HAO/s", kOxo},
      {"MAO", kCation | kOxo},
      {"MHAO", kCation | kOxo},
  };
  // Each of a rule's draws (at most three) from these fractions, which fall
  // on both sides of every threshold the rules use.
  const double fracciones[] = {0.0, 0.05, 0.3, 0.6, 0.99};
  // Replays the chosen fractions by index. Past its list it answers 0.99 and still counts the
  // call, so usadas ends up as the number of draws the rule actually took.
  struct Guion {
    std::vector<int> elegidas;
    size_t usadas = 0;
    double operator()() {
      return usadas < elegidas.size() ? fracciones_[elegidas[usadas++]] : (++usadas, 0.99);
    }
    const double* fracciones_;
  };
  // Two empty results are equal; an empty result never equals a species. Species are equal when
  // all four strings match.
  const auto iguales = [](const std::optional<EspecieInorganica>& a,
                          const std::optional<EspecieInorganica>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->formula == b->formula && a->sistematico == b->sistematico &&
                  a->tradicional == b->tradicional && a->stock == b->stock);
  };
  // The fixed seed makes the unread rows, which come from SortearFilas, the same on every run.
  SharedRandom().UseFixedSeed(5);
  int combinaciones = 0;
  for (const auto& [clase, lee] : clases) {
    SCOPED_TRACE(clase);
    // A group the class reads is looped over all its rows; any other group runs once.
    const auto rango = [&](int bit, int n) { return (lee & bit) ? n : 1; };
    for (int metal = 1; metal <= rango(kCation, fin::kFilasMetales); ++metal)
      for (int cual = 1; cual <= rango(kCation, 2); ++cual)
        for (int noMetal = 1; noMetal <= rango(kNoMetal, fin::kFilasNoMetales); ++noMetal)
          for (int estado = 1; estado <= ((lee & kNoMetal) ? fin::EstadosNoMetal(noMetal) : 1);
               ++estado)
            for (int oxo = 1; oxo <= rango(kOxo, fin::kFilasOxoaniones); ++oxo)
              for (int anion = 1; anion <= rango(kAnionH, fin::kFilasAniones); ++anion)
                for (int elem = 1; elem <= rango(kElem, fin::kFilasElementos); ++elem)
                  for (int hidr = 1; hidr <= rango(kHidr, fin::kFilasHidruros); ++hidr) {
                    // Rows the class does not read come from a fresh random draw for every
                    // combination; the rows it does read are overwritten below.
                    SorteoInorganico d = fin::SortearFilas();
                    if (lee & kCation) {
                      // Metals without a second state skip cual = 2, so no combination is given a
                      // state of 0.
                      if (cual == 2 && fin::EstadoMetal(metal, 2) == 0) continue;
                      d.metal = metal;
                      d.estadoMetal = fin::EstadoMetal(metal, cual);
                    }
                    if (lee & kNoMetal) {
                      d.noMetal = noMetal;
                      d.estadoNoMetal = estado;
                    }
                    if (lee & kOxo) d.oxoanion = oxo;
                    if (lee & kAnionH) d.anion = anion;
                    if (lee & kElem) d.elemento = elem;
                    if (lee & kHidr) d.hidruro = hidr;
                    for (int g = 0; g < 125; ++g) {
                      // g encodes three indices into fracciones in base 5. For example, g = 37
                      // gives {37 % 5, 37 / 5 % 5, 37 / 25} = {2, 2, 1}.
                      const std::vector<int> elegidas = {g % 5, g / 5 % 5, g / 25};
                      // Two identical scripts are used so that the direct path and the kept path
                      // see the same draws, and so their counts can be compared.
                      Guion directo{elegidas, 0, fracciones}, guardado{elegidas, 0, fracciones};
                      const auto a = AplicarClase(clase, d, std::ref(directo));
                      // Outcomes past the draws the rule takes repeat one already seen.
                      bool repetido = false;
                      // Fractions beyond the draws the rule took are never read. Each such script
                      // therefore repeats the one with zeros in those places and is skipped. When
                      // usadas is 3 or more, nothing is skipped.
                      for (size_t k = directo.usadas; k < elegidas.size(); ++k)
                        repetido = repetido || elegidas[k] != 0;
                      if (repetido) continue;
                      const auto b = fin::IntentarClase(clase, d, std::ref(guardado));
                      ++combinaciones;
                      ASSERT_TRUE(iguales(a, b))
                          << "rows " << d.metal << "," << d.estadoMetal << "," << d.noMetal << ","
                          << d.estadoNoMetal << "," << d.oxoanion << "," << d.anion << ","
                          << d.elemento << "," << d.hidruro << " draws " << g;
                      // Equal draw counts mean that the kept path leaves the caller's stream where
                      // the direct path would leave it.
                      ASSERT_EQ(directo.usadas, guardado.usadas);
                    }
                  }
  }
  // The lower bound guards against nested loops that were skipped in error.
  EXPECT_GT(combinaciones, 5000);
  SharedRandom().UseClock();
}

// When its attempts run out a class gives a fixed species that exists.
TEST(InorganicNames, EveryClassHasAFixedSpeciesThatExists) {
  // Each class's fixed species must read as a formula, be marked Existe by the shared compound
  // facts, and draw no objection to its systematic or Stock name.
  for (const char* clase : {"E",   "MH",   "AH",  "MOH",   "PEROX", "MO",  "AO",
                            "MA",  "MHA",  "AX",  "HA",    "HA/ac", "A-",  "M+",
                            "HA-", "HAO-", "AO-", "HAO/f", "HAO/s", "MAO", "MHAO"}) {
    const EspecieInorganica r = fin::EspecieDeReserva(clase);
    SCOPED_TRACE(std::string(clase) + " " + r.formula);
    ASSERT_TRUE(fin_test::LeerFormula(r.formula).has_value());
    EXPECT_EQ(comun::quimica::ConsultarFormula(r.formula).existencia,
              comun::quimica::Existencia::Existe);
    EXPECT_EQ(fin_test::DefectoSegunManual(r.sistematico + "&,  " + r.stock), "");
  }
}

TEST(InorganicNames, AnUnknownClassEmptiesTheFormulaAndKeepsTheNames) {
  std::string formula = "NaCl", s = "one", t = "two", k = "three";
  // An unknown class clears the formula and leaves all three names as they were.
  fin::FormularCompuestoInorganico("X", formula, s, t, k);
  EXPECT_EQ(formula, "");
  EXPECT_EQ(s + t + k, "onetwothree");
  // Lowercase "ma" is also unknown, so formula, which is still empty, stays empty.
  fin::FormularCompuestoInorganico("ma", formula, s, t, k);  // codes are case-sensitive
  EXPECT_EQ(formula, "");
}

// Many draws of every class: well-formed formulas whose oxidation states
// are real, none of the names that once came out wrong, nothing the
// handbook data of the tests object to, and exactly the hydrides that
// exist, which the hydride exercises count on.
TEST(InorganicNames, DrawsGiveRealSpeciesWithCurrentNames) {
  // Each class is drawn 3000 times from seed 11, so both the draws and any failures can be
  // repeated.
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
      // Elements are exempt from the formula reader and the oxidation-state check; every other
      // class must give a readable formula whose states balance.
      if (std::string(clase) != "E") {
        ASSERT_TRUE(fin_test::LeerFormula(f).has_value());
        EXPECT_TRUE(fin_test::EstadosReales(f));
      }
      for (const std::string& n : {s, t, k}) {
        // No name may contain one of these fragments or a double space, and none may be empty.
        for (const char* malo : {"seleniate", "teluric", "piro", "antimoniate", "(ac)", "  "})
          EXPECT_EQ(n.find(malo), std::string::npos);
        EXPECT_FALSE(n.empty());
      }
      if (f == "NH_3") { EXPECT_EQ(s, "ammonia"); }
      // A formula holding Hg whose systematic name says mercury(I) must hold the dimer Hg_2.
      if (f.find("Hg") != std::string::npos && (s.find("mercury(I)") != std::string::npos)) {
        EXPECT_NE(f.find("Hg_2"), std::string::npos);
      }
      for (const char* inexistente : {"ClF_7", "NCl_5", "SCl_6", "AsBr_5", "PI_5", "BeO_2"})
        EXPECT_NE(f, inexistente);
      EXPECT_EQ(fin_test::DefectoSegunManual(s + "&,  " + t + "&,  " + k), "");
      // Every hydride drawn under MH or AH is collected for the exact comparison below.
      if (std::string(clase) == "MH" || std::string(clase) == "AH") hidruros.insert(f);
    }
  }
  // The hydrides that exist as substances (CRC Handbook, 97th ed.): the
  // saline and polymeric ones of lithium to caesium, beryllium to barium,
  // aluminium and zinc, and methane, ammonia, silane, phosphane, arsane and
  // stibane (monomeric borane is not isolable).
  const std::set<std::string> existentes = {
      "LiH",    "NaH",   "KH",    "RbH",   "CsH",   "BeH_2", "MgH_2", "CaH_2", "SrH_2",
      "BaH_2",  "AlH_3", "ZnH_2", "CH_4",  "NH_3",  "SiH_4", "PH_3",  "AsH_3", "SbH_3"};
  // Equality needs both halves: no hydride outside the list may ever be drawn, and every listed
  // hydride must be drawn at least once in the 3000 draws per class.
  EXPECT_EQ(hidruros, existentes);
  // The shared stream goes back to clock seeding after the fixed seed used here.
  SharedRandom().UseClock();
}

}  // namespace
