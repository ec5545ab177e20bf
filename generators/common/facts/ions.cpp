#include "generators/common/facts/ions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "generators/common/facts/formula.h"
#include "generators/common/facts/memo.h"

namespace comun::quimica {
namespace {

constexpr uint16_t Estados(std::initializer_list<int> estados) {
  uint16_t m = 0;
  for (int e : estados) m = static_cast<uint16_t>(m | (1u << e));
  return m;
}

struct Metal {
  const char* simbolo;
  uint16_t solidos;  // bit s: compounds of state s are known
  uint16_t agua;     // bit s: the simple cation of state s exists in water
};

// Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed. (1997), the
// chapter of each element; Housecroft & Sharpe, Inorganic Chemistry, 4th
// ed. (2012), ch. 21-22 for the aqua ions. Only the states of simple
// compounds count: Ni(III) is known only in NiO(OH) and fluoro complexes,
// Mn(V) and Mn(VI) only in oxoanions, Au(III) in water only as [AuCl4]-,
// Cu+ and Au+ disproportionate in water, Co3+ oxidises water, Sn(IV) and
// Pb(IV) form no aqua ion.
constexpr std::array<Metal, 36> kMetales = {{
    {"Li", Estados({1}), Estados({1})},
    {"Na", Estados({1}), Estados({1})},
    {"K", Estados({1}), Estados({1})},
    {"Rb", Estados({1}), Estados({1})},
    {"Cs", Estados({1}), Estados({1})},
    {"Fr", Estados({1}), Estados({1})},
    {"NH4", Estados({1}), Estados({1})},
    {"Be", Estados({2}), Estados({2})},
    {"Mg", Estados({2}), Estados({2})},
    {"Ca", Estados({2}), Estados({2})},
    {"Sr", Estados({2}), Estados({2})},
    {"Ba", Estados({2}), Estados({2})},
    {"Ra", Estados({2}), Estados({2})},
    {"Zn", Estados({2}), Estados({2})},
    {"Cd", Estados({2}), Estados({2})},
    {"Hg", Estados({1, 2}), Estados({1, 2})},
    {"Al", Estados({3}), Estados({3})},
    {"Ga", Estados({3}), Estados({3})},
    {"In", Estados({1, 3}), Estados({3})},
    {"Tl", Estados({1, 3}), Estados({1, 3})},
    {"Ti", Estados({2, 3, 4}), Estados({3})},
    {"V", Estados({2, 3, 4, 5}), Estados({2, 3})},
    {"Cr", Estados({2, 3, 4, 6}), Estados({2, 3})},
    {"Mn", Estados({2, 3, 4, 7}), Estados({2})},
    {"Fe", Estados({2, 3}), Estados({2, 3})},
    {"Co", Estados({2, 3}), Estados({2})},
    {"Ni", Estados({2}), Estados({2})},
    {"Cu", Estados({1, 2}), Estados({2})},
    {"Ag", Estados({1}), Estados({1})},
    {"Au", Estados({1, 3}), 0},
    {"Pt", Estados({2, 4}), 0},
    {"Pd", Estados({2}), Estados({2})},
    {"Sn", Estados({2, 4}), Estados({2})},
    {"Pb", Estados({2, 4}), Estados({2})},
    {"Bi", Estados({3, 5}), Estados({3})},
    {"Sc", Estados({3}), Estados({3})},
}};

const Metal* BuscarMetal(std::string_view simbolo) {
  for (const Metal& m : kMetales)
    if (simbolo == m.simbolo) return &m;
  return nullptr;
}

std::vector<int> Lista(uint16_t mascara) {
  std::vector<int> r;
  for (int s = 0; s < 16; ++s)
    if (mascara & (1u << s)) r.push_back(s);
  return r;
}

bool Tiene(uint16_t mascara, int estado) {
  return estado > 0 && estado < 16 && (mascara & (1u << estado)) != 0;
}

struct IonMonoatomico {
  const char* simbolo;
  int carga;
};

// The monatomic ions found in ionic solids or in solution (Greenwood &
// Earnshaw; IUPAC Red Book 2005, IR-5.3). Highly charged "ions" such as
// N5+, S6+, Mn7+ or Pb4+ are oxidation states of covalent or oxo species,
// never free ions; C4- and Si4- are formal charges of carbides and
// silicides; Hg+ exists only as the pair Hg2 2+; the alkalide K- is a
// laboratory curiosity that needs a cryptand, not an ion a sheet counts.
constexpr IonMonoatomico kIonesMonoatomicos[] = {
    {"H", 1},   {"H", -1},  {"Li", 1},  {"Na", 1}, {"K", 1},  {"Rb", 1},  {"Cs", 1},  {"Fr", 1},
    {"Be", 2},  {"Mg", 2},  {"Ca", 2},  {"Sr", 2}, {"Ba", 2}, {"Ra", 2},  {"Al", 3},  {"Ga", 3},
    {"In", 1},  {"In", 3},  {"Tl", 1},  {"Tl", 3}, {"Sc", 3}, {"Y", 3},   {"La", 3},  {"Ce", 3},
    {"Ce", 4},  {"Eu", 2},  {"Eu", 3},  {"Gd", 3}, {"Ti", 2}, {"Ti", 3},  {"V", 2},   {"V", 3},
    {"Cr", 2},  {"Cr", 3},  {"Mn", 2},  {"Mn", 3}, {"Fe", 2}, {"Fe", 3},  {"Co", 2},  {"Co", 3},
    {"Ni", 2},  {"Cu", 1},  {"Cu", 2},  {"Zn", 2}, {"Pd", 2}, {"Ag", 1},  {"Cd", 2},  {"Sn", 2},
    {"Sb", 3},  {"Pt", 2},  {"Au", 1},  {"Au", 3}, {"Hg", 2}, {"Pb", 2},  {"Bi", 3},  {"F", -1},
    {"Cl", -1}, {"Br", -1}, {"I", -1},  {"O", -2}, {"S", -2}, {"Se", -2}, {"Te", -2}, {"N", -3},
    {"P", -3},  {"As", -3}, {"Sb", -3},
};

constexpr Existencia E = Existencia::Existe;
constexpr Existencia D = Existencia::EnDisolucion;
constexpr Existencia I = Existencia::Inestable;
constexpr Existencia N = Existencia::NoExiste;
constexpr Existencia U = Existencia::Desconocida;
constexpr CaracterRedox k0 = CaracterRedox::Ninguno;
constexpr CaracterRedox kR = CaracterRedox::Reductor;
constexpr CaracterRedox kO = CaracterRedox::Oxidante;
constexpr CaracterRedox kRO = CaracterRedox::Ambos;

// Greenwood & Earnshaw (the chapters of each non-metal) and Housecroft &
// Sharpe (ch. 14-17) for which anions, salts and acids are known; the CRC
// Handbook, 97th ed., "Physical constants of inorganic compounds", for the
// salts. Rows of one formula keep the program's names (PO_3 is
// metaphosphate with charge 1 and "phosphite" with charge 3).
//
// A salt scope of "*" suits the anions of strong acids that neither
// oxidise nor reduce. The salts of the anions below are known with the
// cations listed only (Greenwood & Earnshaw, the chapter of each
// non-metal: N ch. 11, P ch. 12, As ch. 13, Se and Te ch. 16, the
// halogens ch. 17, B ch. 6, Cr ch. 22; the CRC Handbook, as above):
// - nitrite: the s-block metals and silver. Nitrite oxidises iron(II) and
//   chromium(II) (HNO2/NO 0.983 V against Fe3+/Fe2+ 0.771 V: the
//   brown-ring test), turns cobalt(II) into hexanitritocobaltate(III),
//   and with the hydrolysing cations gives the hydroxide and nitrous fumes;
// - chlorate and bromate: the s-block metals, silver, thallium(I), lead,
//   mercury, zinc, cadmium, copper, nickel and cobalt crystallise as
//   (hydrated) salts; with aluminium, iron(III) and chromium(III) the
//   halate is known in solution only, which hydrolyses and decomposes on
//   evaporation;
// - chromate: the s-block metals, silver, thallium(I), lead, mercury,
//   zinc, cadmium and copper; the basic chromate ion hydrolyses the
//   tervalent cations, and it oxidises the reducing ones;
// - arsenite: the alkali metals, magnesium, calcium, zinc, copper(II) and
//   silver (Ag3AsO3, the copper arsenite pigments, the arsenite
//   insecticides); arsenous acid (pKa 9.2) is weaker than carbonic acid,
//   so the hydrolysing cations give their hydroxides;
// - orthoborate: the discrete BO3 3- ion of Li3BO3, Na3BO3 and the
//   alkaline-earth orthoborates (kotoite Mg3(BO3)2); metaborate: the
//   alkali metals, the alkaline earths, zinc, copper, lead and silver;
//   boric acid (pKa 9.24) is as weak as arsenous acid;
// - metaphosphate: the s-block metals and the long-chain and cyclic
//   metaphosphates of zinc, cadmium, lead, copper, nickel, cobalt,
//   manganese, iron, aluminium, chromium and silver;
// - tellurate M2TeO4: the alkali metals (Na2TeO4 and K2TeO4 in the CRC
//   Handbook); tellurium(VI) acid is orthotelluric acid Te(OH)6, H6TeO6
//   (a compound of its own in the list of known compounds), and
//   metatelluric acid, (H2TeO4)n, is a poorly defined polymer.
//
// Selenite and tellurite are mild oxidants: sulfur dioxide and hydrogen
// sulfide reduce them to the element (H2SeO3/Se 0.74 V, TeO2/Te 0.593 V
// against S/H2S 0.142 V and SO4 2-/H2SO3 0.172 V, the potentials of
// redox.cpp), the way selenium and tellurium are won from solution.
constexpr Anion kAniones[] = {
    // Monatomic anions and their relatives.
    {"F", 1, "fluoride", E, E, "*", k0, false, nullptr},
    {"Cl", 1, "chloride", E, E, "*", k0, false, nullptr},
    {"Br", 1, "bromide", E, E, "*", k0, false, nullptr},
    {"I", 1, "iodide", E, E, "*", kR, false, nullptr},
    {"O", 2, "oxide", E, E, "*", k0, false, nullptr},
    {"S", 2, "sulfide", E, E, "*", kR, true, nullptr},
    {"Se", 2, "selenide", E, E, "*", kR, true, nullptr},
    {"Te", 2, "telluride", E, E, "*", kR, true, nullptr},
    {"OH", 1, "hydroxide", E, E, "*", k0, false, nullptr},
    {"O2", 2, "peroxide", E, E, "Li Na K Rb Cs Mg Ca Sr Ba Zn Cd", k0, false, nullptr},
    {"O2", 1, "superoxide", E, I, "Na K Rb Cs", kO, false, nullptr},
    {"S2", 2, "disulfide", E, E, "Na K ~NH4 Ba Mn Fe Co Ni", kR, true, nullptr},
    {"C2", 2, "acetylide", E, E, "Li Na K Rb Cs Mg Ca Sr Ba Ag", kR, false, nullptr},
    {"H", 1, "hydride", E, U, "Li Na K Rb Cs Be Mg Ca Sr Ba Al Zn", kR, false, nullptr},
    {"N", 3, "nitride", E, E, "Li Be Mg Ca Sr Ba Al Ga In Zn !Na", kR, false, nullptr},
    {"P", 3, "phosphide", E, E, "Li Na K Rb Cs Be Mg Ca Sr Ba Al Ga In Zn Cd", kR, false, nullptr},
    {"As", 3, "arsenide", E, E, "Li Na K Rb Cs Mg Ca Sr Ba Al Ga In Zn Cd", kR, false, nullptr},
    {"Sb", 3, "antimonide", E, E, "Li Na K Al Ga In Zn", kR, false, nullptr},
    {"C", 4, "carbide", N, E, "Be Al", kR, false,
     "no free C4- ion: Be2C and Al4C3 are the only carbides of that formula"},
    {"Si", 4, "silicide", N, E, "Mg Ca Sr Ba", kR, false, "no free Si4- ion"},
    {"B", 3, "boride", N, I, "", k0, false,
     "no B3- ion: borides are networks (MgB2, CaB6) and BH3 dimerises to B2H6"},
    // Hydrogen anions.
    {"HS", 1, "hydrogensulfide", E, E, "A Li NH4 Ca Sr Ba", kR, true, nullptr},
    {"HSe", 1, "hydrogenselenide", E, E, "A", kR, true, nullptr},
    {"HTe", 1, "hydrogentelluride", E, E, "A", kR, true, nullptr},
    {"HCO3", 1, "hydrogencarbonate", E, D, "A NH4 ~Li ~Mg ~Ca ~Sr ~Ba", k0, true, nullptr},
    {"HSO3", 1, "hydrogensulfite", E, D, "A ~Li ~NH4 ~Mg ~Ca", kR, true, nullptr},
    {"HSO4", 1, "hydrogensulfate", E, E, "A Li NH4", k0, false, nullptr},
    {"HSeO3", 1, "hydrogenselenite", E, E, "A", kO, false, nullptr},
    {"HSeO4", 1, "hydrogenselenate", E, E, "A", k0, false, nullptr},
    {"HPO4", 2, "hydrogenphosphate", E, E, "S Mn Pb Zn", k0, false, nullptr},
    {"H2PO4", 1, "dihydrogenphosphate", E, E, "S Zn Mn Fe Al", k0, false, nullptr},
    {"HPO3", 2, "hydrogenphosphite", E, E, "S Pb Zn", kR, false, nullptr},
    {"H2PO3", 1, "dihydrogenphosphite", E, E, "A Ca", kR, false, nullptr},
    {"H2PO2", 1, "hypophosphite", E, E, "S Ni Mn Zn", kR, false, nullptr},
    {"HP2O7", 3, "hydrogendiphosphate", E, E, "A", k0, false, nullptr},
    {"H2P2O7", 2, "dihydrogendiphosphate", E, E, "A NH4 Ca", k0, false, nullptr},
    {"H3P2O7", 1, "trihydrogendiphosphate", E, E, "A", k0, false, nullptr},
    {"H2P2O5", 2, "dihydrogendiphosphite", E, E, "A Ca", kR, false, nullptr},
    {"HP2O5", 3, "hydrogendiphosphite", N, E, "", k0, false,
     "diphosphorous acid is diprotic: only H2P2O5 2- and its salts exist"},
    {"H3P2O5", 1, "trihydrogendiphosphite", N, E, "", k0, false,
     "diphosphorous acid is diprotic: only H2P2O5 2- and its salts exist"},
    {"HAsO4", 2, "hydrogenarsenate", E, E, "S Pb", k0, false, nullptr},
    {"H2AsO4", 1, "dihydrogenarsenate", E, E, "A NH4 Ca", k0, false, nullptr},
    {"HC2O4", 1, "hydrogenoxalate", E, E, "A NH4", k0, false, nullptr},
    {"HCrO4", 1, "hydrogenchromate", D, D, "", kO, false,
     "known in solution only; its salts crystallise as dichromates"},
    {"HCr2O7", 1, "hydrogendichromate", D, D, "", kO, false,
     "known only in strongly acid solution; no salt crystallises"},
    {"HTeO3", 1, "hydrogentellurite", D, D, "", kO, false, "known in solution only"},
    {"HMnO4", 1, "hydrogenmanganate", N, N, "", k0, false,
     "manganate(VI) disproportionates in acid to MnO4- and MnO2: it has no protonated form"},
    {"HBO3", 2, "hydrogenborate", N, E, "", k0, false,
     "boric acid is a Lewis acid: in water it gives B(OH)4-, not HBO3 2-"},
    {"H2BO3", 1, "dihydrogenborate", N, E, "", k0, false,
     "boric acid is a Lewis acid: in water it gives B(OH)4-, not H2BO3-"},
    // Other common anions.
    {"CN", 1, "cyanide", E, E, "S Ag Zn Cd Hg Ni Co Pb", kR, true, nullptr},
    {"SCN", 1, "thiocyanate", E, D, "*", k0, false, nullptr},
    {"CH3COO", 1, "acetate", E, E, "*", k0, false, nullptr},
    {"HCOO", 1, "formate", E, E, "*", k0, false, nullptr},
    {"C2O4", 2, "oxalate", E, E, "*", k0, false, nullptr},
    {"AlO2", 1, "aluminate", E, U, "A Li", k0, false, nullptr},
    {"ZnO2", 2, "zincate", E, U, "A", k0, false, nullptr},
    {"FeO4", 2, "ferrate", E, N, "A Ba", kO, false, nullptr},
    {"S2O3", 2, "thiosulfate", E, I, "S", kR, true,
     "thiosulfuric acid decomposes in water; it is known only below -78 C"},
    {"S2O8", 2, "peroxodisulfate", E, E, "A NH4", kO, false, nullptr},
    {"SiO3", 2, "metasilicate", E, N, "*", k0, true,
     "silicic acids condense to silica gel; only Si(OH)4 exists, in dilute solution"},
    {"SiO4", 4, "orthosilicate", E, D, "*", k0, true, nullptr},
    // The oxoanions of the halogens.
    {"ClO", 1, "hypochlorite", E, D, "S", kO, true, nullptr},
    {"ClO2", 1, "chlorite", E, D, "S Ag Pb", kO, false, nullptr},
    {"ClO3", 1, "chlorate", E, D, "S Ag Tl Pb Hg Zn Cd Cu Ni Co ~Al ~Fe ~Cr", kO, false, nullptr},
    {"ClO4", 1, "perchlorate", E, E, "*", k0, false, nullptr},
    {"BrO", 1, "hypobromite", E, D, "A", kO, true, nullptr},
    {"BrO2", 1, "bromite", E, N, "A Ba", kO, false,
     "bromous acid is known only as a fleeting intermediate"},
    {"BrO3", 1, "bromate", E, D, "S Ag Tl Pb Hg Zn Cd Cu Ni Co ~Al ~Fe ~Cr", kO, false, nullptr},
    {"BrO4", 1, "perbromate", E, D, "A NH4", kO, false, nullptr},
    {"IO", 1, "hypoiodite", I, I, "", kO, true,
     "hypoiodous acid and hypoiodite disproportionate at once to iodide and iodate"},
    {"IO2", 1, "iodite", N, N, "", kO, false,
     "no iodite is known: iodous acid and its salts disproportionate"},
    {"IO3", 1, "iodate", E, E, "*", kO, false, nullptr},
    {"IO4", 1, "periodate", E, E, "A Li NH4 Ag", kO, false, nullptr},
    // Sulfur, selenium, tellurium, nitrogen, carbon.
    {"SO3", 2, "sulfite", E, D, "*", kR, true, nullptr},
    {"SO4", 2, "sulfate", E, E, "*", k0, false, nullptr},
    {"S2O7", 2, "disulfate", E, E, "A", k0, false, nullptr},
    {"SeO3", 2, "selenite", E, E, "*", kO, false, nullptr},
    {"SeO4", 2, "selenate", E, E, "*", k0, false, nullptr},
    {"TeO3", 2, "tellurite", E, D, "*", kO, false, nullptr},
    {"TeO4", 2, "tellurate", E, N, "A Li", k0, false,
     "telluric acid is Te(OH)6, H6TeO6: metatelluric acid H2TeO4 is only a poorly defined "
     "polymer"},
    {"Te2O7", 2, "ditellurate", N, N, "", k0, false,
     "telluric acid is H6TeO6: tellurium(VI) forms no pyro-acid and no Te2O7 2- ion"},
    {"NO2", 1, "nitrite", E, D, "S Ag", kRO, true, nullptr},
    {"NO3", 1, "nitrate", E, E, "*", k0, false, nullptr},
    {"N2O2", 2, "hyponitrite", E, E, "A Ag Ca Sr Ba", kR, false, nullptr},
    {"CO3", 2, "carbonate", E, D, "*", k0, true, nullptr},
    // Phosphorus, arsenic, antimony.
    {"PO2", 1, "metaphosphite", N, N, "", k0, false,
     "no PO2- ion and no HPO2: phosphorus(III) oxoacids keep their P-H bond"},
    {"PO3", 1, "metaphosphate", E, E, "S Zn Cd Pb Cu Ni Co Mn Fe Al Cr Ag", k0, false, nullptr},
    {"PO3", 3, "phosphite", N, E, "", k0, false,
     "phosphorous acid H3PO3 is diprotic: its anions are H2PO3- and HPO3 2-"},
    {"PO4", 3, "phosphate", E, E, "*", k0, false, nullptr},
    {"P2O5", 4, "diphosphite", N, E, "", k0, false,
     "diphosphorous acid is diprotic: its anion is H2P2O5 2-"},
    {"P2O7", 4, "diphosphate", E, E, "*", k0, false, nullptr},
    {"AsO2", 1, "metaarsenite", E, N, "A", kR, false,
     "arsenous acid exists only in solution, as As(OH)3"},
    {"AsO3", 1, "metaarsenate", E, N, "A", k0, false, nullptr},
    {"AsO3", 3, "arsenite", E, D, "A Mg Ca Zn Cu Ag", kR, true, nullptr},
    {"AsO4", 3, "arsenate", E, E, "*", k0, false, nullptr},
    {"As2O7", 4, "diarsenate", E, U, "S", k0, false, nullptr},
    {"SbO2", 1, "metaantimonite", E, N, "A", kR, false, "antimony(III) hydroxide is Sb2O3.xH2O"},
    {"SbO3", 1, "metaantimonate", E, N, "A Li", k0, false, "antimonic acid is hydrated Sb2O5"},
    {"SbO3", 3, "antimonite", E, N, "A", kR, false, "antimony(III) hydroxide is Sb2O3.xH2O"},
    {"SbO4", 3, "antimonate", E, N, "A", k0, false, "antimonic acid is hydrated Sb2O5"},
    // Chromium, manganese, boron.
    {"CrO4", 2, "chromate", E, D, "S Ag Tl Pb Hg Zn Cd Cu", kO, true, nullptr},
    {"Cr2O7", 2, "dichromate", E, D, "S Ag", kO, false, nullptr},
    {"MnO4", 1, "permanganate", E, D, "S Ag Zn Cd", kO, false, nullptr},
    {"MnO4", 2, "manganate", E, N, "A Ba", kO, false,
     "manganic acid does not exist: manganate disproportionates in acid"},
    {"BO3", 3, "borate", E, E, "Li Na Mg Ca Sr Ba", k0, true, nullptr},
    {"BO2", 1, "metaborate", E, E, "A Li Mg Ca Sr Ba Zn Cu Pb Ag", k0, true, nullptr},
    {"B4O7", 2, "tetraborate", E, N, "S Zn", k0, false,
     "tetraboric acid cannot be isolated: acid gives boric acid"},
};

// The composition of each row, read once.
const std::vector<Composicion>& Composiciones() {
  static const std::vector<Composicion> c =
      ComposicionesDe(kAniones, [](const Anion& a) { return a.formula; });
  return c;
}

struct CationPoliatomico {
  const char* formula;
  int carga;
};

// Polyatomic cations that exist (Greenwood & Earnshaw; IUPAC Red Book 2005).
constexpr CationPoliatomico kCationesPoliatomicos[] = {
    {"NH4", 1}, {"H3O", 1}, {"Hg2", 2}, {"VO", 2}, {"VO2", 1}, {"TiO", 2}, {"UO2", 2}, {"BiO", 1},
};

struct AnionFuerte {
  const char* formula;
  int carga;
};

// The conjugate bases of the strong acids, pKa below 0 at 25 C (CRC
// Handbook, 97th ed., "Dissociation constants of inorganic acids and
// bases": HNO3 -1.4, the first step of H2SO4 and H2SeO4; Greenwood &
// Earnshaw, ch. 17: HCl, HBr, HI, and the halic and perhalic acids
// HClO3, HClO4, HBrO3, HBrO4 as strong as nitric acid or stronger;
// ch. 24: permanganic acid; ch. 23: H2CrO4 = HCrO4- + H+ with K = 4.1,
// and dichromic acid, not known even in solution, stronger still: its
// anion HCr2O7- is itself an acid of K = 0.85). Iodic acid (pKa 0.77),
// periodic acid (1.6) and HSO4- (1.99) are weak: their anions are bases.
constexpr AnionFuerte kAnionesDeAcidosFuertes[] = {
    {"Cl", 1},   {"Br", 1},   {"I", 1},    {"NO3", 1},   {"ClO4", 1},  {"ClO3", 1},   {"BrO3", 1},
    {"BrO4", 1}, {"MnO4", 1}, {"HSO4", 1}, {"HSeO4", 1}, {"HCrO4", 1}, {"HCr2O7", 1},
};

}  // namespace

const char* TextoExistencia(Existencia e) {
  switch (e) {
    case Existencia::Existe:
      return "exists";
    case Existencia::EnDisolucion:
      return "in solution only";
    case Existencia::Inestable:
      return "unstable";
    case Existencia::NoExiste:
      return "does not exist";
    case Existencia::Desconocida:
      break;
  }
  return "unknown";
}

std::vector<int> EstadosEnSolidos(std::string_view metal) {
  const Metal* m = BuscarMetal(metal);
  return m ? Lista(m->solidos) : std::vector<int>{};
}

std::vector<int> EstadosEnAgua(std::string_view metal) {
  const Metal* m = BuscarMetal(metal);
  return m ? Lista(m->agua) : std::vector<int>{};
}

bool EstadoEnSolidos(std::string_view metal, int estado) {
  const Metal* m = BuscarMetal(metal);
  return m && Tiene(m->solidos, estado);
}

bool CationEnAgua(std::string_view metal, int estado) {
  const Metal* m = BuscarMetal(metal);
  return m && Tiene(m->agua, estado);
}

bool MetalConocido(std::string_view metal) {
  return BuscarMetal(metal) != nullptr;
}

bool IonMonoatomicoExiste(std::string_view simbolo, int carga) {
  for (const IonMonoatomico& i : kIonesMonoatomicos)
    if (simbolo == i.simbolo && carga == i.carga) return true;
  return false;
}

std::vector<int> CargasIonesMonoatomicos(std::string_view simbolo) {
  std::vector<int> r;
  for (const IonMonoatomico& i : kIonesMonoatomicos)
    if (simbolo == i.simbolo) r.push_back(i.carga);
  std::sort(r.begin(), r.end());
  return r;
}

bool Oxidante(CaracterRedox c) {
  return c == CaracterRedox::Oxidante || c == CaracterRedox::Ambos;
}

bool Reductor(CaracterRedox c) {
  return c == CaracterRedox::Reductor || c == CaracterRedox::Ambos;
}

std::span<const Anion> Aniones() {
  return kAniones;
}

const Composicion& ComposicionAnion(const Anion& anion) {
  return Composiciones()[static_cast<size_t>(&anion - kAniones)];
}

// The row of the table, looked up; BuscarAnion keeps it.
static const Anion* AnionDeFormula(std::string_view formula, int carga) {
  const std::optional<Formula> f = LeerFormula(formula);
  if (!f || f->carga != 0) return nullptr;
  const auto& composiciones = Composiciones();
  for (size_t i = 0; i < composiciones.size(); ++i) {
    if (composiciones[i] == f->atomos && (carga == 0 || carga == kAniones[i].carga))
      return &kAniones[i];
  }
  return nullptr;
}

std::optional<std::string> ClaveSal(std::string_view metal, int estado, const Anion& anion) {
  const std::span<const Anion> tabla = Aniones();
  if (&anion < tabla.data() || &anion >= tabla.data() + tabla.size()) return std::nullopt;
  // The anion's row and the state, each ended by a colon, before the
  // metal: "12:3:Fe". Whole numbers hold no colon, so a key reads back one
  // way only.
  std::string clave = std::to_string(&anion - tabla.data());
  clave += ':';
  clave += std::to_string(estado);
  clave += ':';
  clave += metal;
  return clave;
}

const Anion* BuscarAnion(std::string_view formula, int carga) {
  static Memoria<const Anion*> memoria;
  return memoria.Obtener(Clave({formula, std::to_string(carga)}),
                         [=] { return AnionDeFormula(formula, carga); });
}

// The row of the ion's anion, looked up; AnionDeIon keeps it.
static const Anion* AnionDeIonLeido(std::string_view ion) {
  const std::optional<Formula> f = LeerFormula(ion);
  if (!f || f->carga >= 0) return nullptr;
  const auto& composiciones = Composiciones();
  for (size_t i = 0; i < composiciones.size(); ++i) {
    if (kAniones[i].carga == -f->carga && composiciones[i] == f->atomos) return &kAniones[i];
  }
  return nullptr;
}

const Anion* AnionDeIon(std::string_view ion) {
  static Memoria<const Anion*> memoria;
  return memoria.Obtener(ion, [ion] { return AnionDeIonLeido(ion); });
}

bool AnionDeAcidoFuerte(const Anion& anion) {
  for (const AnionFuerte& f : kAnionesDeAcidosFuertes)
    if (anion.carga == f.carga && std::string_view(anion.formula) == f.formula) return true;
  return false;
}

// The verdict worked out from the tables; ConsultarIonPoliatomico keeps it.
static Veredicto JuzgarIonPoliatomico(std::string_view formula) {
  std::optional<Formula> f = LeerFormula(formula);
  if (!f || f->carga == 0) return {Existencia::Desconocida, "not an ion"};
  if (f->carga > 0) {
    static const std::vector<Composicion> cationes = ComposicionesDe(
        kCationesPoliatomicos, [](const CationPoliatomico& c) { return c.formula; });
    for (size_t i = 0; i < cationes.size(); ++i) {
      if (kCationesPoliatomicos[i].carga == f->carga && cationes[i] == f->atomos)
        return {Existencia::Existe, ""};
    }
    return {Existencia::Desconocida, "cation not in the tables"};
  }
  std::string sinCarga = f->Texto();
  sinCarga.resize(sinCarga.find('^'));
  const Anion* a = BuscarAnion(sinCarga, -f->carga);
  if (!a) return {Existencia::Desconocida, "anion not in the tables"};
  return {a->ion, a->nota ? a->nota : ""};
}

Veredicto ConsultarIonPoliatomico(std::string_view formula) {
  static Memoria<Veredicto> memoria;
  return memoria.Obtener(formula, [formula] { return JuzgarIonPoliatomico(formula); });
}

}  // namespace comun::quimica
