// Every form of every type over many seeds: the texts are complete, the
// markup is sound, every equation balances, and the answers agree, to the
// precision they are printed with, with the chemistry recomputed from the
// numbers the statement gives.
#include <cmath>
#include <map>
#include <regex>

#include "core/texts/language_files.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/ter/ter_chemistry.h"

namespace {

using namespace ter_test;
using generator_test::FallosMarkup;
using generator_test::MedioUlp;
using generator_test::NumeroEn;
using generator_test::NumerosAntesDe;
using generator_test::NumerosSueltos;
using generator_test::NumeroTras;

constexpr double kRT = 0.008314472 * 298.15;  // kJ/mol
constexpr double kCO2 = -393.51, kH2O = -285.83;

// The text between two anchors (from the first `desde` on).
std::string Entre(const std::string& t, const std::string& desde, const std::string& hasta) {
  const size_t a = t.find(desde);
  if (a == std::string::npos) return "";
  const size_t b = t.find(hasta, a + desde.size());
  return t.substr(a + desde.size(),
                  b == std::string::npos ? std::string::npos : b - a - desde.size());
}

// The answer after the bold letter "x)", blanks skipped.
double Respuesta(const std::string& s, char letra) {
  const std::string ancla = std::string("&+B") + letra + ")&-B";
  size_t p = s.find(ancla);
  if (p == std::string::npos) return NAN;
  p += ancla.size();
  while (p < s.size() && s[p] == ' ') ++p;
  return NumeroEn(s, p);
}

bool EsElementoEstandar(const std::string& formula) {
  const auto atomos = Atomos(formula);
  return atomos.size() == 1 && !atomos.count("I") && !atomos.count("Br");
}

// "prefix(SPECIES)& =& VALUE" items of a data line, by species.
std::map<std::string, double> Datos(const std::string& e, const std::string& prefijo) {
  std::map<std::string, double> d;
  for (size_t p = e.find(prefijo); p != std::string::npos; p = e.find(prefijo, p + 1)) {
    const size_t a = p + prefijo.size();
    const size_t b = e.find(")& =& ", a);
    if (b == std::string::npos) break;
    d[e.substr(a, b - a)] = NumeroEn(e, b + 6);
  }
  return d;
}

// The substances by the names a statement gives them, as a chemist writes
// their formulas.
const std::map<std::string, std::string>& FormulasPorNombre() {
  static const std::map<std::string, std::string> k = {
      {"hydrogen", "H2"},
      {"oxygen", "O2"},
      {"nitrogen", "N2"},
      {"carbon", "C"},
      {"carbon (graphite)", "C"},
      {"sulfur", "S"},
      {"chlorine", "Cl2"},
      {"bromine", "Br2"},
      {"iodine", "I2"},
      {"iodine vapour", "I2"},
      {"methane", "CH4"},
      {"ethane", "C2H6"},
      {"propane", "C3H8"},
      {"butane", "C4H10"},
      {"methylpropane (isobutane)", "C4H10"},
      {"pentane", "C5H12"},
      {"hexane", "C6H14"},
      {"heptane", "C7H16"},
      {"octane", "C8H18"},
      {"cyclohexane", "C6H12"},
      {"cyclooctane", "C8H16"},
      {"ethene (ethylene)", "C2H4"},
      {"ethyne (acetylene)", "C2H2"},
      {"benzene", "C6H6"},
      {"methylbenzene (toluene)", "C7H8"},
      {"naphthalene", "C10H8"},
      {"methanol", "CH4O"},
      {"ethanol", "C2H6O"},
      {"pentanol", "C5H12O"},
      {"phenol", "C6H6O"},
      {"hydroquinone", "C6H6O2"},
      {"methoxymethane (dimethyl ether)", "C2H6O"},
      {"phenoxybenzene (diphenyl ether)", "C12H10O"},
      {"ethanal (acetaldehyde)", "C2H4O"},
      {"methanoic acid (formic acid)", "CH2O2"},
      {"ethanoic acid (acetic acid)", "C2H4O2"},
      {"hexanoic acid", "C6H12O2"},
      {"glucose", "C6H12O6"},
      {"water", "H2O"},
      {"water vapour", "H2O"},
      {"carbon monoxide", "CO"},
      {"carbon dioxide", "CO2"},
      {"sulfur dioxide", "SO2"},
      {"sulfur trioxide", "SO3"},
      {"ammonia", "NH3"},
      {"hydrogen iodide", "HI"},
      {"hydrogen chloride", "HCl"},
      {"hydrogen bromide", "HBr"},
      {"nitrogen monoxide", "NO"},
      {"nitrogen dioxide", "NO2"},
      {"dinitrogen tetroxide", "N2O4"},
      {"phosphorus pentachloride", "PCl5"},
      {"phosphorus trichloride", "PCl3"},
      {"calcium carbonate", "CaCO3"},
      {"calcium oxide", "CaO"},
      {"carbonyl dichloride (phosgene)", "COCl2"},
      {"phosgene (carbonyl dichloride)", "COCl2"},
  };
  return k;
}

// The name the statement gives a substance names that formula.
void NombreDeFormula(const std::string& nombre, const std::string& formula) {
  const auto it = FormulasPorNombre().find(nombre);
  ASSERT_NE(it, FormulasPorNombre().end()) << "unknown name: " << nombre;
  EXPECT_EQ(Atomos(it->second), Atomos(formula)) << nombre << " is not " << formula;
}

// The name between "& g of " and " react" (or " to react").
std::string Nombrado(const std::string& e, const std::string& antes, const std::string& despues) {
  std::string nombre = Entre(e, antes, despues);
  if (nombre.size() > 3 && nombre.compare(nombre.size() - 3, 3, " to") == 0)
    nombre.resize(nombre.size() - 3);
  return nombre;
}

void ComprobarTexto(const Problema& p) {
  EXPECT_TRUE(p.textosOK);
  ASSERT_FALSE(p.enunciado.empty());
  ASSERT_FALSE(p.solucion.empty());
  EXPECT_EQ(FallosMarkup(p.enunciado), "") << p.enunciado;
  EXPECT_EQ(FallosMarkup(p.solucion), "") << p.solucion;
  EXPECT_EQ(p.solucion.rfind("&SP=10:", 0), 0u) << p.solucion;
  EXPECT_EQ(p.solucion.substr(p.solucion.size() - 3), "&LF");
  EXPECT_EQ(p.enunciado.substr(p.enunciado.size() - 3), "&LF");
}

std::vector<Termino> EcuacionBalanceada(const std::string& texto) {
  const auto terminos = LeerEcuacion(texto);
  EXPECT_EQ(Desequilibrio(terminos), "") << texto;
  return terminos;
}

// ---- Type 1: the first law ----

void PrimerPrincipio(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  if (ContieneTexto(e, "Dada_reaccion25C")) {
    const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "     &Delta"));
    ASSERT_FALSE(t.empty());
    const double dn = DeltaNGas(t);
    const bool dadoH = e.find("     &Delta&+IH&-I^ ° = ") != std::string::npos;
    const double dato = NumeroTras(e, dadoH ? "&Delta&+IH&-I^ ° = " : "&Delta&+IU&-I^ ° = ");
    const double a = Respuesta(s, 'a');
    EXPECT_NEAR(a, dadoH ? dato - dn * kRT : dato + dn * kRT, 0.0051) << e << s;
    const double dH = dadoH ? dato : a;
    NombreDeFormula(Nombrado(e, "& g of ", " react"), t[0].formula);
    const double m = NumerosAntesDe(e, "& g").at(0);
    const double energia = m / MasaMolar(t[0].formula) / std::abs(t[0].coef) * std::abs(dH);
    EXPECT_NEAR(Respuesta(s, 'b'), energia, 0.012 * energia + 0.05) << e << s;
    EXPECT_TRUE(
        ContieneTexto(e, dH < 0 ? "Ener_Liberada_Pcte_masa_dada" : "Ener_Necesari_Pcte_masa_dada"))
        << e;
    return;
  }
  const std::vector<double> qw = NumerosAntesDe(e, "& kJ");
  ASSERT_EQ(qw.size(), 2u) << e;
  EXPECT_GE(qw[0], 200);
  EXPECT_GE(qw[1], 200);
  if (ContieneTexto(e, "Dadas_Q_W")) {  // both leave the system
    EXPECT_EQ(NumerosSueltos(s), std::vector<double>{-(qw[0] + qw[1])}) << s;
    return;
  }
  const bool liberado = ContieneTexto(e, "Reac_2gases_Q_liberado_es");
  const bool comprime = ContieneTexto(e, "Trabajo_Posit_es");
  EXPECT_NE(liberado, ContieneTexto(e, "Reac_2gases_Q_absorbid_es")) << e;
  EXPECT_NE(comprime, ContieneTexto(e, "Trabajo_Negat_es")) << e;
  const double q = liberado ? -qw[0] : qw[0];
  const double w = comprime ? qw[1] : -qw[1];
  EXPECT_EQ(Respuesta(s, 'a'), q) << e << s;
  EXPECT_EQ(Respuesta(s, 'b'), q + w) << e << s;
}

// ---- Type 2: reaction enthalpies and combustion ----

void EntalpiaReaccion(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  if (ContieneTexto(e, "Dada_reaccion")) {
    const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
    ASSERT_FALSE(t.empty());
    const auto hf = Datos(e, "&Delta&+IH&-I_f°(");
    double dH = 0;
    int conDato = 0;
    for (const Termino& x : t) {
      const auto it = hf.find(x.especie);
      if (it == hf.end()) {
        EXPECT_TRUE(EsElementoEstandar(x.formula)) << x.especie << " has no datum in " << e;
      } else {
        dH += x.coef * it->second;
        ++conDato;
      }
    }
    EXPECT_GE(conDato, 2);
    const double a = Respuesta(s, 'a');
    EXPECT_NEAR(a, dH, 0.0051) << e << s;
    NombreDeFormula(Nombrado(e, "& g of ", " react"), t[0].formula);
    const double m = NumerosAntesDe(e, "& g").at(0);
    const double q = m / MasaMolar(t[0].formula) / std::abs(t[0].coef) * std::abs(a);
    EXPECT_NEAR(Respuesta(s, 'b'), q, 0.012 * q + 0.05) << e << s;
    return;
  }
  static const std::regex formula(R"(of ([^,]+), ([A-Za-z0-9_()]+?)_ _\(_[gls]_\), )");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(e, m, formula)) << e;
  const std::string nombre = m[1];
  NombreDeFormula(
      nombre.substr(nombre.rfind(" of ") == std::string::npos ? 0 : nombre.rfind(" of ") + 4),
      m[2]);
  const auto at = Atomos(m[2]);
  const double c = at.count("C") ? at.at("C") : 0, h = at.count("H") ? at.at("H") : 0,
               o = at.count("O") ? at.at("O") : 0;
  ASSERT_GT(c, 0) << e;
  const double M = 12 * c + h + 16 * o;
  const double productos = c * kCO2 + h / 2 * kH2O;
  EXPECT_NE(NumerosAntesDe(e, "& kJ/mol").size(), 0u);
  // The kilogram text and the plain combustion text begin alike: the
  // lettered answers tell them apart.
  const bool letras = s.find("&+Ba)") != std::string::npos;
  if (!letras && ContieneTexto(e, "Hallar_DHCOM_de_DHFOR")) {
    EXPECT_NEAR(NumeroEn(s, 7), productos - NumerosAntesDe(e, "& kJ/mol").at(0), 0.0051) << e;
  } else if (!letras && ContieneTexto(e, "Hallar_DHFOR_de_DHCOM")) {
    EXPECT_NEAR(NumeroEn(s, 7), productos + NumerosAntesDe(e, "& kJ of").at(0), 0.0051) << e;
  } else if (ContieneTexto(e, "Hallar_DHCOM_Q1kg_de_DHFOR")) {
    const double dHc = Respuesta(s, 'a');
    EXPECT_NEAR(dHc, productos - NumerosAntesDe(e, "& kJ/mol").at(0), 0.0051) << e;
    EXPECT_NEAR(Respuesta(s, 'b'), -dHc / M * 1000, 0.051) << e << s;
  } else {
    const bool unGramo = ContieneTexto(e, "Hallar_DHFOR_de_1gCOMB");
    EXPECT_NE(unGramo, ContieneTexto(e, "Hallar_DHFOR_de_ngCOMB")) << e;
    const double q = NumerosAntesDe(e, "& kJ of").at(0);
    const double g = unGramo ? 1 : NumerosAntesDe(e, "& g of").at(0);
    EXPECT_NE(g, M);
    const double dHc = Respuesta(s, 'a');
    EXPECT_NEAR(dHc, -M * q / g, unGramo ? 1e-6 : 0.0051) << e << s;
    EXPECT_NEAR(Respuesta(s, 'b'), productos - dHc, 0.0051) << e << s;
  }
  if (s.find("&+Ba)") != std::string::npos) {
    EXPECT_EQ(e.find("O& =& 16") != std::string::npos, o > 0) << e;
  }
}

// ---- Type 3: Hess's law ----

void LeyHess(const Problema& p) {
  const std::string& e = p.enunciado;
  std::vector<EcuacionDada> dadas;
  char letra = 'a';
  for (size_t i = e.find(":&LF  a) "); i != std::string::npos;) {
    const std::string inicio = std::string("  ") + letra + ") ";
    const size_t a = e.find(inicio, i);
    if (a == std::string::npos) break;
    const size_t tab = e.find("&SP=", a);
    const std::string ecuacion = e.substr(a + inicio.size(), tab - a - inicio.size());
    dadas.push_back({EcuacionBalanceada(ecuacion), NumeroTras(e, "&Delta&+IH&-I^ ° = ", tab)});
    ++letra;
    i = tab;
  }
  ASSERT_GE(dadas.size(), 2u) << e;
  const size_t pedida = e.rfind(":&LF      ");
  ASSERT_NE(pedida, std::string::npos);
  const auto objetivo = EcuacionBalanceada(Entre(e.substr(pedida), ":&LF      ", "&LF"));
  EXPECT_NEAR(NumeroEn(p.solucion, 7), EntalpiaHess(dadas, objetivo), 0.005) << e << p.solucion;
}

// ---- Type 4: bond energies ----

// The bonds of every molecule the problems use, as a chemist draws them.
const std::map<std::string, std::map<std::string, double>>& Enlaces() {
  static const std::map<std::string, std::map<std::string, double>> k = {
      {"H2", {{"H-H", 1}}},
      {"O2", {{"O=O", 1}}},
      {"N2", {{"N#N", 1}}},
      {"Cl2", {{"Cl-Cl", 1}}},
      {"Br2", {{"Br-Br", 1}}},
      {"I2", {{"I-I", 1}}},
      {"H2O", {{"O-H", 2}}},
      {"CO2", {{"C=O", 2}}},
      {"HCl", {{"H-Cl", 1}}},
      {"HBr", {{"H-Br", 1}}},
      {"HI", {{"H-I", 1}}},
      {"NH3", {{"N-H", 3}}},
      {"CH4", {{"C-H", 4}}},
      {"CH3CH3", {{"C-C", 1}, {"C-H", 6}}},
      {"CH3CH2CH3", {{"C-C", 2}, {"C-H", 8}}},
      {"CH3(CH2)2CH3", {{"C-C", 3}, {"C-H", 10}}},
      {"CH3(CH2)3CH3", {{"C-C", 4}, {"C-H", 12}}},
      {"CH3OH", {{"C-H", 3}, {"C-O", 1}, {"O-H", 1}}},
      {"CH3CH2OH", {{"C-C", 1}, {"C-H", 5}, {"C-O", 1}, {"O-H", 1}}},
  };
  return k;
}

void EnergiasEnlace(const Problema& p) {
  const std::string& e = p.enunciado;
  const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
  ASSERT_FALSE(t.empty());
  std::map<std::string, double> energia;
  static const std::regex dato(R"(&\+IE&-I\(([^)]*)\)=(\d+))");
  for (std::sregex_iterator i(e.begin(), e.end(), dato), fin; i != fin; ++i) {
    const std::string etiqueta = rt::Replace(rt::Replace((*i)[1].str(), "&=", "="), "&#", "#");
    energia[etiqueta] = std::stod((*i)[2]);
  }
  double dH = 0;
  for (const Termino& x : t) {
    std::string clave;
    for (char ch : x.formula) {
      if (ch != '_') clave += ch;
    }
    ASSERT_TRUE(Enlaces().count(clave)) << clave;
    for (const auto& [enlace, n] : Enlaces().at(clave)) {
      ASSERT_TRUE(energia.count(enlace)) << enlace << " missing in " << e;
      dH -= x.coef * n * energia.at(enlace);  // reactants (coef < 0) are broken
    }
  }
  EXPECT_NEAR(NumeroEn(p.solucion, 7), dH, 1e-9) << e << p.solucion;
}

// ---- Type 5: Gibbs energy ----

void EnergiaGibbs(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
  ASSERT_FALSE(t.empty());
  const bool conDatos = ContieneTexto(e, "Datos_Entrop_Jmol_25C_1atm");
  double dH, dS;
  if (conDatos) {
    const auto hf = Datos(e, "&Delta&+IH&-I_f°(");
    const auto so = Datos(e, "&+IS&-I°(");
    double h = 0, sum = 0;
    int conDato = 0;
    for (const Termino& x : t) {
      ASSERT_TRUE(so.count(x.especie)) << x.especie << " has no entropy in " << e;
      sum += x.coef * so.at(x.especie);
      if (hf.count(x.especie)) {
        h += x.coef * hf.at(x.especie);
        ++conDato;
      } else {
        EXPECT_TRUE(EsElementoEstandar(x.formula)) << x.especie;
      }
    }
    EXPECT_GE(conDato, 2);
    dH = Respuesta(s, 'a');
    dS = Respuesta(s, 'b');
    EXPECT_NEAR(dH, h, 0.0051) << e << s;
    EXPECT_NEAR(dS, sum, 0.0051) << e << s;
  } else {
    dH = NumeroTras(e, "&Delta&+IH&-I° = ");
    dS = NumeroTras(e, "&Delta&+IS&-I° = ");
  }
  const char l1 = conDatos ? 'c' : 'a', l2 = conDatos ? 'd' : 'b';
  const double g25 = Respuesta(s, l1);
  EXPECT_NEAR(g25, dH - 298.15 * dS / 1000, 0.0051) << e << s;
  if (s.find("°C") != std::string::npos) {
    EXPECT_GT(dH * dS, 0) << e;
    const double tk = dH * 1000 / dS;
    EXPECT_LE(tk, 10000);
    const double tc = tk - 273.15;
    const double tol = tc <= 100 ? 0.0051 : tc <= 1000 ? 0.051 : 0.51;
    EXPECT_NEAR(Respuesta(s, l2), tc, tol) << e << s;
    const std::string veredicto = GetL_QUI(g25 < 0 ? "espontanea" : "no_espontanea", 0);
    EXPECT_NE(s.find(" (" + veredicto + "),"), std::string::npos) << s;
  } else {
    const std::vector<double> temperaturas = NumerosAntesDe(e, "& °C");
    ASSERT_EQ(temperaturas.size(), 1u) << e;
    const double tc = temperaturas[0];
    EXPECT_TRUE(tc >= 10 && tc <= 900 && std::abs(tc - 25) >= 5) << tc;
    EXPECT_NEAR(Respuesta(s, l2), dH - (tc + 273.15) * dS / 1000, 0.0051) << e << s;
  }
}

// ---- Type 6: Born-Haber ----

void BornHaber(const Problema& p) {
  const std::string& e = p.enunciado;
  auto texto = [](const char* clave) { return "&SP=12:" + GetL_QUI(clave, 0) + " "; };
  double metal = 0, x2 = 0, afinidad = 0, dato = NAN;
  int ionizaciones = 0;
  std::string compuesto;
  bool reticularPedida = false;
  for (const std::string& linea : rt::Split(e, "&LF")) {
    const size_t sp = linea.find("&SP=12:");
    if (sp == std::string::npos) continue;
    const std::string l = linea.substr(sp);
    const double valor = NumeroTras(l, " = ");
    ASSERT_FALSE(std::isnan(valor)) << l;
    auto es = [&](const char* clave) { return l.rfind(texto(clave), 0) == 0; };
    const std::string especie = l.substr(l.find(' ', 7) + 1);
    if (es("dH_Formac") || es("E_Reticul")) {
      reticularPedida = es("dH_Formac");
      compuesto = Entre(l, texto(reticularPedida ? "dH_Formac" : "E_Reticul"), "_(_s_) = ");
      dato = valor;
    } else if (es("E_disoc") || l.find("_2_(_s_) = ") != std::string::npos ||
               l.find("_2_(_l_) = ") != std::string::npos) {
      x2 += valor;
    } else if (es("EAfiniE_1")) {
      afinidad = valor;
    } else {
      ionizaciones += l.find("ionisation") != std::string::npos;
      metal += valor;
    }
  }
  ASSERT_FALSE(compuesto.empty()) << e;
  EXPECT_EQ(e.find(compuesto + "_(_s_)"), e.find("_(_s_)") - compuesto.size()) << e;
  const auto atomos = Atomos(compuesto);
  ASSERT_EQ(atomos.size(), 2u) << compuesto;
  // As many X as the metal's charge, and an ionisation line per charge.
  const double n = std::max(atomos.begin()->second, std::next(atomos.begin())->second);
  EXPECT_EQ(ionizaciones, n) << e;
  const double pasos = metal + n * (x2 / 2 + afinidad);
  const double respuesta = NumeroEn(p.solucion, 8);
  const double esperado = reticularPedida ? dato - pasos : dato + pasos;
  EXPECT_NEAR(respuesta, esperado, MedioUlp(esperado, 6) + 1e-9) << e << p.solucion;
  EXPECT_LT(reticularPedida ? respuesta : dato, 0);
}

// ---------------------------------------------------------------------------

struct Caso {
  int tipo, variante, opcionB, semillas;
};
void PrintTo(const Caso& c, std::ostream* os) {
  *os << "type " << c.tipo << " variant " << c.variante << " ordinal " << c.opcionB;
}

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  for (int v = 0; v < 8; ++v) casos.push_back({1, v, 1, 1000});  // every form and fuel
  for (int v = 0; v < 10; ++v) casos.push_back({2, v, 1, 1000});
  for (int v = 0; v < 52; ++v) casos.push_back({3, v, 1, 100});  // every set and asked equation
  for (int v = 0; v < 12; ++v) casos.push_back({4, v, 1, 100});
  for (int v = 0; v < 4; ++v) casos.push_back({5, v, 1, 1000});
  for (int v = 0; v < 96; ++v) casos.push_back({6, v, v % 3, 30});  // every compound
#if __has_include("generators/common/common_generators.h")
  // Calorimetry: the shared generator's own soak checks its heat balances;
  // here, that the type hands every kind over whole.
  for (int v = 0; v < 8; ++v) casos.push_back({7, v, 1, 125});
#endif
  return casos;
}

class Soak : public generator_test::GeneratorTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(Soak, EverySeedGivesSoundMarkupAndRightChemistry) {
  const Caso c = GetParam();
  for (int semilla = 1; semilla <= c.semillas; ++semilla) {
    SCOPED_TRACE("seed " + std::to_string(semilla));
    const Problema p =
        Generar(c.tipo, c.variante, static_cast<uint64_t>(semilla) * 7919, c.opcionB);
    ComprobarTexto(p);
    switch (c.tipo) {
      case 1:
        PrimerPrincipio(p);
        break;
      case 2:
        EntalpiaReaccion(p);
        break;
      case 3:
        LeyHess(p);
        break;
      case 4:
        EnergiasEnlace(p);
        break;
      case 5:
        EnergiaGibbs(p);
        break;
      case 6:
        BornHaber(p);
        break;
      default:
        EXPECT_EQ(p.enunciado.find("ANEU__QUIM__TER"), std::string::npos) << p.enunciado;
        break;
    }
    if (::testing::Test::HasFailure()) break;  // one failing seed tells enough
  }
}

INSTANTIATE_TEST_SUITE_P(AllForms, Soak, ::testing::ValuesIn(Casos()), [](const auto& info) {
  return "type" + std::to_string(info.param.tipo) + "_variant" +
         std::to_string(info.param.variante) + "_ordinal" + std::to_string(info.param.opcionB);
});

}  // namespace
