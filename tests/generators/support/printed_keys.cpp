#include "tests/generators/support/printed_keys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <locale>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "core/modules/significant_figures.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys_internal.h"
#include "tests/generators/support/sheet_wording.h"

namespace generator_test::claves {

const std::string kNum = R"((-?[0-9]+(?:_ [0-9]{3})*(?:&\.[0-9]+)?(?:&E[-+]?[0-9]+)?))";
const std::string kNumLargo =
    R"((-?[0-9]+(?:_ [0-9]{3})*(?:&\.[0-9]+(?:_ [0-9]{1,3})*)?(?:&E[-+]?[0-9]+)?))";

bool Tiene(const std::string& t, const char* marca) {
  return t.find(marca) != kNo;
}

// The value of a printed number, read whatever the C library's locale.
double Valor(const std::string& impreso) {
  return impreso.empty() ? kNaN : ValorDe(impreso);
}

// The number printed right after `ancla`, and right before `unidad`.
double Tras(const std::string& t, const std::string& ancla, size_t desde) {
  return Valor(TextoNumeroTras(t, ancla, desde));
}
double Antes(const std::string& t, const std::string& unidad, size_t desde) {
  return Valor(TextoNumeroAntesDe(t, unidad, desde));
}

// Every number of `t` followed by "& " and one of `unidades` (then no
// letter), in order.
std::vector<Respuesta> RespuestasCon(const std::string& t, const std::string& unidades) {
  return RespuestasCon(t, std::regex(kNum + "& (" + unidades + R"()(?![A-Za-z/^]))"));
}

std::vector<Respuesta> RespuestasCon(const std::string& t, const std::regex& re) {
  std::vector<Respuesta> r;
  for (std::sregex_iterator it(t.begin(), t.end(), re), fin; it != fin; ++it)
    r.push_back({(*it)[1], (*it)[2]});
  return r;
}

// The answer of a problem that asks one quantity ("&SP=10:8&.74& atm.&LF").
std::optional<Respuesta> UnaRespuesta(const std::string& s, const std::string& unidades) {
  const std::vector<Respuesta> r = RespuestasCon(s, unidades);
  if (r.size() != 1) return std::nullopt;
  return r[0];
}

// The formula printed in brackets right after a substance's name ("of
// glucose (C_6H_1_2O_6)", "urea (CO(NH_2)_2) that"); empty when none is.
std::string FormulaEntreParentesis(const std::string& t, size_t desde) {
  for (size_t i = t.find(" (", desde); i != kNo; i = t.find(" (", i + 1)) {
    size_t j = i + 2;
    if (j >= t.size() || !std::isupper(static_cast<unsigned char>(t[j]))) continue;
    int nivel = 1;
    for (; j < t.size() && nivel > 0; ++j) {
      if (t[j] == '(') ++nivel;
      if (t[j] == ')') --nivel;
      if (t[j] == ' ' || t[j] == '&') break;
    }
    if (nivel == 0) return t.substr(i + 2, j - 1 - (i + 2));
  }
  return "";
}

// `exacto` written with ten figures, for the messages.
std::string Texto(double exacto) {
  std::ostringstream o;
  o.imbue(std::locale::classic());
  o.precision(10);
  o << exacto;
  return o.str();
}

void Clave::Comprobar(const std::string& que, const std::string& impreso, double exacto) {
  ++comprobadas_;
  const std::string f = FalloDeUltimaCifra(impreso, exacto);
  if (!f.empty()) fallos_ += que + ": " + f;
}

void Clave::ComprobarCifrada(const std::string& que, const std::string& impreso, Cifrada exacta) {
  ++comprobadas_;
  // The figures, then the last figure rounded once, a half of it away from
  // zero: -155.15 is -155.2, not the -155.1 that lies as near.
  std::string f = FalloDeCifras(impreso, exacta);
  if (f.empty()) f = FalloDeUltimaCifra(impreso, exacta.valor);
  if (!f.empty()) fallos_ += que + ": " + f + (f.back() == '\n' ? "" : "\n");
}

double Clave::M(const std::string& formula) {
  return MasaMolarImpresa(formula, e_, fallos_);
}

double Clave::R() {
  const double r = Tras(e_, "&+IR&-I = ");
  if (!std::isnan(r)) return r;
  if (!sinR_) fallos_ += "the key works with R, and the statement prints none\n";
  sinR_ = true;
  return kRHandbook;
}

std::vector<std::pair<std::string, std::string>> LineaDeMasas(const std::string& e) {
  std::vector<std::pair<std::string, std::string>> r;
  const size_t i = e.find("tomic mass");
  if (i == kNo || e.compare(i + 10, 5, " unit") == 0) return r;
  const size_t fin = e.find("&LF", i);
  const std::string linea = e.substr(i, fin == kNo ? kNo : fin - i);
  static const std::regex par("([A-Z][a-z]?) = " + kNum);
  for (std::sregex_iterator it(linea.begin(), linea.end(), par), f; it != f; ++it)
    r.emplace_back((*it)[1], (*it)[2]);
  return r;
}

double Coeficiente(const std::vector<Termino>& t, const std::string& formula) {
  for (const Termino& x : t)
    if (x.formula == formula) return x.coef;
  return kNaN;
}

bool EsGas(const std::string& especie) {
  return especie.size() > 6 && especie.compare(especie.size() - 6, 6, "_(_g_)") == 0;
}

std::vector<Termino> Terminos(const std::string& ecuacion, const std::string& flecha) {
  std::vector<Termino> r;
  const size_t f = ecuacion.find(flecha);
  if (f == kNo) return r;
  for (int lado = 0; lado < 2; ++lado) {
    std::string texto = lado == 0 ? ecuacion.substr(0, f) : ecuacion.substr(f + flecha.size());
    texto += " + ";
    size_t inicio = 0;
    for (size_t mas = texto.find(" + "); mas != kNo; mas = texto.find(" + ", inicio)) {
      std::string t = texto.substr(inicio, mas - inicio);
      inicio = mas + 3;
      t.erase(0, t.find_first_not_of(' '));
      if (t.empty()) continue;
      t.erase(t.find_last_not_of(' ') + 1);
      size_t i = 0;
      while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
      Termino x;
      x.coef = (i == 0 ? 1 : std::stoi(t.substr(0, i))) * (lado == 0 ? -1 : 1);
      x.formula = t.substr(i);
      r.push_back(x);
    }
  }
  return r;
}

std::vector<Termino> EquilibrioGaseoso(const std::string& e);

// ---- Molar masses, given or summed ----

// A molar mass given as a datum ("&+IM&-I(Ag_2CrO_4) = 331&.73& g/mol") is
// the sum of the atomic masses every sheet gives.
void MasasMolaresDadas(Clave& c) {
  static const std::regex dato(R"(&\+IM&-I\(([^=]+)\) = )" + kNum + "& g/mol");
  const std::string& e = c.e();
  if (!Tiene(e, "&+IM&-I(")) return;
  for (std::sregex_iterator it(e.begin(), e.end(), dato), fin; it != fin; ++it) {
    double suma = 0;
    for (const auto& [simbolo, n] : Atomos((*it)[1])) suma += n * MasaAtomicaDeLaHoja(simbolo);
    c.Comprobar("M(" + (*it)[1].str() + ")", (*it)[2], suma);
  }
}

// A problem that gives or asks a mass of a substance works with its molar
// mass, so it prints the atomic masses (or the molar mass) the student
// needs: not where the molar mass is what it asks, nor where masses are
// only of a solution or of a sample taken as a whole.
void MasasNecesarias(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  static const std::regex masa(kNum + R"(& k?g(?![A-Za-z/^]))");
  const bool quizas = Tiene(e, "& g") || Tiene(e, "& kg") || Tiene(s, "& g") || Tiene(s, "& kg");
  if (!quizas || (!std::regex_search(e, masa) && !std::regex_search(s, masa))) return;
  if (Tiene(e, "tomic mass") || Tiene(e, "g/mol") || Tiene(s, "g/mol") || Tiene(s, "g/equiv"))
    return;
  // Kinds whose masses need no molar mass: a percentage by mass, grams per
  // litre or a density; calorimetry; the mass of a whole sample.
  for (const char* kind : {"percentage by mass", "g/L", "g/mL", "specific heat", "heat capacit",
                           "sample of", "Convert", "conversions"})
    if (Tiene(e, kind)) return;
  // A reaction, or a substance named by its formula.
  static const std::regex formula(R"([A-Z][a-z]?_[0-9])");
  if (!Tiene(e, "&ars") && !Tiene(s, "&ars") && !std::regex_search(e, formula)) return;
  c.fallos() += "a mass is given or asked, and no atomic masses are printed\n";
}

// ---- Composition and amounts (lists of formulas) ----

// Percentage composition by mass: n·Ar(X)·100 / M for each element, M
// known to the decimals of the atomic masses.
void Composicion(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "percentage composition by mass of these compounds")) return;
  static const std::regex item(R"(&\+B([a-z])\)&-B ([^&]+))");
  std::map<std::string, std::string> formulas;
  for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it)
    formulas[(*it)[1]] = (*it)[2];
  static const std::regex respuesta(R"(&\+B([a-z])\)&-B (.*?)(?=&SP=|&LF|$))");
  static const std::regex par(kNum + "& % ([A-Z][a-z]?)");
  const std::string& s = c.s();
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), fin; it != fin; ++it) {
    const std::string formula = formulas[(*it)[1]];
    const Cifrada M = MasaMolarDada(c, formula);
    if (std::isnan(M.valor)) continue;
    const std::map<std::string, int> atomos = Atomos(formula);
    const std::string texto = (*it)[2];
    for (std::sregex_iterator p(texto.begin(), texto.end(), par); p != fin; ++p) {
      const std::string simbolo = (*p)[2];
      const Cifrada parte = atomos.count(simbolo)
                                ? MasaMolarDada(c, simbolo + std::to_string(atomos.at(simbolo)))
                                : Cifrada{kNaN, 0};
      ComprobarDato(c, "% " + simbolo + " in " + formula, (*p)[1], parte * Exacto(100) / M);
    }
  }
}

// Mass, amount and particles: n = m/M = N/NA; oxygen atoms N·n(O).
void MasaMolesParticulas(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&+IN&-I_A = ") || !Tiene(e, "&+Ba)&-B  ")) return;
  const Cifrada na = DatoTras(e, "&+IN&-I_A = ");
  static const std::regex item(R"(&\+B([a-z])\)&-B  (.+?)\.&LF)");
  static const std::regex formula(R"(of ([A-Z][A-Za-z0-9_()]*)(?= that|$))");
  static const std::regex gramos(kNum + "& g of"), moles(kNum + "& mol of"),
      particulas(kNum + " (?:molecules|formula units) of"),
      oxigenos("contains " + kNum + " oxygen atoms");
  static const std::regex respuesta(R"(&\+B([a-z])\)&-B )" + kNum +
                                    "& (g|mol|formula units|molecules|oxygen atoms)\\.");
  std::map<std::string, std::string> items;
  for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it)
    items[(*it)[1]] = (*it)[2];
  const std::string& s = c.s();
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), fin; it != fin; ++it) {
    const std::string texto = items[(*it)[1]];
    std::string f;
    for (std::sregex_iterator x(texto.begin(), texto.end(), formula); x != fin; ++x) f = (*x)[1];
    const std::map<std::string, int> atomos = Atomos(f);
    const int nO = atomos.count("O") ? atomos.at("O") : 0;
    const std::string unidad = (*it)[3];
    std::smatch m;
    const bool conMasa = std::regex_search(texto, gramos) || unidad == "g";
    const Cifrada M = conMasa ? MasaMolarDada(c, f) : Cifrada{kNaN, 0};
    Cifrada n{kNaN, 0};
    if (std::regex_search(texto, m, gramos)) {
      n = Dato(m[1]) / M;
    } else if (std::regex_search(texto, m, moles)) {
      n = Dato(m[1]);
    } else if (std::regex_search(texto, m, particulas)) {
      n = Dato(m[1]) / na;
    } else if (std::regex_search(texto, m, oxigenos)) {
      n = Dato(m[1]) / na / Exacto(nO);
    }
    Cifrada exacto = n * na;  // particles
    if (unidad == "g") exacto = n * M;
    if (unidad == "mol") exacto = n;
    if (unidad == "oxygen atoms") exacto = n * na * Exacto(nO);
    ComprobarDato(c, texto, (*it)[2], exacto);
  }
}

// ---- Solutions: colligative properties ----

// Boiling-point elevation and freezing-point depression of water: ΔT = K·b,
// b = n(solute) per kg of water, 1 mL of water taken as 1 g.
void Coligativas(Clave& c) {
  const std::string& e = c.e();
  const bool conKb = Tiene(e, "&+IK&-I_b = "), conKf = Tiene(e, "&+IK&-I_f = ");
  if (!conKb && !conKf) return;
  const Cifrada kb = DatoTras(e, "&+IK&-I_b = "), kf = DatoTras(e, "&+IK&-I_f = ");
  const std::optional<Respuesta> r = UnaRespuesta(c.s(), "°C|g/mol|g");
  if (!r) return;
  const Cifrada agua = DatoAntes(e, "& mL of water") / Exacto(1000);  // kg
  const Cifrada soluto = DatoAntes(e, "& g of"), cero = Exacto(0), cien = Exacto(100);
  const std::string formula = FormulaEntreParentesis(e);
  // The molality, from a temperature given (against 0 °C and 100 °C, the
  // normal freezing and boiling points of water) or from the solution.
  Cifrada b{kNaN, 0};
  if (Tiene(e, "freezes at ") || Tiene(e, "freeze at ")) {
    b = Resta(cero, DatoTras(e, Tiene(e, "freezes at ") ? "freezes at " : "freeze at ")) / kf;
  } else if (Tiene(e, "boils at ") || Tiene(e, "boil at ")) {
    b = Resta(DatoTras(e, Tiene(e, "boils at ") ? "boils at " : "boil at "), cien) / kb;
  } else {
    b = soluto / MasaMolarDada(c, formula) / agua;
  }
  Cifrada exacta{kNaN, 0};
  if (r->unidad == "°C") {
    exacta = Tiene(e, "its boiling point") ? Suma(cien, kb * b) : Resta(cero, kf * b);
  } else if (r->unidad == "g") {
    exacta = b * agua * MasaMolarDada(c, formula);
  } else {
    exacta = soluto / (b * agua);
  }
  ComprobarDato(c, "colligative " + r->unidad, r->numero, exacta);
}

// Osmotic pressure: π = (m/M)/V·R·T.
void PresionOsmotica(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "osmotic pressure")) return;
  const std::optional<Respuesta> r = UnaRespuesta(c.s(), "atm|mmHg|g/mol");
  if (!r) return;
  const Cifrada R = RDada(c), T = Kelvin(DatoAntes(e, "& °C"));
  const Cifrada V = DatoAntes(e, "& mL") / Exacto(1000), m = DatoAntes(e, "& g of");
  if (r->unidad == "g/mol") {
    const bool mmHg = Tiene(e, "& mmHg");
    const Cifrada pi = DatoAntes(e, mmHg ? "& mmHg" : "& atm") / Exacto(mmHg ? 760 : 1);
    ComprobarDato(c, "molar mass from the osmotic pressure", r->numero, m * R * T / (pi * V));
  } else {
    const Cifrada pi = m / MasaMolarDada(c, FormulaEntreParentesis(e)) / V * R * T;
    ComprobarDato(c, "osmotic pressure", r->numero, r->unidad == "mmHg" ? pi * Exacto(760) : pi);
  }
}

// Lowering of the vapour pressure of water (Raoult): ΔP = x(solute)·P°.
void PresionDeVapor(Clave& c) {
  const std::string& e = c.e();
  const size_t pura = e.find("vapour pressure of pure water");
  if (pura == kNo) return;
  const std::optional<Respuesta> r = UnaRespuesta(c.s(), "mmHg|g/mol");
  if (!r) return;
  const Cifrada p0 = DatoAntes(e, "& mmHg", pura), soluto = DatoAntes(e, "& g of");
  const Cifrada nAgua = DatoAntes(e, "& g of water") / MasaMolarDada(c, "H_2O");
  if (r->unidad == "mmHg") {
    const Cifrada n = soluto / MasaMolarDada(c, FormulaEntreParentesis(e));
    ComprobarDato(c, "lowering of the vapour pressure", r->numero, n / Suma(n, nAgua) * p0);
  } else {
    const Cifrada x = DatoTras(e, "vapour pressure of the water by ") / p0;
    ComprobarDato(c, "molar mass from the lowering", r->numero,
                  soluto / (x * nAgua / Resta(Exacto(1), x)));
  }
}

// ---- Gases ----

// The ideal-gas equation PV = nRT with the R the statement gives and
// T = t + 273.15, for a gas alone: not a gas of a reaction, an
// equilibrium or an electrolysis, whose kinds are read on their own.
void GasIdeal(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "(&+IR&-I = ") || Tiene(e, "osmotic") || Tiene(e, "formulas")) return;
  if (Tiene(e, "&ars") || Tiene(e, "&Q") || Tiene(e, "A current of")) return;
  const std::vector<Respuesta> r = RespuestasCon(c.s(), "L|g/L|g/mol|atm|g|kg|mol");
  if (r.empty()) return;
  const Cifrada R = RDada(c), T = Kelvin(DatoAntes(e, "& °C"));
  const Cifrada P =
      Tiene(e, "& atm") ? DatoAntes(e, "& atm") : DatoAntes(e, "& mmHg") / Exacto(760);
  const Cifrada V = DatoAntes(e, "& L"), d = DatoAntes(e, "& g/L");
  // The amount of gas given, as moles or as masses of gases named by
  // their formulas.
  static const std::regex masa(kNum + R"(& (g|kg) of [^(]*?\(([A-Z][A-Za-z0-9_]*)\))");
  Cifrada n = DatoAntes(e, "& mol");
  if (std::isnan(n.valor)) {
    n = Exacto(0);
    for (std::sregex_iterator it(e.begin(), e.end(), masa), fin; it != fin; ++it)
      n = Suma(n, EnBase((*it)[1], (*it)[2]) / MasaMolarDada(c, (*it)[3]));
  }
  // At STP, 0 °C and 1 atm exactly.
  const Cifrada stp = Exacto(kCeroCelsius);
  const std::string& u = r[0].unidad;
  if (u == "L") {
    ComprobarDato(c, "volume", r[0].numero, n * R * T / P);
    if (r.size() > 1) ComprobarDato(c, "volume at STP", r[1].numero, n * R * stp);
  } else if (u == "g/mol") {
    if (!std::isnan(d.valor)) {
      ComprobarDato(c, "molar mass from the density", r[0].numero, d * R * T / P);
    } else {
      const Cifrada m = DatoAntes(e, "& g of");
      ComprobarDato(c, "molar mass", r[0].numero, m * R * T / (P * V));
      if (r.size() > 1) ComprobarDato(c, "density", r[1].numero, m / V);
    }
  } else if (u == "g/L") {
    ComprobarDato(c, "density", r[0].numero,
                  MasaMolarDada(c, FormulaEntreParentesis(e)) * P / (R * T));
  } else if (u == "atm") {
    ComprobarDato(c, "pressure", r[0].numero, n * R * T / V);
  } else if (u == "g" || u == "kg") {
    const Cifrada m = P * V / (R * T) * MasaMolarDada(c, FormulaEntreParentesis(e));
    ComprobarDato(c, "mass", r[0].numero, u == "kg" ? m / Exacto(1000) : m);
  } else {
    ComprobarDato(c, "amount", r[0].numero, P * V / (R * T));
  }
}

// Whether the statement takes a fixed amount of gas from one state to
// another.
bool CambioDeEstado(const std::string& e) {
  static const char* const kPreguntas[] = {
      "Calculate its pressure when", "Find the pressure of the same sample",
      "calculate its new pressure", "Calculate the temperature, in °C, at which",
      "Calculate its volume at"};
  return std::any_of(std::begin(kPreguntas), std::end(kPreguntas),
                     [&e](const char* p) { return Tiene(e, p); });
}

// A fixed amount of gas from one state to another: P1·V1/T1 = P2·V2/T2.
void LeyesDeLosGases(Clave& c) {
  const std::string& e = c.e();
  if (!CambioDeEstado(e)) return;
  const std::optional<Respuesta> r = UnaRespuesta(c.s(), "atm|°C|L");
  if (!r) return;
  const std::vector<std::string> v = TextosNumeroAntesDe(e, "& L"),
                                 t = TextosNumeroAntesDe(e, "& °C"),
                                 p = TextosNumeroAntesDe(e, "& atm");
  auto k = [&t](size_t i) { return Kelvin(Dada(t[i])); };
  Cifrada exacta{kNaN, 0};
  if (r->unidad == "atm" && v.size() == 2 && t.size() == 2 && p.size() == 1) {
    exacta = Dada(p[0]) * Dada(v[0]) / k(0) * k(1) / Dada(v[1]);
  } else if (r->unidad == "atm" && v.size() == 2 && p.size() == 1) {
    exacta = Dada(p[0]) * Dada(v[0]) / Dada(v[1]);
  } else if (r->unidad == "°C" && p.size() == 2 && t.size() == 1) {
    exacta = Resta(k(0) * Dada(p[1]) / Dada(p[0]), Exacto(kCeroCelsius));
  } else if (r->unidad == "L" && v.size() == 1 && t.size() == 2) {
    exacta = Dada(v[0]) * k(1) / k(0);
  }
  ComprobarDato(c, "gas law", r->numero, exacta);
}

// ---- Gas equilibria ----

// The composition at equilibrium from the constant given (Kc with
// concentrations, Kp with partial pressures in atm) and the initial amounts
// printed: the extent x at which the mass-action quotient, which grows with
// x, equals the constant, found by halving; each amount a0 + coefficient·x,
// and the degree of dissociation as the share of the reactant used, with
// the figures of the least precise datum.
void EquilibrioDesdeConstante(Clave& c) {
  const std::string& e = c.e();
  const bool kp = Tiene(e, "&+IK&-I_P& =& "), kc = Tiene(e, "&+IK&-I_C& =& ");
  if ((!kp && !kc) || !Tiene(e, "&Q")) return;
  const std::string& s = c.s();
  static const std::regex presion(R"(&\+IP&-I\(([A-Za-z0-9_]+)\)& =& )" + kNum + "& atm"),
      concentracion(R"(\[([A-Za-z0-9_]+)\]& =& )" + kNum + "& mol/L");
  std::map<std::string, std::string> respuestas;
  for (std::sregex_iterator it(s.begin(), s.end(), kp ? presion : concentracion), fin; it != fin;
       ++it)
    respuestas[(*it)[1]] = (*it)[2];
  if (respuestas.empty()) return;
  const std::vector<Termino> t = EquilibrioGaseoso(e);
  if (t.empty()) return;
  const std::string kTexto = TextoNumeroTras(e, kp ? "&+IK&-I_P& =& " : "&+IK&-I_C& =& ");
  const double k = Valor(kTexto);
  // The composition solved from the constant carries the figures of the
  // least precise datum it comes from.
  int cifras = CifrasLeidas(kTexto);
  auto leido = [&cifras](const std::string& impreso) {
    cifras = std::min(cifras, CifrasLeidas(impreso));
    return Valor(impreso);
  };
  // The initial amounts, in the constant's units.
  const size_t pregunta = std::min(e.find(". Calculate"), e.find(". Determine"));
  const std::string datos = e.substr(0, pregunta);
  std::map<std::string, double> a0;
  static const std::regex inicialC(kNum + "& mol/L ([A-Za-z0-9_]+)"),
      moles(kNum + " mol ([A-Za-z0-9_]+)");
  for (std::sregex_iterator it(datos.begin(), datos.end(), presion), f; it != f; ++it)
    a0[(*it)[1]] = leido((*it)[2]);
  for (std::sregex_iterator it(datos.begin(), datos.end(), inicialC), f; it != f; ++it)
    a0[(*it)[2]] = leido((*it)[1]);
  if (Tiene(datos, "Pure ")) a0[t[0].formula] = leido(TextoNumeroTras(datos, "at a pressure of "));
  const std::string totalTexto = TextoNumeroTras(datos, "the total pressure is ");
  const double total = totalTexto.empty() ? kNaN : leido(totalTexto);
  std::map<std::string, double> n0;
  for (std::sregex_iterator it(datos.begin(), datos.end(), moles), f; it != f; ++it)
    n0[(*it)[2]] = leido((*it)[1]);
  if (!n0.empty()) {
    double suma = 0;
    for (const auto& [f, n] : n0) suma += n;
    // Moles in a vessel of known volume, or at a total pressure that the
    // reaction (with as many moles on each side) does not change.
    const std::string volumen = TextoNumeroAntesDe(datos, "& L is charged");
    const double V = volumen.empty() ? kNaN : leido(volumen);
    for (const auto& [f, n] : n0) a0[f] = std::isnan(V) ? total * n / suma : n / V;
  }
  // A reactant alone at a total pressure given at equilibrium: its initial
  // pressure follows from the extent.
  double dn = 0, productos = 0;
  for (const Termino& x : t) {
    dn += x.coef;
    productos += x.coef > 0 ? x.coef : 0;
  }
  const bool porTotal = a0.empty() && !std::isnan(total);
  auto inicial = [&](const Termino& x, double avance) {
    if (porTotal) return x.coef < 0 ? total - dn * avance : 0.0;
    return a0.count(x.formula) ? a0.at(x.formula) : 0.0;
  };
  double abajo = porTotal ? 0 : -1e300, arriba = porTotal ? total / productos : 1e300;
  for (const Termino& x : t) {
    if (porTotal) continue;
    const double a = inicial(x, 0);
    if (x.coef < 0) arriba = std::min(arriba, a / -x.coef);
    if (x.coef > 0) abajo = std::max(abajo, -a / x.coef);
  }
  if (!(abajo < arriba)) return;
  auto cociente = [&](double avance) {
    double r = 1;
    for (const Termino& x : t) r *= std::pow(inicial(x, avance) + x.coef * avance, x.coef);
    return r;
  };
  for (int i = 0; i < 300; ++i) {
    const double medio = (abajo + arriba) / 2;
    if (medio <= abajo || medio >= arriba) break;
    (cociente(medio) < k ? abajo : arriba) = medio;
  }
  const double x = (abajo + arriba) / 2;
  for (const Termino& y : t) {
    if (respuestas.count(y.formula))
      c.ComprobarCifrada("equilibrium amount of " + y.formula, respuestas[y.formula],
                         {inicial(y, x) + y.coef * x, cifras});
  }
  const std::string alfa = TextoNumeroTras(s, "&alfa& =& ");
  if (!alfa.empty() && t[0].coef < 0)
    c.ComprobarCifrada("degree of dissociation", alfa,
                       {-t[0].coef * x / inicial(t[0], x) * 100, cifras});
}

// The equation of a gas equilibrium printed on a line of its own
// ("&SP=5:2NOBr_(_g_)  &Q  2NO_(_g_)  +  Br_2_(_g_)&LF"), its species without
// their state; empty when it is not one of gases alone.
std::vector<Termino> EquilibrioGaseoso(const std::string& e) {
  const size_t q = e.find("&Q");
  const size_t desde = q == kNo ? kNo : e.rfind("&SP=5:", q);
  if (desde == kNo) return {};
  std::vector<Termino> t = Terminos(e.substr(desde + 6, e.find("&LF", q) - desde - 6), "&Q");
  for (Termino& x : t) {
    if (!EsGas(x.formula)) return {};
    x.formula.erase(x.formula.size() - 6);
  }
  return t;
}

// The composition at equilibrium from the initial amounts and one datum at
// equilibrium (an amount, a partial pressure, or the degree of
// dissociation with the initial pressure or the total pressure at
// equilibrium): the extent from the datum, every amount a0 +
// coefficient·x (the datum's own as printed), the concentrations a/V, the
// constant from them (Kc from Kp with the R printed and T = t + 273.15,
// where it is asked of a mixture given in pressures, and Kp so of one given
// in moles), the total pressure their sum; each with the figures its data
// allow, a difference known to the decimals of its terms.
void EquilibrioDesdeUnDato(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&Q") || Tiene(e, "&+IK&-I_P& =& ") || Tiene(e, "&+IK&-I_C& =& ")) return;
  const std::vector<Termino> t = EquilibrioGaseoso(e);
  if (t.empty()) return;
  const std::string& s = c.s();
  // The data before equilibrium is reached: before "When equilibrium"
  // where the statement says so, else before the equation.
  const size_t cuando = e.find("When equilibrium");
  const std::string inicio = e.substr(0, cuando != kNo ? cuando : e.find("&LF&SP=5:"));
  std::map<std::string, Cifrada> a0;
  static const std::regex presion(R"(&\+IP&-I\(([A-Za-z0-9_]+)\)& =& )" + kNum + "& atm"),
      moles(kNum + "& mol& ([A-Za-z0-9_]+)"),
      pura("(?:Pure|filled with) ([A-Za-z0-9_]+) [^.]*?at a pressure of " + kNum + "& atm");
  for (std::sregex_iterator it(inicio.begin(), inicio.end(), presion), f; it != f; ++it)
    a0[(*it)[1]] = Dato((*it)[2]);
  for (std::sregex_iterator it(inicio.begin(), inicio.end(), moles), f; it != f; ++it)
    a0[(*it)[2]] = Dato((*it)[1]);
  for (std::sregex_iterator it(inicio.begin(), inicio.end(), pura), f; it != f; ++it)
    a0[(*it)[1]] = Dato((*it)[2]);
  const std::string alfaDada = TextoNumeroTras(e, "degree of dissociation is ");
  const Cifrada cien = Exacto(100);
  double dn = 0;
  for (const Termino& y : t) dn += y.coef;
  // A reactant alone whose degree of dissociation and total pressure at
  // equilibrium are given: its initial pressure P0 = Ptot/(1 + α·Δn/ν).
  if (a0.empty() && !alfaDada.empty() && Tiene(e, "the total pressure is ")) {
    const Cifrada alfa = Dada(alfaDada) / cien, total = DatoTras(e, "the total pressure is ");
    a0[t[0].formula] = dn == 0 ? total : total / Suma(Exacto(1), alfa * Exacto(dn / -t[0].coef));
  }
  if (a0.empty()) return;
  auto inicial = [&a0](const Termino& x) {
    return a0.count(x.formula) ? a0.at(x.formula) : Exacto(0);
  };
  // The extent from the datum at equilibrium.
  Cifrada x{kNaN, 0}, dato{kNaN, 0};
  std::string especieDato;
  static const std::regex pDato("the partial pressure of ([A-Za-z0-9_]+) is " + kNum + "& atm"),
      nDato("contains " + kNum + "& mol ([A-Za-z0-9_]+)");
  std::smatch m;
  if (std::regex_search(e, m, pDato)) {
    especieDato = m[1];
    dato = Dato(m[2]);
  } else if (std::regex_search(e, m, nDato)) {
    especieDato = m[2];
    dato = Dato(m[1]);
  }
  for (const Termino& y : t)
    if (y.formula == especieDato) x = Resta(dato, inicial(y)) / Exacto(y.coef);
  if (!alfaDada.empty()) x = Dada(alfaDada) / cien * inicial(t[0]) / Exacto(-t[0].coef);
  if (std::isnan(x.valor)) return;
  const bool enMoles = std::regex_search(inicio, moles);
  const Cifrada V = enMoles ? DatoAntes(e, "& L is charged") : Exacto(1);
  static const std::regex respuesta(R"(&\+I(?:P|n)&-I\(([A-Za-z0-9_]+)\)& =& )" + kNum),
      concentracion(R"(\[([A-Za-z0-9_]+)\]& =& )" + kNum);
  std::map<std::string, std::string> impresos, concentraciones;
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), f; it != f; ++it)
    impresos[(*it)[1]] = (*it)[2];
  for (std::sregex_iterator it(s.begin(), s.end(), concentracion), f; it != f; ++it)
    concentraciones[(*it)[1]] = (*it)[2];
  Cifrada total = Exacto(0), q = Exacto(1);
  for (const Termino& y : t) {
    const Cifrada a = y.formula == especieDato ? dato : Suma(inicial(y), Exacto(y.coef) * x);
    if (impresos.count(y.formula))
      ComprobarDato(c, "equilibrium amount of " + y.formula, impresos[y.formula], a);
    if (concentraciones.count(y.formula))
      ComprobarDato(c, "equilibrium concentration of " + y.formula, concentraciones[y.formula],
                    a / V);
    total = Suma(total, a);
    const Cifrada termino = enMoles ? a / V : a;
    q = q * FuncionDe(termino, std::pow(termino.valor, y.coef));
  }
  const std::string kc = TextoNumeroTras(s, "&+IK&-I_C& =& "),
                    kp = TextoNumeroTras(s, "&+IK&-I_P& =& ");
  // R enters only where the constant asked is not the one the amounts give.
  const bool conR = dn != 0 && (enMoles ? !kp.empty() : !kc.empty());
  const Cifrada rt = conR ? RDada(c) * Kelvin(DatoAntes(e, "& °C")) : Exacto(1);
  if (!kp.empty())
    ComprobarDato(c, "Kp", kp, enMoles ? q * FuncionDe(rt, std::pow(rt.valor, dn)) : q);
  if (!kc.empty())
    ComprobarDato(c, "Kc", kc, enMoles ? q : q * FuncionDe(rt, std::pow(rt.valor, -dn)));
  const std::string pt = TextoNumeroTras(s, "&+IP&-I_t_o_t_a_l& =& ");
  if (!pt.empty()) ComprobarDato(c, "total pressure", pt, total);
  const std::string alfa = TextoNumeroTras(s, "&alfa& =& ");
  if (!alfa.empty() && alfaDada.empty())
    ComprobarDato(c, "degree of dissociation", alfa, Exacto(-t[0].coef) * x / inicial(t[0]) * cien);
}

// The change in the moles of gas of the equilibrium the statement writes
// with "&Q" (on a line of its own, or after a colon and two blanks); NaN
// when it writes none.
double VariacionMolesGas(const std::string& e) {
  const size_t q = e.find("&Q");
  if (q == kNo) return kNaN;
  const size_t linea = e.rfind("&SP=5:", q), dosPuntos = e.rfind(":  ", q);
  size_t desde = 0;
  if (linea != kNo) desde = linea + 6;
  if (dosPuntos != kNo && (linea == kNo || dosPuntos > linea)) desde = dosPuntos + 3;
  const size_t fin = e.find("&LF", q);
  double dn = 0;
  for (const Termino& x : Terminos(e.substr(desde, fin == kNo ? kNo : fin - desde), "&Q"))
    if (EsGas(x.formula)) dn += x.coef;
  return dn;
}

// Kp from the Kc given, or Kc from the Kp given: Kp = Kc·(R T)^Δn, with
// the R printed where the moles of gas change.
void ConversionKcKp(Clave& c) {
  const std::string& e = c.e();
  const std::string kc = "&+IK&-I_C& =& ", kp = "&+IK&-I_P& =& ";
  const bool dadaKc = Tiene(e, kc.c_str()), dadaKp = Tiene(e, kp.c_str());
  if (dadaKc == dadaKp) return;
  const std::string pedida = TextoNumeroTras(c.s(), dadaKc ? kp : kc);
  const double dn = VariacionMolesGas(e);
  if (pedida.empty() || std::isnan(dn)) return;
  const Cifrada rt = dn == 0 ? Exacto(1) : RDada(c) * Kelvin(DatoAntes(e, "& °C"));
  const Cifrada dada = DatoTras(e, dadaKc ? kc : kp);
  ComprobarDato(c, dadaKc ? "Kp from Kc" : "Kc from Kp", pedida,
                dada * FuncionDe(rt, std::pow(rt.valor, dadaKc ? dn : -dn)));
}

// A gas measured or collected at a temperature and pressure is an amount
// by PV = nRT, and so is a gas alone at a temperature whose amount, mass,
// volume, pressure, density or molar mass is asked (not a fixed amount
// taken from one state to another): the statement prints R.
void GasEnCondiciones(Clave& c) {
  const std::string& e = c.e();
  static const std::regex condiciones("(measured|collected) at " + kNum + "& °C and " + kNum +
                                      "& atm");
  if (std::regex_search(e, condiciones)) {
    c.R();
    return;
  }
  if (!Tiene(e, " gas") || !Tiene(e, "& °C") || CambioDeEstado(e)) return;
  for (const char* otro : {"&ars", "&Q", "A current of", "osmotic", "vapour", "boiling", "freez"})
    if (Tiene(e, otro)) return;
  if (!RespuestasCon(c.s(), "L|g/L|g/mol|atm|mmHg|g|kg|mol").empty()) c.R();
}

// ---- Thermochemistry ----

// Combustion of a fuel CxHyOz to CO2(g) and H2O(l): ΔHc = x·ΔHf(CO2) +
// y/2·ΔHf(H2O) - ΔHf(fuel); ΔHc from the heat of a mass burnt is -Q·M/m;
// the heat of a kilogram |ΔHc|·1000/M. A sum of data each taken a whole
// or half number of times is known to the decimals of its coarsest datum;
// the molar mass is the sum of the atomic masses printed.
void Combustion(Clave& c) {
  const std::string& e = c.e();
  const std::string co2 = "&Delta&+IH&-I_f°(CO_2_ _(_g_)) = ";
  if (e.find(co2) == kNo) return;
  // The fuel's formula follows its name and a comma ("of benzene, C_6H_6_ _(_l_),").
  static const std::regex combustible(R"(, ([CH][A-Za-z0-9_()]*?)_ _\(_[slg]_\))");
  std::smatch m;
  if (!std::regex_search(e, m, combustible)) return;
  const std::string formula = m[1];
  const std::map<std::string, int> atomos = Atomos(formula);
  const auto n = [&atomos](const char* x) { return atomos.count(x) ? atomos.at(x) : 0; };
  const Cifrada productos =
      Veces(n("C"), TextoNumeroTras(e, co2)) +
      Veces(n("H") / 2.0, TextoNumeroTras(e, "&Delta&+IH&-I_f°(H_2O_ _(_l_)) = "));
  static const std::regex respuesta(kNum + "& (kJ/mol|kJ)(?![A-Za-z/^])");
  const std::vector<Respuesta> r = RespuestasCon(c.s(), respuesta);
  if (r.empty()) return;
  const Cifrada calor = Dada(TextoNumeroAntesDe(e, "& kJ of heat"));
  Cifrada dHc;
  if (Tiene(e, "The complete combustion of 1 g of")) {
    dHc = Exacto(0) - calor * MasaMolarDada(c, formula);
  } else if (Tiene(e, " burn completely ")) {
    dHc = Exacto(0) - calor * MasaMolarDada(c, formula) / Dada(TextoNumeroAntesDe(e, "& g of"));
  } else if (Tiene(e, "When one mole of")) {
    c.ComprobarCifrada("enthalpy of formation", r[0].numero, productos + calor);
    return;
  } else {
    dHc = productos - Dada(TextoNumeroTras(e, "), is "));
  }
  c.ComprobarCifrada("enthalpy of combustion", r[0].numero, dHc);
  if (r.size() < 2) return;
  if (r[1].unidad == "kJ/mol") {
    c.ComprobarCifrada("enthalpy of formation", r[1].numero, productos - dHc);
  } else {
    c.ComprobarCifrada(
        "heat of a kilogram", r[1].numero,
        Cifrada{std::fabs(dHc.valor), dHc.cifras} * Exacto(1000) / MasaMolarDada(c, formula));
  }
}

}  // namespace generator_test::claves

namespace generator_test {
using namespace claves;

std::map<std::string, double> MasasImpresas(const std::string& enunciado) {
  std::map<std::string, double> masas;
  for (const auto& [simbolo, masa] : LineaDeMasas(enunciado)) masas[simbolo] = Valor(masa);
  return masas;
}

double MasaMolarImpresa(const std::string& formula, const std::string& enunciado,
                        std::string& fallos) {
  const std::map<std::string, double> masas = MasasImpresas(enunciado);
  const std::map<std::string, int> atomos = Atomos(formula);
  if (atomos.empty()) {
    fallos += "no formula read in '" + formula + "'\n";
    return kNaN;
  }
  double M = 0;
  for (const auto& [simbolo, n] : atomos) {
    const auto m = masas.find(simbolo);
    if (m == masas.end()) {
      fallos += "the key uses the molar mass of " + formula + ", and no atomic mass of " + simbolo +
                " is printed\n";
      return kNaN;
    }
    M += n * m->second;
  }
  return M;
}

std::string FalloDeUltimaCifra(const std::string& impreso, double exacto) {
  if (impreso.empty()) return "an answer the check cannot read\n";
  if (!std::isfinite(exacto)) return "no value worked out from the data for '" + impreso + "'\n";
  const int decimales = DecimalesLeidos(impreso);
  const long double escala = std::pow(10.0L, decimales);
  // The size is rounded, a half of the written decimal going up (away from
  // zero), though its double lies a hair below it.
  const long double medio = std::fabs(static_cast<long double>(exacto)) * escala + 0.5L;
  long double redondeado = std::floor(medio);
  if (redondeado + 1 - medio <= 1e-10L * std::max(1.0L, medio)) redondeado += 1;
  if (exacto < 0) redondeado = -redondeado;
  const long double leido = std::round(static_cast<long double>(Valor(impreso)) * escala);
  if (leido == redondeado) return "";
  return "'" + impreso + "' where the printed data give " + Texto(exacto) + "\n";
}

namespace {

// Every kind's check run over one problem, one line a family.
void ComprobarTodo(Clave& c) {
  MasasMolaresDadas(c);
  MasasNecesarias(c);
  Composicion(c);
  MasaMolesParticulas(c);
  Coligativas(c);
  PresionOsmotica(c);
  PresionDeVapor(c);
  GasIdeal(c);
  LeyesDeLosGases(c);
  GasEnCondiciones(c);
  ConversionKcKp(c);
  EquilibrioDesdeConstante(c);
  EquilibrioDesdeUnDato(c);
  Tampon(c);
  MezclaFuerte(c);
  Combustion(c);
  Desintegracion(c);
  Fotoelectrico(c);
  EnergiaDeEnlace(c);
  EspectroHidrogeno(c);
  ReaccionesNucleares(c);
  MasaAtomicaMedia(c);
  ParticulasDeAtomos(c);
  PeriodoYGrupo(c);
  NumerosCuanticos(c);
  ConversionCompuesta(c);
  ConversionConHueco(c);
  AcidoBaseFuerte(c);
  AcidoBaseDebil(c);
  Hidrolisis(c);
  Valoracion(c);
  Solubilidad(c);
  VelocidadDeReaccion(c);
  VelocidadesIniciales(c);
  Arrhenius(c);
  CalorAPresionConstante(c);
  Calorimetria(c);
  PrimerPrincipioReaccion(c);
  PrimerPrincipioCalorTrabajo(c);
  EntalpiaDeReaccion(c);
  LeyDeHess(c);
  EnergiasDeEnlace(c);
  EnergiaDeGibbs(c);
  BornHaber(c);
  NumerosOxidacionRedox(c);
  DisolucionOxidanteRedox(c);
  EstequiometriaRedoxCifrada(c);
  ValoracionRedox(c);
  PilaGalvanicaRedox(c);
  ElectrolisisRedox(c);
  ConcentracionMasica(c);
  ConcentracionMolar(c);
  Dilucion(c);
  FormulaEmpirica(c);
  Estequiometria(c);
  DobleDesplazamiento(c);
  ConstanteDeComposicion(c);
}

}  // namespace

// The check reads the texts as the default notation prints them: the
// items of a list parted by commas.
std::string FallosDeClave(const std::string& enunciado, const std::string& solucion) {
  const std::string e = SeparadoresComoComas(enunciado), s = SeparadoresComoComas(solucion);
  Clave c(e, s);
  ComprobarTodo(c);
  return c.fallos();
}

int RespuestasComprobadas(const std::string& enunciado, const std::string& solucion) {
  const std::string e = SeparadoresComoComas(enunciado), s = SeparadoresComoComas(solucion);
  Clave c(e, s);
  ComprobarTodo(c);
  return c.comprobadas();
}

}  // namespace generator_test
