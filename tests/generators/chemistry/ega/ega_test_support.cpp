/*
 * Reads back what a generated gas-equilibrium problem prints and recomputes it independently of
 * the module's tables. LeerEcuacion turns a statement into signed species, and TextoEspecie and
 * ValorEspecie pull a species' numbers out by one regex per printed form. ExtensionPorBiseccion
 * solves an equilibrium extent on its own. Handbook rows give a reaction enthalpy, Kc and Kp from
 * ΔH − TΔS, and vapour pressures by Clausius-Clapeyron. ConstantesImpresas brings each printed K
 * to one reaction writing and ln Kp, and RegistroConstantes collects these across problems and
 * compares them pair by pair by temperature.
 */
#include "tests/generators/chemistry/ega/ega_test_support.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <set>
#include <tuple>

#include "core/modules/generator_module.h"
#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/ega/ega_module.h"
#include "platform/runtime.h"

namespace ega_test {

namespace {
// Returned where a value cannot be found or computed; callers test it with std::isnan, since NaN
// compares unequal to everything.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts a backslash before each regex metacharacter ($& in the replacement is the matched
// character), so a formula is matched literally inside the patterns TextoEspecie builds.
std::string Escapar(const std::string& s) {
  static const std::regex especiales(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(s, especiales, R"(\$&)");
}
}  // namespace

Problema Generar(int tipo, int variante, uint64_t semilla) {
  return generator_test::GenerarCon(ModuloEGA(), generator_test::Codigo(tipo, variante), semilla);
}

std::vector<Especie> LeerEcuacion(const std::string& texto) {
  std::vector<Especie> especies;
  // The sides are split at "  &Q  " and the terms at "  +  ", each with two spaces on both sides;
  // 6 is the arrow's length and is used below to skip it.
  const size_t flecha = texto.find("  &Q  ");
  if (flecha == std::string::npos) return especies;
  // The left side starts after the last colon before the arrow (the one in a "&SP=5:" prefix,
  // say), or at the start of the text when there is none.
  size_t inicio = texto.rfind(':', flecha);
  inicio = inicio == std::string::npos ? 0 : inicio + 1;
  // The right side ends at whichever comes first, "&LF" or a six-space run; this drops a trailing
  // "&Delta&+IH&-I = ..." note. When neither is found, npos makes substr take the rest of the
  // text.
  size_t fin = std::min(texto.find("&LF", flecha), texto.find("      ", flecha));
  // Parses one side: signo is -1 for reactants and +1 for products, so products count positive in
  // DeltaN.
  auto lado = [&](std::string s, double signo) {
    s = rt::Trim(s);
    for (const std::string& termino : rt::Split(s, "  +  ")) {
      Especie e;
      size_t i = 0;
      while (i < termino.size() && std::isdigit(static_cast<unsigned char>(termino[i]))) ++i;
      // The leading digits are the coefficient, and no digits means 1: "2NO_2_(_g_)" on the right
      // gives i = 1 and coef = +2.
      e.coef = signo * (i == 0 ? 1 : std::stod(termino.substr(0, i)));
      std::string f = termino.substr(i);
      // Both state marks are stripped, but only "_(_s_)" clears gas, so a term with no mark stays
      // a gas.
      if (f.size() > 6 && f.compare(f.size() - 6, 6, "_(_g_)") == 0) {
        f.resize(f.size() - 6);
      } else if (f.size() > 6 && f.compare(f.size() - 6, 6, "_(_s_)") == 0) {
        f.resize(f.size() - 6);
        e.gas = false;
      }
      e.formula = f;
      especies.push_back(e);
    }
  };
  lado(texto.substr(inicio, flecha - inicio), -1);
  lado(texto.substr(flecha + 6, fin - flecha - 6), +1);
  return especies;
}

// Only gases count: CaCO_3(s) ⇌ CaO(s) + CO_2(g) gives dn = +1, and 2HI ⇌ I_2 + H_2 gives -2 + 1 +
// 1 = 0.
double DeltaN(const std::vector<Especie>& ecuacion) {
  double dn = 0;
  for (const Especie& e : ecuacion) dn += e.gas ? e.coef : 0;
  return dn;
}

std::string TextoEspecie(const std::string& texto, const std::string& formula, Forma forma) {
  // Captures an optional minus, the digits, an optional "&." decimal part and an optional "&E"
  // exponent as the markup writes them; only group 1 is returned.
  const std::string numero = R"((-?[0-9]+(?:&\.[0-9]+)?(?:&E-?[0-9]+)?))";
  const std::string f = Escapar(formula);
  // The negative lookahead stops "mol NO" from matching the start of "mol NO_2". The bracketed
  // forms need none, because their closing bracket ends the formula.
  const std::string limite = "(?![A-Za-z0-9_])";
  std::string patron;
  switch (forma) {
    case Forma::Concentracion:
      patron = R"(\[)" + f + R"(\](?:=|& =& ))" + numero;
      break;
    case Forma::Presion:
      patron = R"(&\+IP&-I\()" + f + R"(\)(?:=|& =& ))" + numero;
      break;
    case Forma::Moles:
      patron = numero + "(?:& | )mol(?:& | )" + f + limite;
      break;
    case Forma::MolarF:
      patron = numero + "& mol/L " + f + limite;
      break;
    case Forma::Cantidad:
      patron = R"(&\+In&-I\()" + f + R"(\)& =& )" + numero;
      break;
  }
  std::smatch m;
  // Only the first match counts, so a species stated twice gives its first value. The pattern is
  // compiled afresh on each call.
  if (!std::regex_search(texto, m, std::regex(patron))) return "";
  return m[1].str();
}

double ValorEspecie(const std::string& texto, const std::string& formula, Forma forma) {
  const std::string numero = TextoEspecie(texto, formula, forma);
  // The group needs at least one digit, so "" can only mean that nothing matched.
  return numero.empty() ? kNaN : generator_test::LeerNumero(numero);
}

std::vector<std::string> Redacciones(const std::string& clave) {
  std::set<std::string> vistas;
  std::vector<std::string> todas;
  // Asks for wordings 0 to 7 and keeps each distinct text once, in the order first seen;
  // set::insert reports whether the text was new.
  for (int k = 0; k < 8; ++k) {
    const std::string t = GetL_QUI(clave, k);
    if (vistas.insert(t).second) todas.push_back(t);
  }
  return todas;
}

bool Contiene(const std::string& texto, const std::string& clave) {
  for (const std::string& r : Redacciones(clave)) {
    // Placeholders stand for what the generator put in: compare the text
    // before the first one.
    const std::string fijo = r.substr(0, r.find('%'));
    // A wording that opens with a placeholder leaves fijo empty and is skipped, because an empty
    // string would be found in any text.
    if (!fijo.empty() && texto.find(fijo) != std::string::npos) return true;
  }
  return false;
}

// Solves Π(a0 + coef·x)^coef = k in logarithms, as Σ coef·ln(a0 + coef·x) = ln k.
std::optional<double> ExtensionPorBiseccion(double k, const std::vector<double>& coef,
                                            const std::vector<double>& a0) {
  // Extents from lo to hi keep every amount positive.
  double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
  for (size_t i = 0; i < coef.size(); ++i) {
    // A product (coef > 0) limits how far back x may go, and a reactant limits how far forward.
    // With coef {-1, +2} and a0 {1, 0}, lo = 0 and hi = 1.
    if (coef[i] > 0) lo = std::max(lo, -a0[i] / coef[i]);
    if (coef[i] < 0) hi = std::min(hi, a0[i] / -coef[i]);
  }
  // With no product, lo falls back to 0; with no reactant, hi goes to 1e15 above lo. If lo is not
  // below hi (NaN included), no extent keeps every amount positive.
  if (!std::isfinite(lo)) lo = 0;
  if (!std::isfinite(hi)) hi = lo + 1e15;  // nothing is used up
  if (!(lo < hi)) return std::nullopt;
  // f is ln Q − ln k, and each log is finite strictly inside (lo, hi). In the example above, f(x)
  // = 2 ln(2x) − ln(1−x) − ln k, which runs from −∞ near 0 to +∞ near 1.
  auto f = [&](double x) {
    double lq = 0;
    for (size_t i = 0; i < coef.size(); ++i) {
      if (coef[i] != 0) lq += coef[i] * std::log(a0[i] + coef[i] * x);
    }
    return lq - std::log(k);
  };
  // Each step halves the bracket, keeping lo where the quotient is still below k. It stops after
  // 400 halvings, or once the midpoint equals an endpoint and doubles can split the interval no
  // further.
  for (int paso = 0; paso < 400; ++paso) {
    const double medio = lo + (hi - lo) / 2;
    if (medio <= lo || medio >= hi) break;
    (f(medio) < 0 ? lo : hi) = medio;
  }
  return lo + (hi - lo) / 2;
}

namespace {

constexpr double kRJ = 8.314462618;  // J/(mol·K)
constexpr double kRatm = 0.0820573661;  // atm·L/(mol·K), CODATA
constexpr double kBarEnAtm = 1.01325;

// Standard enthalpy of formation (kJ/mol) and standard entropy (J/(mol·K))
// at 298.15 K: NIST-JANAF Thermochemical Tables, 4th ed., where they list
// the species, otherwise the CRC Handbook of Chemistry and Physics
// (PCl5, SbCl5, SbCl3, CaCO3, CaO). Solids are keyed with "(s)".
struct Formacion {
  const char* formula;
  double h, s;
};
constexpr Formacion kFormacion[] = {
    {"NO_2", 33.10, 240.04},     {"NO", 90.29, 210.76},        {"O_2", 0, 205.15},
    {"N_2O_4", 9.08, 304.38},    {"HI", 26.36, 206.59},        {"I_2", 62.42, 260.69},
    {"H_2", 0, 130.68},          {"PCl_5", -374.9, 364.6},     {"PCl_3", -288.07, 311.7},
    {"Cl_2", 0, 223.08},         {"N_2", 0, 191.61},           {"CO_2", -393.52, 213.80},
    {"CO", -110.53, 197.66},     {"H_2O", -241.83, 188.83},    {"SO_3", -395.77, 256.77},
    {"SO_2", -296.84, 248.22},   {"NH_3", -45.90, 192.77},     {"HCl", -92.31, 186.90},
    {"COCl_2", -220.08, 283.74}, {"H_2S", -20.50, 205.76},     {"COS", -138.41, 231.57},
    {"SbCl_5", -394.3, 401.9},   {"SbCl_3", -313.8, 337.8},    {"NOCl", 51.71, 261.68},
    {"NO_2Cl", 12.55, 272.1},    {"NOBr", 82.13, 273.5},       {"Br_2", 30.91, 245.47},
    {"SO_2Cl_2", -354.8, 311.9}, {"ICl", 17.51, 247.55},       {"S_2", 128.60, 228.17},
    {"C(s)", 0, 5.74},           {"CaCO_3(s)", -1207.6, 91.7}, {"CaO(s)", -634.9, 38.1},
    {"I_2(s)", 0, 116.14},
};

// A solid is looked up with "(s)" appended, so I_2 as a gas and I_2 as a solid find different
// rows. A species missing from the table gives nullptr.
const Formacion* BuscarFormacion(const Especie& e) {
  const std::string clave = e.gas ? e.formula : e.formula + "(s)";
  for (const Formacion& f : kFormacion) {
    if (clave == f.formula) return &f;
  }
  return nullptr;
}

// Normal boiling point (K; sublimation point for PCl5 and CO2) and
// enthalpy of vaporization or sublimation at it (kJ/mol), CRC Handbook.
// NO2 condenses as N2O4 and S2 as liquid sulfur; NOBr, NO2Cl and ICl have
// no tabulated enthalpy, and Trouton's rule (88 J/(mol·K)) gives one.
struct Ebullicion {
  const char* formula;
  double tb, h;
};
constexpr Ebullicion kEbullicion[] = {
    {"H_2O", 373.12, 40.65},  {"N_2O_4", 294.3, 38.12}, {"NO_2", 294.3, 38.12},
    {"Br_2", 331.9, 29.96},   {"I_2", 457.6, 41.57},    {"ICl", 370.6, 0},
    {"PCl_3", 349.3, 30.5},   {"PCl_5", 433, 64.9},     {"SbCl_5", 413, 48.0},
    {"SbCl_3", 493.5, 45.19}, {"SO_3", 318, 40.69},     {"SO_2Cl_2", 342.6, 31.4},
    {"COCl_2", 281.5, 24.4},  {"SO_2", 263.1, 24.94},   {"NOCl", 267.6, 25.8},
    {"NOBr", 273, 0},         {"NO_2Cl", 258, 0},       {"HI", 237.6, 19.76},
    {"NH_3", 239.8, 23.33},   {"Cl_2", 239.1, 20.41},   {"H_2S", 212.9, 18.67},
    {"COS", 223, 18.5},       {"HCl", 188, 16.15},      {"S_2", 717.8, 45},
    {"CO_2", 194.7, 25.2},
};

}  // namespace

// Sums coef·ΔfH in kJ, products minus reactants through the signs. One unknown species makes the
// whole result NaN rather than a partial sum.
double EntalpiaReaccion(const std::vector<Especie>& ecuacion) {
  double h = 0;
  for (const Especie& e : ecuacion) {
    const Formacion* f = BuscarFormacion(e);
    if (!f) return kNaN;
    h += e.coef * f->h;
  }
  return h;
}

Constantes ConstantesVantHoff(const std::vector<Especie>& ecuacion, double t) {
  double h = 0, s = 0;
  for (const Especie& e : ecuacion) {
    const Formacion* f = BuscarFormacion(e);
    if (!f) return {kNaN, kNaN};
    // ΔH goes to J so it shares units with ΔS and R.
    h += e.coef * f->h * 1000;
    s += e.coef * f->s;
  }
  const double tk = t + 273.15;
  const double dn = DeltaN(ecuacion);
  // K° = exp(−ΔH/RT + ΔS/R), using the 298.15 K values of ΔH and ΔS at any temperature.
  const double kBar = std::exp(-h / (kRJ * tk) + s / kRJ);
  // Each gas term of K° is a pressure over 1 bar, and dividing by 1.01325^dn restates it over 1
  // atm. Then Kc = Kp/(RT)^dn with R in atm·L: at 25 °C RT ≈ 24.47, so for dn = 1 Kc is Kp/24.47.
  const double kp = kBar / std::pow(kBarEnAtm, dn);
  return {kp / std::pow(kRatm * tk, dn), kp};
}

double PresionVaporManual(const std::string& formula, double t) {
  for (const Ebullicion& e : kEbullicion) {
    if (formula != e.formula) continue;
    // A zero enthalpy marks a row without a tabulated value, and Trouton's rule gives 0.088·tb
    // kJ/mol instead, for example 32.6 kJ/mol for ICl at 370.6 K.
    const double h = e.h > 0 ? e.h : 0.088 * e.tb;
    // ln(p / 1 atm) = −ΔH/R·(1/T − 1/Tb). At the boiling point itself, t = Tb − 273.15, the result
    // is exactly 1 atm.
    return std::exp(-h * 1000 / kRJ * (1 / (t + 273.15) - 1 / e.tb));
  }
  // A formula with no row never condenses, so any pressure passes the p <= pv test.
  return std::numeric_limits<double>::infinity();
}

std::string GasesQueCondensan(const std::vector<Especie>& ecuacion,
                              const std::function<double(const Especie&)>& presion, double t) {
  std::string fallos;
  for (const Especie& e : ecuacion) {
    if (!e.gas) continue;
    bool conSuSolido = false;
    // Exempts a gas listed beside its own solid, as I_2 is over I_2(s).
    for (const Especie& otra : ecuacion) conSuSolido |= !otra.gas && otra.formula == e.formula;
    const double p = presion(e), pv = PresionVaporManual(e.formula, t);
    // Written as !(p <= pv) so that a NaN pressure is reported too.
    if (!conSuSolido && !(p <= pv)) {
      fallos += e.formula + " at " + std::to_string(p) + " atm condenses at " + std::to_string(t) +
                " C (vapour pressure " + std::to_string(pv) + " atm); ";
    }
  }
  return fallos;
}

double Temperatura(const std::string& enunciado) {
  // The first number before "& °C" is taken as the temperature.
  const std::vector<double> t = generator_test::NumerosAntesDe(enunciado, "& °C");
  return t.empty() ? kNaN : t.front();
}

std::vector<ConstanteImpresa> ConstantesImpresas(const std::string& enunciado,
                                                 const std::string& solucion) {
  std::vector<ConstanteImpresa> constantes;
  std::vector<Especie> ecuacion = LeerEcuacion(enunciado);
  const double t = Temperatura(enunciado);
  if (ecuacion.empty() || std::isnan(t)) return constantes;
  // One writing: the species in order of formula, the first a reactant.
  std::sort(ecuacion.begin(), ecuacion.end(), [](const Especie& x, const Especie& y) {
    return std::tie(x.formula, x.gas) < std::tie(y.formula, y.gas);
  });
  // sentido flips every sign when the first sorted species is a product. For N_2O_4 ⇌ 2NO_2, NO_2
  // sorts first ('O' is below '_'), so the common writing is 2NO_2 ⇌ N_2O_4, and ΔH and ln Kp are
  // negated.
  const double sentido = ecuacion.front().coef < 0 ? 1 : -1;
  ConstanteImpresa base;
  base.t = t;
  for (const Especie& e : ecuacion) {
    base.reaccion +=
        rt::NumTextTrim(sentido * e.coef) + " " + e.formula + (e.gas ? "(g) " : "(s) ");
  }
  base.deltaH = sentido * EntalpiaReaccion(ecuacion);
  const double dn = DeltaN(ecuacion);
  for (const std::string* texto : {&enunciado, &solucion}) {
    for (const auto& [ancla, kc] :
         {std::pair<std::string, bool>{"&+IK&-I_C& =& ", true}, {"&+IK&-I_P& =& ", false}}) {
      // Every occurrence of each anchor in both texts adds one entry, so a constant that is both
      // given and asked counts twice.
      for (size_t i = texto->find(ancla); i != std::string::npos; i = texto->find(ancla, i + 1)) {
        const double k = generator_test::NumeroEn(*texto, i + ancla.size());
        ConstanteImpresa c = base;
        // ln Kp = ln Kc + dn·ln(RT), using dn of the problem's own writing; sentido multiplies the
        // whole sum, so dn and ln K flip together.
        c.lnKp = sentido * (std::log(k) + (kc ? dn * std::log(kRatm * (t + 273.15)) : 0));
        constantes.push_back(c);
      }
    }
  }
  return constantes;
}

std::string RegistroConstantes::Anadir(const ConstanteImpresa& c) {
  constexpr double kRkJ = kRJ / 1000;
  constexpr double kCifrasImpresas = 0.02;  // ln of the 2 % measured data leave
  constexpr double kEntalpia = 5;           // kJ
  std::string choques;
  // Creates the reaction's map on first use; its points are keyed by temperature in °C.
  std::map<double, double>& puntos = puntos_[c.reaccion];
  for (const auto& [t, lnK] : puntos) {
    const double inversa = 1 / (c.t + 273.15) - 1 / (t + 273.15);
    const double cambio = c.lnKp - lnK;
    // Van 't Hoff: ln K2 − ln K1 = −ΔH/R·(1/T2 − 1/T1). The margin lets ΔH be off by 5 kJ, plus
    // 0.02 for printed figures. At one temperature inversa = 0 and only the 0.02 remains, so KP
    // 0.4200 and 0.3309 at 100 °C clash, since their ln ratio is 0.24.
    const double esperado = -c.deltaH / kRkJ * inversa;
    const double margen = kEntalpia / kRkJ * std::fabs(inversa) + kCifrasImpresas;
    // Each comparison counts once, under whether the two temperatures match exactly.
    ++(t == c.t ? mismaT_ : otraT_);
    const bool sube = cambio > kCifrasImpresas, baja = cambio < -kCifrasImpresas;
    const bool endotermica = c.deltaH > 0;
    // Checks the direction of change: on heating, an endothermic K must not fall and an exothermic
    // K must not rise, each beyond the 0.02 band. A ΔH of exactly 0 is taken as exothermic.
    const bool alReves =
        (c.t > t && (endotermica ? baja : sube)) || (c.t < t && (endotermica ? sube : baja));
    if (std::isnan(c.deltaH) || std::fabs(cambio - esperado) > margen || alReves) {
      choques += c.reaccion + ": Kp " + std::to_string(std::exp(c.lnKp)) + " at " +
                 std::to_string(c.t) + " C against " + std::to_string(std::exp(lnK)) + " at " +
                 std::to_string(t) + " C (handbook dH " + std::to_string(c.deltaH) +
                 " kJ gives a factor " + std::to_string(std::exp(esperado)) + ")\n";
    }
  }
  // emplace leaves an existing entry in place, so the first ln Kp at a temperature stays the
  // reference for later ones.
  puntos.emplace(c.t, c.lnKp);
  return choques;
}

double Tolerancia(double x, int cifras, double relativo) {
  // The 1.0001 factor widens the half-unit slightly, so a value sitting on the rounding boundary
  // still passes. The 1e-300 term adds a tiny floor to the sum.
  return generator_test::MedioUlp(x, cifras) * 1.0001 + relativo * std::fabs(x) + 1e-300;
}

}  // namespace ega_test
