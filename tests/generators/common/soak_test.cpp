// Every type of the shared generators over 1,000 seeds each: the texts are
// complete, the markup is sound, and the answers agree, to the precision
// they are printed with, with the science recomputed from the statement.
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/generators/common/common_test_support.h"
#include "tests/generators/common/conversion_checks.h"
#include "tests/generators/common/figure_checks.h"
#include "tests/generators/common/nuclear_checks.h"

namespace {

using namespace comun_test;
using generator_test::FallosMarkup;
using generator_test::LeerNumero;
using generator_test::MedioUlp;
using generator_test::NumerosAntesDe;
using generator_test::NumeroTras;
using V = std::vector<double>;

constexpr int kSemillas = generator_test::SemillasDeRemojo(1000);
const double kLn2 = std::log(2.0);

// Significant figures of a printed markup number ("0&.0523" has 3).
// The trailing zeros of a large whole number ("48810", four figures) are
// not counted; a smaller one is taken as exact to the unit.
int Cifras(const std::string& markup) {
  int n = 0, ceros = 0;
  bool empezado = false;
  for (char c : markup) {
    if (c == 'E') break;
    if (c >= '1' && c <= '9') empezado = true;
    if (empezado && c >= '0' && c <= '9') {
      ++n;
      ceros = c == '0' ? ceros + 1 : 0;
    }
  }
  if (markup.find("&.") == std::string::npos && markup.find("&E") == std::string::npos &&
      markup.size() > 4)
    n -= ceros;
  return n < 1 ? 1 : n;
}

// The markup number that ends just before `antes` (the first occurrence
// at or after `desde`), with its text.
struct Numero {
  double valor = NAN;
  std::string texto;
};
Numero NumeroAntes(const std::string& t, const std::string& antes, size_t desde = 0) {
  const size_t p = t.find(antes, desde);
  if (p == std::string::npos) return {};
  size_t i = p;
  while (i > 0 && std::string("0123456789&.E-_ ").find(t[i - 1]) != std::string::npos) --i;
  while (i < p && !(std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '-')) ++i;
  const std::string texto = t.substr(i, p - i);
  return {LeerNumero(texto), texto};
}

// ---- Nuclear reactions -----------------------------------------------------

// The terms of a printed reaction, left to right.
std::vector<std::string> Terminos(const std::string& reaccion) {
  static const std::regex separador(R"( +(?:\+|&ars) +)");
  std::vector<std::string> t;
  for (std::sregex_token_iterator it(reaccion.begin(), reaccion.end(), separador, -1), fin;
       it != fin; ++it)
    t.push_back(*it);
  return t;
}

void ComprobarReacciones(const Problema& p, const std::string& donde) {
  static const std::regex item("&\\+B([a-z])\\)&-B  (.*?)(?=&SP=|&LF)");
  std::map<char, std::string> enunciados;
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), item), fin; it != fin; ++it)
    enunciados[std::string((*it)[1])[0]] = (*it)[2];
  std::set<std::string> vistas;
  for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), item), fin; it != fin; ++it) {
    const std::string r = (*it)[2];
    EXPECT_TRUE(vistas.insert(r).second) << donde << " repeated reaction";
    // Balanced, made of nuclides that exist, and a reaction that happens.
    EXPECT_EQ(FalloReaccion(r), "") << donde << "\n" << r;
    // The statement is the reaction with one term blanked.
    const std::string e = enunciados[std::string((*it)[1])[0]];
    const bool entero =
        e.find("......") != std::string::npos && e.find("#SPB(R.....") == std::string::npos;
    const bool conSimbolo = e.find("#SPB(R.....#T)(.....#SPB)") != std::string::npos;
    EXPECT_TRUE(entero != conSimbolo) << donde << " " << e;
    EXPECT_NE(e, r) << donde;
    // A neutrino takes no mass number or charge a pupil could find it by:
    // where one stands, a nucleus is blanked; an antineutrino is never
    // the term blanked.
    const std::vector<std::string> terminos = Terminos(r), dados = Terminos(e);
    ASSERT_EQ(terminos.size(), dados.size()) << donde << " " << e;
    for (size_t i = 0; i < terminos.size(); ++i) {
      if (terminos[i] != dados[i]) {
        EXPECT_EQ(terminos[i].find("#SEG(&nu#SEG)"), std::string::npos) << donde << " " << e;
      }
    }
    if (r.find("&nu_e") != std::string::npos) {
      for (size_t i = 0; i < terminos.size(); ++i) {
        if (terminos[i] == dados[i]) continue;
        EXPECT_EQ(terminos[i].find("(-1#SPB)"), std::string::npos) << donde << " " << e;
        EXPECT_EQ(terminos[i].find("&nu_e"), std::string::npos) << donde << " " << e;
      }
    }
  }
  EXPECT_EQ(vistas.size(), enunciados.size()) << donde;
  EXPECT_EQ(static_cast<int>(vistas.size()), ContarApartados(p.enunciado)) << donde;
}

// ---- Atomic physics and heat -----------------------------------------------

// The answers a), b), c) of a one-line solution, as printed.
std::vector<Numero> Respuestas(const std::string& s) {
  std::vector<Numero> r;
  for (const char* l : {"&+Ba)&-B& ", "&+Bb)&-B& ", "&+Bc)&-B& "}) {
    const size_t p = s.find(l);
    if (p == std::string::npos) return r;
    size_t largo = 0;
    const double x = generator_test::NumeroEn(s, p + std::strlen(l), &largo);
    r.push_back({x, s.substr(p + std::strlen(l), largo)});
  }
  return r;
}

::testing::AssertionResult Igual(const Numero& impreso, double calculado) {
  return Concuerda(
      impreso.valor, [calculado](const V&) { return calculado; }, {}, Cifras(impreso.texto));
}

// The nuclide of a decay problem, by its symbol or its English name.
std::pair<int, int> Isotopo(const std::string& enunciado) {
  static const std::map<std::string, std::string> simbolos = {
      {"uranium", "U"},  {"rubidium", "Rb"}, {"radium", "Ra"},    {"strontium", "Sr"},
      {"iodine", "I"},   {"calcium", "Ca"},  {"thorium", "Th"},   {"cobalt", "Co"},
      {"radon", "Rn"},   {"potassium", "K"}, {"carbon", "C"},     {"bismuth", "Bi"},
      {"cadmium", "Cd"}, {"oxygen", "O"},    {"nitrogen", "N"},   {"aluminium", "Al"},
      {"lead", "Pb"},    {"francium", "Fr"}, {"actinium", "Ac"},  {"caesium", "Cs"},
      {"sodium", "Na"},  {"silicon", "Si"},  {"phosphorus", "P"}, {"sulfur", "S"}};
  static const std::regex apilado(R"(#SPB\(R(\d+)#T\)\( #SPB\)([A-Z][a-z]?))");
  static const std::regex nombrado(R"(([a-z]+)&hy(\d+))");
  std::smatch m;
  std::string simbolo;
  int a = 0;
  if (std::regex_search(enunciado, m, apilado)) {
    a = std::stoi(m[1]);
    simbolo = m[2];
  } else if (std::regex_search(enunciado, m, nombrado) && simbolos.count(m[1])) {
    a = std::stoi(m[2]);
    simbolo = simbolos.at(m[1]);
  }
  for (int z = 1; z <= 103; ++z)
    if (Simbolo(z) == simbolo) return {z, a};
  return {0, 0};
}

void ComprobarDesintegracion(const Problema& p, int variante, const std::string& donde) {
  // The statement's data, in the order the texts print them; every mass in
  // one unit.
  std::vector<double> masas, tiempos;
  std::set<std::string> unidadesMasa;
  static const std::regex masa("([-0-9&.E]+)&? (g|mg|µg|ng|pg)[ .,&]");
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), masa), fin; it != fin;
       ++it) {
    masas.push_back(LeerNumero((*it)[1]));
    unidadesMasa.insert((*it)[2]);
  }
  ASSERT_EQ(unidadesMasa.size(), 1u) << donde << "\n" << p.enunciado;
  const std::string unidadMasa = *unidadesMasa.begin();
  // Every time, and the reciprocal of a decay constant, is written with the
  // unit's symbol: "8&.02& d" beside "0&.0864& d^-1", never "days".
  static const std::regex tiempo("([-0-9&.E]+)& (years|days|h|min|s|y|d)\\b(\\^–\\^1)?");
  static const std::map<std::string, std::string> simbolos = {
      {"y", "y"}, {"d", "d"}, {"h", "h"}, {"min", "min"}, {"s", "s"}};
  double lambdaDada = NAN;
  std::string unidadTiempo;
  for (const std::string& texto : {p.enunciado, p.solucion}) {
    EXPECT_EQ(texto.find("& years"), std::string::npos) << donde << "\n" << texto;
    EXPECT_EQ(texto.find("& days"), std::string::npos) << donde << "\n" << texto;
  }
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), tiempo), fin; it != fin;
       ++it) {
    if ((*it)[3].matched) {
      ASSERT_TRUE(simbolos.count((*it)[2])) << donde;
      unidadTiempo = simbolos.at((*it)[2]);
      lambdaDada = LeerNumero((*it)[1]);
    } else {
      unidadTiempo = (*it)[2];
      tiempos.push_back(LeerNumero((*it)[1]));
    }
  }
  const std::vector<Numero> r = Respuestas(p.solucion);
  ASSERT_EQ(r.size(), 3u) << donde;
  const int v = variante % 13;
  double t12 = NAN, m0 = NAN;
  if (v % 2 == 0) {  // half-life given; mass left after t
    ASSERT_EQ(tiempos.size(), 2u) << donde;
    const double t = tiempos[1];
    t12 = tiempos[0];
    m0 = masas.at(0);
    EXPECT_TRUE(Igual(r[0], kLn2 / t12)) << donde;
    EXPECT_TRUE(Igual(r[1], t12 / kLn2)) << donde;
    EXPECT_TRUE(Igual(r[2], m0 * std::pow(2.0, -t / t12))) << donde;
    EXPECT_NE(p.solucion.find(" " + unidadMasa + "&LF"), std::string::npos) << donde;
  } else if (v == 1 || v == 9) {  // half-life or decay constant given; time for mD of m0
    const double lambda = v == 1 ? kLn2 / tiempos.at(0) : lambdaDada;
    const double mD = masas.at(0);
    m0 = masas.at(1);
    t12 = kLn2 / lambda;
    const double t = std::log(m0 / (m0 - mD)) / lambda;
    if (v == 1) {
      EXPECT_TRUE(Igual(r[0], lambda)) << donde;
      EXPECT_TRUE(Igual(r[1], 1 / lambda)) << donde;
    } else {
      EXPECT_TRUE(Igual(r[0], kLn2 / lambda)) << donde;
      EXPECT_TRUE(Igual(r[1], 1 / lambda)) << donde;
    }
    EXPECT_TRUE(Igual(r[2], t)) << donde;
  } else if (v == 5) {  // mean life given; time for m0 to fall to mR
    const double tau = tiempos.at(0), mR = masas.at(1);
    m0 = masas.at(0);
    t12 = tau * kLn2;
    EXPECT_TRUE(Igual(r[0], tau * kLn2)) << donde;
    EXPECT_TRUE(Igual(r[1], 1 / tau)) << donde;
    EXPECT_TRUE(Igual(r[2], tau * std::log(m0 / mR))) << donde;
  } else {  // m0, t and the mass left (3, 11) or decayed (7)
    const double t = tiempos.at(0);
    m0 = masas.at(0);
    const double mR = v == 7 ? m0 - masas.at(1) : masas.at(1);
    const double lambda = std::log(m0 / mR) / t;
    t12 = kLn2 / lambda;
    EXPECT_TRUE(Igual(r[0], lambda)) << donde;
    EXPECT_TRUE(Igual(r[1], 1 / lambda)) << donde;
    EXPECT_TRUE(Igual(r[2], kLn2 / lambda)) << donde;
  }

  // The nuclide is real, its half-life within 5 % of the handbook's, and
  // the sample one that can exist: below 1E13 Bq at the start.
  const auto [z, a] = Isotopo(p.enunciado);
  const DatosNucleido d = Nucleido(z, a);
  ASSERT_TRUE(d.conocido && !d.estable) << donde << " Z=" << z << " A=" << a;
  const std::map<std::string, double> segundos = {
      {"y", 365.25 * 86400}, {"d", 86400}, {"h", 3600}, {"min", 60}, {"s", 1}};
  const std::map<std::string, double> gramos = {
      {"g", 1}, {"mg", 1e-3}, {"µg", 1e-6}, {"ng", 1e-9}, {"pg", 1e-12}};
  EXPECT_NEAR(t12 * segundos.at(unidadTiempo) / d.semivida, 1, 0.05) << donde;
  const double actividad = kLn2 / d.semivida * m0 * gramos.at(unidadMasa) / a * 6.02214076e23;
  EXPECT_LE(actividad, 1e13) << donde << " " << m0 << " " << unidadMasa;
  // And a sample a laboratory holds: grams only of the radionuclides that
  // make up much of their element as found (uranium-238 99.2742 %,
  // thorium-232 100 %, rubidium-87 27.83 %; IUPAC isotopic compositions),
  // or that industry enriches by the tonne (uranium-235, 0.7204 % of
  // natural uranium). Of every other, a milligram sample is much: thorium-229
  // comes from the decay of uranium-233, calcium-41 from neutron capture,
  // potassium-40 is 0.0117 % of potassium.
  static const std::set<std::pair<int, int>> kPorGramos = {
      {92, 238}, {90, 232}, {37, 87}, {92, 235}};
  if (!kPorGramos.count({z, a})) {
    EXPECT_LE(m0 * gramos.at(unidadMasa), 0.5 + 1e-9)
        << donde << " " << m0 << " " << unidadMasa << " of a scarce nuclide";
  }
}

// The constants an atomic-physics problem prints in its data, each within
// 0.05 % of its CODATA 2018 value and written one way on every sheet (the
// answers are worked from them as printed).
struct Constantes {
  double h, c, e, me, e1;
};
Constantes LeerConstantes(const std::string& t, const std::string& donde) {
  const Constantes k = {NumeroTras(t, "&+Ih&-I = "), NumeroTras(t, "&+Ic&-I = "),
                        NumeroTras(t, "1 eV = "), NumeroTras(t, "&+Im_e&-I = "),
                        -NumeroTras(t, "&+IE_n&-I& =& ")};
  const auto cerca = [&](double x, double codata, const char* que) {
    if (!std::isnan(x)) {
      EXPECT_NEAR(x / codata, 1, 5e-4) << donde << " " << que;
    }
  };
  cerca(k.h, 6.62607015e-34, "h");
  cerca(k.c, 299792458.0, "c");
  cerca(k.e, 1.602176634e-19, "eV");
  cerca(k.me, 9.1093837015e-31, "electron mass");
  cerca(k.e1, 2.1798723611e-18, "hcR");  // the Rydberg energy, hc R(infinity)
  return k;
}

// Work functions of the elements, eV: the range the CRC Handbook (97th
// ed., "Electron work function of the elements") gives over the faces and
// the polycrystalline metal; and whether the element is a metal.
struct Trabajo {
  double desde, hasta;
  bool metal;
};
const std::map<std::string, Trabajo>& Trabajos() {
  static const std::map<std::string, Trabajo> k = {
      {"aluminium", {4.06, 4.26, true}}, {"beryllium", {4.98, 4.98, true}},
      {"cadmium", {4.08, 4.08, true}},   {"caesium", {2.14, 2.14, true}},
      {"calcium", {2.87, 2.87, true}},   {"cobalt", {5.0, 5.0, true}},
      {"copper", {4.53, 5.10, true}},    {"gold", {5.1, 5.47, true}},
      {"iron", {4.67, 4.81, true}},      {"lead", {4.25, 4.25, true}},
      {"magnesium", {3.66, 3.66, true}}, {"mercury", {4.475, 4.475, true}},
      {"nickel", {5.04, 5.35, true}},    {"niobium", {3.95, 4.87, true}},
      {"platinum", {5.12, 5.93, true}},  {"potassium", {2.29, 2.29, true}},
      {"silver", {4.26, 4.74, true}},    {"sodium", {2.36, 2.36, true}},
      {"tungsten", {4.32, 5.22, true}},  {"zinc", {3.63, 4.9, true}},
      {"carbon", {5.0, 5.0, false}},     {"carbon (graphite)", {5.0, 5.0, false}},
      {"selenium", {5.9, 5.9, false}},   {"silicon", {4.60, 4.91, false}},
      {"germanium", {5.0, 5.0, false}}};
  return k;
}

// The element whose surface the light falls on: a metal, as the texts
// call it, with the handbook's work function, within the rounding of the
// data that give it: a threshold wavelength to the nanometre moves it by up
// to 0.015 eV, a work function in joules to three figures by 0.003 eV.
void ComprobarMetalFotoelectrico(const std::string& e, double w0, const std::string& donde) {
  std::string nombre;
  for (const auto& [n, t] : Trabajos()) {
    const size_t p = e.find(" " + n);
    if (p == std::string::npos) continue;
    const char tras = p + n.size() + 1 < e.size() ? e[p + n.size() + 1] : ' ';
    if (!std::isalpha(static_cast<unsigned char>(tras)) && n.size() > nombre.size()) nombre = n;
  }
  ASSERT_FALSE(nombre.empty()) << donde << " no element known to the handbook: " << e;
  const Trabajo& t = Trabajos().at(nombre);
  EXPECT_TRUE(t.metal) << donde << " " << nombre << " is no metal";
  EXPECT_GE(w0, t.desde - 0.02) << donde << " " << nombre;
  EXPECT_LE(w0, t.hasta + 0.02) << donde << " " << nombre;
}

void ComprobarFotoelectrico(const Problema& p, int variante, const std::string& donde) {
  const std::string& e = p.enunciado;
  const Constantes k = LeerConstantes(e, donde);
  const double kH = k.h, kC = k.c, kE = k.e, kMe = k.me;
  const Numero l = NumeroAntes(e, "& nm falls");
  const Numero l0 = NumeroAntes(e, "& nm. Calc");
  const Numero l0b = NumeroAntes(e, "& nm. Det");
  const Numero w0 = NumeroAntes(e, "& eV.");
  const Numero w0j = NumeroAntes(e, "& J.");
  const Numero ec = NumeroAntes(e, "& eV", e.find("kinetic energy of "));
  const Numero ddp = NumeroAntes(e, "& V ");
  const Numero vel = NumeroAntes(e, "& m/s.");
  const double umbral = !std::isnan(l0.valor) ? l0.valor : l0b.valor;
  const std::vector<Numero> r = Respuestas(p.solucion);
  ASSERT_EQ(r.size(), 3u) << donde;
  const double hc = kH * kC;
  auto velocidad = [&](double ecJ) { return std::sqrt(2 * ecJ / kMe); };
  auto broglie = [&](double v) { return kH / (kMe * v) * 1e9; };
  auto conc = [&](const Numero& impreso, std::function<double(const V&)> f, std::vector<Dato> d) {
    return Concuerda(impreso.valor, f, d, Cifras(impreso.texto));
  };
  // Every answer is worked from the data as printed: they count as exact.
  auto dato = [](const Numero& n) { return Dato{n.valor, 0}; };
  // The work function the data of the variant give.
  const int v = variante % 6;
  const double w0Dado = v == 0 || v == 4 ? w0.valor
                        : v == 2         ? w0j.valor / kE
                        : v == 5         ? hc / (l.valor * 1e-9) / kE - ec.valor
                                         : hc / (umbral * 1e-9) / kE;
  ComprobarMetalFotoelectrico(e, w0Dado, donde);
  // The incident light, given or asked for, is one a school experiment
  // has: from 200 nm, below which air absorbs it (the vacuum ultraviolet,
  // 10 to 200 nm, ISO 21348), to the red end of the visible.
  const double incidente = v == 1   ? r[0].valor
                           : v == 2 ? r[1].valor
                           : v == 4 ? r[2].valor
                                    : l.valor;
  EXPECT_GE(incidente, 200) << donde << " vacuum ultraviolet: " << e << p.solucion;
  EXPECT_LE(incidente, 700) << donde << " beyond the visible: " << e;
  switch (variante % 6) {
    case 0:  // W0 and λ: λ0, Ec, v
      EXPECT_TRUE(conc(r[0], [&](const V& x) { return hc / (x[0] * kE) * 1e9; }, {dato(w0)}))
          << donde;
      EXPECT_TRUE(conc(r[1], [&](const V& x) { return hc / (x[1] * 1e-9) / kE - x[0]; },
                       {dato(w0), dato(l)}))
          << donde;
      EXPECT_TRUE(conc(r[2], [&](const V& x) { return velocidad(hc / (x[1] * 1e-9) - x[0] * kE); },
                       {dato(w0), dato(l)}))
          << donde;
      break;
    case 1:  // Ec and λ0: λ, Ef, W0
      EXPECT_TRUE(conc(r[0],
                       [&](const V& x) { return hc / (x[0] * kE + hc / (x[1] * 1e-9)) * 1e9; },
                       {dato(ec), dato(umbral == l0.valor ? l0 : l0b)}))
          << donde;
      EXPECT_TRUE(conc(r[1], [&](const V& x) { return x[0] + hc / (x[1] * 1e-9) / kE; },
                       {dato(ec), dato(umbral == l0.valor ? l0 : l0b)}))
          << donde;
      EXPECT_TRUE(conc(r[2], [&](const V& x) { return hc / (x[0] * 1e-9) / kE; },
                       {dato(umbral == l0.valor ? l0 : l0b)}))
          << donde;
      break;
    case 2:  // W0 in J and the stopping voltage: λ0, λ, λdB
      EXPECT_TRUE(conc(r[0], [&](const V& x) { return hc / x[0] * 1e9; }, {dato(w0j)})) << donde;
      EXPECT_TRUE(conc(r[1], [&](const V& x) { return hc / (x[0] + x[1] * kE) * 1e9; },
                       {dato(w0j), dato(ddp)}))
          << donde;
      EXPECT_TRUE(
          conc(r[2], [&](const V& x) { return broglie(velocidad(x[0] * kE)); }, {dato(ddp)}))
          << donde;
      break;
    case 3:  // λ and λ0: f0, v, λdB
      EXPECT_TRUE(conc(r[0], [&](const V& x) { return kC / (x[0] * 1e-9); },
                       {dato(umbral == l0.valor ? l0 : l0b)}))
          << donde;
      EXPECT_TRUE(
          conc(r[1], [&](const V& x) { return velocidad(hc / (x[0] * 1e-9) - hc / (x[1] * 1e-9)); },
               {dato(l), dato(umbral == l0.valor ? l0 : l0b)}))
          << donde;
      EXPECT_TRUE(conc(
          r[2],
          [&](const V& x) { return broglie(velocidad(hc / (x[0] * 1e-9) - hc / (x[1] * 1e-9))); },
          {dato(l), dato(umbral == l0.valor ? l0 : l0b)}))
          << donde;
      break;
    case 4:  // v and W0: λ0, f0, λ
      EXPECT_TRUE(conc(r[0], [&](const V& x) { return hc / (x[0] * kE) * 1e9; }, {dato(w0)}))
          << donde;
      EXPECT_TRUE(conc(r[1], [&](const V& x) { return x[0] * kE / kH; }, {dato(w0)})) << donde;
      EXPECT_TRUE(conc(r[2],
                       [&](const V& x) { return hc / (x[0] * kE + 0.5 * kMe * x[1] * x[1]) * 1e9; },
                       {dato(w0), dato(vel)}))
          << donde;
      break;
    default:  // λ and Ec: λ0, W0 in J, λdB
      EXPECT_TRUE(conc(r[0],
                       [&](const V& x) { return hc / (hc / (x[0] * 1e-9) - x[1] * kE) * 1e9; },
                       {dato(l), dato(ec)}))
          << donde;
      EXPECT_TRUE(conc(r[1], [&](const V& x) { return hc / (x[0] * 1e-9) - x[1] * kE; },
                       {dato(l), dato(ec)}))
          << donde;
      EXPECT_TRUE(conc(r[2], [&](const V& x) { return broglie(velocidad(x[0] * kE)); }, {dato(ec)}))
          << donde;
      break;
  }
}

// Masses of AME2020 and CODATA (u) and the energy of one u (CODATA 2018).
constexpr double kMasaH1 = 1.00782503223, kMasaNeutron = 1.00866491595;
constexpr double kMeVPorU = 931.49410242;

void ComprobarEnlace(const Problema& p, const std::string& donde) {
  static const std::regex nucleido("#SPB\\(R(\\d+)#T\\)\\((\\d+)#SPB\\)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(p.enunciado, m, nucleido)) << donde;
  const int a = std::stoi(m[1]), z = std::stoi(m[2]);
  const Numero masa = NumeroAntes(p.enunciado, "& u. ");
  const std::vector<Numero> r = Respuestas(p.solucion);
  ASSERT_EQ(r.size(), 3u) << donde;
  // The tabulated mass is the atom's: the Z electrons go with the Z
  // hydrogen atoms. The masses as the data line prints them, to ten
  // figures, and the atomic mass to nine.
  const std::vector<Dato> datos = {{kMasaH1, 5e-10}, {kMasaNeutron, 5e-10}, Impreso(masa.valor, 9)};
  // The energy of one u as the data print it: CODATA's to four figures.
  const double mevPorU = NumeroTras(p.enunciado, "1 u = ");
  EXPECT_NEAR(mevPorU / kMeVPorU, 1, 1e-4) << donde;
  const auto defecto = [&](const V& x) { return z * x[0] + (a - z) * x[1] - x[2]; };
  const auto energia = [&](const V& x) { return defecto(x) * mevPorU; };
  EXPECT_TRUE(Concuerda(r[0].valor, defecto, datos, Cifras(r[0].texto))) << donde;
  EXPECT_TRUE(Concuerda(r[1].valor, energia, datos, Cifras(r[1].texto))) << donde;
  EXPECT_TRUE(Concuerda(
      r[2].valor, [&](const V& x) { return energia(x) / a; }, datos, Cifras(r[2].texto)))
      << donde;
  // The mass defect carries no more decimals than the atomic mass (carbon-12's
  // is exact).
  if (masa.valor != 12) {
    EXPECT_GE(MedioUlp(r[0].valor, Cifras(r[0].texto)), 0.5 * MedioUlp(masa.valor, 9)) << donde;
  }
  // The nuclide's mass and binding energy per nucleon against AME2020; the
  // problem's masses come from an older evaluation, up to 2E-5 u away.
  const double ame = MasaAtomica(z, a);
  ASSERT_FALSE(std::isnan(ame)) << donde;
  EXPECT_NEAR(masa.valor, ame, 2e-5) << donde;
  EXPECT_NEAR(r[2].valor, (z * kMasaH1 + (a - z) * kMasaNeutron - ame) * kMeVPorU / a, 1e-3)
      << donde;
}

void ComprobarEspectro(const Problema& p, int variante, const std::string& donde) {
  const Constantes k = LeerConstantes(p.enunciado, donde);
  const double kH = k.h, kC = k.c, kE = k.e;
  const double nF = NumeroTras(p.enunciado, "level &+In&-I = ");
  const double n0 = NumeroTras(p.enunciado, "from level &+In&-I = ");
  ASSERT_FALSE(std::isnan(nF) || std::isnan(n0)) << donde;
  const double nBajo = variante % 2 == 0 ? NumeroTras(p.enunciado, "to level &+In&-I = ") : nF;
  auto energia = [&](double n) { return -k.e1 / (n * n); };
  const double dE = energia(n0) - energia(nBajo);
  const double lambda = kC / (dE / kH) * 1e9;
  if (variante % 2 == 0) {
    const std::vector<Numero> r = Respuestas(p.solucion);
    ASSERT_EQ(r.size(), 3u) << donde;
    EXPECT_TRUE(Igual(r[0], k.e1 / kE)) << donde;
    // Item b asks a level's energy; the statement prints level 1's (the
    // constant), so it asks another.
    const double nB = NumeroTras(p.enunciado, "energy of the electron in level &+In&-I = ");
    EXPECT_NE(nB, 1) << donde;
    EXPECT_TRUE(Igual(r[1], energia(nB))) << donde;
    EXPECT_TRUE(Igual(r[2], lambda)) << donde;
    EXPECT_NEAR(NumeroTras(p.solucion, "& J = "), energia(nB) / kE, 0.01) << donde;
  } else {
    const std::string series[] = {"", "Lyman", "Balmer", "Paschen", "Brackett", "Pfund"};
    EXPECT_NE(p.enunciado.find(series[static_cast<int>(nF)] + " series"), std::string::npos)
        << donde;
    // The line by its place in the series, as a teacher names it, with
    // both levels: "the second line of the Balmer series ... from level
    // n = 4 to level n = 2".
    const std::string ordinales[] = {"", "first", "second", "third", "fourth", "fifth"};
    EXPECT_NE(p.enunciado.find("the " + ordinales[static_cast<int>(n0 - nF)] + " line of the " +
                               series[static_cast<int>(nF)] + " series"),
              std::string::npos)
        << donde;
    EXPECT_EQ(NumeroTras(p.enunciado, "to level &+In&-I = "), nF) << donde;
    const Numero ev = NumeroAntes(p.solucion, "& eV");
    const Numero hz = NumeroAntes(p.solucion, "& Hz");
    const Numero nm = NumeroAntes(p.solucion, "& nm");
    EXPECT_TRUE(Igual(ev, dE / kE)) << donde;
    EXPECT_TRUE(Igual(hz, dE / kH)) << donde;
    EXPECT_TRUE(Igual(nm, lambda)) << donde;
  }
}

void ComprobarCalorimetria(const Problema& p, int variante, const std::string& donde) {
  const std::string& e = p.enunciado;
  const std::vector<double> grados = NumerosAntesDe(e, "& °C");
  const std::vector<double> calores = NumerosAntesDe(e, "& J/(kg·°C)");
  const double guion = NumeroAntes(e, "&hyg ").valor;
  auto calorDado = [&] {
    const Numero kj = NumeroAntes(e, "& kJ of heat");
    // The heat given is printed to four figures; the answer (a whole
    // temperature or specific heat) must come out of it all the same.
    return Dato{!std::isnan(kj.valor) ? kj.valor * 1000 : NumeroAntes(e, "& J of heat").valor, 0};
  };
  // The heat answered, in J, as printed (its figures are those of the text).
  auto calorRespuesta = [&]() -> Numero {
    const Numero kj = NumeroAntes(p.solucion, "& kJ");
    if (!std::isnan(kj.valor)) return {kj.valor * 1000, kj.texto};
    return NumeroAntes(p.solucion, "& J.");
  };
  const int kind = variante % 8 + 1;
  // The latent heat the data give (J/kg), against the handbook's molar
  // enthalpies of water (CRC: fusion 6.01 kJ/mol, vaporisation at 100 °C
  // 40.65 kJ/mol; 18.015 g/mol), within 0.1 %.
  const double latente = NumeroAntes(e, "& kJ/kg").valor * 1000;
  if (kind >= 5) {
    const double handbook = (kind <= 6 ? 6.01e3 : 40.65e3) / 0.018015;
    EXPECT_NEAR(latente / handbook, 1, 1e-3) << donde;
  }
  switch (kind) {
    case 1:
      EXPECT_TRUE(
          Igual(calorRespuesta(), guion / 1000 * calores.at(0) * (grados.at(1) - grados.at(0))))
          << donde;
      break;
    case 2:
      EXPECT_TRUE(Concuerda(
          NumeroAntes(p.solucion, "& °C.").valor,
          [&](const V& x) { return grados.at(0) + x[0] / (guion / 1000 * calores.at(0)); },
          {calorDado()}, Cifras(NumeroAntes(p.solucion, "& °C.").texto)))
          << donde;
      break;
    case 3:
      EXPECT_TRUE(Concuerda(
          NumeroAntes(p.solucion, "& J/(kg").valor,
          [&](const V& x) { return x[0] / (guion / 1000 * (grados.at(1) - grados.at(0))); },
          {calorDado()}, Cifras(NumeroAntes(p.solucion, "& J/(kg").texto)))
          << donde;
      break;
    case 4: {
      const double t02 = grados.at(0), t01 = grados.at(1), ce = calores.at(0);
      const double m1 = NumeroAntes(e, "& g of water").valor, m2 = guion;
      const double tf = (ce * m2 * t02 + m1 * 4180 * t01) / (ce * m2 + m1 * 4180);
      const Numero tfImpreso = NumeroAntes(p.solucion, "& °C");
      EXPECT_TRUE(Igual(tfImpreso, tf)) << donde;
      EXPECT_LE(tf, 100) << donde;
      EXPECT_TRUE(tf > t01 && tf < t02) << donde;
      // The heat the water takes in, from the final temperature as worked
      // out, not as rounded for the answer.
      EXPECT_TRUE(Igual(calorRespuesta(), m1 / 1000 * 4180 * (tf - t01))) << donde;
      break;
    }
    case 5:
    case 7: {
      const double t0 = grados.at(0), tFinal = NumeroAntes(e, "& °C at atmospheric").valor;
      const double q = kind == 5
                           ? guion / 1000 * (2050 * -t0 + latente + 4180 * tFinal)
                           : guion / 1000 * (4180 * (100 - t0) + latente + 2080 * (tFinal - 100));
      EXPECT_TRUE(Igual(calorRespuesta(), q)) << donde;
      break;
    }
    default: {  // 6 and 8: the heat given, the final temperature asked
      const double t0 = grados.at(0);
      const Numero tf = NumeroAntes(p.solucion, "& °C.");
      const auto f = [&](const V& x) {
        const double q = x[0] / (guion / 1000);
        return kind == 6 ? (q - 2050 * -t0 - latente) / 4180
                         : 100 + (q - 4180 * (100 - t0) - latente) / 2080;
      };
      EXPECT_TRUE(Concuerda(tf.valor, f, {calorDado()}, Cifras(tf.texto))) << donde;
      break;
    }
  }
}

class Soak : public ComunTest, public ::testing::WithParamInterface<int> {};

TEST_P(Soak, EveryProblemIsCompleteSoundAndRight) {
  const int tipo = GetParam();
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const int variante = (semilla * 7919) % 10000;
    const int apartados = semilla % 31;
    const Problema p = Generar(tipo, variante, apartados, static_cast<uint64_t>(semilla));
    const std::string donde = "type " + std::to_string(tipo) + " variant " +
                              std::to_string(variante) + " items " + std::to_string(apartados) +
                              " seed " + std::to_string(semilla);
    ASSERT_TRUE(p.textosOK) << donde;
    ASSERT_FALSE(p.enunciado.empty() || p.solucion.empty()) << donde;
    EXPECT_EQ(FallosMarkup(p.enunciado), "") << donde << "\n" << p.enunciado;
    EXPECT_EQ(FallosMarkup(p.solucion), "") << donde << "\n" << p.solucion;
    EXPECT_EQ(p.enunciado.find("?."), std::string::npos) << donde;
    for (const std::string& fallo : FallosDeCifras(tipo, variante, p))
      ADD_FAILURE() << donde << ": " << fallo << "\n" << p.enunciado << "\n" << p.solucion;
    switch (tipo) {
      case kTemperaturaDos:
      case kTemperaturaSeis:
        ComprobarHuecos(p, true, donde);
        break;
      case kLongitudAnglosajona:
      case kMasaAnglosajona:
        ComprobarHuecos(p, false, donde);
        break;
      case kReacciones:
        ComprobarReacciones(p, donde);
        break;
      case kDesintegracion:
        ComprobarDesintegracion(p, variante, donde);
        break;
      case kFotoelectrico:
        ComprobarFotoelectrico(p, variante, donde);
        break;
      case kEnergiaEnlace:
        ComprobarEnlace(p, donde);
        break;
      case kEspectro:
        ComprobarEspectro(p, variante, donde);
        break;
      case kCalorimetria:
        ComprobarCalorimetria(p, variante, donde);
        break;
      default:
        ComprobarCompuesta(p, donde);
        break;
    }
    if (::testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(TodosLosTipos, Soak, ::testing::Range(1, kUltimoTipo + 1));

// The reactions of the lists are mostly those a school course teaches:
// proton emission (caesium-113, iodine-109, thulium-147), neutrino capture
// (chlorine-37, gallium-71) and the nuclides beyond fermium (Z > 100) stay
// rare, and every electron capture is written alike, the captured
// electron e on the left and the neutrino on the right.
TEST_F(ComunTest, NuclearListsKeepToTheReactionsASchoolCourseTeaches) {
  static const std::regex item("&\\+B([a-z])\\)&-B  (.*?)(?=&SP=|&LF)");
  static const std::regex nucleo(R"(#SPB\(R(\d+)#T\)\((-?\d+)#SPB\))");
  int items = 0, raros = 0, capturas = 0;
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const Problema p = Generar(kReacciones, (semilla * 7919) % 10000, semilla % 31,
                               static_cast<uint64_t>(semilla));
    for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), item), fin; it != fin;
         ++it, ++items) {
      const std::string r = (*it)[2];
      const std::vector<std::string> t = Terminos(r);
      const std::string izquierda = r.substr(0, r.find("&ars"));
      bool pesado = false;
      for (std::sregex_iterator n(r.begin(), r.end(), nucleo), f; n != f; ++n)
        pesado = pesado || std::stoi((*n)[2]) > 100;
      const bool emiteProton = t.size() == 3 && t[2] == "#SPB(R1#T)(1#SPB)H";
      raros += pesado || emiteProton || izquierda.find("&nu_e") != std::string::npos;
      if (izquierda.find("(-1#SPB)") != std::string::npos) {
        ++capturas;
        EXPECT_NE(izquierda.find("#SPB(R0#T)(-1#SPB)e"), std::string::npos) << r;
        EXPECT_NE(r.find("&nu_e", r.find("&ars")), std::string::npos) << r;
      }
    }
  }
  EXPECT_GT(capturas, 0);
  EXPECT_LT(raros, items / 50) << raros << " of " << items << " reactions a school leaves out";
}

}  // namespace
