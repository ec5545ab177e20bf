// Every form of every type with 1,000 seeds each: the texts are complete,
// the markup is sound, the data can exist, and every answer is what a
// student computes from the statement's data as printed, rounded to the
// figures the answer shows.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>

#include "generators/chemistry/cep/sparingly_soluble_salts.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/generators/support/answer_figures.h"

namespace {

using namespace cep_test;
using V = std::vector<double>;

constexpr int kSemillas = generator_test::SemillasDeRemojo(1000);

// ---- Salts as a teacher knows them ----------------------------------------

struct Sal {
  const char* formula;
  double a, b;  // ions per formula unit
  double kps;   // the standard table's constant at 25 °C
  const char* salSodio;
  const char* nitrato;  // none for copper(I)
};

// Constants at 25 °C from the CRC Handbook of Chemistry and Physics
// ("Solubility product constants"); a problem gives a named salt its
// handbook constant, to two figures, and no other.
const Sal kSales[] = {
    {"AgCl", 1, 1, 1.77e-10, "NaCl", "AgNO_3"},
    {"CaF_2", 1, 2, 3.45e-11, "NaF", "Ca(NO_3)_2"},
    {"BaSO_4", 1, 1, 1.08e-10, "Na_2SO_4", "Ba(NO_3)_2"},
    {"Ag_3PO_4", 3, 1, 8.89e-17, "Na_3PO_4", "AgNO_3"},
    {"Ba(IO_3)_2", 1, 2, 4.01e-9, "NaIO_3", "Ba(NO_3)_2"},
    {"Ca_3(PO_4)_2", 3, 2, 2.07e-33, "Na_3PO_4", "Ca(NO_3)_2"},
    {"Ag_2CrO_4", 2, 1, 1.12e-12, "Na_2CrO_4", "AgNO_3"},
    {"AgBr", 1, 1, 5.35e-13, "NaBr", "AgNO_3"},
    {"AgI", 1, 1, 8.52e-17, "NaI", "AgNO_3"},
    {"Al(OH)_3", 1, 3, 1.3e-33, "NaOH", "Al(NO_3)_3"},
    {"Mn(OH)_2", 1, 2, 2.06e-13, "NaOH", "Mn(NO_3)_2"},
    {"Mg(OH)_2", 1, 2, 5.61e-12, "NaOH", "Mg(NO_3)_2"},
    {"Zn(OH)_2", 1, 2, 3e-17, "NaOH", "Zn(NO_3)_2"},
    {"Ag_2S", 2, 1, 6.3e-50, "Na_2S", "AgNO_3"},
    {"Cu_2S", 2, 1, 2.26e-48, "Na_2S", nullptr},
    {"PbBr_2", 1, 2, 6.6e-6, "NaBr", "Pb(NO_3)_2"},
    {"ZnS", 1, 1, 2.93e-25, "Na_2S", "Zn(NO_3)_2"},
    {"BaCrO_4", 1, 1, 1.17e-10, "Na_2CrO_4", "Ba(NO_3)_2"},
    {"Cu(IO_3)_2", 1, 2, 6.94e-8, "NaIO_3", "Cu(NO_3)_2"},
    {"PbCl_2", 1, 2, 1.7e-5, "NaCl", "Pb(NO_3)_2"},
    {"BaF_2", 1, 2, 1.84e-7, "NaF", "Ba(NO_3)_2"},
    // The basic hydroxides of a solubility in sodium hydroxide.
    {"Fe(OH)_2", 1, 2, 4.87e-17, "NaOH", nullptr},
    {"Co(OH)_2", 1, 2, 5.92e-15, "NaOH", nullptr},
    {"Ni(OH)_2", 1, 2, 5.48e-16, "NaOH", nullptr},
    {"Cd(OH)_2", 1, 2, 7.2e-15, "NaOH", nullptr},
};

// The most of a salt that dissolves at 25 °C, in mol/L, for the salts that
// supply a common ion and dissolve less than 1 mol/L.
double SolubilidadFuente(const std::string& formula) {
  static const std::map<std::string, double> kPocoSolubles = {
      {"NaF", 0.98}, {"NaIO_3", 0.48}, {"Na_3PO_4", 0.88}, {"Ba(NO_3)_2", 0.40}};
  const auto it = kPocoSolubles.find(formula);
  return it == kPocoSolubles.end() ? 1.0 : it->second;
}

// A formula named in a statement: in brackets, or after a comma and
// followed by a comma or a full stop.
bool Nombrada(const std::string& e, const std::string& formula) {
  for (const std::string& forma :
       {"(" + formula + ")", ", " + formula + ",", ", " + formula + "."}) {
    if (e.find(forma) != std::string::npos) return true;
  }
  return false;
}

const Sal* SalDe(const std::string& e) {
  const Sal* hallada = nullptr;
  for (const Sal& s : kSales) {
    if (Nombrada(e, s.formula)) {
      if (hallada) return nullptr;
      hallada = &s;
    }
  }
  return hallada;
}

double Kps(const Sal& s, double sol) {
  return std::pow(s.a, s.a) * std::pow(s.b, s.b) * std::pow(sol, s.a + s.b);
}
double SolubilidadPura(const Sal& s, double kps) {
  return std::pow(kps / (std::pow(s.a, s.a) * std::pow(s.b, s.b)), 1 / (s.a + s.b));
}

// Solubility with a common ion at c: Ksp = (a·x + c)^a (b·x)^b when the
// cation is common, (a·x)^a (b·x + c)^b when the anion is; solved by bisection.
double SolubilidadComun(const Sal& s, double kps, double c, bool cationComun) {
  auto producto = [&](double x) {
    return cationComun ? std::pow(s.a * x + c, s.a) * std::pow(s.b * x, s.b)
                       : std::pow(s.a * x, s.a) * std::pow(s.b * x + c, s.b);
  };
  double lo = 0;
  double hi = SolubilidadPura(s, kps);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (producto(mid) < kps ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// ---- Statement and answer reading ------------------------------------------

// The constant a statement gives a salt: the handbook's, to the 5 % that two
// figures of it allow, and one value for the salt over every problem.
void KpsDelManual(const Sal& s, double ksp, const std::string& e) {
  EXPECT_NEAR(ksp / s.kps, 1, 0.05) << e;
  static std::map<std::string, double> vistos;
  const auto [it, nuevo] = vistos.emplace(s.formula, ksp);
  if (!nuevo) {
    EXPECT_EQ(it->second, ksp) << s.formula << " given two constants\n" << e;
  }
}

// Every number an answer states (after "=", or before a unit; the pH
// aside) has `cifras` significant figures, its trailing zeros written.
void CifrasDeRespuestas(const std::string& solucion, int cifras) {
  static const std::regex ph("pH& =& [-0-9&.]+");
  static const std::regex numero(
      "=& "
      "(-?[0-9][0-9_]*(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?)|(-?[0-9][0-9_]*(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?"
      ")& "
      "(?:mol|m?g\\b|L\\b|kJ)");
  const std::string s = std::regex_replace(solucion, ph, "");
  int vistos = 0;
  for (std::sregex_iterator it(s.begin(), s.end(), numero), fin; it != fin; ++it) {
    const std::string n = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    EXPECT_EQ(generator_test::CifrasLeidas(n), cifras) << n << " in " << solucion;
    ++vistos;
  }
  EXPECT_GT(vistos, 0) << solucion;
}

// The figures the answers of the problem under test are printed with (set
// per problem by the soak); an answer is reproduced to those figures.
int gCifras = 4;
::testing::AssertionResult ReproduceCifras(double impreso, double recalculado, int cifras = 4) {
  return generator_test::Reproduce(impreso, recalculado, std::min(cifras, gCifras));
}

double Unico(const V& v);

// The one volume of the statement, in mL: litres from 1000 mL up.
double Mililitros(const std::string& e) {
  const V ml = NumerosAntesDe(e, "& mL"), l = NumerosAntesDe(e, "& L ");
  if (ml.size() + l.size() != 1) return NAN;
  return ml.empty() ? l[0] * 1000 : ml[0];
}

double Unico(const V& v) {
  return v.size() == 1 ? v[0] : NAN;
}

double Masa(const std::string& e) {  // in g
  const V g = NumerosAntesDe(e, "& g ");
  const V mg = NumerosAntesDe(e, "& mg ");
  if (g.size() + mg.size() != 1) return NAN;
  return g.empty() ? mg[0] / 1000 : g[0];
}

double Ksp(const std::string& e) {
  return NumeroTras(e, "_s_p& =& ");
}

struct Caso {
  int tipo;
  int variante;
  std::string nombre;
};
void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.nombre;
}

void ComprobarTexto(const Problema& p) {
  EXPECT_TRUE(p.textosOK);
  ASSERT_FALSE(p.enunciado.empty());
  ASSERT_FALSE(p.solucion.empty());
  EXPECT_EQ(FallosMarkup(p.enunciado), "") << p.enunciado;
  EXPECT_EQ(FallosMarkup(p.solucion), "") << p.solucion;
  static const std::regex sin_numero("[^0-9&] (mol/|kJ/|L\\.)|[^0-9]& L\\.");
  EXPECT_FALSE(std::regex_search(p.solucion, sin_numero)) << p.solucion;
  EXPECT_EQ(p.solucion.rfind("&SP=10: ", 0), 0u);
  // Every answer of the module ends the same way: a full stop.
  EXPECT_EQ(p.solucion.substr(p.solucion.size() - 4), ".&LF") << p.solucion;
  EXPECT_EQ(p.enunciado.substr(p.enunciado.size() - 3), "&LF");
  // Volumes from 1000 mL up are written in litres.
  const std::string todo = p.enunciado + p.solucion;
  for (double mL : NumerosAntesDe(todo, "& mL")) EXPECT_LT(mL, 1000) << todo;
}

// ---- Type 1 ---------------------------------------------------------------

// The molar mass the data line gives.
double MasaMolarDada(const std::string& e, const Sal& s) {
  return NumeroTras(e, std::string("&+IM&-I(") + s.formula + ") = ");
}

void Solubilidad(int forma, const Problema& p) {
  const std::string& e = p.enunciado;
  const Sal* sal = SalDe(e);
  ASSERT_NE(sal, nullptr) << e;
  const Sal s = *sal;
  const V r = NumerosSueltos(p.solucion);
  const double ksp = Ksp(e);
  if (!std::isnan(ksp)) KpsDelManual(s, ksp, e);
  double M = NAN;
  if (forma == 1 || forma == 3 || forma == 4) {
    M = MasaMolarDada(e, s);
    // Summed from atomic masses printed to the hundredths, each within
    // half a hundredth of the handbook's.
    int atomos = 0;
    for (const auto& [simbolo, n] : generator_test::Atomos(s.formula)) atomos += n;
    EXPECT_NEAR(M, MasaMolar(s.formula), 0.005 * atomos + 1e-9) << e;
  } else {
    EXPECT_EQ(e.find("g/mol"), std::string::npos) << e;
  }
  switch (forma) {
    case 1: {  // s and Ksp from a volume and the mass it holds
      ASSERT_EQ(r.size(), 2u) << p.solucion;
      const double sol = Masa(e) / M / (Mililitros(e) / 1000);
      EXPECT_TRUE(ReproduceCifras(r[0], sol)) << e;
      EXPECT_TRUE(ReproduceCifras(r[1], Kps(s, sol))) << e;
      break;
    }
    case 2:
    case 7: {  // s and ion concentrations (and the pH) from Ksp
      ASSERT_EQ(r.size(), 3u) << p.solucion;
      const double sol = SolubilidadPura(s, ksp);
      EXPECT_TRUE(ReproduceCifras(r[0], sol)) << e;
      EXPECT_TRUE(ReproduceCifras(r[1], s.a * sol)) << e;
      if (forma == 2) {
        EXPECT_TRUE(ReproduceCifras(r[2], s.b * sol)) << e;
      } else {
        EXPECT_EQ(std::string(s.formula).find("(OH)_"), 2u);
        EXPECT_TRUE(ReproduceCifras(r[2], 14 + std::log10(s.b * sol))) << e;
        EXPECT_GE(r[2], 8);
      }
      break;
    }
    case 3: {  // the volume in litres that holds a mass
      ASSERT_EQ(r.size(), 1u) << p.solucion;
      EXPECT_TRUE(ReproduceCifras(r[0], Masa(e) / M / SolubilidadPura(s, ksp))) << e;
      EXPECT_LE(r[0], 400);
      break;
    }
    case 4: {  // the mass held in a volume
      ASSERT_EQ(r.size(), 1u) << p.solucion;
      const double escala = p.solucion.find("& mg.") != std::string::npos ? 1000 : 1;
      const double v = Mililitros(e);
      EXPECT_TRUE(ReproduceCifras(r[0], escala * SolubilidadPura(s, ksp) * v / 1000 * M))
          << e << p.solucion;
      break;
    }
    case 5: {  // Ksp and ion concentrations from s
      ASSERT_EQ(r.size(), 3u) << p.solucion;
      const double sol = NumerosAntesDe(e, "& mol/L").at(0);
      EXPECT_TRUE(ReproduceCifras(r[0], Kps(s, sol))) << e;
      EXPECT_TRUE(ReproduceCifras(r[1], s.a * sol)) << e;
      EXPECT_TRUE(ReproduceCifras(r[2], s.b * sol)) << e;
      break;
    }
    case 6: {  // s, Ksp and the cation from the anion's concentration
      ASSERT_EQ(r.size(), 3u) << p.solucion;
      const double sol = Unico(NumerosAntesDe(e, "& mol/L")) / s.b;
      EXPECT_TRUE(ReproduceCifras(r[0], sol)) << e;
      EXPECT_TRUE(ReproduceCifras(r[1], Kps(s, sol))) << e;
      EXPECT_TRUE(ReproduceCifras(r[2], s.a * sol)) << e;
      break;
    }
  }
  if (forma == 2 || forma == 5 || forma == 6) {
    EXPECT_EQ(std::string(s.formula).find("(OH)"), std::string::npos);
  }
}

// ---- Type 2 ---------------------------------------------------------------

void IonComun(int forma, const Problema& p) {
  const std::string& e = p.enunciado;
  const Sal* sal = SalDe(e);
  ASSERT_NE(sal, nullptr) << e;
  const Sal s = *sal;
  const bool hidroxido = std::string(s.formula).find("(OH)") != std::string::npos;
  EXPECT_EQ(hidroxido, forma == 4) << e;
  if (!std::isnan(Ksp(e))) KpsDelManual(s, Ksp(e), e);
  const V r = NumerosSueltos(p.solucion);
  ASSERT_EQ(r.size(), forma == 3 ? 3u : 2u) << p.solucion;
  const double sc = r.back();
  if (forma == 4) {  // in a hydroxide solution of a given pH, given with two decimals
    const double ksp = Ksp(e);
    const size_t ph = e.find("pH& =& ");
    ASSERT_NE(ph, std::string::npos) << e;
    size_t largo = 0;
    const double pH = NumeroEn(e, ph + 7, &largo);
    EXPECT_EQ(largo, e.find("&.", ph) + 4 - ph - 7) << "pH with two decimals: " << e;
    EXPECT_LE(pH, 14) << e;
    EXPECT_TRUE(ReproduceCifras(r[0], SolubilidadPura(s, ksp))) << e;
    EXPECT_TRUE(ReproduceCifras(sc, SolubilidadComun(s, ksp, std::pow(10, pH - 14), false), 2))
        << e;
    return;
  }
  const bool cationComun = s.nitrato != nullptr && Nombrada(e, s.nitrato);
  ASSERT_NE(cationComun, Nombrada(e, s.salSodio)) << e;
  const V c = NumerosAntesDe(e, "& mol/L");
  const double cc = c.back();
  // The salt that supplies the common ion dissolves that much.
  EXPECT_LE(cc, SolubilidadFuente(cationComun ? s.nitrato : s.salSodio)) << e;
  double kps = 0;
  switch (forma) {
    case 1:
      kps = Ksp(e);
      EXPECT_TRUE(ReproduceCifras(r[0], SolubilidadPura(s, kps))) << e;
      break;
    case 2:
      kps = Kps(s, c.at(0));
      EXPECT_TRUE(ReproduceCifras(r[0], kps)) << e;
      break;
    default:
      kps = Kps(s, c.at(0) / s.a);
      EXPECT_TRUE(ReproduceCifras(r[0], c.at(0) / s.a)) << e;
      EXPECT_TRUE(ReproduceCifras(r[1], kps)) << e;
      break;
  }
  // The common salt's concentration has three figures, and so has the answer.
  EXPECT_TRUE(ReproduceCifras(sc, SolubilidadComun(s, kps, cc, cationComun), 3))
      << e << "&&" << p.solucion;
  EXPECT_LT(sc, SolubilidadPura(s, kps));
}

// ---- Type 3 ---------------------------------------------------------------

const std::string kDerivada = "#COC(&+Id&-I[X]#N)(&+Idt&-I#COC)";

std::string Unidad(int p) {
  static const std::map<int, std::string> u = {{1, "& s^-^1"},
                                               {2, "& mol^-^1·L·s^-^1"},
                                               {3, "& mol^-^2·L^2·s^-^1"},
                                               {4, "& mol^-^3·L^3·s^-^1"}};
  return u.at(p);
}

int Orden(const std::string& ley, char especie) {
  const size_t i = ley.find(std::string("[") + especie + "]");
  if (i == std::string::npos) return 0;
  return ley.compare(i + 3, 1, "^") == 0 ? ley[i + 4] - '0' : 1;
}

// k is 1.5 to 9.0 in steps of 0.5, times 1, 10, ..., 10000.
bool ConstanteDeLaRejilla(double k) {
  for (double f = 1; f <= 10000; f *= 10) {
    const double doble = 2 * k / f;
    if (doble >= 3 && doble <= 18 && std::fabs(doble - std::round(doble)) < 1e-9) return true;
  }
  return false;
}

struct Reaccion {
  double a, b, c, d;
};

// "aA  +  bB  &ars  cC  +  dD", with a coefficient 1 left out.
bool LeerReaccion(const std::string& e, Reaccion& r) {
  static const std::regex patron("(\\d*)A  \\+  (\\d*)B  &ars  (\\d*)C  \\+  (\\d*)D");
  std::smatch m;
  if (!std::regex_search(e, m, patron)) return false;
  double* coef[] = {&r.a, &r.b, &r.c, &r.d};
  for (int i = 0; i < 4; ++i) {
    const std::string t = m[i + 1];
    EXPECT_NE(t, "1") << "a coefficient 1 written in " << e;
    *coef[i] = t.empty() ? 1 : std::stod(t);
  }
  return true;
}

std::string Termino(double coef, char especie) {
  std::string d = kDerivada;
  d[d.find('X')] = especie;
  if (coef == 1) return d;
  return "#COC(1#N)(" + std::to_string(static_cast<int>(coef)) + "#COC) " + d;
}

void VelocidadReaccion(int forma, const Problema& p) {
  const std::string& e = p.enunciado;
  const V r = NumerosSueltos(p.solucion);
  if (forma == 1) {
    ASSERT_EQ(r.size(), 5u) << p.solucion;
    const size_t igual = e.find("& =& ");
    ASSERT_NE(igual, std::string::npos) << e;
    size_t largo = 0;
    const double k = NumeroEn(e, igual + 5, &largo);
    // The law runs to the comma that says its units.
    const size_t fin = e.find(", ", igual);
    const std::string ley = e.substr(igual + 5 + largo + 1, fin - igual - 6 - largo);
    EXPECT_EQ(ley.find("mol"), std::string::npos) << ley;
    const int m = Orden(ley, 'A');
    const int n = Orden(ley, 'B');
    EXPECT_EQ(r[0], m) << ley;
    EXPECT_EQ(r[1], n);
    EXPECT_EQ(r[2], m + n);
    EXPECT_EQ(r[3], k);
    EXPECT_TRUE(ConstanteDeLaRejilla(k)) << k;
    EXPECT_NE(p.solucion.find(Unidad(m + n) + ";"), std::string::npos) << p.solucion;
    EXPECT_TRUE(ReproduceCifras(
        r[4], k * std::pow(NumeroTras(e, "[A]_0 = "), m) * std::pow(NumeroTras(e, "[B]_0 = "), n)))
        << e;
    return;
  }
  Reaccion q{};
  ASSERT_TRUE(LeerReaccion(e, q)) << e;
  EXPECT_NE(q.a, q.b);
  EXPECT_NE(q.c, q.d);
  const double g = std::gcd(std::gcd(static_cast<int>(q.a), static_cast<int>(q.b)),
                            std::gcd(static_cast<int>(q.c), static_cast<int>(q.d)));
  EXPECT_EQ(g, 1) << e;
  if (forma == 2) {
    const std::string relacion = "&+Iv&-I = - " + Termino(q.a, 'A') + " = - " + Termino(q.b, 'B') +
                                 " = " + Termino(q.c, 'C') + " = " + Termino(q.d, 'D');
    EXPECT_EQ(p.solucion, "&SP=10: " + relacion + ".&LF");
    return;
  }
  ASSERT_EQ(r.size(), 2u) << p.solucion;
  const double dada = Unico(NumerosAntesDe(e, "& mol/(L·s)"));
  if (p.solucion.find("(C)& =& ") != std::string::npos) {  // A's rate given
    EXPECT_TRUE(ReproduceCifras(r[0], dada / q.a * q.c)) << e;
    EXPECT_TRUE(ReproduceCifras(r[1], dada / q.a * q.d)) << e;
  } else {  // D's rate given
    ASSERT_NE(p.solucion.find("(A)& =& "), std::string::npos);
    EXPECT_TRUE(ReproduceCifras(r[0], dada / q.d * q.a)) << e;
    EXPECT_TRUE(ReproduceCifras(r[1], dada / q.d * q.b)) << e;
  }
}

// ---- Type 4 ---------------------------------------------------------------

struct Experiencia {
  double a, b, v;
};

void VelocidadesIniciales(const Problema& p) {
  const std::string& e = p.enunciado;
  std::vector<Experiencia> filas;
  for (char n = '1'; n <= '3'; ++n) {
    const size_t i = e.find(std::string("&SP=10: ") + n + "&SP=20:");
    ASSERT_NE(i, std::string::npos) << e;
    filas.push_back(
        {NumeroTras(e, "&SP=20:", i), NumeroTras(e, "&SP=35:", i), NumeroTras(e, "&SP=50:", i)});
  }
  // One pair of rows shares [A], another shares [B]: each gives one order.
  double m = NAN;
  double n = NAN;
  int mismaA = 0;
  int mismaB = 0;
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      const Experiencia& x = filas[static_cast<size_t>(i)];
      const Experiencia& y = filas[static_cast<size_t>(j)];
      const double cociente = std::log(y.v / x.v);
      if (x.a == y.a && x.b != y.b) {
        ++mismaA;
        n = cociente / std::log(y.b / x.b);
      }
      if (x.b == y.b && x.a != y.a) {
        ++mismaB;
        m = cociente / std::log(y.a / x.a);
      }
    }
  }
  ASSERT_EQ(mismaA, 1) << e;
  ASSERT_EQ(mismaB, 1) << e;
  EXPECT_NEAR(m, std::round(m), 0.1);
  EXPECT_NEAR(n, std::round(n), 0.1);
  m = std::round(m);
  n = std::round(n);

  const V r = NumerosSueltos(p.solucion);
  ASSERT_EQ(r.size(), 5u) << p.solucion;
  EXPECT_EQ(r[0], m);
  EXPECT_EQ(r[1], n);
  EXPECT_EQ(r[2], m + n);
  std::string ley;
  if (m > 0) ley += m > 1 ? "[A]^" + std::to_string(static_cast<int>(m)) : "[A]";
  if (m > 0 && n > 0) ley += "·";
  if (n > 0) ley += n > 1 ? "[B]^" + std::to_string(static_cast<int>(n)) : "[B]";
  EXPECT_NE(p.solucion.find("&+Bb)&-B& &+Iv = k&-I·" + ley + ";"), std::string::npos) << p.solucion;
  EXPECT_NE(p.solucion.find(Unidad(static_cast<int>(m + n)) + ";"), std::string::npos)
      << p.solucion;
  // The constant is the mean of what the three experiments give; each
  // strays from it by no more than the 2 % of a measurement, twice.
  double k = 0;
  for (const Experiencia& f : filas) k += f.v / (std::pow(f.a, m) * std::pow(f.b, n)) / 3;
  EXPECT_TRUE(ReproduceCifras(r[3], k)) << e;
  for (const Experiencia& f : filas) {
    EXPECT_NEAR(f.v / (std::pow(f.a, m) * std::pow(f.b, n)) / k, 1, 0.041) << e;
  }
  EXPECT_TRUE(ReproduceCifras(
      r[4], k * std::pow(NumeroTras(e, "[A] = "), m) * std::pow(NumeroTras(e, "[B] = "), n)))
      << e;
}

// ---- Type 5 ---------------------------------------------------------------

constexpr double kCero = 273.15;
constexpr double kR = 8.3145;  // as the statement gives it

void Arrhenius(int forma, const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  std::string u;
  for (const char* c : {"mol·L^-^1·s^-^1", "s^-^1", "mol^-^1·L·s^-^1", "mol^-^2·L^2·s^-^1"}) {
    if (s.find(std::string(" ") + c + ".&LF") != std::string::npos) u = c;
  }
  ASSERT_FALSE(u.empty()) << s;
  EXPECT_NE(e.find("R = &-I8&.3145& J·mol^-^1·K^-^1"), std::string::npos) << e;
  const V t = NumerosAntesDe(e, "& °C");
  const V k = NumerosAntesDe(e, "& " + u);
  const V r = NumerosSueltos(s);
  // ln(k/k0) = -Ea/R·(1/T - 1/T0)
  auto extrapolar = [](double k0, double t0, double t, double ea) {
    return k0 * std::exp(-ea / kR * (1 / t - 1 / t0));
  };
  if (forma == 1) {  // the factor between T1 and T2, k at T4; Ea and k at T3
    ASSERT_EQ(t.size(), 4u) << e;
    ASSERT_EQ(k.size(), 1u) << e;
    ASSERT_EQ(r.size(), 2u) << s;
    const double fk = NumeroTras(e, "multiplied by ");
    const double t1 = t[0] + kCero, t2 = t[1] + kCero, t4 = t[2] + kCero, t3 = t[3] + kCero;
    EXPECT_GE(fk, 2);
    EXPECT_LE(fk, 7);
    EXPECT_GE(t1 - t3, 5);
    EXPECT_LE(t1 - t3, 10);
    EXPECT_GE(t4 - t2, 10);
    EXPECT_LE(t4 - t2, 20);
    const double ea = kR * std::log(fk) / (1 / t1 - 1 / t2);
    EXPECT_TRUE(ReproduceCifras(r[0], ea / 1000)) << e;
    EXPECT_TRUE(ReproduceCifras(r[1], extrapolar(k[0], t4, t3, ea))) << e;
    return;
  }
  if (forma == 2) {  // k at T1 and Ea; k at T2
    ASSERT_EQ(t.size(), 2u) << e;
    ASSERT_EQ(k.size(), 1u) << e;
    ASSERT_EQ(r.size(), 1u) << s;
    const double ea = Unico(NumerosAntesDe(e, "& kJ/mol")) * 1000;
    EXPECT_TRUE(ReproduceCifras(r[0], extrapolar(k[0], t[0] + kCero, t[1] + kCero, ea))) << e;
    return;
  }
  // k at T1 and T2; Ea, A (three figures) and k at T3
  ASSERT_EQ(t.size(), 3u) << e;
  ASSERT_EQ(k.size(), 2u) << e;
  ASSERT_EQ(r.size(), 3u) << s;
  const double t1 = t[0] + kCero, t2 = t[1] + kCero, t3 = t[2] + kCero;
  const double ea = kR * std::log(k[1] / k[0]) / (1 / t1 - 1 / t2);
  EXPECT_TRUE(ReproduceCifras(r[0], ea / 1000)) << e;
  EXPECT_TRUE(ReproduceCifras(r[1], k[0] * std::exp(ea / (kR * t1)), 3)) << e;
  EXPECT_TRUE(ReproduceCifras(r[2], extrapolar(k[0], t1, t3, ea))) << e;
}

// ---- The soak ----

// The module's salts are the ones above: same ions, same common-ion salts,
// constants within a factor 2.5 of the standard tables.
class SalesDelModulo : public CepTest {};

TEST_F(SalesDelModulo, AgreeWithTheStandardTables) {
  for (int indice = 0; indice < 29; ++indice) {
    const cep::SalPocoSoluble sal = cep::DatosSalPocoSoluble(indice);
    SCOPED_TRACE(sal.formula);
    const Sal* s = nullptr;
    for (const Sal& x : kSales) {
      if (sal.formula == x.formula) s = &x;
    }
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sal.coefCation, s->a);
    EXPECT_EQ(sal.coefAnion, s->b);
    EXPECT_GE(sal.kps, s->kps / 2.5);
    EXPECT_LE(sal.kps, s->kps * 2.5);
    EXPECT_EQ(sal.salSodio, s->salSodio);
    EXPECT_EQ(sal.nitrato, s->nitrato ? s->nitrato : "");
    // The cap on a common ion's concentration is within what its source dissolves.
    EXPECT_LE(std::min(sal.solubilidadSalSodio, 1.0), SolubilidadFuente(sal.salSodio));
    if (s->nitrato) {
      EXPECT_LE(std::min(sal.solubilidadNitrato, 1.0), SolubilidadFuente(sal.nitrato));
    }
  }
}

// The soak is only as strong as its fault finder: each fault it must see.
TEST(FallosMarkupSoak, SeesEveryKindOfFault) {
  EXPECT_EQ(FallosMarkup("&SP=10: #COC(1#N)(2#COC) 1&.5&E-3& mol/L, pH& =& 7"), "");
  EXPECT_NE(FallosMarkup("#COC(1#N)(2"), "");    // never closed
  EXPECT_NE(FallosMarkup("#SEG(x#DOL)"), "");    // closed by another
  EXPECT_NE(FallosMarkup("x#SPB)"), "");         // closed, never opened
  EXPECT_NE(FallosMarkup("K = %KPS%"), "");      // placeholder left
  EXPECT_NE(FallosMarkup("s = nan mol/L"), "");  // not a number
  EXPECT_NE(FallosMarkup("s = -inf"), "");
  EXPECT_NE(FallosMarkup("pH& =& .&LF"), "");  // number missing
  EXPECT_NE(FallosMarkup("V = & mL"), "");
  EXPECT_NE(FallosMarkup("1&E mol"), "");  // power without digits
}

// ---------------------------------------------------------------------------

// The variants that reach every form (and, for type 3 form 1, every pair
// of orders).
std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  for (int v = 0; v < 7; ++v) casos.push_back({1, v, "type 1 form " + std::to_string(v + 1)});
  for (int v = 0; v < 4; ++v) casos.push_back({2, v, "type 2 form " + std::to_string(v + 1)});
  for (int v : {0, 3, 6, 9, 12})
    casos.push_back({3, v, "type 3 form 1, orders " + std::to_string(v % 5)});
  for (int v : {1, 2}) casos.push_back({3, v, "type 3 form " + std::to_string(v + 1)});
  for (int v = 0; v < 6; ++v) casos.push_back({4, v, "type 4 form " + std::to_string(v + 1)});
  for (int v = 0; v < 3; ++v) casos.push_back({5, v, "type 5 form " + std::to_string(v + 1)});
  return casos;
}

class Soak : public CepTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(Soak, EverySeedGivesSoundMarkupAndRightChemistry) {
  const Caso c = GetParam();
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    SCOPED_TRACE("seed " + std::to_string(semilla));
    const Problema p = Generar(c.tipo, c.variante, static_cast<uint64_t>(semilla) * 7919);
    ComprobarTexto(p);
    // The figures of the answers: those of the least precise datum (the
    // constant two, the other data three).
    static const std::map<std::pair<int, int>, int> kCifras = {
        {{1, 1}, 3}, {{1, 5}, 3}, {{1, 6}, 3}, {{2, 2}, 3}, {{2, 3}, 3}, {{3, 1}, 2}, {{3, 2}, 0}};
    const int formas[] = {0, 7, 4, 3, 6, 3};
    const int forma = c.variante % formas[c.tipo] + 1;
    const auto cifras = kCifras.find({c.tipo, forma});
    const int esperadas = cifras != kCifras.end() ? cifras->second : (c.tipo <= 2 ? 2 : 3);
    if (esperadas > 0) CifrasDeRespuestas(p.solucion, esperadas);
    gCifras = esperadas > 0 ? esperadas : 4;
    // School rate laws go to an overall order of three.
    const size_t global = p.solucion.find("overall order ");
    if (global != std::string::npos) {
      EXPECT_LE(p.solucion[global + 14] - '0', 3) << p.solucion;
    }
    switch (c.tipo) {
      case 1:
        Solubilidad(c.variante % 7 + 1, p);
        break;
      case 2:
        IonComun(c.variante % 4 + 1, p);
        break;
      case 3:
        VelocidadReaccion(c.variante % 3 + 1, p);
        break;
      case 4:
        VelocidadesIniciales(p);
        break;
      default:
        Arrhenius(c.variante % 3 + 1, p);
        break;
    }
    if (::testing::Test::HasFailure()) break;  // one failing seed tells enough
  }
}

INSTANTIATE_TEST_SUITE_P(AllForms, Soak, ::testing::ValuesIn(Casos()), [](const auto& info) {
  std::string n = info.param.nombre;
  for (char& ch : n) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
});

}  // namespace
