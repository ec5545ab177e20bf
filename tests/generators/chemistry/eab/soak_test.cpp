// Every type of ANEU_QUIM_EAB over many seeds: texts found, markup sound,
// answers presented alike, the chemistry recomputed from the numbers the
// statement prints, and every species, constant and condition checked
// against handbook data and the shared chemical facts.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "generators/chemistry/dis/solution_densities.h"
#include "generators/common/facts/water.h"
#include "tests/generators/chemistry/eab/eab_handbook.h"
#include "tests/generators/chemistry/eab/eab_test_support.h"
#include "tests/generators/support/answer_figures.h"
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
using eab_test::Cifrada;
using eab_test::kExacta;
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

// The pH a statement gives, as printed ("" when none), and its value.
std::string TextoPHDato(const std::string& t) {
  for (const char* ancla : {"pH of ", "pH is ", "pH to be "}) {
    const std::string ph = eab_test::TextoNumeroTras(t, ancla);
    if (!ph.empty()) return ph;
  }
  return "";
}
double PHImpreso(const std::string& t) {
  const std::string ph = TextoPHDato(t);
  return ph.empty() ? NAN : generator_test::LeerNumero(ph);
}

double PH(double x, bool base) {
  return base ? 14 + std::log10(x) : -std::log10(x);
}
double XDePH(double ph, bool base) {
  return base ? std::pow(10.0, ph - 14) : std::pow(10.0, -ph);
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

void ComunesATodos(const Problema& p) {
  EXPECT_TRUE(p.textosOK);
  EXPECT_FALSE(p.enunciado.empty());
  EXPECT_EQ(eab_test::FallosMarkup(p.enunciado), "");
  EXPECT_EQ(eab_test::FallosMarkup(p.solucion), "");
  EXPECT_EQ(p.enunciado.find("<ERROR>"), std::string::npos);
  // A volume from 1000 mL up is given in litres, and no volume or mass
  // needs a power of ten.
  for (const std::string* t : {&p.enunciado, &p.solucion}) {
    for (const std::string& v : eab_test::TextosAntesDe(*t, "& mL")) {
      EXPECT_LT(generator_test::LeerNumero(v), 1000) << v;
      EXPECT_EQ(v.find("&E"), std::string::npos) << v;
    }
    for (const std::string& m : eab_test::TextosAntesDe(*t, "& g"))
      EXPECT_EQ(m.find("&E"), std::string::npos) << m;
  }
}

// The number after the first " = " or " =& " of a text (not a code's "="),
// as printed.
std::string TextoTrasIgual(const std::string& t, size_t desde = 0) {
  size_t p = t.find(" =", desde);
  if (p == std::string::npos) return "";
  ++p;
  p += t.compare(p + 1, 2, "& ") == 0 ? 3 : 2;
  return eab_test::TextoNumeroEn(t, p);
}
double ValorTrasIgual(const std::string& t, size_t desde = 0) {
  return generator_test::LeerNumero(TextoTrasIgual(t, desde));
}

// The volumes of a text in the order they stand, each with its unit
// ("850& mL", "1&.20& L").
std::vector<std::string> Volumenes(const std::string& t) {
  std::vector<std::pair<size_t, std::string>> v;
  for (const char* unidad : {"& mL", "& L"}) {
    for (size_t p = t.find(unidad); p != std::string::npos; p = t.find(unidad, p + 1)) {
      size_t inicio = p;
      while (inicio > 0 && (std::isdigit(static_cast<unsigned char>(t[inicio - 1])) ||
                            t[inicio - 1] == '&' || t[inicio - 1] == '.'))
        --inicio;
      while (inicio < p && !std::isdigit(static_cast<unsigned char>(t[inicio]))) ++inicio;
      if (inicio < p) v.emplace_back(inicio, t.substr(inicio, p - inicio) + unidad);
    }
  }
  std::sort(v.begin(), v.end());
  std::vector<std::string> r;
  for (const auto& [pos, texto] : v) r.push_back(texto);
  return r;
}

// The molar mass of a compound of `atomos` from the atomic masses its
// statement prints, with the figures their sum keeps.
Cifrada MasaMolarDeAtomos(const std::string& e, const std::map<std::string, int>& atomos) {
  const size_t p = e.find("(g/mol):");
  if (p == std::string::npos) return {NAN, 0};
  const std::string linea = e.substr(p, e.find("&LF", p) - p);
  static const std::regex masa(R"(([A-Z][a-z]?) = ([0-9]+(?:&\.[0-9]+)?))");
  std::map<std::string, Cifrada> masas;
  for (std::sregex_iterator it(linea.begin(), linea.end(), masa), fin; it != fin; ++it)
    masas[(*it)[1]] = eab_test::Dato((*it)[2]);
  Cifrada m{0, kExacta};
  for (const auto& [elemento, n] : atomos) {
    if (!masas.count(elemento)) return {NAN, 0};
    m = m + Cifrada{static_cast<double>(n), kExacta} * masas[elemento];
  }
  return m;
}

// The same for a formula in markup.
Cifrada MasaMolarDeLinea(const std::string& e, const std::string& formula) {
  return MasaMolarDeAtomos(e, LeerEspecie(formula).atomos);
}

// The primary standards a solution of sodium hydroxide is standardised
// against (D. C. Harris, Quantitative Chemical Analysis, 9th ed., "Primary
// standards"; Vogel's Textbook of Quantitative Chemical Analysis, 6th ed.,
// for oxalic acid dihydrate): pure, dry, stable solids of known formula.
// Molar masses from the IUPAC standard atomic weights; the hydrogen ions
// each gives up before phenolphthalein turns (about pH 9) by its pKa at
// 25 °C (CRC Handbook, 97th ed.): phthalic acid's second 5.41, oxalic
// acid's 1.25 and 4.27, sulfamic acid's 1.05, benzoic acid's 4.20.
// Chloric, hydrochloric, sulfuric and phosphoric acid, formic and acetic
// acid are none: they exist only in solution, or are liquids that take up
// water or lose acid.
struct PatronPrimario {
  const char* nombre;
  const char* formula;
  std::map<std::string, int> atomos;
  double masaMolar;  // g/mol
  int hidrogenos;
};
const std::vector<PatronPrimario>& PatronesPrimarios() {
  static const std::vector<PatronPrimario> p = {
      {"potassium hydrogen phthalate",
       "KHC_8H_4O_4",
       {{"K", 1}, {"H", 5}, {"C", 8}, {"O", 4}},
       204.22,
       1},
      {"oxalic acid dihydrate", "H_2C_2O_4·2H_2O", {{"H", 6}, {"C", 2}, {"O", 6}}, 126.07, 2},
      {"sulfamic acid", "NH_2SO_3H", {{"N", 1}, {"H", 3}, {"S", 1}, {"O", 3}}, 97.09, 1},
      {"benzoic acid", "C_6H_5COOH", {{"C", 7}, {"H", 6}, {"O", 2}}, 122.12, 1},
      {"potassium hydrogen iodate",
       "KH(IO_3)_2",
       {{"K", 1}, {"H", 1}, {"I", 2}, {"O", 6}},
       389.91,
       1},
  };
  return p;
}

// The primary standards a solution of hydrochloric acid is standardised
// against (Harris, "Primary standards"; Vogel, ch. 10): anhydrous sodium
// carbonate and borax, each taking two hydrogen ions before methyl orange
// turns (to carbonic acid, pKa 6.35; to boric acid, pKa 9.24). Potassium
// carbonate takes up water from the air and calcium carbonate does not
// dissolve: neither is one.
const std::vector<PatronPrimario>& PatronesPrimariosDeAcidos() {
  static const std::vector<PatronPrimario> p = {
      {"anhydrous sodium carbonate", "Na_2CO_3", {{"Na", 2}, {"C", 1}, {"O", 3}}, 105.99, 2},
      {"borax", "Na_2B_4O_7·10H_2O", {{"Na", 2}, {"B", 4}, {"O", 17}, {"H", 20}}, 381.37, 2},
  };
  return p;
}

// The primary standard of `patrones` a statement weighs out, by its name
// followed by its formula in brackets; null when it weighs none.
const PatronPrimario* PatronPesado(const std::string& e,
                                   const std::vector<PatronPrimario>& patrones) {
  for (const PatronPrimario& p : patrones)
    if (e.find(std::string(p.nombre) + " (" + p.formula + ")") != std::string::npos) return &p;
  return nullptr;
}

// ---- How answers are presented ----
// Every answer of a numeric type names its quantity, shows its unit the
// same way and ends with a full stop; a pH has the decimals its data allow.
const std::string kNum = "-?[0-9]+(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?";
const std::string kPH = "pH = -?[0-9]+&\\.[0-9]+";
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

// A pH printed from a concentration of H3O+ (of OH-, for a base): the value
// of -log c, with as many decimals as c has figures.
void ComprobarPH(const std::string& impreso, Cifrada c, bool base) {
  EXPECT_TRUE(eab_test::TieneDecimales(impreso, c.cifras));
  EXPECT_TRUE(
      ReproduceDecimales(generator_test::LeerNumero(impreso), PH(c.valor, base), c.cifras));
}
// Any other answer: its value and its figures.
void ComprobarCifrada(const std::string& impreso, Cifrada x) {
  EXPECT_TRUE(eab_test::TieneCifras(impreso, x.cifras));
  EXPECT_TRUE(Reproduce(generator_test::LeerNumero(impreso), x.valor, x.cifras));
}

// The name a weighed substance takes: the pure hydrogen halides and
// hydrogen cyanide, not their aqueous acids.
const std::map<std::string, std::string> kSustanciasPesadas = {
    {"HCl", "hydrogen chloride"}, {"HBr", "hydrogen bromide"}, {"HI", "hydrogen iodide"},
    {"HF", "hydrogen fluoride"},  {"HCN", "hydrogen cyanide"}};
void ComprobarNombrePesado(const std::string& e, const std::string& formula) {
  const auto it = kSustanciasPesadas.find(formula);
  if (it == kSustanciasPesadas.end()) return;
  EXPECT_TRUE(e.find(it->second + " (" + formula + ")") != std::string::npos ||
              e.find(it->second + ", " + formula + ",") != std::string::npos)
      << "a mass of " << formula << " is of " << it->second;
}

TEST_F(SoakEab, StrongAcidsAndBases) {
  const std::set<std::string> bases = {"NaOH", "KOH"};
  const std::string respuestas = "(?:" + kPH + "|" + Magnitud("c", "mol/L") + "|" +
                                 Magnitud("V", "m?L") + "|" + Magnitud("m", "g") + ")";
  const Cifrada mil{1000, kExacta};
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
    const std::string respuesta = TextoTrasIgual(p.solucion);
    const std::vector<std::string> C = eab_test::TextosAntesDe(e, "& mol/L");
    const std::vector<std::string> V = Volumenes(e);
    const std::vector<std::string> g = eab_test::TextosAntesDe(e, "& g");
    const bool pesada = v == 3 || v == 4 || v == 7 || v == 8;
    if (!g.empty()) {
      EXPECT_TRUE(eab_test::SePuedePesar(f[0]));
      ComprobarNombrePesado(e, f[0]);
    }
    // The atomic masses given are those of the substance weighed (or to be
    // weighed), and no others.
    EXPECT_EQ(ElementosDeLaLineaDeMasas(e), pesada ? ElementosDe(f[0]) : std::set<std::string>{});
    // pH = -log c holds for dilute solutions: no strong acid or base above
    // 1 mol/L, no pH below 0 or above 14.
    const double phDato = PHImpreso(e);
    for (const double ph : {phDato, v >= 5 && v <= 8 ? NAN : ValorTrasIgual(p.solucion)}) {
      if (std::isnan(ph)) continue;
      EXPECT_GE(ph, 0);
      EXPECT_LE(ph, 14);
    }
    for (const std::string& c : C) EXPECT_LE(generator_test::LeerNumero(c), 1);
    const Cifrada M = pesada ? MasaMolarDeLinea(e, f[0]) : Cifrada{};
    // The concentration a printed pH stands for, its decimals as figures.
    const Cifrada cDelPH{XDePH(phDato, base),
                         std::isnan(phDato) ? 0 : generator_test::DecimalesLeidos(TextoPHDato(e))};
    if (v <= 2) {
      ComprobarPH(respuesta, eab_test::Dato(C.at(0)), base);
    } else if (v <= 4) {
      const Cifrada c = eab_test::Dato(g.at(0)) / M / eab_test::VolumenML(V.at(0)) * mil;
      EXPECT_LE(c.valor, 1 + 1e-9);
      ComprobarPH(respuesta, c, base);
    } else if (v <= 6) {
      ComprobarCifrada(respuesta, cDelPH);
    } else if (v == 7) {
      // The volume in the unit it is printed in.
      const Cifrada vol = eab_test::Dato(g.at(0)) / M / cDelPH * mil;
      const std::vector<std::string> r = Volumenes(p.solucion);
      ASSERT_EQ(r.size(), 1u);
      EXPECT_TRUE(eab_test::TieneCifras(r[0], vol.cifras));
      EXPECT_TRUE(Reproduce(eab_test::VolumenML(r[0]).valor, vol.valor, vol.cifras));
    } else if (v == 8) {
      ComprobarCifrada(respuesta, cDelPH * eab_test::VolumenML(V.at(0)) / mil * M);
    } else {
      ASSERT_EQ(f.size(), 2u);
      // A mixture of two solutions of one solute is no mixture.
      EXPECT_NE(f[0], f[1]);
      const bool base2 = bases.count(f[1]) > 0;
      EXPECT_EQ(v == 9, base != base2);
      // mmol of H3O+ minus mmol of OH-, over the total volume.
      const Cifrada n1 = eab_test::Dato(C.at(0)) * eab_test::VolumenML(V.at(0));
      const Cifrada n2 = eab_test::Dato(C.at(1)) * eab_test::VolumenML(V.at(1));
      const Cifrada cero{0, kExacta};
      const Cifrada exceso = eab_test::Exceso((base ? cero : n1) + (base2 ? cero : n2),
                                              (base ? n1 : cero) + (base2 ? n2 : cero));
      const Cifrada total = eab_test::VolumenML(V.at(0)) + eab_test::VolumenML(V.at(1));
      if (exceso.cifras == 0 || exceso.valor == 0) {
        EXPECT_EQ(respuesta, "7&.00");
      } else {
        // A sum of amounts may gain a figure (56.0 + 66.6 mmol): the
        // concentration keeps no more than the data's.
        const int datos =
            std::min({eab_test::Dato(C.at(0)).cifras, eab_test::Dato(C.at(1)).cifras,
                      eab_test::VolumenML(V.at(0)).cifras, eab_test::VolumenML(V.at(1)).cifras});
        ComprobarPH(
            respuesta,
            {std::fabs(exceso.valor) / total.valor, std::min({exceso.cifras, total.cifras, datos})},
            exceso.valor < 0);
      }
    }
  }
}

// Weak acids and bases (type 2) and salts (type 3) share the equilibrium.
// The pK of the constant printed for `especie` is within this of the handbook's.
constexpr double kToleranciaPK = 0.25;

// The quantities a question asks for, in the order it names them, and
// those its answer gives, in the order they stand.
std::vector<std::string> Ordenadas(const std::string& t,
                                   std::initializer_list<std::pair<const char*, const char*>> marcas) {
  std::vector<std::pair<size_t, std::string>> hallados;
  for (const auto& [marca, cantidad] : marcas) {
    // "a pH of 8&.502" gives the pH; it does not ask for it.
    size_t p = t.find(marca);
    while (p != std::string::npos && t.compare(p, 6, "pH of ") == 0 && p + 6 < t.size() &&
           std::isdigit(static_cast<unsigned char>(t[p + 6])))
      p = t.find(marca, p + 1);
    if (p != std::string::npos) hallados.emplace_back(p, cantidad);
  }
  std::sort(hallados.begin(), hallados.end());
  std::vector<std::string> r;
  for (const auto& [p, c] : hallados)
    if (r.empty() || r.back() != c) r.push_back(c);
  return r;
}
std::vector<std::string> OrdenPreguntado(const std::string& enunciado) {
  const size_t calcula = enunciado.find("Calculate");
  const std::string q = enunciado.substr(calcula, enunciado.find("&LF", calcula) - calcula);
  return Ordenadas(q, {{"pH", "pH"},
                       {"degree of", "alfa"},
                       {"fraction", "alfa"},
                       {"constant", "K"},
                       {"concentration", "c"},
                       {"mass of", "m"}});
}
std::vector<std::string> OrdenRespondido(const std::string& solucion) {
  return Ordenadas(solucion, {{"pH = ", "pH"},
                              {"&alfa", "alfa"},
                              {"&+IK_", "K"},
                              {"&+Ic&-I", "c"},
                              {"&+Im&-I", "m"}});
}

TEST_F(SoakEab, WeakAcidsBasesAndHydrolysis) {
  const std::string kK = "&\\+IK_[ab]&-I& =& " + kNum;
  // A degree of dissociation as a percentage written out, one of
  // hydrolysis as a fraction.
  const std::string alfaPorCiento = "&alfa = [0-9]+(?:&\\.[0-9]+)?& %";
  const std::string alfaH = "&alfa_H = " + kNum;
  const std::string respuestasDebiles = "(?:" + kPH + "|" + alfaPorCiento + "|" + kK + "|" +
                                        "&\\+Ic&-I_0& =& " + kNum + "& mol/L" + ")";
  const std::string respuestasSal = "(?:(?:" + kPH + "|" + Magnitud("c", "mol/L") + ")&,   " +
                                    alfaH + "|" + Magnitud("m", "g") + ")";
  const Cifrada uno{1, kExacta}, cien{100, kExacta}, mil{1000, kExacta};
  for (int tipo : {2, 3}) {
    for (int semilla = 0; semilla < kSemillas; ++semilla) {
      const Problema p = Generar(tipo, semilla * 13 + 1, 5000 + semilla);
      SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
      ComunesATodos(p);
      const std::string& e = p.enunciado;
      const std::string& s = p.solucion;
      if (tipo == 2) {
        EXPECT_TRUE(Forma(s, respuestasDebiles + "&,   " + respuestasDebiles));
      } else {
        EXPECT_TRUE(Forma(s, respuestasSal));
      }
      // The answers in the order the question asks for them.
      EXPECT_EQ(OrdenRespondido(s), OrdenPreguntado(e));
      const bool kb = (e + s).find("K_b") != std::string::npos;
      // A salt: Ka of the anion's parent acid makes a basic solution.
      const bool base = tipo == 2 ? kb : !kb;
      const std::string textoK = eab_test::TextoNumeroTras(e, tipo == 2 ? "&-I& =& " : ")& =& ");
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
        const std::string kImpresa =
            textoK.empty() ? eab_test::TextoNumeroTras(s, kDeBase ? "K_b&-I& =& " : "K_a&-I& =& ")
                           : textoK;
        EXPECT_NEAR(-std::log10(generator_test::LeerNumero(kImpresa)),
                    eab_test::PKManual(conjugado, kDeBase), kToleranciaPK)
            << conjugado;
      }
      // The data as printed, each with its figures; Kw at 25 °C is exact.
      Cifrada k = textoK.empty() ? Cifrada{NAN, 0} : eab_test::Dato(textoK);
      if (tipo == 3) k = Cifrada{1e-14, kExacta} / k;
      Cifrada c0{NAN, 0};
      const auto mL = Volumenes(e);
      const auto g = eab_test::TextosAntesDe(e, "& g");
      const auto C = eab_test::TextosAntesDe(e, "& mol/L");
      Cifrada M{NAN, 0};
      // A substance weighed, or whose mass is asked (acid, base or salt),
      // has its molar mass from the atomic masses printed, of its elements
      // and no others.
      const bool calculaMasa = e.find("Calculate the mass") != std::string::npos;
      const bool pesada = !g.empty() || calculaMasa;
      EXPECT_EQ(ElementosDeLaLineaDeMasas(e), pesada ? ElementosDe(f[0]) : std::set<std::string>{});
      if (pesada) M = MasaMolarDeLinea(e, f[0]);
      if (!g.empty() && !mL.empty() && !calculaMasa) {
        EXPECT_TRUE(eab_test::SePuedePesar(f[0]));
        if (tipo == 2) ComprobarNombrePesado(e, f[0]);
        c0 = eab_test::Dato(g[0]) / M / eab_test::VolumenML(mL[0]) * mil;
      } else if (!C.empty()) {
        c0 = eab_test::Dato(C[0]);
      }
      const auto alfas = eab_test::TextosAntesDe(e, "& %");
      const Cifrada alfa = alfas.empty() ? Cifrada{NAN, 0} : eab_test::Dato(alfas[0]) / cien;
      const std::string textoPH = TextoPHDato(e);
      const Cifrada x = textoPH.empty() ? Cifrada{NAN, 0}
                                        : Cifrada{XDePH(generator_test::LeerNumero(textoPH), base),
                                                  generator_test::DecimalesLeidos(textoPH)};
      // The equilibrium x²/(c0 - x) = K closed from the two data given.
      const bool hayX = !std::isnan(x.valor), hayC0 = !std::isnan(c0.valor),
                 hayK = !std::isnan(k.valor), hayAlfa = !std::isnan(alfa.valor);
      Cifrada rx = x, rc0 = c0, rk = k;
      if (hayC0 && hayK && !hayAlfa && !hayX) {
        rx = {(-k.valor + std::sqrt(k.valor * k.valor + 4 * k.valor * c0.valor)) / 2,
              std::min(k.cifras, c0.cifras)};
      } else if (hayAlfa && hayC0) {
        rx = alfa * c0;
        rk = c0 * alfa * alfa / (uno - alfa);
      } else if (hayX && hayC0) {
        rk = x * x / (c0 - x);
      } else if (hayX && hayK) {
        rc0 = x + x * x / k;
      } else if (hayAlfa && hayK) {
        rc0 = k * (uno - alfa) / (alfa * alfa);
        rx = alfa * rc0;
      } else if (hayAlfa && hayX) {
        rc0 = x / alfa;
        rk = x * alfa / (uno - alfa);
      }
      const Cifrada ra = hayAlfa ? alfa : rx / rc0;
      // Every quantity the answer gives, from those data with their figures.
      const std::string rPH = eab_test::TextoNumeroTras(s, "pH = ");
      if (!rPH.empty()) ComprobarPH(rPH, rx, base);
      const std::string rAlfa =
          eab_test::TextoNumeroTras(s, tipo == 2 ? "&alfa = " : "&alfa_H = ");
      if (!rAlfa.empty()) {
        ComprobarCifrada(rAlfa, tipo == 2 ? ra * cien : ra);
        // A percentage is written out, never "1&.28&E-3& %".
        if (tipo == 2) {
          EXPECT_EQ(rAlfa.find("&E"), std::string::npos);
        }
      }
      if (tipo == 2 && s.find("K_") != std::string::npos) {
        ComprobarCifrada(eab_test::TextoNumeroTras(s, base ? "K_b&-I& =& " : "K_a&-I& =& "), rk);
      }
      const auto cR = eab_test::TextosAntesDe(s, "& mol/L");
      if (!cR.empty()) ComprobarCifrada(cR[0], rc0);
      const auto gR = eab_test::TextosAntesDe(s, "& g");
      if (!gR.empty()) ComprobarCifrada(gR[0], rc0 * eab_test::VolumenML(mL.at(0)) / mil * M);
      // Sparingly soluble compounds stay below their solubility.
      if (f[0] == "C_6H_5COOH") {
        EXPECT_LE(rc0.valor, 0.0275);
      }
      if (f[0] == "C_6H_5NH_2") {
        EXPECT_LE(rc0.valor, 0.39);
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
    const Cifrada cAcido = eab_test::Dato(
        eab_test::TextosAntesDe(e, acida ? "& mol/L in acetic acid" : "& mol/L in ammonium chloride")
            .at(0));
    const Cifrada cBase = eab_test::Dato(
        eab_test::TextosAntesDe(e, acida ? "& mol/L in sodium acetate" : "& mol/L in ammonia")
            .at(0));
    const bool naoh = e.find("NaOH(aq)") != std::string::npos;
    EXPECT_EQ(naoh, v == 1 || v == 4 || v == 5);
    const Cifrada cs = eab_test::Dato(
        eab_test::TextosAntesDe(e, naoh ? "& mol/L NaOH(aq)" : "& mol/L HCl(aq)").at(0));
    std::vector<Cifrada> mL;
    for (const std::string& t : Volumenes(e)) mL.push_back(eab_test::VolumenML(t));
    ASSERT_GE(mL.size(), 2u);
    auto menor = [](const Cifrada& a, const Cifrada& b) { return a.valor < b.valor; };
    const Cifrada vAdd = *std::min_element(mL.begin(), mL.end(), menor);
    const Cifrada vBuf = *std::max_element(mL.begin(), mL.end(), menor);
    const std::string textoK = eab_test::TextoNumeroTras(e, "&-I = ");
    const double k = generator_test::LeerNumero(textoK);
    EXPECT_NEAR(-std::log10(k), eab_test::PKManual(acida ? "CH_3COOH" : "NH_3", !acida),
                kToleranciaPK);
    // pKa (14 - pKb for the basic buffer) has as many decimals as K figures.
    const double pKa = acida ? -std::log10(k) : 14 + std::log10(k);
    const int decimalesPKa = generator_test::CifrasLeidas(textoK);
    auto cambio = [](char letra) {
      return std::string("     &\\+B") + letra + "\\)&-B " + kPH + "    &DeltapH = " + kNum;
    };
    EXPECT_TRUE(Forma(p.solucion,
                      "&\\+Ba\\)&-B " + kPH + cambio('b') + (v >= 5 ? cambio('c') : std::string())));
    const Cifrada na = cAcido * vBuf, nb = cBase * vBuf, nAdd = cs * vAdd;
    // The added reagent uses up 5 % to 40 % of each component (of the
    // drawn data; the printed ones may stray by their rounding).
    EXPECT_GE((na.valor - nAdd.valor) / na.valor, 0.6 - 0.02);
    EXPECT_LE((nb.valor - nAdd.valor) / nb.valor, 0.95 + 0.02);
    // pKa + log(base/acid), with the decimals of the less precise of the two.
    auto comprobar = [&](const std::string& impreso, Cifrada b, Cifrada a) {
      const int decimales = std::min(decimalesPKa, (b / a).cifras);
      EXPECT_TRUE(eab_test::TieneDecimales(impreso, decimales));
      EXPECT_TRUE(ReproduceDecimales(generator_test::LeerNumero(impreso),
                                     pKa + std::log10(b.valor / a.valor), decimales));
      return decimales;
    };
    const std::string& s = p.solucion;
    const std::string ph0 = eab_test::TextoNumeroTras(s, "&+Ba)&-B pH = ");
    const std::string ph1 = eab_test::TextoNumeroTras(s, "&+Bb)&-B pH = ");
    const int d0 = comprobar(ph0, nb, na);
    const int d1 =
        naoh ? comprobar(ph1, nb + nAdd, na - nAdd) : comprobar(ph1, nb - nAdd, na + nAdd);
    // Three decimals throughout, and the change the difference of the two
    // pH values printed beside it.
    EXPECT_EQ(d0, 3);
    EXPECT_EQ(d1, 3);
    const std::string d = eab_test::TextoNumeroTras(s, "&DeltapH = ");
    EXPECT_EQ(generator_test::LeerNumero(d) > 0, naoh);
    EXPECT_TRUE(eab_test::TieneDecimales(d, 3));
    EXPECT_EQ(std::lround(1000 * generator_test::LeerNumero(d)),
              std::lround(1000 * generator_test::LeerNumero(ph1)) -
                  std::lround(1000 * generator_test::LeerNumero(ph0)));
    if (v >= 5) {
      const std::string ph2 = eab_test::TextoNumeroTras(s, "&+Bc)&-B pH = ");
      ComprobarPH(ph2, nAdd / (vAdd + vBuf), naoh);
      const std::string d2 = eab_test::TextoNumeroTras(s, "&DeltapH = ", s.find("&+Bc)"));
      EXPECT_TRUE(eab_test::TieneDecimales(d2, generator_test::DecimalesLeidos(ph2)));
      const Cifrada c2 = nAdd / (vAdd + vBuf);
      EXPECT_TRUE(
          ReproduceDecimales(generator_test::LeerNumero(d2), PH(c2.valor, naoh) - 7, c2.cifras));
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
      " &\\+Ba\\)&-B& " + kPH + "     &\\+Bb\\)&-B& pH = 7&\\.00     " + "&\\+Bc\\)&-B& " + kPH;
  const std::string formas[11] = {
      tresVolumenes(volumen("NaOH")),
      tresVolumenes(volumen("HCl")),
      " " + Magnitud("c", "mol/L", "\\(CH_3COOH\\)") + "&,    " +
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
  const Cifrada mil{1000, kExacta};
  for (int semilla = 0; semilla < 2 * kSemillas; ++semilla) {
    const int variante = semilla;
    const int v = variante % 11 + 1;
    const Problema p = Generar(8, variante, 20000 + semilla);
    SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
    ComunesATodos(p);
    EXPECT_TRUE(Forma(p.solucion, formas[v - 1]));
    const std::string& e = p.enunciado;
    const std::string& s = p.solucion;
    auto num = [&](const std::string& ancla) { return eab_test::TextosAntesDe(e, ancla); };
    auto dato = [&](const std::string& ancla) { return eab_test::Dato(num(ancla).at(0)); };
    // Volumes are read to hundredths of a millilitre, and every titre fits
    // one filling of a 50 mL burette.
    for (const char* unidad : {"& mL", " mL"}) {
      for (const std::string& vol : num(unidad)) {
        EXPECT_EQ(generator_test::DecimalesLeidos(vol), 2) << vol;
        EXPECT_LE(generator_test::LeerNumero(vol), 50) << vol;
      }
    }
    for (const std::string& vol : eab_test::TextosAntesDe(s, "& mL"))
      EXPECT_LE(generator_test::LeerNumero(vol), 50 + 1e-9) << vol;
    // The forms that weigh a substance of known formula (vinegar's acid,
    // a carbonate, a primary standard) print its atomic masses; no other.
    if (v != 3 && v != 4 && v != 5) {
      EXPECT_TRUE(ElementosDeLaLineaDeMasas(e).empty());
    }
    if (v <= 2) {
      const Cifrada ct = dato(v == 1 ? "& mol/L NaOH(aq)" : "& mol/L HCl(aq)");
      static const std::regex item(R"(\)&-B  ([0-9]+&\.[0-9]+) mL (\S+)  (\S+) mol/L)");
      std::set<std::string> vistas;
      int producto = 1;
      int k = 0;
      for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it, ++k) {
        const Cifrada vol = eab_test::Dato((*it)[1]);
        const std::string f = (*it)[2];
        const Cifrada c = eab_test::Dato((*it)[3]);
        EXPECT_TRUE(ExisteEnAgua(f));
        // Hydrogen ions exchanged up to the indicator's end point, by the
        // handbook's constants: none for a sample that shows no end point.
        const int n = eab_test::ProtonesHastaElViraje(f, v == 2);
        EXPECT_GT(n, 0) << f;
        EXPECT_TRUE(eab_test::FinalVisibleEnAgua(f, v == 2, c.valor));
        EXPECT_EQ(insolubles.count(f), 0u) << f;
        if (f == "Sr(OH)_2") {
          EXPECT_LE(c.valor, 0.1);
        }
        vistas.insert(f);
        producto *= n;
        const Cifrada w = c * vol * Cifrada{static_cast<double>(n), kExacta} / ct;
        EXPECT_GE(w.valor, 10 - 1e-9);
        const std::string ancla = std::string("&+B") + static_cast<char>('a' + k) + ")&-B  ";
        ComprobarCifrada(TextoTrasIgual(s, s.find(ancla)), w);
      }
      EXPECT_EQ(k, 3);
      EXPECT_EQ(vistas.size(), 3u);
      EXPECT_GT(producto, 1);
    } else if (v == 3) {
      const Cifrada va = dato("& mL sample"), vb = dato("& mL of the base");
      const Cifrada den = dato("& g/mL");
      const Cifrada cb = dato("& mol/L NaOH");
      const Cifrada ca = cb * vb / va;
      ComprobarCifrada(TextoTrasIgual(s), ca);
      // Acetic acid's molar mass from the atomic masses printed, within
      // their rounding of the handbook's 60.05 (CRC).
      EXPECT_EQ(ElementosDeLaLineaDeMasas(e), (std::set<std::string>{"C", "H", "O"}));
      const Cifrada masaMolar = MasaMolarDeLinea(e, "CH_3COOH");
      EXPECT_NEAR(masaMolar.valor, 60.05, 0.04);
      const Cifrada porcentaje = ca * masaMolar / (Cifrada{10, kExacta} * den);
      ComprobarCifrada(eab_test::TextosAntesDe(s, "& %").at(0), porcentaje);
      EXPECT_NEAR(DensidadVinagre(porcentaje.valor), den.valor, 0.0006);
    } else if (v == 4) {
      // Hydrochloric acid is standardised against a weighed primary
      // standard, named with its formula, whose molar mass the statement
      // gives to a tenth.
      const PatronPrimario* patron = PatronPesado(e, PatronesPrimariosDeAcidos());
      ASSERT_NE(patron, nullptr) << e;
      const Cifrada m = dato("& g sample"), M = dato("& g/mol"), va = dato("& mL of the acid");
      EXPECT_NEAR(M.valor, patron->masaMolar, 0.15) << patron->formula;
      ComprobarCifrada(
          TextoTrasIgual(s),
          Cifrada{static_cast<double>(patron->hidrogenos), kExacta} * m / M / va * mil);
    } else if (v == 5) {
      // Sodium hydroxide is standardised against a weighed primary standard,
      // named with its formula: "potassium hydrogen phthalate (KHC_8H_4O_4)".
      const PatronPrimario* patron = PatronPesado(e, PatronesPrimarios());
      ASSERT_NE(patron, nullptr);
      // The atomic masses given are those of the standard, and no others;
      // their sum is its molar mass to the decimal they carry.
      std::set<std::string> elementos;
      for (const auto& [el, k] : patron->atomos) elementos.insert(el);
      EXPECT_EQ(ElementosDeLaLineaDeMasas(e), elementos) << patron->formula;
      const Cifrada M = MasaMolarDeAtomos(e, patron->atomos);
      EXPECT_NEAR(M.valor, patron->masaMolar, 0.15) << patron->formula;
      const Cifrada m = dato("& g of"), vb = dato("& mL of the base");
      ComprobarCifrada(
          TextoTrasIgual(s),
          m * Cifrada{static_cast<double>(patron->hidrogenos), kExacta} / M / vb * mil);
    } else if (v == 6) {
      const Cifrada m = dato("& g of a monoprotic"), cb = dato("& mol/L NaOH"),
                    vb = dato("& mL of the base");
      ComprobarCifrada(TextoTrasIgual(s), m / (cb * vb / mil));
    } else if (v == 7) {
      const Cifrada m = dato("& g sample"), ca = dato("& mol/L HCl"),
                    va = dato("& mL of the acid");
      // Sodium hydroxide's molar mass as the statement gives it: the handbook's.
      const Cifrada M = eab_test::Dato(eab_test::TextoNumeroTras(e, "NaOH: "));
      EXPECT_NEAR(M.valor, 40.00, 0.005);
      const Cifrada w = ca * va / mil * M / m * Cifrada{100, kExacta};
      ComprobarCifrada(TextoTrasIgual(s), w);
      // Sodium hydroxide as it is sold: pellets 97 to 99 % pure (ACS Reagent
      // Chemicals: at least 97.0 %; Merck Index), the purity the data give
      // to the half-unit of the last figure printed.
      EXPECT_GE(w.valor, 97 - 0.06);
      EXPECT_LE(w.valor, 99 + 0.06);
    } else if (v <= 9) {
      const bool base = v == 8;
      const auto mL = num("& mL");
      const auto C = num("& mol/L");
      const std::string textoK = eab_test::TextoNumeroTras(e, ")& =& ");
      const size_t a = e.find("&-I", e.find(base ? "K_b(" : "K_a(")) + 3;
      const std::string f = e.substr(a, e.find(")& =& ", a) - a);
      EXPECT_TRUE(ExisteEnAgua(f));
      EXPECT_NEAR(-std::log10(generator_test::LeerNumero(textoK)), eab_test::PKManual(f, base),
                  kToleranciaPK)
          << f;
      const Cifrada kw = eab_test::Dato(eab_test::TextoNumeroTras(e, "K_w&-I& =& "));
      EXPECT_NEAR(kw.valor, 1e-14, 1e-17);
      // Sample volume and concentration first, titrant concentration and volume after.
      const Cifrada vs = eab_test::Dato(mL.at(0)), cs = eab_test::Dato(C.at(0)),
                    vt = eab_test::Dato(mL.at(1));
      // A sample that shows its end point to an indicator.
      EXPECT_TRUE(eab_test::FinalVisibleEnAgua(f, base, cs.valor));
      const Cifrada c = cs * vs / (vs + vt);
      const Cifrada kc = kw / eab_test::Dato(textoK);
      const Cifrada x{(-kc.valor + std::sqrt(kc.valor * kc.valor + 4 * kc.valor * c.valor)) / 2,
                      std::min(c.cifras, kc.cifras)};
      ComprobarPH(eab_test::TextoNumeroTras(s, "pH = "), x, !base);
      EXPECT_EQ(base, generator_test::NumeroTras(s, "pH = ") < 7);
      // The titre is the equivalence volume read to hundredths of a mL.
      EXPECT_NEAR(cs.valor * vs.valor, generator_test::LeerNumero(C.at(1)) * vt.valor,
                  0.005 * generator_test::LeerNumero(C.at(1)) * (1 + 1e-9));
    } else {
      const bool acidoAnadido = v == 10;
      const auto C = num("& mol/L");
      const auto mL = num("& mL");
      ASSERT_EQ(mL.size(), 4u);
      const Cifrada v0 = eab_test::Dato(mL[0]), c0 = eab_test::Dato(C.at(0)),
                    ct = eab_test::Dato(C.at(1));
      const double equivalencia = generator_test::LeerNumero(mL[2]);
      EXPECT_EQ(equivalencia, std::round(equivalencia));
      EXPECT_NEAR(c0.valor * v0.valor, ct.valor * equivalencia, 1e-9);
      const std::string pH[3] = {"&+Ba)&-B& pH = ", "&+Bb)&-B& pH = ", "&+Bc)&-B& pH = "};
      for (int i = 0; i < 3; ++i) {
        const Cifrada vt = eab_test::Dato(mL[static_cast<size_t>(i + 1)]);
        const Cifrada exceso = eab_test::Exceso(ct * vt, c0 * v0);  // mmol of the titrant
        const std::string impreso = eab_test::TextoNumeroTras(s, pH[i]);
        if (exceso.cifras == 0 || exceso.valor == 0) {
          EXPECT_EQ(impreso, "7&.00") << i;
          continue;
        }
        const bool acido = acidoAnadido ? exceso.valor > 0 : exceso.valor < 0;
        const Cifrada total = v0 + vt;
        // No more figures than the concentrations have.
        ComprobarPH(impreso,
                    {std::fabs(exceso.valor) / total.valor,
                     std::min({exceso.cifras, total.cifras, c0.cifras, ct.cifras})},
                    !acido);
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

// The sign of an equation: the one-way arrow or the equilibrium sign.
enum class Signo { Ninguno, Flecha, Equilibrio };
Signo SignoDe(const std::string& linea) {
  if (linea.find("  &ars  ") != std::string::npos) return Signo::Flecha;
  if (linea.find("  &Q  ") != std::string::npos) return Signo::Equilibrio;
  return Signo::Ninguno;
}

// The two sides of an equation, checked: balanced in atoms and charge, and
// every species one that exists in water.
std::pair<std::vector<std::string>, std::vector<std::string>> Ecuacion(const std::string& linea) {
  const Signo signo = SignoDe(linea);
  EXPECT_NE(signo, Signo::Ninguno) << linea;
  if (signo == Signo::Ninguno) return {};
  const std::string marca = signo == Signo::Flecha ? "  &ars  " : "  &Q  ";
  const size_t f = linea.find(marca);
  auto izq = Lado(linea.substr(0, f)), der = Lado(linea.substr(f + marca.size()));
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

// A reaction goes to completion when a strong acid (pKa below 0 by the
// handbook) gives up its hydrogen ion: it takes the one-way arrow; every
// other reaction of these lists is an equilibrium.
Signo SignoEsperado(const std::string& acido) {
  return eab_test::PKaDeEspecie(acido) < 0 ? Signo::Flecha : Signo::Equilibrio;
}

TEST_F(SoakEab, BronstedSpeciesClassifiedWithBalancedReactions) {
  for (int apartados : {0, 1, 2, 5, 8, 12, 13, 26}) {
    const int esperados = std::min(std::max(apartados, 2), 12);
    for (int semilla = 0; semilla < kSemillas / 4; ++semilla) {
      const Problema p = Generar(5, 0, 40000 + semilla * 31 + apartados, apartados);
      SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
      ComunesATodos(p);
      std::set<std::string> clases, especies, conjugados;
      int items = 0;
      for (const std::string& l : Lineas(p.solucion)) {
        const size_t dos = l.find(":&SP=28:");
        const std::string clase = dos == std::string::npos
                                      ? ""
                                      : l.substr(l.find(")&-B  ") + 6, dos - l.find(")&-B  ") - 6);
        const std::string eq = l.substr(l.find("&SP=28:") + 7);
        const auto [izq, der] = Ecuacion(eq);
        if (izq.empty()) continue;
        // A Brønsted acid or base reacts with water by a proton transfer:
        // no hydroxide that merely dissociates ("LiOH -> Li+ + OH-").
        ASSERT_EQ(izq.size(), 2u) << l;
        EXPECT_EQ(izq[1], "H_2O") << l;
        const bool hidronio = std::find(der.begin(), der.end(), "H_3O^+") != der.end();
        // The acid that gives up the hydrogen ion: the species, or the
        // conjugate acid it forms from water.
        std::string acido = izq[0], conjugado;
        for (const std::string& x : der) {
          if (x != "OH#SPB(L-#T)(#SPB)" && x != "H_3O^+") conjugado = x;
        }
        if (!hidronio) {
          // A hydrogen ion taken from water: the acid formed is weak.
          EXPECT_TRUE(AcidoConjugadoDebil(conjugado)) << l;
          acido = conjugado;
        }
        EXPECT_EQ(SignoDe(eq), SignoEsperado(acido)) << l;
        especies.insert(izq[0]);
        conjugados.insert(conjugado);
        if (!clase.empty()) {
          ++items;
          clases.insert(clase);
          EXPECT_EQ(hidronio, clase != "Base") << l;
        } else {
          EXPECT_FALSE(hidronio) << l;  // the amphoteric species' second line takes H+
        }
      }
      EXPECT_EQ(items, esperados);
      EXPECT_GT(clases.size(), 1u);
      // No item is the conjugate of another: its reaction would be the
      // other's read backwards.
      for (const std::string& c : conjugados) EXPECT_EQ(especies.count(c), 0u) << c;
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
      // The statement calls the items what they are: equilibria when every
      // one is, reactions when some go to completion.
      bool algunaCompleta = false;
      // No conjugate pair in two items: one would show what the other asks.
      std::set<std::pair<std::string, std::string>> pares;
      for (size_t i = 0; i < soluciones.size(); ++i) {
        const std::string sol = soluciones[i].substr(soluciones[i].find(")&-B  ") + 6);
        const auto [izq, der] = Ecuacion(sol);
        const std::optional<Transferencia> t = LeerTransferencia(izq, der);
        ASSERT_TRUE(t.has_value()) << sol;
        // One way when a strong acid gives up its hydrogen ion.
        const Signo esperado = SignoEsperado(t->acido);
        EXPECT_EQ(SignoDe(sol), esperado) << sol;
        algunaCompleta = algunaCompleta || esperado == Signo::Flecha;
        for (const auto& par : {std::pair{t->acido, t->baseConjugada},
                                std::pair{t->acidoConjugado, t->base}})
          EXPECT_TRUE(pares.insert(par).second) << par.first << " / " << par.second;
      }
      EXPECT_EQ(enunciados[0].find(" equilibria ") != std::string::npos, !algunaCompleta)
          << enunciados[0];
      EXPECT_EQ(enunciados[0].find(" reactions ") != std::string::npos, algunaCompleta)
          << enunciados[0];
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
