// Every type of ANEU_QUIM_EAT over many seeds: the texts are complete, the
// markup is sound, and the chemistry holds: quantum numbers judged by their
// rules, configurations against the real ground states, period and group
// from Z, trends against measured values, average masses recomputed from the
// printed isotopes, every row of the composition tables consistent, and the
// VSEPR shapes consistent with the electron domains.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generators/chemistry/eat/molecules.h"
#include "generators/common/facts/bonding.h"
#include "generators/common/facts/compounds.h"
#include "generators/common/facts/ions.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/eat/eat_test_support.h"
#include "tests/generators/common/common_test_support.h"
#include "tests/generators/common/figure_checks.h"
#include "tests/generators/common/nuclear_checks.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/support/test_support.h"

namespace {

using comun_test::Cifrada;
using comun_test::Dada;
using comun_test::FalloDeCifras;
using eat_test::Generar;
using eat_test::Problema;
using generator_test::FallosMarkup;
using generator_test::GeneratorTest;
using generator_test::LeerNumero;
using generator_test::Reproduce;

class SoakEat : public GeneratorTest {};

constexpr int kSemillas = generator_test::SemillasDeRemojo(1000);

const std::map<std::string, int>& NumerosAtomicos() {
  static const std::map<std::string, int> z = [] {
    const char* const simbolos[] = {
        "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
        "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",
        "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo",
        "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba",
        "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb",
        "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi"};
    std::map<std::string, int> m;
    for (int i = 0; i < 83; ++i) m[simbolos[i]] = i + 1;
    return m;
  }();
  return z;
}

// Period and group of an element from its place in the table.
int Periodo(int z) {
  const int fin[] = {2, 10, 18, 36, 54, 86, 118};
  for (int p = 0; p < 7; ++p) {
    if (z <= fin[p]) return p + 1;
  }
  return 0;
}

int Grupo(int z) {
  if (z == 1) return 1;
  if (z == 2) return 18;
  const int inicio[] = {2, 10, 18, 36, 54, 86};
  const int p = Periodo(z);
  const int pos = z - inicio[p - 2];  // 1 .. 8, 18 or 32
  if (p <= 3) return pos <= 2 ? pos : pos + 10;
  if (p <= 5) return pos;
  if (pos <= 2) return pos;
  if (pos <= 16) return 3;  // La..Yb are never asked; Lu is group 3
  return pos - 14;
}

// The real ground state of the d-block elements asked: (n-1)d and ns counts.
std::pair<int, int> EstadoFundamentalD(int z) {
  static const std::map<int, std::pair<int, int>> reales = {
      {21, {1, 2}},  {22, {2, 2}},  {23, {3, 2}},  {24, {5, 1}},  {25, {5, 2}},  {26, {6, 2}},
      {27, {7, 2}},  {28, {8, 2}},  {29, {10, 1}}, {30, {10, 2}}, {39, {1, 2}},  {40, {2, 2}},
      {41, {4, 1}},  {42, {5, 1}},  {43, {5, 2}},  {44, {7, 1}},  {45, {8, 1}},  {46, {10, 0}},
      {47, {10, 1}}, {48, {10, 2}}, {71, {1, 2}},  {72, {2, 2}},  {73, {3, 2}},  {74, {4, 2}},
      {75, {5, 2}},  {76, {6, 2}},  {77, {7, 2}},  {78, {9, 1}},  {79, {10, 1}}, {80, {10, 2}}};
  const auto it = reales.find(z);
  return it == reales.end() ? std::pair<int, int>{-1, -1} : it->second;
}

// The subshells of a configuration in markup: (n, l) -> electrons, plus the
// electrons of the noble-gas core.
struct Configuracion {
  int nucleo = 0;
  std::map<std::pair<int, int>, int> subcapas;
  int Total() const {
    int t = nucleo;
    for (const auto& [k, e] : subcapas) t += e;
    return t;
  }
};

Configuracion LeerConfiguracion(const std::string& texto) {
  Configuracion c;
  static const std::map<std::string, int> nucleos = {
      {"[Ar]", 18}, {"[Kr]", 36}, {"[Xe]", 54}, {"[Rn]", 86}};
  for (const auto& [k, e] : nucleos) {
    if (texto.find(k) != std::string::npos) c.nucleo = e;
  }
  static const std::regex subcapa(R"((\d)&\+I([spdf])&-I\^ (?:\^(\d))?\^(\d))");
  for (std::sregex_iterator it(texto.begin(), texto.end(), subcapa), fin; it != fin; ++it) {
    const int n = std::stoi((*it)[1]);
    const int l = static_cast<int>(std::string("spdf").find((*it)[2].str()));
    const int e = ((*it)[3].matched ? 10 * std::stoi((*it)[3]) : 0) + std::stoi((*it)[4]);
    c.subcapas[{n, l}] = e;
  }
  return c;
}

// Everything every problem must satisfy.
void Comprobar(const Problema& p) {
  ASSERT_TRUE(p.textosOK);
  ASSERT_FALSE(p.enunciado.empty());
  ASSERT_FALSE(p.solucion.empty());
  ASSERT_EQ(FallosMarkup(p.enunciado), "") << p.enunciado;
  ASSERT_EQ(FallosMarkup(p.solucion), "") << p.solucion;
}

// ---- Type 1 -----------------------------------------------------------------

double Medio(const std::string& t) {
  if (t == "1/2") return 0.5;
  if (t == "-1/2") return -0.5;
  return LeerNumero(t);
}

void ComprobarNumerosCuanticos(int variante, const Problema& p) {
  const std::string letrasOrbital = "spdfg";
  switch (variante % 4) {
    case 0: {
      static const std::regex set(
          R"(&\+In = (-?\d+)&,   l = (-?\d+)&,   m_l = (\S+)&,   m_s = ([^&]+)&-I&LF)");
      std::vector<std::string> razones = rt::Split(p.solucion, "&LF");
      int i = 0;
      std::set<std::string> vistos;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), set), fin; it != fin;
           ++it, ++i) {
        const int n = std::stoi((*it)[1]), l = std::stoi((*it)[2]);
        const double m = Medio((*it)[3]), s = Medio((*it)[4]);
        EXPECT_TRUE(vistos.insert((*it).str()).second) << "set repeated";
        const bool posible = n >= 1 && l >= 0 && l < n && m == std::floor(m) && std::abs(m) <= l &&
                             std::abs(s) == 0.5;
        ASSERT_LT(static_cast<size_t>(i), razones.size());
        EXPECT_EQ(razones[i].find("Possible") != std::string::npos, posible) << (*it).str();
        if (posible) {
          const std::string orbital =
              std::to_string(n) + "&+I" + letrasOrbital[static_cast<size_t>(l)] + "&-I";
          EXPECT_NE(razones[i].find(orbital), std::string::npos) << razones[i];
        }
      }
      EXPECT_EQ(i, 6);
      break;
    }
    case 1: {
      static const std::regex orbital(R"(\)&-B  (\d)&\+I([spdf])&-I)");
      static const std::regex valores(
          R"(m_l = &-I([-0-9&, ]+)&,  &\+I m_s &-I= -1/2&,  \+1/2 &LF)");
      std::vector<int> ls;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), orbital), fin; it != fin;
           ++it)
        ls.push_back(static_cast<int>(letrasOrbital.find((*it)[2].str())));
      ASSERT_EQ(ls.size(), 4u);
      int i = 0;
      for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), valores), fin; it != fin;
           ++it, ++i) {
        std::string esperado;
        for (int m = -ls[i]; m <= ls[i]; ++m)
          esperado += (m > -ls[i] ? "&, " : "") + std::to_string(m);
        EXPECT_EQ((*it)[1].str(), esperado);
      }
      EXPECT_EQ(i, 4);
      break;
    }
    case 2: {
      static const std::regex orbital(R"((\d)&\+I([spdf])&-I)");
      const std::vector<std::string> filasE = rt::Split(p.enunciado, "&LF");
      const std::vector<std::string> filasS = rt::Split(p.solucion, "&LF");
      for (int f = 0; f < 4; ++f) {
        auto leer = [&](const std::string& t) {
          std::vector<std::pair<int, int>> o;
          for (std::sregex_iterator it(t.begin(), t.end(), orbital), fin; it != fin; ++it)
            o.push_back(
                {std::stoi((*it)[1]), static_cast<int>(letrasOrbital.find((*it)[2].str()))});
          return o;
        };
        std::vector<std::pair<int, int>> dados = leer(filasE[static_cast<size_t>(f + 1)]);
        const std::vector<std::pair<int, int>> ordenados = leer(filasS[static_cast<size_t>(f)]);
        ASSERT_EQ(dados.size(), 6u);
        // The order in which the ground-state atoms fill their orbitals,
        // up to 7p, the last one filled (oganesson): 6f, 7d and 7f are
        // filled by no atom (IUPAC, Red Book IR-3.4; the Madelung rule).
        static const std::vector<std::pair<int, int>> kLlenado = {
            {1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {3, 2}, {4, 1}, {5, 0}, {4, 2},
            {5, 1}, {6, 0}, {4, 3}, {5, 2}, {6, 1}, {7, 0}, {5, 3}, {6, 2}, {7, 1}};
        auto lugar = [](std::pair<int, int> o) {
          return std::find(kLlenado.begin(), kLlenado.end(), o) - kLlenado.begin();
        };
        for (const auto& o : dados)
          EXPECT_LT(lugar(o), static_cast<long>(kLlenado.size()))
              << o.first << letrasOrbital[static_cast<size_t>(o.second)] << " is filled by no atom";
        std::sort(dados.begin(), dados.end(), [&](auto a, auto b) { return lugar(a) < lugar(b); });
        EXPECT_EQ(ordenados, dados) << p.solucion;
      }
      break;
    }
    default: {
      static const std::regex set(
          R"(&\+In = (\d+)(?:&,   l = (\d+))?(?:&,   m_l = (-?\d+))?(&,   m_s)?)");
      static const std::regex respuesta(R"(\)&-B  (\d+))");
      std::vector<int> respuestas;
      for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), respuesta), fin; it != fin;
           ++it)
        respuestas.push_back(std::stoi((*it)[1]));
      int i = 0;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), set), fin; it != fin;
           ++it, ++i) {
        const int n = std::stoi((*it)[1]);
        int esperado = 2 * n * n;
        if ((*it)[2].matched) {
          const int l = std::stoi((*it)[2]);
          EXPECT_LT(l, n);
          esperado = 4 * l + 2;
          if ((*it)[3].matched) {
            EXPECT_LE(std::abs(std::stoi((*it)[3])), l);
            esperado = (*it)[4].matched ? 1 : 2;
          }
        }
        ASSERT_LT(static_cast<size_t>(i), respuestas.size());
        EXPECT_EQ(respuestas[static_cast<size_t>(i)], esperado) << (*it).str();
      }
      EXPECT_EQ(i, 4);
    }
  }
}

TEST_F(SoakEat, QuantumNumbers) {
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const Problema p = Generar(1, semilla, static_cast<uint64_t>(semilla));
    Comprobar(p);
    ComprobarNumerosCuanticos(semilla, p);
    if (HasFailure()) FAIL() << p.enunciado << "\n" << p.solucion;
  }
}

// ---- Types 4 and 8: configurations --------------------------------------------

void ComprobarConfiguracion(int z, const std::string& texto) {
  const Configuracion c = LeerConfiguracion(texto);
  EXPECT_EQ(c.Total(), z) << texto;
  const int p = Periodo(z);
  const auto [d, s] = EstadoFundamentalD(z);
  if (d >= 0) {
    EXPECT_EQ(c.subcapas.count({p - 1, 2}) ? c.subcapas.at({p - 1, 2}) : 0, d) << z << texto;
    EXPECT_EQ(c.subcapas.count({p, 0}) ? c.subcapas.at({p, 0}) : 0, s) << z << texto;
  }
  // The outermost shell is the period.
  int nMax = 0;
  for (const auto& [k, e] : c.subcapas) nMax = std::max(nMax, k.first);
  if (z != 46) {  // palladium has no 5s electron
    EXPECT_EQ(nMax, p) << texto;
  }
}

// The family each group is named by. A transition element has, or gives a
// cation with, a part-filled d subshell (IUPAC Compendium of Chemical
// Terminology, "transition element"); groups 3 to 12 are the d block
// (IUPAC, Nomenclature of Inorganic Chemistry, 2005, IR-3.5). So groups 3
// to 11 are transition metals, and zinc, cadmium and mercury (group 12, d10
// in the atom and in every ion) are d-block metals but no transition metals.
::testing::AssertionResult FamiliaDelGrupo(int grupo, const std::string& familia) {
  static const std::map<int, std::string> kFamilias = {
      {1, "alkali metals"}, {2, "alkaline earth metals"}, {13, "boron group"},
      {14, "carbon group"}, {15, "nitrogen group"},       {16, "chalcogens"},
      {17, "halogens"},     {18, "noble gases"}};
  bool bien = false;
  if (grupo >= 3 && grupo <= 11) {
    bien = familia == "transition metals";
  } else if (grupo == 12) {
    const size_t transicion = familia.find("transition");
    bien = familia.find("d&hyblock") != std::string::npos &&
           (transicion == std::string::npos ||
            (transicion >= 4 && familia.compare(transicion - 4, 4, "not ") == 0));
  } else {
    bien = kFamilias.count(grupo) && kFamilias.at(grupo) == familia;
  }
  if (bien) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "group " << grupo << " named \"" << familia << "\"";
}

TEST_F(SoakEat, ElectronConfigurationPeriodAndGroup) {
  std::set<int> vistos;
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const Problema p = Generar(4, semilla, static_cast<uint64_t>(semilla));
    Comprobar(p);
    const size_t a = p.enunciado.find("&+IZ&-I& =& ");
    ASSERT_NE(a, std::string::npos);
    const int z = std::stoi(p.enunciado.substr(a + 12));
    vistos.insert(z);
    EXPECT_TRUE(z <= 56 || z >= 71) << z;  // no f-block element
    EXPECT_TRUE(z <= 88) << z;
    ComprobarConfiguracion(z, p.solucion.substr(0, p.solucion.find("&LF")));
    EXPECT_NE(p.solucion.find("Period = " + std::to_string(Periodo(z)) + ".  "), std::string::npos);
    const std::string grupo = "Group = " + std::to_string(Grupo(z)) + (z == 1 ? "." : ", ");
    const size_t g = p.solucion.find(grupo);
    EXPECT_NE(g, std::string::npos) << p.solucion;
    if (z != 1 && g != std::string::npos) {
      const size_t inicio = g + grupo.size();
      EXPECT_TRUE(FamiliaDelGrupo(
          Grupo(z), p.solucion.substr(inicio, p.solucion.find(".&LF", inicio) - inicio)));
    }
    if (HasFailure()) FAIL() << p.solucion;
  }
  EXPECT_GT(vistos.size(), 50u);
  EXPECT_TRUE(vistos.count(1) && vistos.count(2));
}

// Measured first ionisation energy and electron affinity (kJ/mol, the
// affinity positive when energy is given out; CRC Handbook, 97th ed., the
// eV values x 96.485), Pauling electronegativity (CRC, "Electronegativity")
// and calculated atomic radius in pm (Clementi, Raimondi and Reinhardt,
// J. Chem. Phys. 47, 1300 (1967)). Be, Mg and N form no stable anion: the
// handbook gives them no affinity (NaN here).
struct Medidas {
  double ei, ae, en, radio;
};
const std::map<std::string, Medidas>& Propiedades() {
  constexpr double kSinAnion = std::numeric_limits<double>::quiet_NaN();
  static const std::map<std::string, Medidas> m = {
      {"Li", {520.2, 59.63, 0.98, 167}},     {"Na", {495.8, 52.87, 0.93, 190}},
      {"K", {418.8, 48.38, 0.82, 243}},      {"Rb", {403.0, 46.88, 0.82, 265}},
      {"Cs", {375.7, 45.50, 0.79, 298}},     {"Be", {899.5, kSinAnion, 1.57, 112}},
      {"Mg", {737.7, kSinAnion, 1.31, 145}}, {"Ca", {589.8, 2.37, 1.00, 194}},
      {"Sr", {549.5, 5.02, 0.95, 219}},      {"Ba", {502.8, 13.95, 0.89, 253}},
      {"Al", {577.5, 41.76, 1.61, 118}},     {"C", {1086.5, 121.78, 2.55, 67}},
      {"N", {1402.3, kSinAnion, 3.04, 56}},  {"O", {1313.9, 140.98, 3.44, 48}},
      {"F", {1681.0, 328.16, 3.98, 42}},     {"Si", {786.5, 134.07, 1.90, 111}},
      {"P", {1011.8, 72.04, 2.19, 98}},      {"S", {999.6, 200.41, 2.58, 88}},
      {"Cl", {1251.2, 348.58, 3.16, 79}},    {"As", {944.5, 77.65, 2.18, 114}},
      {"Se", {941.0, 194.97, 2.55, 103}},    {"Br", {1139.9, 324.54, 2.96, 94}},
      {"Te", {869.3, 190.16, 2.10, 123}},    {"I", {1008.4, 295.15, 2.66, 115}}};
  return m;
}

// The property a question of part b asks about, from its wording.
char Propiedad(const std::string& pregunta) {
  if (pregunta.find("ionisation") != std::string::npos) return 'I';
  if (pregunta.find("affinity") != std::string::npos) return 'A';
  if (pregunta.find("electronegativ") != std::string::npos) return 'N';
  if (pregunta.find("radius") != std::string::npos) return 'R';
  return '?';
}

double Valor(char propiedad, const std::string& simbolo) {
  const Medidas& x = Propiedades().at(simbolo);
  switch (propiedad) {
    case 'I':
      return x.ei;
    case 'A':
      return x.ae;
    case 'N':
      return x.en;
    default:
      return x.radio;
  }
}

// Formulas of two elements that name no substance that can be isolated
// (Greenwood & Earnshaw): short-lived molecules, unknown difluorides and
// diiodides, hypothetical nitrides, and carbides and silicides that are
// not of that formula.
const std::set<std::string> kSinCompuesto = {
    "SO", "SeO", "TeO", "C_3N_4", "Na_4C", "Li_4C", "K_4C", "Ca_2C", "Mg_2C", "Ba_2C", "Sr_2C",
    "Na_4Si", "K_4Si", "Al_4Si_3", "TeF_2", "TeI_2", "SeF_2", "SF_2", "PN", "AsN", "AsP", "SeS",
    "TeS", "TeSe", "IF", "Na_3N", "K_3N", "Rb_3N", "Cs_3N", "Si_3P_4", "P_2S_3",
    // Known, but not kept as a substance: N2O3 dissociates into NO and NO2
    // above -21 °C, BrF disproportionates into Br2 and BrF3.
    "N_2O_3", "BrF"};

// Where the common valences of two non-metals give no lasting compound, the
// compound a teacher expects of them (Greenwood & Earnshaw, ch. 11 and 17).
const std::map<std::pair<std::string, std::string>, std::string> kCompuestoDelPar = {
    {{"N", "O"}, "NO_2"}, {{"Br", "F"}, "BrF_3"}};

// Ionic lattices with a Pauling difference under 1.7: the rock-salt
// chalcogenides of the alkaline-earth metals and the antifluorite ones of
// the alkali metals (Greenwood & Earnshaw, sections 4.3.5 and 5.3.4).
const std::set<std::string> kIonicasBajoUmbral = {"Li_2S", "Na_2S",  "MgS",   "CaS",  "SrS",
                                                  "BaS",   "CaSe",   "SrSe",  "BaSe", "SrTe",
                                                  "BaTe",  "Rb_2Te", "Cs_2Te"};

// The salt-like compounds of the alkali and alkaline-earth metals with
// carbon, silicon, nitrogen, phosphorus and arsenic, and aluminium carbide:
// ionic lattices (methanides, silicides, nitrides, phosphides, arsenides)
// that water hydrolyses to CH4, SiH4, NH3, PH3 or AsH3, whatever their
// Pauling difference (Greenwood & Earnshaw, ch. 8, 9, 11, 12 and 13).
const std::set<std::string> kSalinas = {
    "Be_2C",   "Al_4C_3",  "Mg_2Si",   "Ca_2Si",   "Sr_2Si",   "Ba_2Si",  "Be_3N_2",
    "Li_3P",   "Na_3P",    "K_3P",     "Rb_3P",    "Cs_3P",    "Be_3P_2", "Mg_3P_2",
    "Ca_3P_2", "Sr_3P_2",  "Ba_3P_2",  "Li_3As",   "Na_3As",   "K_3As",   "Rb_3As",
    "Cs_3As",  "Be_3As_2", "Mg_3As_2", "Ca_3As_2", "Sr_3As_2", "Ba_3As_2"};

// Compounds of two elements made of discrete molecules (gases, liquids and
// volatile solids: CRC Handbook, "Physical constants of inorganic
// compounds"), whatever the difference of their elements (SiF4 2.08);
// AlCl3 melts and boils as Al2Cl6, As2O3 is As4O6, P2O3 P4O6.
const std::set<std::string> kMoleculares = {
    "CO_2",   "CF_4", "NO_2",    "NF_3",  "OF_2",   "SiF_4",  "SiCl_4",
    "P_2O_3", "PF_3", "PCl_3",   "SCl_2", "ClF",    "BrF_3",  "BrCl",
    "ICl",    "IBr",  "As_2O_3", "AsF_3", "AsCl_3", "AsBr_3", "AlCl_3"};

// The bonding part c must state for a compound of two elements.
std::string EnlaceEsperado(const std::string& formula, const std::string& a, const std::string& b) {
  if (kMoleculares.count(formula)) return "covalent bonding (a molecular substance)";
  const double diferencia = std::abs(Propiedades().at(a).en - Propiedades().at(b).en);
  if (diferencia >= 1.7 || kIonicasBajoUmbral.count(formula) || kSalinas.count(formula))
    return "ionic bonding";
  return "covalent bonding (a covalent network solid)";
}

TEST_F(SoakEat, PeriodicPropertiesFollowTheMeasuredValues) {
  std::set<std::string> enlaces;
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const Problema p = Generar(8, semilla, static_cast<uint64_t>(semilla));
    Comprobar(p);
    static const std::regex dato(R"(([ABC])& \(Z=(\d+)\))");
    std::map<std::string, int> zLetra;
    for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), dato), fin; it != fin;
         ++it)
      zLetra[(*it)[1]] = std::stoi((*it)[2]);
    ASSERT_EQ(zLetra.size(), 3u) << p.enunciado;
    static const std::regex linea(R"(&SP=14:([ABC]) \[(\w+)\] = (.*?)(?=&LF))");
    std::vector<std::string> simbolos;
    for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), linea), fin; it != fin;
         ++it) {
      const int z = zLetra[(*it)[1]];
      EXPECT_EQ(NumerosAtomicos().at((*it)[2]), z);
      simbolos.push_back((*it)[2]);
      ComprobarConfiguracion(z, (*it)[3]);
    }
    ASSERT_EQ(simbolos.size(), 3u);
    // Part b: the order or the largest, by the measured values; an
    // electron affinity is asked only of elements that bind an electron.
    const size_t pb = p.enunciado.find("b)&-B");
    const char propiedad = Propiedad(p.enunciado.substr(pb, p.enunciado.find("&LF", pb) - pb));
    ASSERT_NE(propiedad, '?') << p.enunciado;
    if (propiedad == 'A') {
      for (const std::string& s : simbolos) EXPECT_GT(Valor('A', s), 0) << s;
    }
    const std::string b = p.solucion.substr(p.solucion.find("b)&-B"));
    static const std::regex orden(
        R"((IE|EA|EN|&\+Ir&-I)\((\w+)\)  <  \1\((\w+)\)  <  \1\((\w+)\))");
    static const std::regex mayor(R"(b\)&-B  (\w+) \(Z=)");
    std::smatch m;
    if (std::regex_search(b, m, orden)) {
      EXPECT_LT(Valor(propiedad, m[2]), Valor(propiedad, m[3])) << b;
      EXPECT_LT(Valor(propiedad, m[3]), Valor(propiedad, m[4])) << b;
    } else {
      ASSERT_TRUE(std::regex_search(b, m, mayor)) << b;
      for (const std::string& s : simbolos) {
        if (s != m[1]) {
          EXPECT_GT(Valor(propiedad, m[1]), Valor(propiedad, s)) << b;
        }
      }
    }
    // Part c: the formula of the two named elements, neutral by their
    // common charges, a compound that exists, and its bonding by the
    // electronegativity difference and what the compound is.
    const size_t c = p.solucion.find("c)&-B  ") + 7;
    const size_t coma = p.solucion.find("&,  ", c);
    const std::string formula = p.solucion.substr(c, coma - c);
    EXPECT_FALSE(kSinCompuesto.count(formula)) << formula;
    EXPECT_TRUE(comun::quimica::ConsultarFormula(formula).Existe()) << formula;
    static const std::regex partes(R"(^([A-Z][a-z]?)(?:_(\d))?([A-Z][a-z]?)(?:_(\d))?$)");
    std::smatch f;
    ASSERT_TRUE(std::regex_match(formula, f, partes)) << formula;
    const int z2 = NumerosAtomicos().at(f[1]), z3 = NumerosAtomicos().at(f[3]);
    const int x = f[2].matched ? std::stoi(f[2]) : 1, y = f[4].matched ? std::stoi(f[4]) : 1;
    const int g2 = Grupo(z2) > 12 ? Grupo(z2) - 10 : Grupo(z2), g3 = Grupo(z3) - 10;
    const bool metal = Grupo(z2) <= 2 || f[1] == "Al";
    const auto par = kCompuestoDelPar.find({f[1], f[3]});
    if (par != kCompuestoDelPar.end()) {
      EXPECT_EQ(formula, par->second);
    } else {
      EXPECT_EQ(x * (metal ? g2 : 8 - g2), y * (8 - g3)) << formula;
    }
    const std::string enlace =
        p.solucion.substr(coma + 4, p.solucion.find(".&LF", coma) - coma - 4);
    EXPECT_EQ(enlace, EnlaceEsperado(formula, f[1], f[3])) << formula;
    enlaces.insert(enlace);
    if (HasFailure()) FAIL() << p.enunciado << "\n" << p.solucion;
  }
  EXPECT_EQ(enlaces.size(), 3u);  // ionic, network and molecular compounds all come up
}

// ---- Type 11 -------------------------------------------------------------------

// The decimals and the significant figures of a markup number ("10&.00").
int Decimales(const std::string& numero) {
  const size_t punto = numero.find("&.");
  return punto == std::string::npos ? 0 : static_cast<int>(numero.size() - punto - 2);
}

int Cifras(const std::string& numero) {
  std::string digitos;
  for (char c : numero)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return static_cast<int>(digitos.size() -
                          std::min(digitos.find_first_not_of('0'), digitos.size()));
}

std::string TextoAbundancia(const std::string& simbolo, int a);
std::string FalloDeAbundancia(const std::string& impreso, const std::string& simbolo, int a);

TEST_F(SoakEat, AverageMassesAndAbundancesFollowFromThePrintedData) {
  static const std::regex directo(R"(([0-9&.]+)& % (\w+)&hy(\d+) \(([0-9&.]+)& u\))");
  static const std::regex inverso(R"((\w+)&hy(\d+) \(([0-9&.]+)_ u\))");
  static const std::regex hallada(
      R"(^&SP=10: ([0-9&.]+)& % \w+&hy\d+ and ([0-9&.]+)& % \w+&hy\d+\.&LF$)");
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const Problema p = Generar(11, semilla, static_cast<uint64_t>(semilla));
    Comprobar(p);
    const size_t u = p.solucion.find(" u.&LF");
    if (u != std::string::npos) {
      double suma = 0;
      int n = 0;
      std::set<int> decimales;
      // Each isotope's share carries the figures of its abundance; their
      // sum the decimals of the least precise share.
      Cifrada media = comun_test::Exacto(0);
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), directo), fin; it != fin;
           ++it, ++n) {
        const double x = LeerNumero((*it)[1]), masa = LeerNumero((*it)[4]);
        EXPECT_EQ(std::stoi((*it)[3]), static_cast<int>(std::lround(masa)));
        EXPECT_EQ(FalloDeAbundancia((*it)[1], (*it)[2], std::stoi((*it)[3])), "");
        decimales.insert(Decimales((*it)[1]));
        suma += x;
        const Cifrada m = (*it)[4] == "12" ? comun_test::Exacto(12) : Dada((*it)[4]);
        media = media + Dada((*it)[1]) * m / comun_test::Exacto(100);
      }
      EXPECT_GE(n, 2);
      EXPECT_NEAR(suma, 100, 1e-9);
      EXPECT_EQ(decimales.size(), 1u) << "abundances shown to different decimals";
      const std::string respuesta = p.solucion.substr(8, u - 8);
      EXPECT_EQ(FalloDeCifras(respuesta, media), "");
      // Abundances of four figures leave the average mass four at least
      // (lead's 207.2 u, not "207 u").
      EXPECT_GE(generator_test::CifrasLeidas(respuesta), 4) << p.solucion;
      EXPECT_TRUE(
          Reproduce(LeerNumero(respuesta), media.valor, generator_test::CifrasLeidas(respuesta)))
          << p.solucion;
    } else {
      std::vector<std::string> masas, simbolos;
      std::vector<int> masicos;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), inverso), fin; it != fin;
           ++it) {
        masas.push_back((*it)[3]);
        simbolos.push_back((*it)[1]);
        masicos.push_back(std::stoi((*it)[2]));
      }
      ASSERT_EQ(masas.size(), 2u) << p.enunciado;
      const size_t a = p.enunciado.find("mass is ") + 8;
      const std::string mediaTexto = p.enunciado.substr(a, p.enunciado.find("& u", a) - a);
      EXPECT_GE(Cifras(mediaTexto), 6) << mediaTexto;
      // x1 = 100 (M - m2) / (m1 - m2), x2 = 100 - x1, with the figures the
      // printed masses allow.
      // Carbon-12's 12 u is exact, by the definition of the unit.
      const auto masa = [](const std::string& t) {
        return t == "12" ? comun_test::Exacto(12) : Dada(t);
      };
      const Cifrada x1 = (Dada(mediaTexto) - masa(masas[1])) / (masa(masas[0]) - masa(masas[1])) *
                         comun_test::Exacto(100);
      const Cifrada x2 = comun_test::Exacto(100) - x1;
      std::smatch m;
      ASSERT_TRUE(std::regex_match(p.solucion, m, hallada)) << p.solucion;
      EXPECT_EQ(FalloDeCifras(m[1], x1), "");
      EXPECT_EQ(FalloDeCifras(m[2], x2), "");
      // The average mass given keeps the answers to IUPAC's decimals
      // (silver's 51.839 %, not 51.85 % from an average of 107.868 u).
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(FalloDeAbundancia(m[i + 1], simbolos[i], masicos[i]), "");
        EXPECT_GE(generator_test::DecimalesLeidos(m[i + 1]),
                  generator_test::DecimalesLeidos(TextoAbundancia(simbolos[i], masicos[i])))
            << simbolos[i] << masicos[i] << ": " << p.solucion;
      }
      EXPECT_EQ(Decimales(m[2]), Decimales(m[1])) << p.solucion;
      EXPECT_NEAR(
          LeerNumero(m[1]), x1.valor,
          generator_test::MedioUlp(x1.valor, generator_test::CifrasLeidas(m[1].str())) + 1e-9)
          << p.solucion;
      EXPECT_NEAR(LeerNumero(m[1]) + LeerNumero(m[2]), 100, 1e-9) << p.solucion;
    }
    if (HasFailure()) FAIL() << p.enunciado << "\n" << p.solucion;
  }
}

// ---- Types 7 and 12 --------------------------------------------------------------

// The monatomic ions found free in ionic solids or in solution, for the
// elements of the composition tables (Greenwood & Earnshaw, Chemistry of the
// Elements, 2nd ed.; IUPAC Red Book 2005, IR-5.3).
const std::set<std::pair<std::string, int>> kIonesLibres = {
    {"H", 1},   {"H", -1},  {"Li", 1}, {"Be", 2}, {"N", -3},  {"O", -2}, {"F", -1}, {"Na", 1},
    {"Mg", 2},  {"Al", 3},  {"P", -3}, {"S", -2}, {"Cl", -1}, {"K", 1},  {"Ca", 2}, {"Ti", 2},
    {"Ti", 3},  {"V", 2},   {"V", 3},  {"Cr", 2}, {"Cr", 3},  {"Mn", 2}, {"Mn", 3}, {"Fe", 2},
    {"Fe", 3},  {"Co", 2},  {"Co", 3}, {"Ni", 2}, {"Cu", 1},  {"Cu", 2}, {"Zn", 2}, {"As", -3},
    {"Se", -2}, {"Br", -1}, {"Rb", 1}, {"Sr", 2}, {"Ag", 1},  {"Cd", 2}, {"Sn", 2}, {"Sb", -3},
    {"Sb", 3},  {"Te", -2}, {"I", -1}, {"Cs", 1}, {"Ba", 2},  {"Pt", 2}, {"Au", 1}, {"Au", 3},
    {"Hg", 2},  {"Pb", 2},  {"Bi", 3}};

// The natural abundance (%) of the isotopes of the tables' elements: IUPAC,
// "Isotopic compositions of the elements 1997" (Rosman and Taylor), as the
// NIST tables of isotopic compositions give them, each to the decimals
// IUPAC gives it, zeros included (Re 37.40); mass number, abundance.
const char* const kComposicionIsotopica[] = {
    "Li 6 7.59 7 92.41",
    "Be 9 100",
    "B 10 19.9 11 80.1",
    "C 12 98.93 13 1.07",
    "N 14 99.632 15 0.368",
    "O 16 99.757 17 0.038 18 0.205",
    "F 19 100",
    "Ne 20 90.48 21 0.27 22 9.25",
    "Na 23 100",
    "Mg 24 78.99 25 10.00 26 11.01",
    "Al 27 100",
    "Si 28 92.2297 29 4.6832 30 3.0872",
    "P 31 100",
    "S 32 94.93 33 0.76 34 4.29 36 0.02",
    "Cl 35 75.78 37 24.22",
    "Ar 36 0.3365 38 0.0632 40 99.6003",
    "K 39 93.2581 40 0.0117 41 6.7302",
    "Ca 40 96.941 42 0.647 43 0.135 44 2.086 46 0.004 48 0.187",
    "Ti 46 8.25 47 7.44 48 73.72 49 5.41 50 5.18",
    "V 50 0.250 51 99.750",
    "Cr 50 4.345 52 83.789 53 9.501 54 2.365",
    "Mn 55 100",
    "Fe 54 5.845 56 91.754 57 2.119 58 0.282",
    "Co 59 100",
    "Ni 58 68.0769 60 26.2231 61 1.1399 62 3.6345 64 0.9256",
    "Cu 63 69.17 65 30.83",
    "Zn 64 48.63 66 27.90 67 4.10 68 18.75 70 0.62",
    "As 75 100",
    "Se 74 0.89 76 9.37 77 7.63 78 23.77 80 49.61 82 8.73",
    "Br 79 50.69 81 49.31",
    "Kr 78 0.35 80 2.28 82 11.58 83 11.49 84 57.00 86 17.30",
    "Rb 85 72.17 87 27.83",
    "Sr 84 0.56 86 9.86 87 7.00 88 82.58",
    "Ag 107 51.839 109 48.161",
    "Cd 106 1.25 108 0.89 110 12.49 111 12.80 112 24.13 113 12.22 114 28.73 116 7.49",
    "Sn 112 0.97 114 0.66 115 0.34 116 14.54 117 7.68 118 24.22 119 8.59 120 32.58 122 4.63 "
    "124 5.79",
    "Sb 121 57.21 123 42.79",
    "Te 120 0.09 122 2.55 123 0.89 124 4.74 125 7.07 126 18.84 128 31.74 130 34.08",
    "I 127 100",
    "Xe 124 0.09 126 0.09 128 1.92 129 26.44 130 4.08 131 21.18 132 26.89 134 10.44 136 8.87",
    "Cs 133 100",
    "Ba 130 0.106 132 0.101 134 2.417 135 6.592 136 7.854 137 11.232 138 71.698",
    "Pt 190 0.014 192 0.782 194 32.967 195 33.832 196 25.242 198 7.163",
    "Au 197 100",
    "Hg 196 0.15 198 9.97 199 16.87 200 23.10 201 13.18 202 29.86 204 6.87",
    "Pb 204 1.4 206 24.1 207 22.1 208 52.4",
    "Bi 209 100",
    "H 1 99.9885 2 0.0115",
    "Ga 69 60.108 71 39.892",
    "In 113 4.29 115 95.71",
    "Ce 136 0.185 138 0.251 140 88.450 142 11.114",
    "Eu 151 47.81 153 52.19",
    "Lu 175 97.41 176 2.59",
    "Re 185 37.40 187 62.60",
    "Ir 191 37.3 193 62.7",
    "Tl 203 29.524 205 70.476",
};

// The abundance of element `simbolo`'s isotope `a` as IUPAC writes it
// ("37.40"); empty for one not found in nature.
std::string TextoAbundancia(const std::string& simbolo, int a) {
  static const std::map<std::pair<std::string, int>, std::string> tabla = [] {
    std::map<std::pair<std::string, int>, std::string> t;
    for (const char* linea : kComposicionIsotopica) {
      std::istringstream in(linea);
      std::string s, porcentaje;
      in >> s;
      int masico;
      while (in >> masico >> porcentaje) t[{s, masico}] = porcentaje;
    }
    return t;
  }();
  const auto it = tabla.find({simbolo, a});
  return it == tabla.end() ? "" : it->second;
}

// Its value; 0 for one not found in nature.
double Abundancia(const std::string& simbolo, int a) {
  const std::string t = TextoAbundancia(simbolo, a);
  return t.empty() ? 0 : generator_test::ValorLeido(t);
}

// A printed abundance against IUPAC's: within a tenth of a per cent (lead
// and iridium are given by one source's measurement, which IUPAC gives to
// the tenth), and an IUPAC value printed with every decimal IUPAC gives it,
// its zeros too (rhenium's 37.40 %, not "37&.4").
std::string FalloDeAbundancia(const std::string& impreso, const std::string& simbolo, int a) {
  const std::string iupac = TextoAbundancia(simbolo, a);
  if (iupac.empty()) return simbolo + "-" + std::to_string(a) + " is not found in nature";
  const double x = LeerNumero(impreso), referencia = generator_test::ValorLeido(iupac);
  if (std::fabs(x - referencia) > 0.1 + 1e-9)
    return simbolo + "-" + std::to_string(a) + ": " + impreso + " % against IUPAC's " + iupac;
  if (x == referencia && generator_test::DecimalesLeidos(impreso) <
                             generator_test::DecimalesLeidos(iupac))
    return simbolo + "-" + std::to_string(a) + ": " + impreso + " % for IUPAC's " + iupac;
  return "";
}

void ComprobarTabla(const Problema& p, bool conIones) {
  static const std::regex fila(
      R"(&SP=10:   (\w+)(?:#SPB\(L(\d?)([+-])#T\)\( #SPB\))?&SP=22:(\d*) *&SP=36:(\d*) *&SP=50:(\d*) *&SP=64:(\d*) *&SP=78:(\d*) *&LF)");
  std::vector<std::smatch> sol, enu;
  for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), fila), fin; it != fin; ++it)
    sol.push_back(*it);
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), fila), fin; it != fin; ++it)
    enu.push_back(*it);
  ASSERT_EQ(sol.size(), enu.size());
  ASSERT_GE(sol.size(), 2u);
  std::set<std::string> especies;
  for (size_t i = 0; i < sol.size(); ++i) {
    const std::smatch& s = sol[i];
    EXPECT_TRUE(especies.insert(s[1].str() + s[2].str() + s[3].str()).second) << "repeated";
    const int z = NumerosAtomicos().at(s[1]);
    int q = 0;
    if (s[3].matched) {
      EXPECT_TRUE(conIones);
      q = (s[2].str().empty() ? 1 : std::stoi(s[2])) * (s[3] == "+" ? 1 : -1);
    }
    const int zz = std::stoi(s[4]), a = std::stoi(s[5]), pr = std::stoi(s[6]), ne = std::stoi(s[7]),
              el = std::stoi(s[8]);
    EXPECT_EQ(zz, z);
    EXPECT_EQ(pr, z);
    EXPECT_EQ(a, pr + ne);
    EXPECT_EQ(el, z - q);
    EXPECT_GE(el, 0);
    EXPECT_GE(ne, z == 1 ? 0 : z - 1);  // no nuclide with far fewer neutrons
    // A common stable isotope, as a teacher puts in such a table: stable
    // (NUBASE2020) and at least 1 % of its element in nature. Bismuth-210,
    // zinc-65 or argon-41 (radioactive), oxygen-17 or argon-36 (rare) never
    // stand in a table.
    EXPECT_TRUE(comun_test::Nucleido(z, a).estable) << s[1] << "-" << a << " is radioactive";
    EXPECT_GE(Abundancia(s[1], a), 1) << s[1] << "-" << a << " is rare in nature";
    // The statement gives two of the five numbers, those of the solution.
    int dados = 0;
    for (int k = 4; k <= 8; ++k) {
      if (enu[i][k].str().empty()) continue;
      ++dados;
      EXPECT_EQ(enu[i][k].str(), s[k].str());
    }
    EXPECT_EQ(dados, 2);
    EXPECT_EQ(enu[i][1].str() + enu[i][2].str(), s[1].str() + s[2].str());
    // Only monatomic ions that exist free, by the handbook and by the
    // shared facts.
    if (q != 0) {
      EXPECT_TRUE(kIonesLibres.count({s[1].str(), q})) << s[1] << " " << q;
      EXPECT_TRUE(comun::quimica::IonMonoatomicoExiste(s[1].str(), q)) << s[1] << " " << q;
    }
  }
}

TEST_F(SoakEat, CompositionTablesAreConsistent) {
  std::set<std::string> simbolos;
  for (int tipo : {7, 12}) {
    for (int semilla = 1; semilla <= kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla, static_cast<uint64_t>(semilla), semilla % 30);
      Comprobar(p);
      ComprobarTabla(p, tipo == 7);
      if (HasFailure()) FAIL() << p.solucion;
      static const std::regex especie(R"(&SP=10:   ([A-Z][a-z]?))");
      for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), especie), fin; it != fin;
           ++it)
        simbolos.insert((*it)[1]);
    }
  }
  // Every element of the tables still turns up: each has a lasting nuclide
  // among the mass numbers drawn.
  EXPECT_EQ(simbolos.size(), 48u);
}

// ---- Types 5 and 13 -------------------------------------------------------------------

// A molecule whose shape is asked must be real: a substance, or at least
// a molecule known briefly or in the vapour (SF2, BH3, SeCl2). Selenium
// difluoride, the ditellurides and sulfur dibromide are unknown (Greenwood
// & Earnshaw, sections 15.2.3 and 16.2.3).
void ComprobarMoleculaReal(const std::string& formula) {
  static const std::set<std::string> desconocidas = {"SeF_2", "TeF_2", "TeI_2", "SBr_2", "SeI_2"};
  EXPECT_FALSE(desconocidas.count(formula)) << formula;
  const comun::quimica::Existencia e = comun::quimica::ConsultarFormula(formula).existencia;
  EXPECT_TRUE(e == comun::quimica::Existencia::Existe || e == comun::quimica::Existencia::Inestable)
      << formula << ": " << comun::quimica::TextoExistencia(e);
}

std::string Geometria(const eat::Molecula& m) {
  const int ligandos = static_cast<int>(m.ligandos.size());
  const int dominios = ligandos + m.paresLibresCentro;
  if (ligandos == 1 || dominios == 2) return "linear";
  if (dominios == 3) return ligandos == 3 ? "trigonal planar" : "bent (angular)";
  if (dominios == 4) {
    if (ligandos == 4) return "tetrahedral";
    return ligandos == 3 ? "trigonal pyramidal" : "bent (angular)";
  }
  return "?";
}

std::string Polaridad(const eat::Molecula& m) {
  bool iguales = true;
  for (const eat::Ligando& l : m.ligandos) iguales = iguales && l.simbolo == m.ligandos[0].simbolo;
  if (m.ligandos.size() == 1) iguales = iguales && m.centro == m.ligandos[0].simbolo;
  const bool simetrica = m.ligandos.size() == 1 || m.paresLibresCentro == 0;
  return iguales && simetrica ? "non&hypolar" : "polar";
}

// Atoms of a formula in markup ("CH_3Cl": C 1, H 3, Cl 1).
std::map<std::string, int> Atomos(const std::string& formula) {
  std::map<std::string, int> a;
  static const std::regex atomo(R"(([A-Z][a-z]?)(?:_(\d))?)");
  for (std::sregex_iterator it(formula.begin(), formula.end(), atomo), fin; it != fin; ++it)
    a[(*it)[1]] += (*it)[2].matched ? std::stoi((*it)[2]) : 1;
  return a;
}

// Solids of the light metals that are no molecules: AlF3 an ionic lattice
// of AlF6 octahedra, BeF2 a glass of BeF4 tetrahedra like silica, BeH2 and
// AlH3 polymers (Greenwood & Earnshaw, ch. 5 and 7).
const std::set<std::string> kSolidosNoMoleculares = {"AlF_3", "BeF_2",  "BeH_2", "AlH_3",
                                                     "MgF_2", "MgCl_2", "GaF_3"};

TEST_F(SoakEat, MoleculeTableIsSoundChemistry) {
  ASSERT_EQ(eat::Moleculas().size(), 56u);
  for (const eat::Molecula& m : eat::Moleculas()) {
    SCOPED_TRACE(m.formula);
    ComprobarMoleculaReal(m.formula);
    // Drawn as a molecule only what is one: by the handbook, and by the
    // facts that the bonding question of type 8 asks on the same sheet.
    EXPECT_FALSE(kSolidosNoMoleculares.count(m.formula));
    EXPECT_EQ(comun::quimica::EnlaceCompuesto(m.formula),
              comun::quimica::TipoEnlace::CovalenteMolecular);
    ASSERT_FALSE(m.centro.empty());
    std::map<std::string, int> atomos;
    atomos[m.centro] += 1;
    int valencia = eat::ElectronesValencia(m.centro);
    for (const eat::Ligando& l : m.ligandos) {
      atomos[l.simbolo] += 1;
      valencia += eat::ElectronesValencia(l.simbolo);
      // Every bonded atom takes a full shell (H two electrons).
      const int libres = eat::ElectronesValencia(l.simbolo) - l.orden;
      EXPECT_EQ(libres % 2, 0);
      EXPECT_EQ(2 * l.orden + libres, std::string(l.simbolo) == "H" ? 2 : 8);
    }
    EXPECT_EQ(atomos, Atomos(m.formula));
    EXPECT_GE(m.paresLibresCentro, 0);
    EXPECT_EQ(eat::ElectronesValencia(m.centro) - 2 * m.paresLibresCentro, [&] {
      int e = 0;
      for (const eat::Ligando& l : m.ligandos) e += l.orden;
      return e;
    }());
    (void)valencia;
  }
}

// Both pictures of every molecule lie in the program's picture folder, as
// GIF files of the size they are drawn at.
TEST_F(SoakEat, EveryMoleculeHasItsPictures) {
  for (const eat::Molecula& m : eat::Moleculas()) {
    for (const std::string& nombre :
         {eat::ArchivoLewis(m.formula), eat::ArchivoGeometria(m.formula)}) {
      std::ifstream f(testing_support::ProgramFolder() / "img" / nombre, std::ios::binary);
      char cabecera[10] = {};
      f.read(cabecera, 10);
      EXPECT_TRUE(f.good()) << nombre;
      EXPECT_EQ(std::string(cabecera, 6), "GIF89a") << nombre;
      EXPECT_EQ(static_cast<unsigned char>(cabecera[6]) | static_cast<unsigned char>(cabecera[7])
                                                              << 8,
                260)
          << nombre;
    }
  }
}

void ComprobarLista(int tipo, const Problema& p) {
  static const std::regex item(R"(&\+B([a-z])\)&-B (\S+)  \(([^)]*)\)\.)");
  std::map<std::string, const eat::Molecula*> porFormula;
  for (const eat::Molecula& m : eat::Moleculas()) porFormula[m.formula] = &m;
  std::set<std::string> vistas;
  int n = 0;
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), item), fin; it != fin;
       ++it, ++n) {
    const std::string formula = (*it)[2];
    ASSERT_TRUE(porFormula.count(formula)) << formula;
    EXPECT_TRUE(vistas.insert(formula).second) << formula << " twice";
    ComprobarMoleculaReal(formula);
    // The atomic numbers: each element of the formula once, with its Z.
    std::map<std::string, int> dados;
    for (const std::string& pieza : rt::Split((*it)[3].str(), ",   ")) {
      const size_t dos = pieza.find(": Z=");
      ASSERT_NE(dos, std::string::npos) << pieza;
      dados[pieza.substr(0, dos)] = std::stoi(pieza.substr(dos + 4));
    }
    std::map<std::string, int> esperados;
    for (const auto& [e, k] : Atomos(formula)) esperados[e] = NumerosAtomicos().at(e);
    EXPECT_EQ(dados, esperados) << formula;
    const eat::Molecula& m = *porFormula[formula];
    EXPECT_NE(p.solucion.find("#IMG('" + eat::ArchivoLewis(formula) + "'"), std::string::npos);
    if (tipo == 5) {
      EXPECT_NE(p.solucion.find("#IMG('" + eat::ArchivoGeometria(formula) + "'"),
                std::string::npos);
      EXPECT_NE(
          p.solucion.find("    " + formula + "&, " + Geometria(m) + "&, " + Polaridad(m) + "."),
          std::string::npos)
          << formula;
    }
  }
  EXPECT_GE(n, 2);
  EXPECT_LE(n, tipo == 5 ? 8 : 26);
}

TEST_F(SoakEat, MoleculeListsGiveShapesFromTheElectronDomains) {
  for (int tipo : {5, 13}) {
    for (int semilla = 1; semilla <= kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla, static_cast<uint64_t>(semilla), semilla % 30);
      Comprobar(p);
      ComprobarLista(tipo, p);
      if (HasFailure()) FAIL() << p.enunciado << "\n" << p.solucion;
    }
  }
}

// ---- Hosted types: their chemistry is checked with the shared generators ------------

// Hosted here, the shared generators' answers carry the figures their data
// allow, as in the shared soak.
TEST_F(SoakEat, HostedTypesAreComplete) {
  const std::map<int, int> comunes = {{2, comun_test::kFotoelectrico},
                                      {3, comun_test::kEspectro},
                                      {6, comun_test::kReacciones},
                                      {9, comun_test::kEnergiaEnlace},
                                      {10, comun_test::kDesintegracion}};
  for (const auto& [tipo, comun] : comunes) {
    for (int semilla = 1; semilla <= kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla, static_cast<uint64_t>(semilla), semilla % 30);
      Comprobar(p);
      for (const std::string& fallo : comun_test::FallosDeCifras(comun, semilla, p))
        ADD_FAILURE() << tipo << " " << semilla << ": " << fallo;
      if (HasFailure()) FAIL() << tipo << "\n" << p.enunciado << "\n" << p.solucion;
    }
  }
}

// One sheet writes one thing one way: the constants of the atomic-physics
// problems, and the mass of each nuclide in the average-mass and the
// binding-energy problems.
TEST_F(SoakEat, ConstantsAndNuclideMassesAreWrittenOneWay) {
  std::map<std::string, std::set<std::string>> constantes;
  static const std::regex constante(
      R"((&\+Ih&-I|&\+Ic&-I|&\+Im_e&-I|1 eV|&\+IE_n&-I&) =(?:& | )-?([0-9&._ E-]+?)(?:& |/))");
  for (int tipo : {2, 3}) {
    for (int semilla = 1; semilla <= 60; ++semilla) {
      const Problema p = Generar(tipo, semilla, static_cast<uint64_t>(semilla));
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), constante), fin;
           it != fin; ++it)
        constantes[(*it)[1]].insert((*it)[2]);
    }
  }
  EXPECT_EQ(constantes.size(), 5u);
  for (const auto& [nombre, formas] : constantes) EXPECT_EQ(formas.size(), 1u) << nombre;

  // Nuclide -> the masses printed for it.
  std::map<std::string, std::set<std::string>> masas;
  static const std::regex promedio(R"(& % (\w+&hy\d+) \(([0-9&.]+)& u\))");
  static const std::regex dos(R"((\w+&hy\d+) \(([0-9&.]+)_ u\))");
  for (int semilla = 0; semilla < 27 * 2; ++semilla) {
    const Problema p = Generar(11, semilla, static_cast<uint64_t>(semilla + 1));
    for (const std::regex* re : {&promedio, &dos}) {
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), *re), fin; it != fin;
           ++it)
        masas[(*it)[1]].insert((*it)[2]);
    }
  }
  static const std::regex nucleido(R"(#SPB\(R(\d+)#T\)\(\d+#SPB\)(\w+).*? is ([0-9&.]+)& u)");
  int comunes = 0;
  for (int semilla = 0; semilla < 90; ++semilla) {
    const Problema p = Generar(9, semilla, 1);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.enunciado, m, nucleido)) << p.enunciado;
    const std::string clave = m[2].str() + "&hy" + m[1].str();
    if (masas.count(clave)) ++comunes;
    masas[clave].insert(m[3]);
  }
  EXPECT_GT(comunes, 20);  // the two types share many nuclides
  for (const auto& [nuclido, formas] : masas) EXPECT_EQ(formas.size(), 1u) << nuclido;
}

}  // namespace
