// Every type of ANEU_QUIM_EAT over many seeds: the texts are complete, the
// markup is sound, and the chemistry holds: quantum numbers judged by their
// rules, configurations against the real ground states, period and group
// from Z, trends against measured values, average masses recomputed from the
// printed isotopes, every row of the composition tables consistent, and the
// VSEPR shapes consistent with the electron domains.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generators/chemistry/eat/molecules.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/eat/eat_test_support.h"
#include "tests/support/test_support.h"

namespace {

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
          R"(&\+In = (-?\d+),   l = (-?\d+),   m_l = (\S+),   m_s = ([^&]+)&-I&LF)");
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
      static const std::regex valores(R"(m_l = &-I([-0-9, ]+),  &\+I m_s &-I= -1/2,  \+1/2 &LF)");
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
          esperado += (m > -ls[i] ? ", " : "") + std::to_string(m);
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
        std::sort(dados.begin(), dados.end(), [](auto a, auto b) {
          return std::pair(a.first + a.second, a.first) < std::pair(b.first + b.second, b.first);
        });
        EXPECT_EQ(ordenados, dados) << p.solucion;
      }
      break;
    }
    default: {
      static const std::regex set(
          R"(&\+In = (\d+)(?:,   l = (\d+))?(?:,   m_l = (-?\d+))?(,   m_s)?)");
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
    EXPECT_NE(p.solucion.find("Group = " + std::to_string(Grupo(z)) + (z == 1 ? "." : ", ")),
              std::string::npos)
        << p.solucion;
    if (HasFailure()) FAIL() << p.solucion;
  }
  EXPECT_GT(vistos.size(), 50u);
  EXPECT_TRUE(vistos.count(1) && vistos.count(2));
}

// Measured first ionisation energy, electron affinity (kJ/mol, positive when
// energy is given out) and Pauling electronegativity.
struct Medidas {
  double ei, ae, en;
};
const std::map<std::string, Medidas>& Propiedades() {
  static const std::map<std::string, Medidas> m = {
      {"Li", {520, 60, 0.98}},   {"Na", {496, 53, 0.93}},  {"K", {419, 48, 0.82}},
      {"Rb", {403, 47, 0.82}},   {"Cs", {376, 46, 0.79}},  {"Be", {900, -48, 1.57}},
      {"Mg", {738, -40, 1.31}},  {"Ca", {590, 2.4, 1.00}}, {"Sr", {550, 5.0, 0.95}},
      {"Ba", {503, 14, 0.89}},   {"Al", {578, 42, 1.61}},  {"C", {1086, 122, 2.55}},
      {"N", {1402, -7, 3.04}},   {"O", {1314, 141, 3.44}}, {"F", {1681, 328, 3.98}},
      {"Si", {787, 134, 1.90}},  {"P", {1012, 72, 2.19}},  {"S", {1000, 200, 2.58}},
      {"Cl", {1251, 349, 3.16}}, {"As", {947, 78, 2.18}},  {"Se", {941, 195, 2.55}},
      {"Br", {1140, 325, 2.96}}, {"Te", {869, 190, 2.10}}, {"I", {1008, 295, 2.66}}};
  return m;
}

TEST_F(SoakEat, PeriodicPropertiesFollowTheMeasuredValues) {
  // Formulas the crossed charges give that are no ordinary compound.
  const std::set<std::string> sinCompuesto = {"SO",    "SeO",   "TeO",   "C_3N_4",   "Na_4C",
                                              "Ca_2C", "Mg_2C", "Ba_2C", "Al_4Si_3", "K_4Si"};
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
    std::map<std::string, std::string> simbolo;
    for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), linea), fin; it != fin;
         ++it) {
      const int z = zLetra[(*it)[1]];
      EXPECT_EQ(NumerosAtomicos().at((*it)[2]), z);
      simbolo[(*it)[1]] = (*it)[2];
      ComprobarConfiguracion(z, (*it)[3]);
    }
    ASSERT_EQ(simbolo.size(), 3u);
    // Part b: the order or the largest, by the measured values.
    static const std::regex orden(
        R"((IE|EA|EN|&\+Ir&-I)\((\w+)\)  <  \1\((\w+)\)  <  \1\((\w+)\))");
    std::smatch m;
    const std::string b = p.solucion.substr(p.solucion.find("b)&-B"));
    if (std::regex_search(b, m, orden)) {
      const std::string prop = m[1];
      if (prop != "&+Ir&-I") {
        auto valor = [&](const std::string& s) {
          const Medidas& x = Propiedades().at(s);
          return prop == "IE" ? x.ei : prop == "EA" ? x.ae : x.en;
        };
        EXPECT_LT(valor(m[2]), valor(m[3])) << b;
        EXPECT_LT(valor(m[3]), valor(m[4])) << b;
      }
    }
    // Part c: the formula of the two named elements, neutral by their
    // common charges, and a compound that exists.
    const size_t c = p.solucion.find("c)&-B  ") + 7;
    const std::string formula = p.solucion.substr(c, p.solucion.find(",  ", c) - c);
    EXPECT_FALSE(sinCompuesto.count(formula)) << formula;
    static const std::regex partes(R"(^([A-Z][a-z]?)(?:_(\d))?([A-Z][a-z]?)(?:_(\d))?$)");
    std::smatch f;
    ASSERT_TRUE(std::regex_match(formula, f, partes)) << formula;
    const int z2 = NumerosAtomicos().at(f[1]), z3 = NumerosAtomicos().at(f[3]);
    const int x = f[2].matched ? std::stoi(f[2]) : 1, y = f[4].matched ? std::stoi(f[4]) : 1;
    const int g2 = Grupo(z2) > 12 ? Grupo(z2) - 10 : Grupo(z2), g3 = Grupo(z3) - 10;
    const bool ionico = p.solucion.find("ionic") != std::string::npos;
    const int carga2 = ionico ? g2 : 8 - g2;
    EXPECT_EQ(x * carga2, y * (8 - g3)) << formula;
    if (HasFailure()) FAIL() << p.enunciado << "\n" << p.solucion;
  }
}

// ---- Type 11 -------------------------------------------------------------------

TEST_F(SoakEat, AverageMassesAndAbundancesFollowFromThePrintedData) {
  static const std::regex directo(R"(([0-9&.]+)& % (\w+)-(\d+) \(([0-9&.]+)& u\))");
  static const std::regex inverso(R"((\w+)-(\d+) \(([0-9&.]+)_ u\))");
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const Problema p = Generar(11, semilla, static_cast<uint64_t>(semilla));
    Comprobar(p);
    const size_t u = p.solucion.find(" u.&LF");
    if (u != std::string::npos) {
      double media = 0, suma = 0;
      int n = 0;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), directo), fin; it != fin;
           ++it, ++n) {
        const double x = LeerNumero((*it)[1]), masa = LeerNumero((*it)[4]);
        EXPECT_EQ(std::stoi((*it)[3]), static_cast<int>(std::lround(masa)));
        suma += x;
        media += x * masa / 100;
      }
      EXPECT_GE(n, 2);
      EXPECT_NEAR(suma, 100, 1e-9);
      EXPECT_TRUE(Reproduce(LeerNumero(p.solucion.substr(8, u - 8)), media, 6)) << p.solucion;
    } else {
      std::vector<double> masas;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), inverso), fin; it != fin;
           ++it)
        masas.push_back(LeerNumero((*it)[3]));
      ASSERT_EQ(masas.size(), 2u) << p.enunciado;
      const size_t a = p.enunciado.find("mass is ") + 8;
      const double media = LeerNumero(p.enunciado.substr(a, p.enunciado.find("& u", a) - a));
      const double x1 = 100 * (media - masas[1]) / (masas[0] - masas[1]);
      const std::vector<std::string> partes = rt::Split(p.solucion.substr(8), "& % ");
      ASSERT_EQ(partes.size(), 3u);
      EXPECT_TRUE(Reproduce(LeerNumero(partes[0]), x1, 4)) << p.solucion;
      const double x2 = LeerNumero(partes[1].substr(partes[1].rfind(' ') + 1));
      EXPECT_TRUE(Reproduce(x2, 100 - x1, 4)) << p.solucion;
    }
    if (HasFailure()) FAIL() << p.enunciado << "\n" << p.solucion;
  }
}

// ---- Types 7 and 12 --------------------------------------------------------------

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
    // The statement gives two of the five numbers, those of the solution.
    int dados = 0;
    for (int k = 4; k <= 8; ++k) {
      if (enu[i][k].str().empty()) continue;
      ++dados;
      EXPECT_EQ(enu[i][k].str(), s[k].str());
    }
    EXPECT_EQ(dados, 2);
    EXPECT_EQ(enu[i][1].str() + enu[i][2].str(), s[1].str() + s[2].str());
    // Ions that exist: no noble gas, no anion of a metal, no charge above 6.
    if (q != 0) {
      EXPECT_FALSE(s[1] == "He" || s[1] == "Ne" || s[1] == "Ar" || s[1] == "Kr" || s[1] == "Xe");
      EXPECT_FALSE(s[1] == "K" && q < 0);
      EXPECT_LE(q, 6);
    }
  }
}

TEST_F(SoakEat, CompositionTablesAreConsistent) {
  for (int tipo : {7, 12}) {
    for (int semilla = 1; semilla <= kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla, static_cast<uint64_t>(semilla), semilla % 30);
      Comprobar(p);
      ComprobarTabla(p, tipo == 7);
      if (HasFailure()) FAIL() << p.solucion;
    }
  }
}

// ---- Types 5 and 13 -------------------------------------------------------------------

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

TEST_F(SoakEat, MoleculeTableIsSoundChemistry) {
  ASSERT_EQ(eat::Moleculas().size(), 56u);
  for (const eat::Molecula& m : eat::Moleculas()) {
    SCOPED_TRACE(m.formula);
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
      EXPECT_NE(p.solucion.find("    " + formula + ", " + Geometria(m) + ", " + Polaridad(m) + "."),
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

TEST_F(SoakEat, HostedTypesAreComplete) {
  for (int tipo : {2, 3, 6, 9, 10}) {
    for (int semilla = 1; semilla <= kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla, static_cast<uint64_t>(semilla), semilla % 30);
      Comprobar(p);
      if (HasFailure()) FAIL() << tipo;
    }
  }
}

}  // namespace
