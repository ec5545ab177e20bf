// Every type of ANEU_QUIM_EAB over many seeds: texts found, markup sound,
// answers presented alike, the chemistry recomputed from the numbers the
// statement prints, and every species, constant and condition checked
// against handbook data and the shared chemical facts.
#include <cmath>
#include <optional>
#include <regex>
#include <set>

#include "generators/chemistry/dis/solution_densities.h"
#include "generators/common/facts/water.h"
#include "tests/generators/chemistry/eab/eab_handbook.h"
#include "tests/generators/chemistry/eab/eab_test_support.h"
#include "tests/support/name_parser.h"

namespace {

using eab_test::EabTest;
using eab_test::Especie;
using eab_test::ExisteEnAgua;
using eab_test::Generar;
using eab_test::LeerEspecie;
using eab_test::MasaImpresa;
using eab_test::NumerosAntesDe;
using eab_test::NumeroTras;
using eab_test::Problema;
using eab_test::Reproduce;
using eab_test::ReproduceDecimales;

constexpr int kSemillas = generator_test::SemillasDeRemojo(1000);

class SoakEab : public EabTest {};

// The formulas a statement gives after a name: "(HNO_3)" or ", CH_3COOH,".
std::vector<std::string> Formulas(const std::string& t) {
  static const std::regex re(
      R"((?:\(|, )([A-Z][A-Za-z_0-9]*(?:\([A-Za-z_0-9]+\)_[0-9])?[A-Za-z_0-9]*)(?:\)|,))");
  std::vector<std::string> out;
  for (std::sregex_iterator it(t.begin(), t.end(), re), fin; it != fin; ++it)
    out.push_back((*it)[1]);
  return out;
}

double PHImpreso(const std::string& t) {
  for (const char* ancla : {"pH of ", "pH is ", "pH to be "}) {
    const double ph = NumeroTras(t, ancla);
    if (!std::isnan(ph)) return ph;
  }
  return NAN;
}

// The weak-electrolyte equilibrium x²/(C0 - x) = K, closed from any two of
// x, C0, K and alpha.
struct Equilibrio {
  double x = NAN, c0 = NAN, k = NAN;
};
Equilibrio Cerrar(double c0, double k, double alfa, double x) {
  Equilibrio e{x, c0, k};
  if (!std::isnan(c0) && !std::isnan(k) && std::isnan(x) && std::isnan(alfa)) {
    e.x = (-k + std::sqrt(k * k + 4 * k * c0)) / 2;
  } else if (!std::isnan(alfa) && !std::isnan(c0)) {
    e.x = alfa * c0;
    e.k = e.x * e.x / (c0 - e.x);
  } else if (!std::isnan(x) && !std::isnan(c0)) {
    e.k = x * x / (c0 - x);
  } else if (!std::isnan(x) && !std::isnan(k)) {
    e.c0 = x + x * x / k;
  } else if (!std::isnan(alfa) && !std::isnan(k)) {
    e.c0 = k * (1 - alfa) / (alfa * alfa);
    e.x = alfa * e.c0;
  } else if (!std::isnan(alfa) && !std::isnan(x)) {
    e.c0 = x / alfa;
    e.k = x * alfa / (1 - alfa);
  }
  return e;
}

double PH(double x, bool base) {
  return base ? 14 + std::log10(x) : -std::log10(x);
}
double XDePH(double ph, bool base) {
  return base ? std::pow(10.0, ph - 14) : std::pow(10.0, -ph);
}

// Checks a printed percentage alpha (fraction `alfa` recomputed).
::testing::AssertionResult AlfaConcuerda(double impresoPorCiento, double alfa) {
  const double a = 100 * alfa;
  if (a < 0.02) return Reproduce(impresoPorCiento, a, 3);
  return ReproduceDecimales(impresoPorCiento, a, a < 1 ? 4 : 2);
}

void ComunesATodos(const Problema& p) {
  EXPECT_TRUE(p.textosOK);
  EXPECT_FALSE(p.enunciado.empty());
  EXPECT_EQ(eab_test::FallosMarkup(p.enunciado), "");
  EXPECT_EQ(eab_test::FallosMarkup(p.solucion), "");
  EXPECT_EQ(p.enunciado.find("<ERROR>"), std::string::npos);
}

// The number after the first " = " or " =& " of a text (not a code's "=").
double ValorTrasIgual(const std::string& t, size_t desde = 0) {
  size_t p = t.find(" =", desde);
  if (p == std::string::npos) return NAN;
  ++p;
  p += t.compare(p + 1, 2, "& ") == 0 ? 3 : 2;
  return eab_test::NumeroEn(t, p);
}

// The elements an atomic-masses line names ("(g/mol):  H = 1,   O = 16,
// Cl = 35&.5.&LF"); none when the statement prints no such line.
std::set<std::string> ElementosDeLaLineaDeMasas(const std::string& e) {
  std::set<std::string> r;
  const size_t p = e.find("(g/mol):");
  if (p == std::string::npos) return r;
  const std::string linea = e.substr(p, e.find("&LF", p) - p);
  static const std::regex elemento(R"(([A-Z][a-z]?) = )");
  for (std::sregex_iterator it(linea.begin(), linea.end(), elemento), fin; it != fin; ++it)
    r.insert((*it)[1]);
  return r;
}

// The elements of a formula in markup.
std::set<std::string> ElementosDe(const std::string& formula) {
  std::set<std::string> r;
  for (const auto& [e, n] : LeerEspecie(formula).atomos) r.insert(e);
  return r;
}

// ---- How answers are presented ----
// Every answer of a numeric type names its quantity, shows its unit the
// same way and ends with a full stop: each type's answers are one of the
// shapes below, built from these pieces.
const std::string kNum = "-?[0-9]+(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?";
const std::string kPH = "pH = -?[0-9]+&\\.[0-9]{3}";  // every pH to three decimals
const std::string kAlfa = "&alfa(?:_H)? = " + kNum + "& %";
const std::string kK = "&\\+IK_[ab]&-I& =& " + kNum;
// A quantity: its italic symbol, what it is of ("\\(HCl\\)"), its value and unit.
std::string Magnitud(const std::string& simbolo, const std::string& unidad,
                     const std::string& de = "") {
  return "&\\+I" + simbolo + "&-I" + de + "& =& " + kNum + "& " + unidad;
}

::testing::AssertionResult Forma(const std::string& solucion, const std::string& patron) {
  if (std::regex_match(solucion, std::regex("&SP=10:" + patron + "\\.&LF")))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the answer is not of the shape " << patron;
}

TEST_F(SoakEab, StrongAcidsAndBases) {
  const std::set<std::string> bases = {"NaOH", "KOH"};
  const std::string respuestas = "(?:" + kPH + "|" + Magnitud("c", "mol/L") + "|" +
                                 Magnitud("V", "mL") + "|" + Magnitud("m", "g") + ")";
  for (int semilla = 0; semilla < kSemillas; ++semilla) {
    const int variante = semilla * 7 + 3;
    const int v = variante % 11 + 1;
    const Problema p = Generar(1, variante, 1000 + semilla);
    SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
    ComunesATodos(p);
    EXPECT_TRUE(Forma(p.solucion, respuestas));
    const std::string& e = p.enunciado;
    const std::vector<std::string> f = Formulas(e);
    ASSERT_FALSE(f.empty());
    for (const std::string& especie : f) EXPECT_TRUE(ExisteEnAgua(especie));
    const bool base = bases.count(f[0]) > 0;
    EXPECT_EQ(base, v == 2 || v == 4 || v == 6 || v == 11);
    const double respuesta = ValorTrasIgual(p.solucion);
    const double M = MasaImpresa(f[0]);
    const auto mL = NumerosAntesDe(e, "& mL");
    const auto C = NumerosAntesDe(e, "& mol/L");
    const auto g = NumerosAntesDe(e, "& g");
    if (!g.empty()) {
      EXPECT_TRUE(eab_test::SePuedePesar(f[0]));
    }
    // The atomic masses given are those of the substance weighed (or to be
    // weighed), and no others.
    const bool pesada = v == 3 || v == 4 || v == 7 || v == 8;
    EXPECT_EQ(ElementosDeLaLineaDeMasas(e), pesada ? ElementosDe(f[0]) : std::set<std::string>{});
    // pH = -log c holds for dilute solutions: no strong acid or base above
    // 1 mol/L, no pH below 0 or above 14.
    const double phHallado = v >= 5 && v <= 8 ? NAN : respuesta;
    for (const double ph : {PHImpreso(e), phHallado}) {
      if (std::isnan(ph)) continue;
      EXPECT_GE(ph, 0);
      EXPECT_LE(ph, 14);
    }
    if (v == 3 || v == 4) {
      EXPECT_LE(g.at(0) / M / (mL.at(0) / 1000), 1 + 1e-9);
    }
    for (const double c : C) EXPECT_LE(c, 1);
    if (v <= 4) {
      const double c = v <= 2 ? C.at(0) : g.at(0) / M / (mL.at(0) / 1000);
      EXPECT_TRUE(ReproduceDecimales(respuesta, PH(c, base), 3));
    } else if (v <= 8) {
      const double c = XDePH(PHImpreso(e), base);
      if (v <= 6) {
        EXPECT_TRUE(Reproduce(respuesta, c, 3));
      }
      if (v == 7) {
        EXPECT_TRUE(Reproduce(respuesta, g.at(0) / M / c * 1000, 3));
      }
      if (v == 8) {
        EXPECT_TRUE(Reproduce(respuesta, c * mL.at(0) / 1000 * M, 3));
      }
    } else {
      ASSERT_EQ(f.size(), 2u);
      // A mixture of two solutions of one solute is no mixture.
      EXPECT_NE(f[0], f[1]);
      const bool base2 = bases.count(f[1]) > 0;
      // Moles of H3O+ minus moles of OH-, per litre of mixture.
      const double n1 = mL.at(0) * C.at(0) * (base ? -1 : 1),
                   n2 = mL.at(1) * C.at(1) * (base2 ? -1 : 1);
      const double exceso = (n1 + n2) / (mL.at(0) + mL.at(1));
      const double ph = std::fabs(exceso) < 1e-12 ? 7
                        : exceso > 0              ? -std::log10(exceso)
                                                  : 14 + std::log10(-exceso);
      EXPECT_TRUE(ReproduceDecimales(respuesta, ph, 3));
      EXPECT_EQ(v == 9, base != base2);
    }
  }
}

// Weak acids and bases (type 2) and salts (type 3) share the equilibrium.
// The pK of the constant printed for `especie` is within this of the handbook's.
constexpr double kToleranciaPK = 0.25;

TEST_F(SoakEab, WeakAcidsBasesAndHydrolysis) {
  const std::string c0 = Magnitud("c", "mol/L");
  const std::string respuestasDebiles =
      "(?:" + kPH + "|" + kAlfa + "|" + kK + "|" + "&\\+Ic&-I_0& =& " + kNum + "& mol/L" + ")";
  const std::string respuestasSal =
      "(?:(?:" + kPH + "|" + c0 + "),   " + kAlfa + "|" + Magnitud("m", "g") + ")";
  for (int tipo : {2, 3}) {
    for (int semilla = 0; semilla < kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla * 13 + 1, 5000 + semilla);
      SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
      ComunesATodos(p);
      const std::string& e = p.enunciado;
      const std::string& s = p.solucion;
      if (tipo == 2) {
        EXPECT_TRUE(Forma(s, respuestasDebiles + ",   " + respuestasDebiles));
      } else {
        EXPECT_TRUE(Forma(s, respuestasSal));
      }
      const bool kb = (e + s).find("K_b") != std::string::npos;
      // A salt: Ka of the anion's parent acid makes a basic solution.
      const bool base = tipo == 2 ? kb : !kb;
      double k = NumeroTras(e, ")& =& ");
      if (tipo == 2) k = NumeroTras(e, "&-I& =& ");
      const std::vector<std::string> f = Formulas(e);
      ASSERT_FALSE(f.empty());
      EXPECT_TRUE(ExisteEnAgua(f[0]));
      // The constant printed is the handbook's: the species' own, or that
      // of the conjugate of the salt's ion that reacts with water.
      std::string conjugado = f[0];
      if (tipo == 3) {
        const size_t a = e.find("&-I(") + 4;
        conjugado = e.substr(a, e.find(")& =& ", a) - a);
        EXPECT_TRUE(ExisteEnAgua(conjugado));
      }
      {
        const bool kDeBase = tipo == 2 ? base : !base;
        const double kImpresa =
            std::isnan(k) ? NumeroTras(s, kDeBase ? "K_b&-I& =& " : "K_a&-I& =& ") : k;
        EXPECT_NEAR(-std::log10(kImpresa), eab_test::PKManual(conjugado, kDeBase), kToleranciaPK)
            << conjugado;
      }
      if (tipo == 3) k = 1e-14 / k;
      double c0 = NAN;
      const auto mL = NumerosAntesDe(e, "& mL");
      const auto g = NumerosAntesDe(e, "& g");
      const auto C = NumerosAntesDe(e, "& mol/L");
      if (tipo == 2) {
        const bool pesada = !g.empty();
        EXPECT_EQ(ElementosDeLaLineaDeMasas(e),
                  pesada ? ElementosDe(f[0]) : std::set<std::string>{});
      }
      if (!g.empty() && !mL.empty() && e.find("Calculate the mass") == std::string::npos) {
        EXPECT_TRUE(eab_test::SePuedePesar(f[0]));
        const double M = tipo == 3 ? NumeroTras(e, f[0] + "& =& ") : MasaImpresa(f[0]);
        c0 = g[0] / M / (mL[0] / 1000);
      } else if (!C.empty()) {
        c0 = C[0];
      }
      const auto alfas = NumerosAntesDe(e, "& %");
      const double alfa = alfas.empty() ? NAN : alfas[0] / 100;
      const double ph = PHImpreso(e);
      const double x = std::isnan(ph) ? NAN : XDePH(ph, base);
      Equilibrio q = Cerrar(c0, std::isnan(alfa) || std::isnan(x) ? k : NAN, alfa, x);
      if (std::isnan(q.k)) q.k = k;
      // Every quantity the answer gives.
      if (s.find("pH = ") != std::string::npos) {
        EXPECT_TRUE(ReproduceDecimales(NumeroTras(s, "pH = "), PH(q.x, base), 3));
      }
      const double alfaR = NumeroTras(s, tipo == 2 ? "&alfa = " : "&alfa_H = ");
      if (!std::isnan(alfaR)) {
        EXPECT_TRUE(AlfaConcuerda(alfaR, q.x / q.c0));
      }
      if (tipo == 2 && s.find("K_") != std::string::npos) {
        EXPECT_TRUE(Reproduce(NumeroTras(s, base ? "K_b&-I& =& " : "K_a&-I& =& "), q.k, 3));
      }
      const auto cR = NumerosAntesDe(s, "& mol/L");
      if (!cR.empty()) {
        EXPECT_TRUE(Reproduce(cR[0], q.c0, 3));
      }
      const auto gR = NumerosAntesDe(s, "& g");
      if (!gR.empty()) {
        const double M = NumeroTras(e, f[0] + "& =& ");
        EXPECT_TRUE(Reproduce(gR[0], q.c0 * mL.at(0) / 1000 * M, 3));
      }
      // Sparingly soluble compounds stay below their solubility.
      if (f[0] == "C_6H_5COOH") {
        EXPECT_LE(q.c0, 0.0275);
      }
      if (f[0] == "C_6H_5NH_2") {
        EXPECT_LE(q.c0, 0.39);
      }
      if (tipo == 3) {
        // The salt's character follows from its parent acid and base.
        const bool cationAcido =
            f[0].rfind("NH_4", 0) == 0 || f[0].find("NH_3") != std::string::npos;
        EXPECT_EQ(cationAcido, !base) << f[0];
      }
    }
  }
}

TEST_F(SoakEab, BuffersFollowHendersonHasselbalch) {
  for (int semilla = 0; semilla < kSemillas; ++semilla) {
    const int variante = semilla * 5 + 2;
    const int v = variante % 6 + 1;
    const Problema p = Generar(4, variante, 9000 + semilla);
    SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
    ComunesATodos(p);
    const std::string& e = p.enunciado;
    const bool acida = v % 2 == 1;
    const double cAcido =
        NumerosAntesDe(e, acida ? "& mol/L in acetic acid" : "& mol/L in ammonium chloride").at(0);
    const double cBase =
        NumerosAntesDe(e, acida ? "& mol/L in sodium acetate" : "& mol/L in ammonia").at(0);
    const bool naoh = e.find("NaOH(aq)") != std::string::npos;
    EXPECT_EQ(naoh, v == 1 || v == 4 || v == 5);
    const double cs = NumerosAntesDe(e, naoh ? "& mol/L NaOH(aq)" : "& mol/L HCl(aq)").at(0);
    auto mL = NumerosAntesDe(e, "& mL");
    ASSERT_GE(mL.size(), 2u);
    const double vAdd = *std::min_element(mL.begin(), mL.end());
    const double vBuf = *std::max_element(mL.begin(), mL.end());
    const double k = NumeroTras(e, "&-I = ");
    EXPECT_NEAR(-std::log10(k), eab_test::PKManual(acida ? "CH_3COOH" : "NH_3", !acida),
                kToleranciaPK);
    const double pKa = acida ? -std::log10(k) : 14 + std::log10(k);
    auto cambio = [](char letra) {
      return std::string("     &\\+B") + letra + "\\)&-B " + kPH +
             "    &DeltapH = -?[0-9]+&\\.[0-9]{3}";
    };
    EXPECT_TRUE(Forma(
        p.solucion, "&\\+Ba\\)&-B " + kPH + cambio('b') + (v >= 5 ? cambio('c') : std::string())));
    const double na = cAcido * vBuf, nb = cBase * vBuf, nAdd = cs * vAdd;
    // The added reagent uses up 5 % to 40 % of each component.
    EXPECT_GE((na - nAdd) / na, 0.6 - 1e-9);
    EXPECT_LE((nb - nAdd) / nb, 0.95 + 1e-9);
    const double ph0 = pKa + std::log10(nb / na);
    const double ph1 = naoh ? pKa + std::log10((nb + nAdd) / (na - nAdd))
                            : pKa + std::log10((nb - nAdd) / (na + nAdd));
    const std::string& s = p.solucion;
    EXPECT_TRUE(ReproduceDecimales(NumeroTras(s, "&+Ba)&-B pH = "), ph0, 3));
    EXPECT_TRUE(ReproduceDecimales(NumeroTras(s, "&+Bb)&-B pH = "), ph1, 3));
    const double d1 = NumeroTras(s, "&DeltapH = ");
    EXPECT_EQ(d1 > 0, naoh);
    // The change is the difference of the two pH values as printed.
    EXPECT_NEAR(d1, NumeroTras(s, "&+Bb)&-B pH = ") - NumeroTras(s, "&+Ba)&-B pH = "), 1e-9);
    EXPECT_TRUE(ReproduceDecimales(d1, ph1 - ph0, 2));
    if (v >= 5) {
      const double c = nAdd / (vAdd + vBuf);
      const double phAgua = naoh ? 14 + std::log10(c) : -std::log10(c);
      EXPECT_TRUE(ReproduceDecimales(NumeroTras(s, "&+Bc)&-B pH = "), phAgua, 3));
    }
  }
}

TEST_F(SoakEab, Titrations) {
  const std::set<std::string> insolubles = {"Mg(OH)_2", "Zn(OH)_2", "Cd(OH)_2", "Fe(OH)_2",
                                            "Al(OH)_3", "Fe(OH)_3", "Ca(OH)_2"};
  // The shape of each form's answer (forms 8 to 11 give a pH).
  auto volumen = [](const char* valorante) {
    return "&\\+IV&-I\\(" + std::string(valorante) + "\\)& =& " + kNum + "& mL";
  };
  auto tresVolumenes = [](const std::string& v) {
    return " &\\+Ba\\)&-B  " + v + "        &\\+Bb\\)&-B  " + v + "        &\\+Bc\\)&-B  " + v;
  };
  const std::string tresPH =
      " &\\+Ba\\)&-B& " + kPH + "     &\\+Bb\\)&-B& pH = 7&\\.000     " + "&\\+Bc\\)&-B& " + kPH;
  const std::string formas[11] = {
      tresVolumenes(volumen("NaOH")),
      tresVolumenes(volumen("HCl")),
      " " + Magnitud("c", "mol/L", "\\(CH_3COOH\\)") + ",    " +
          Magnitud("w", "%", "\\(CH_3COOH\\)"),
      " " + Magnitud("c", "mol/L", "\\(HCl\\)"),
      " " + Magnitud("c", "mol/L", "\\(NaOH\\)"),
      " " + Magnitud("M", "g/mol"),
      " " + Magnitud("w", "%", "\\(NaOH\\)"),
      " " + kPH,
      " " + kPH,
      tresPH,
      tresPH,
  };
  for (int semilla = 0; semilla < 2 * kSemillas; ++semilla) {
    const int variante = semilla;
    const int v = variante % 11 + 1;
    const Problema p = Generar(8, variante, 20000 + semilla);
    SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
    ComunesATodos(p);
    EXPECT_TRUE(Forma(p.solucion, formas[v - 1]));
    const std::string& e = p.enunciado;
    const std::string& s = p.solucion;
    auto num = [&](const std::string& ancla) { return NumerosAntesDe(e, ancla); };
    if (v != 5) {
      EXPECT_TRUE(ElementosDeLaLineaDeMasas(e).empty());
    }
    if (v <= 2) {
      const double ct = num(v == 1 ? "& mol/L NaOH(aq)" : "& mol/L HCl(aq)").at(0);
      static const std::regex item(R"(\)&-B  ([0-9]+) mL (\S+)  (\S+) mol/L)");
      std::set<std::string> vistas;
      int producto = 1;
      int k = 0;
      for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it, ++k) {
        const double vol = std::stod((*it)[1]);
        const std::string f = (*it)[2];
        const double c = eab_test::NumeroEn((*it)[3], 0);
        EXPECT_TRUE(ExisteEnAgua(f));
        // Hydrogen ions exchanged up to the indicator's end point, by the
        // handbook's constants: none for a sample that shows no end point.
        const int n = eab_test::ProtonesHastaElViraje(f, v == 2);
        EXPECT_GT(n, 0) << f;
        EXPECT_EQ(insolubles.count(f), 0u) << f;
        if (f == "Sr(OH)_2") {
          EXPECT_LE(c, 0.1);
        }
        vistas.insert(f);
        producto *= n;
        const double w = c * vol * n / ct;
        EXPECT_GE(w, 10 - 1e-9);
        EXPECT_LE(w, 60 + 1e-9);
        const std::string ancla = std::string("&+B") + static_cast<char>('a' + k) + ")&-B  ";
        EXPECT_TRUE(Reproduce(ValorTrasIgual(s, s.find(ancla)), w, 4));
      }
      EXPECT_EQ(k, 3);
      EXPECT_EQ(vistas.size(), 3u);
      EXPECT_GT(producto, 1);
    } else if (v == 3) {
      const double va = num("& mL sample").at(0), vb = num("& mL of the base").at(0);
      const double den = num("& g/mL").at(0);
      const double cb = num("& mol/L NaOH").at(0);
      const double ca = cb * vb / va;
      EXPECT_TRUE(Reproduce(ValorTrasIgual(s), ca, 4));
      const double porcentaje = ca * 60 / (10 * den);
      EXPECT_TRUE(Reproduce(NumerosAntesDe(s, "& %").at(0), porcentaje, 4));
      EXPECT_NEAR(DensidadVinagre(porcentaje), den, 0.0006);
    } else if (v == 4) {
      const double m = num("& g sample").at(0), M = num("& g/mol").at(0),
                   va = num("& mL of the acid").at(0);
      EXPECT_TRUE(Reproduce(ValorTrasIgual(s), 2 * m / M / (va / 1000), 4));
    } else if (v == 5) {
      const std::string f =
          e.substr(e.find("& g of ") + 7, e.find(" is titrated") - e.find("& g of ") - 7);
      EXPECT_TRUE(ExisteEnAgua(f));
      // The atomic masses given are those of the acid weighed, and no others.
      EXPECT_EQ(ElementosDeLaLineaDeMasas(e), ElementosDe(f)) << f;
      const double m = num("& g of").at(0), vb = num("& mL of the base").at(0);
      const double M =
          MasaImpresa(f) + (f == "HCl" || f == "HClO_3" ? -0.05 : 0);  // Cl printed 35.45
      const int n = eab_test::ProtonesHastaElViraje(f, false);
      EXPECT_GT(n, 0) << f;
      EXPECT_TRUE(Reproduce(ValorTrasIgual(s), m * n / M / (vb / 1000), 4)) << f;
    } else if (v == 6) {
      const double m = num("& g of a monoprotic").at(0), cb = num("& mol/L NaOH").at(0),
                   vb = num("& mL of the base").at(0);
      EXPECT_TRUE(Reproduce(ValorTrasIgual(s), m / (cb * vb / 1000), 4));
    } else if (v == 7) {
      const double m = num("& g sample").at(0), ca = num("& mol/L HCl").at(0),
                   va = num("& mL of the acid").at(0);
      EXPECT_TRUE(Reproduce(ValorTrasIgual(s), ca * va / 1000 * 40 / m * 100, 4));
    } else if (v <= 9) {
      const bool base = v == 8;
      const auto mL = num("& mL");
      const auto C = num("& mol/L");
      const double k = NumeroTras(e, ")& =& ");
      const size_t a = e.find("&-I", e.find(base ? "K_b(" : "K_a(")) + 3;
      const std::string f = e.substr(a, e.find(")& =& ", a) - a);
      EXPECT_TRUE(ExisteEnAgua(f));
      EXPECT_NEAR(-std::log10(k), eab_test::PKManual(f, base), kToleranciaPK) << f;
      // Sample volume and concentration first, titrant concentration and volume after.
      const double vs = mL.at(0), cs = C.at(0), vt = mL.at(1);
      const double c = cs * vs / (vs + vt);
      const double kc = 1e-14 / k;
      const double x = (-kc + std::sqrt(kc * kc + 4 * kc * c)) / 2;
      const double ph = base ? -std::log10(x) : 14 + std::log10(x);
      EXPECT_EQ(base, ph < 7);
      EXPECT_TRUE(ReproduceDecimales(NumeroTras(s, "pH = "), ph, 3));
      EXPECT_NEAR(cs * vs, C.at(1) * vt, 0.0005 * cs * vs);
    } else {
      const bool acidoAnadido = v == 10;
      const auto C = num("& mol/L");
      const auto mL = num("& mL");
      ASSERT_EQ(mL.size(), 4u);
      const double v0 = mL[0], c0 = C.at(0), ct = C.at(1);
      const double equivalencia = mL[2];
      EXPECT_EQ(equivalencia, std::round(equivalencia));
      EXPECT_NEAR(c0 * v0, ct * equivalencia, 1e-9);
      const std::string pH[3] = {"&+Ba)&-B& pH = ", "&+Bb)&-B& pH = ", "&+Bc)&-B& pH = "};
      for (int i = 0; i < 3; ++i) {
        const double vt = mL[static_cast<size_t>(i + 1)];
        const double exceso = (ct * vt - c0 * v0) / (v0 + vt);  // of the titrant
        double ph = 7;
        if (std::fabs(exceso) > 1e-12) {
          const bool acido = acidoAnadido ? exceso > 0 : exceso < 0;
          ph = acido ? -std::log10(std::fabs(exceso)) : 14 + std::log10(std::fabs(exceso));
        }
        EXPECT_TRUE(ReproduceDecimales(NumeroTras(s, pH[i]), ph, 3)) << i;
      }
    }
  }
}

// ---- Lists ----

// The species of one side of an equation ("A  +  B").
std::vector<std::string> Lado(const std::string& lado) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i <= lado.size()) {
    size_t j = lado.find("  +  ", i);
    if (j == std::string::npos) j = lado.size();
    std::string s = lado.substr(i, j - i);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    if (!s.empty()) out.push_back(s);
    i = j + 5;
  }
  return out;
}

Especie Suma(const std::vector<std::string>& lado) {
  Especie t;
  for (const std::string& s : lado) {
    const Especie e = LeerEspecie(s);
    for (auto& [el, n] : e.atomos) t.atomos[el] += n;
    t.carga += e.carga;
  }
  return t;
}

// The two sides of an equation, checked: balanced in atoms and charge, and
// every species one that exists in water.
std::pair<std::vector<std::string>, std::vector<std::string>> Ecuacion(const std::string& linea) {
  const size_t f = linea.find("  &ars  ");
  EXPECT_NE(f, std::string::npos) << linea;
  if (f == std::string::npos) return {};
  auto izq = Lado(linea.substr(0, f)), der = Lado(linea.substr(f + 8));
  const Especie a = Suma(izq), b = Suma(der);
  EXPECT_EQ(a.atomos, b.atomos) << linea;
  EXPECT_EQ(a.carga, b.carga) << linea;
  for (const auto* lado : {&izq, &der})
    for (const std::string& especie : *lado) EXPECT_TRUE(ExisteEnAgua(especie)) << linea;
  return {izq, der};
}

std::vector<std::string> Lineas(const std::string& t) {
  std::vector<std::string> out;
  size_t i = 0;
  for (size_t j = t.find("&LF"); j != std::string::npos; i = j + 3, j = t.find("&LF", i))
    out.push_back(t.substr(i, j - i));
  return out;
}

// A species given as a base takes a hydrogen ion from water only when
// the acid it forms is weak: the conjugate bases of strong acids (ClO3-,
// BrO4-, HSO4-, HCr2O7-) are neither bases nor amphoteric.
::testing::AssertionResult AcidoConjugadoDebil(const std::string& acido) {
  const double pKa = eab_test::PKaDeEspecie(acido);
  if (std::isnan(pKa)) return ::testing::AssertionFailure() << acido << ": no handbook pKa";
  if (pKa < 0)
    return ::testing::AssertionFailure()
           << acido << " is a strong acid (pKa " << pKa << "): its conjugate base is no base";
  return ::testing::AssertionSuccess();
}

TEST_F(SoakEab, BronstedSpeciesClassifiedWithBalancedReactions) {
  for (int apartados : {0, 1, 2, 5, 8, 12, 13, 26}) {
    const int esperados = std::min(std::max(apartados, 2), 12);
    for (int semilla = 0; semilla < kSemillas / 4; ++semilla) {
      const Problema p = Generar(5, 0, 40000 + semilla * 31 + apartados, apartados);
      SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
      ComunesATodos(p);
      std::set<std::string> clases;
      int items = 0;
      for (const std::string& l : Lineas(p.solucion)) {
        const size_t dos = l.find(":&SP=28:");
        const std::string clase = dos == std::string::npos
                                      ? ""
                                      : l.substr(l.find(")&-B  ") + 6, dos - l.find(")&-B  ") - 6);
        const std::string eq = l.substr(l.find("&SP=28:") + 7);
        const auto [izq, der] = Ecuacion(eq);
        if (izq.empty()) continue;
        const bool hidronio = std::find(der.begin(), der.end(), "H_3O^+") != der.end();
        // A hydrogen ion taken from water: the acid formed is weak.
        if (!hidronio && izq.size() == 2) {
          for (const std::string& x : der) {
            if (x != "OH#SPB(L-#T)(#SPB)") {
              EXPECT_TRUE(AcidoConjugadoDebil(x)) << l;
            }
          }
        }
        if (!clase.empty()) {
          ++items;
          clases.insert(clase == "Base" && izq.size() == 1 ? "Hydroxide" : clase);
          EXPECT_EQ(hidronio, clase != "Base") << l;
        } else {
          EXPECT_FALSE(hidronio) << l;  // the amphoteric species' second line takes H+
        }
      }
      EXPECT_EQ(items, esperados);
      EXPECT_GT(clases.size(), 1u);
    }
  }
}

TEST_F(SoakEab, SaltCharacterFollowsParentAcidAndBase) {
  // Parent acids of the anions that are weak; all others come from strong acids.
  const std::set<std::string> anionesDebiles = {"F", "Se", "NO_2", "S", "CO_3", "PO_4"};
  for (int apartados : {0, 4, 13, 26, 30}) {
    const int esperados = std::min(std::max(apartados, 2), 26);
    for (int semilla = 0; semilla < kSemillas / 4; ++semilla) {
      const Problema p = Generar(6, 0, 50000 + semilla * 17 + apartados, apartados);
      SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
      ComunesATodos(p);
      static const std::regex item(R"(&\+B([a-z])\)&-B  ([^&]+))");
      std::vector<std::string> formulas, caracteres;
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), item), fin; it != fin;
           ++it)
        formulas.push_back((*it)[2]);
      for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), item), fin; it != fin;
           ++it)
        caracteres.push_back((*it)[2]);
      ASSERT_EQ(formulas.size(), static_cast<size_t>(esperados));
      ASSERT_EQ(caracteres.size(), formulas.size());
      EXPECT_EQ(std::set<std::string>(formulas.begin(), formulas.end()).size(), formulas.size());
      for (size_t i = 0; i < formulas.size(); ++i) {
        std::string f = formulas[i];
        EXPECT_EQ(f.find("_1"), std::string::npos) << f;
        // Its aqueous solution can be made: by the handbook and by the facts.
        EXPECT_TRUE(eab_test::SalDisuelveSinReaccionar(f));
        EXPECT_EQ(comun::quimica::ComportamientoEnAguaFormula(f).solubilidad,
                  comun::quimica::Solubilidad::Soluble)
            << f;
        const bool amonio = f.rfind("NH_4", 0) == 0;
        const std::string cation = amonio                  ? "NH_4"
                                   : f.rfind("Ca", 0) == 0 ? "Ca"
                                   : f.rfind("Na", 0) == 0 ? "Na"
                                                           : "K";
        std::string anion;
        for (const char* a : {"NO_3", "NO_2", "CO_3", "PO_4", "Se", "Br", "Cl", "I", "S", "F"}) {
          if (anion.empty() && f.find(a, cation.size()) != std::string::npos) anion = a;
        }
        const bool debil = anionesDebiles.count(anion) > 0;
        EXPECT_FALSE(amonio && debil) << f;
        const std::string esperado = amonio ? "acidic" : debil ? "basic" : "neutral";
        EXPECT_EQ(caracteres[i], esperado) << f << " / " << anion;
        // The formula is neutral: its cations' charges equal its anions'.
        static const std::map<std::string, int> cargas = {
            {"NH_4", 1},  {"Ca", 2},    {"Na", 1},    {"K", 1},   {"NO_3", -1},
            {"NO_2", -1}, {"CO_3", -2}, {"PO_4", -3}, {"Se", -2}, {"Br", -1},
            {"Cl", -1},   {"I", -1},    {"S", -2},    {"F", -1}};
        auto cuantos = [&](const std::string& ion) {
          const size_t q = f.find(ion) + ion.size() + (f[f.find(ion) + ion.size()] == ')' ? 1 : 0);
          return q + 1 < f.size() && f[q] == '_' ? f[q + 1] - '0' : 1;
        };
        EXPECT_EQ(cargas.at(cation) * cuantos(cation) + cargas.at(anion) * cuantos(anion), 0) << f;
      }
    }
  }
}

// Two species one hydrogen ion apart, the rest the same.
bool Conjugados(const std::string& a, const std::string& b) {
  Especie x = LeerEspecie(a), y = LeerEspecie(b);
  const int dh = x.atomos["H"] - y.atomos["H"];
  if (std::abs(dh) != 1 || x.carga - y.carga != dh) return false;
  x.atomos.erase("H");
  y.atomos.erase("H");
  return x.atomos == y.atomos;
}

TEST_F(SoakEab, ReactionsAreProtonTransfersBetweenConjugatePairs) {
  for (int apartados : {0, 3, 9, 18, 25}) {
    const int esperados = std::min(std::max(apartados, 2), 18);
    for (int semilla = 0; semilla < kSemillas / 4; ++semilla) {
      const Problema p = Generar(7, 0, 60000 + semilla * 7 + apartados, apartados);
      SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
      ComunesATodos(p);
      const auto enunciados = Lineas(p.enunciado);
      const auto soluciones = Lineas(p.solucion);
      ASSERT_EQ(soluciones.size(), static_cast<size_t>(esperados));
      ASSERT_EQ(enunciados.size(), soluciones.size() + 1);
      for (size_t i = 0; i < soluciones.size(); ++i) {
        const std::string sol = soluciones[i].substr(soluciones[i].find(")&-B  ") + 6);
        const std::string enu = enunciados[i + 1].substr(enunciados[i + 1].find(")&-B  ") + 6);
        const auto [izq, der] = Ecuacion(sol);
        ASSERT_EQ(izq.size(), 2u);
        ASSERT_EQ(der.size(), 2u);
        // Never a species reacting with itself to give itself.
        EXPECT_NE(std::multiset<std::string>(izq.begin(), izq.end()),
                  std::multiset<std::string>(der.begin(), der.end()));
        // Each species on the left is one H+ away from one on the right.
        for (const std::string& a : izq) {
          int pares = 0;
          for (const std::string& b : der) {
            const Especie ea = LeerEspecie(a), eb = LeerEspecie(b);
            const int dh = ea.atomos.count("H") ? ea.atomos.at("H") : 0;
            const int dhb = eb.atomos.count("H") ? eb.atomos.at("H") : 0;
            if (std::abs(dh - dhb) == 1 && ea.carga - eb.carga == dh - dhb) ++pares;
          }
          EXPECT_GE(pares, 1) << a;
        }
        // The species of the two pairs do not react by electron transfer
        // instead (hypochlorite with hydrogensulfide, iodate with sulfite).
        const std::vector<std::string> cuatro = {izq[0], izq[1], der[0], der[1]};
        for (size_t x = 0; x < cuatro.size(); ++x) {
          for (size_t y = x + 1; y < cuatro.size(); ++y) {
            if (Conjugados(cuatro[x], cuatro[y])) continue;
            EXPECT_FALSE(eab_test::ReaccionanPorRedox(cuatro[x], cuatro[y]))
                << cuatro[x] << " with " << cuatro[y] << " in " << sol;
          }
        }
        // The statement is the answer with one species left out.
        size_t huecos = 0;
        for (size_t q = enu.find("............."); q != std::string::npos;
             q = enu.find(".............", q + 13))
          ++huecos;
        EXPECT_EQ(huecos, 1u) << enu;
        const size_t q = enu.find(".............");
        const std::string antes = enu.substr(0, q), despues = enu.substr(q + 13);
        EXPECT_EQ(sol.substr(0, antes.size()), antes);
        EXPECT_EQ(sol.substr(sol.size() - despues.size()), despues);
      }
    }
  }
}

// The acid and the base on the left of an item, each with the species it
// becomes on the right (the base gains the hydrogen ion the acid loses).
struct Transferencia {
  std::string acido, baseConjugada, base, acidoConjugado;
};
std::optional<Transferencia> LeerTransferencia(const std::vector<std::string>& izq,
                                               const std::vector<std::string>& der) {
  if (izq.size() != 2 || der.size() != 2) return std::nullopt;
  auto h = [](const std::string& s) {
    const Especie e = LeerEspecie(s);
    return e.atomos.count("H") ? e.atomos.at("H") : 0;
  };
  for (size_t i : {0u, 1u}) {
    for (size_t j : {0u, 1u}) {
      const std::string &acido = izq[i], &base = izq[1 - i];
      const std::string &baseConjugada = der[j], &acidoConjugado = der[1 - j];
      if (Conjugados(acido, baseConjugada) && h(acido) == h(baseConjugada) + 1 &&
          Conjugados(base, acidoConjugado) && h(acidoConjugado) == h(base) + 1)
        return Transferencia{acido, baseConjugada, base, acidoConjugado};
    }
  }
  return std::nullopt;
}

// Every item of every item count over the soak's seeds: the base on the
// left really takes the hydrogen ion, that is the acid it forms on the
// right is weak by the handbook (the conjugate bases of strong acids,
// BrO4- and BrO3-, take none: "HIO_4 + BrO4- -> IO4- + HBrO4" is no
// reaction). The equilibria may be written either way round, so the acid
// on the left need not be the stronger one; where a strong acid takes part
// it stands on the left.
TEST_F(SoakEab, ReactionsGiveTheProtonToABaseThatTakesIt) {
  int items = 0, infractores = 0;
  std::string ejemplos;
  for (int apartados = 2; apartados <= 18; ++apartados) {
    for (int semilla = 0; semilla < kSemillas; ++semilla) {
      const Problema p = Generar(7, 0, 65000 + semilla * 13 + apartados, apartados);
      ASSERT_EQ(p.enunciado.find("<ERROR"), std::string::npos) << p.enunciado;
      for (const std::string& linea : Lineas(p.solucion)) {
        const std::string sol = linea.substr(linea.find(")&-B  ") + 6);
        const auto [izq, der] = Ecuacion(sol);
        const std::optional<Transferencia> t = LeerTransferencia(izq, der);
        ASSERT_TRUE(t.has_value()) << sol;
        ++items;
        if (!AcidoConjugadoDebil(t->acidoConjugado)) {
          if (++infractores <= 5) ejemplos += sol + "\n";
        }
      }
    }
  }
  EXPECT_EQ(infractores, 0) << "of " << items << " items, e.g.\n" << ejemplos;
}

// ---- Names ----

// Every name the numeric types give beside a formula ("nitric acid
// (HNO_3)", "ethanoic acid (acetic acid), CH_3COOH,", "sodium cyanide
// (NaCN)"), read by the independent name-to-structure parser: each must
// read as its formula.
TEST_F(SoakEab, ANameParserReadsEveryNameAsItsFormula) {
  if (testing_support::ParserNombres().empty())
    GTEST_SKIP() << "The name-to-structure parser (Debian's libopsin-java, with a Java runtime) "
                    "is not installed.";
  static const std::regex conFormula(
      R"(of ([a-z][a-z ]*[a-z])(?: \([a-z ]+\))?(?: \(|, )([A-Z][A-Za-z0-9_()]*)(?:\)|,))");
  std::map<std::string, std::set<std::string>> formulas;
  for (int tipo : {1, 2, 3}) {
    for (int semilla = 0; semilla < kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla, 70000 + semilla);
      for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), conFormula), fin;
           it != fin; ++it) {
        // The name after the last "of" ("the pH of a solution of nitric acid").
        std::string nombre = (*it)[1];
        const size_t de = nombre.rfind(" of ");
        if (de != std::string::npos) nombre = nombre.substr(de + 4);
        formulas[nombre].insert((*it)[2]);
      }
    }
  }
  ASSERT_GT(formulas.size(), 30u);
  std::vector<std::string> nombres;
  for (const auto& [n, f] : formulas) nombres.push_back(n);
  const auto leidos = testing_support::LeerNombresParser(nombres);
  std::string fallos, sinLeer;
  for (const auto& [nombre, fs] : formulas) {
    const auto it = leidos.find(nombre);
    if (it == leidos.end() || !it->second) {
      sinLeer += nombre + "\n";
      continue;
    }
    for (const std::string& f : fs) {
      const Especie e = LeerEspecie(f);
      if (e.atomos != it->second->atomos || it->second->carga != 0)
        fallos += nombre + " = " + f + "\n";
    }
  }
  EXPECT_EQ(fallos, "");
  EXPECT_EQ(sinLeer, "");
}

}  // namespace
