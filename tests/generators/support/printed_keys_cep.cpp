// The keys of solubility and kinetics problems worked again from what the
// sheet prints: the solubility of a salt MaXb and its product Ksp =
// a^a·b^b·s^(a+b), in pure water and beside a common ion; rate laws, the
// rates of the species of a reaction, the method of initial rates and the
// Arrhenius equation.
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {
namespace {

// The ions of a salt MaXb written in markup: a metal and its count, then
// its anion: one bracketed group with its count ("Ca_3(PO_4)_2",
// "Mg(OH)_2"), one element with its count ("CaF_2"), or a polyatomic or
// single anion taken once ("Ag_2CrO_4", "BaSO_4", "Cu_2S").
struct Iones {
  int a = 0, b = 0;
};
Iones IonesDe(const std::string& f) {
  static const std::regex sal(R"(^([A-Z][a-z]?)(?:_([0-9]))?(.*)$)");
  std::smatch m;
  if (!std::regex_match(f, m, sal)) return {};
  Iones r{m[2].matched ? std::stoi(m[2]) : 1, 1};
  const std::string resto = m[3];
  static const std::regex grupo(R"(^\([A-Za-z0-9_]+\)_([0-9])$)"),
      elemento(R"(^[A-Z][a-z]?_([0-9])$)");
  std::smatch g;
  if (std::regex_match(resto, g, grupo) || std::regex_match(resto, g, elemento))
    r.b = std::stoi(g[1]);
  return r;
}

double Kps(Iones i, double s) {
  return std::pow(i.a, i.a) * std::pow(i.b, i.b) * std::pow(s, i.a + i.b);
}

// The solubility in pure water that a constant gives: Kps backwards.
double SolubilidadEnAgua(Iones i, double ksp) {
  return std::pow(ksp / (std::pow(i.a, i.a) * std::pow(i.b, i.b)), 1.0 / (i.a + i.b));
}

// The solubility beside an ion already at c: Ksp = (a·x + c)^a (b·x)^b
// when the cation is common, (a·x)^a (b·x + c)^b when the anion is;
// solved by bisection.
double SolubilidadComun(Iones i, double ksp, double c, bool cationComun) {
  auto producto = [&](double x) {
    return cationComun ? std::pow(i.a * x + c, i.a) * std::pow(i.b * x, i.b)
                       : std::pow(i.a * x, i.a) * std::pow(i.b * x + c, i.b);
  };
  double lo = 0, hi = SolubilidadEnAgua(i, ksp);
  // Sixty-four halvings reach the last bit of a double.
  for (int k = 0; k < 64; ++k) {
    const double mid = (lo + hi) / 2;
    (producto(mid) < ksp ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The salt a statement is about: "... of silver chloride (AgCl)" or
// "... of calcium fluoride, CaF_2, ...".
std::string SalDe(const std::string& e) {
  const std::string f = FormulaEntreParentesis(e);
  static const std::regex entreComas(R"(, ([A-Z][A-Za-z0-9_()]*), )");
  std::smatch m;
  if (!std::regex_search(e, m, entreComas)) return f;
  // The first named: a common salt may follow in brackets.
  return f.empty() || e.find("(" + f + ")") > static_cast<size_t>(m.position(0)) ? m[1].str() : f;
}

}  // namespace

// Solubility equilibria: from the constant, the solubility or an ion's
// concentration, or a mass in a volume of saturated solution, every other
// quantity of the saturated solution; beside a common ion, the solubility
// from the same constant.
void Solubilidad(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (!Tiene(e, "saturated solution") && !Tiene(e, "&+IK&-I_s_p") && !Tiene(s, "&+IK&-I_s_p"))
    return;
  const std::string sal = SalDe(e);
  const Iones i = IonesDe(sal);
  if (i.a == 0) return;
  std::optional<Cifrada> ksp, sol;
  if (Tiene(e, "&+IK&-I_s_p& =& ")) ksp = Dada(TextoNumeroTras(e, "&+IK&-I_s_p& =& "));
  static const std::regex enAgua("in (?:pure )?water is " + kNum + "& mol/L");
  static const std::regex ion(R"(the concentration of (.+?) ions is )" + kNum + "& mol/L");
  std::smatch m;
  if (std::regex_search(e, m, enAgua)) sol = Dada(m[1]);
  if (std::regex_search(e, m, ion)) {
    const bool cation = m[1].str().find("^+") != kNo;
    sol = Dada(m[2]) / Exacto(cation ? i.a : i.b);
  }
  // A mass in a volume of saturated solution, with the molar mass given.
  const std::string textoM = TextoNumeroTras(e, "(" + sal + ") = ");
  static const std::regex reMasa(kNum + "& (mg|g)(?![A-Za-z/^])"),
      reVolumen(kNum + "& (L|mL)(?![A-Za-z/^])");
  const std::vector<Respuesta> masas = RespuestasCon(e, reMasa),
                               volumenes = RespuestasCon(e, reVolumen);
  auto litros = [&volumenes]() {
    return Dada(volumenes[0].numero) / Exacto(volumenes[0].unidad == "mL" ? 1000 : 1);
  };
  auto moles = [&]() {
    return Dada(masas[0].numero) / Exacto(masas[0].unidad == "mg" ? 1000 : 1) / Dada(textoM);
  };
  if (!ksp && !sol && !textoM.empty() && masas.size() == 1 && volumenes.size() == 1)
    sol = moles() / litros();
  if (!ksp && sol) ksp = FuncionDe(*sol, Kps(i, sol->valor));
  if (ksp && !sol) sol = FuncionDe(*ksp, SolubilidadEnAgua(i, ksp->valor));
  if (!ksp || !sol) return;
  if (Tiene(s, "&+IK&-I_s_p& =& "))
    c.ComprobarCifrada("solubility product", TextoNumeroTras(s, "&+IK&-I_s_p& =& "), *ksp);
  if (Tiene(s, "&+Is&-I& =& "))
    c.ComprobarCifrada("solubility", TextoNumeroTras(s, "&+Is&-I& =& "), *sol);
  // The ions of the saturated solution, "[Ag^+]& =& ...".
  static const std::regex concentracion(R"(\[([^\]]+)\]& =& )" + kNum);
  for (std::sregex_iterator it(s.begin(), s.end(), concentracion), fin; it != fin; ++it) {
    const bool cation = (*it)[1].str().find("^+") != kNo;
    c.ComprobarCifrada("concentration of " + (*it)[1].str(), (*it)[2],
                       *sol * Exacto(cation ? i.a : i.b));
  }
  if (Tiene(s, "pH& =& ") && !Tiene(e, "pH& =& ")) {
    // A hydroxide's saturated solution: [OH-] = b·s.
    const Cifrada oh = *sol * Exacto(i.b);
    const std::string ph = TextoNumeroTras(s, "pH& =& ");
    c.Comprobar("pH of the saturated solution", ph, 14 + std::log10(oh.valor));
    if (DecimalesLeidos(ph) != oh.cifras)
      c.fallos() += "pH of the saturated solution: '" + ph + "' has the wrong decimals\n";
  }
  // A volume from a mass, or a mass in a volume: both need the molar mass.
  const bool conMasa = !textoM.empty() && !masas.empty();
  const bool conVolumen = !textoM.empty() && !volumenes.empty();
  if (Tiene(s, "&+IV&-I& =& ") && conMasa)
    c.ComprobarCifrada("volume of saturated solution", TextoNumeroTras(s, "&+IV&-I& =& "),
                       moles() / *sol);
  if (Tiene(s, "&+Im&-I& =& ") && conVolumen) {
    const std::string masa = TextoNumeroTras(s, "&+Im&-I& =& ");
    const bool mg = Tiene(s, "& mg");
    c.ComprobarCifrada("mass dissolved", masa,
                       *sol * litros() * Dada(textoM) * Exacto(mg ? 1000 : 1));
  }
  // Beside a common ion: from its salt's concentration, or from a pH.
  if (!Tiene(s, "&+Is&-I'& =& ")) return;
  Cifrada comun;
  bool cationComun = false;
  if (Tiene(e, "pH& =& ")) {
    comun = DelPH(TextoNumeroTras(e, "pH& =& "), true);
  } else {
    comun = Dada(TextoNumeroAntesDe(e, "& mol/L", e.find("&+Bb)")));
    // The nitrate brings the cation, the sodium salt the anion.
    const size_t q = e.find("(", e.find("solution of", e.find("&+Bb)")));
    cationComun = q != kNo && e.compare(q + 1, 2, "Na") != 0;
  }
  c.ComprobarCifrada("solubility beside the common ion", TextoNumeroTras(s, "&+Is&-I'& =& "),
                     {SolubilidadComun(i, ksp->valor, comun.valor, cationComun),
                      std::min(ksp->cifras, comun.cifras)});
}

namespace {

// The order of a species in a rate law ("[A]^2·[B]"): 0 where it is absent.
int Orden(const std::string& ley, char especie) {
  const std::string marca = std::string("[") + especie + "]";
  const size_t p = ley.find(marca);
  if (p == kNo) return 0;
  const size_t q = p + marca.size();
  return q + 1 < ley.size() && ley[q] == '^' ? ley[q + 1] - '0' : 1;
}

// "order 2 in A, 0 in B; overall order 2".
void ComprobarOrdenes(Clave& c, int m, int n) {
  const std::string esperado = "order " + std::to_string(m) + " in A, " + std::to_string(n) +
                               " in B; overall order " + std::to_string(m + n);
  if (!Tiene(c.s(), esperado.c_str())) c.fallos() += "the orders are not " + esperado + "\n";
}

// The coefficients of A, B, C and D in "3A  +  4B  &ars  6C  +  3D".
std::map<char, int> Coeficientes(const std::string& e) {
  static const std::regex termino(R"((?:^|[ ])([0-9]*)([ABCD])(?=[ .&]))");
  std::map<char, int> r;
  const size_t desde = e.find("reaction ");
  const size_t hasta = e.find("&LF", desde);
  if (desde == kNo || hasta == kNo) return r;
  const std::string ecuacion = e.substr(desde + 9, hasta - desde - 9);
  for (std::sregex_iterator it(ecuacion.begin(), ecuacion.end(), termino), f; it != f; ++it)
    r[(*it)[2].str()[0]] = (*it)[1].str().empty() ? 1 : std::stoi((*it)[1]);
  return r;
}

}  // namespace

// A rate law given (orders, constant, a rate at given concentrations), and
// the rates of the species of a reaction from one of them: v = -(1/a)
// d[A]/dt = (1/c) d[C]/dt.
void VelocidadDeReaccion(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (!Tiene(e, "&ars") || Tiene(e, "Experiment")) return;
  if (!Tiene(s, "mol/(L·s)") && !Tiene(s, "#COC(&+Id&-I[A]")) return;
  if (Tiene(e, "&+Iv&-I& =& ")) {
    const size_t p = e.find("&+Iv&-I& =& ");
    const std::string k = TextoNumeroTras(e, "&+Iv&-I& =& ");
    const std::string ley = e.substr(p, e.find(",", p) - p);
    const int m = Orden(ley, 'A'), n = Orden(ley, 'B');
    ComprobarOrdenes(c, m, n);
    c.ComprobarCifrada("rate constant", TextoNumeroTras(s, "&+Ik&-I& =& "), Dada(k));
    const Cifrada a = Dada(TextoNumeroTras(e, "[A]_0 = ")),
                  b = Dada(TextoNumeroTras(e, "[B]_0 = "));
    Cifrada v = Dada(k);
    for (int j = 0; j < m; ++j) v = v * a;
    for (int j = 0; j < n; ++j) v = v * b;
    c.ComprobarCifrada("rate", TextoNumeroTras(s, "&+Iv&-I& =& "), v);
    return;
  }
  const std::map<char, int> coef = Coeficientes(e);
  if (coef.size() != 4) return;
  if (Tiene(s, "#COC(&+Id&-I[A]")) {
    // v = -(1/a) d[A]/dt = -(1/b) d[B]/dt = (1/c) d[C]/dt = (1/d) d[D]/dt.
    std::string relacion = "&+Iv&-I =";
    for (const char x : {'A', 'B', 'C', 'D'}) {
      const int n = coef.at(x);
      relacion += std::string(x == 'A'   ? " - "
                              : x == 'B' ? " = - "
                                         : " = ") +
                  (n == 1 ? "" : "#COC(1#N)(" + std::to_string(n) + "#COC) ") + "#COC(&+Id&-I[" +
                  x + "]#N)(&+Idt&-I#COC)";
    }
    if (!Tiene(s, relacion.c_str())) c.fallos() += "the rate relation is not " + relacion + "\n";
    return;
  }
  static const std::regex dada("(A|D) (?:is consumed|disappears|is formed) at a rate of " + kNum);
  std::smatch m;
  if (!std::regex_search(e, m, dada)) return;
  const char dato = m[1].str()[0];
  const Cifrada v = Dada(m[2]) / Exacto(coef.at(dato));
  static const std::regex pedida(R"(&\+Iv&-I\(([ABCD])\)& =& )" + kNum);
  for (std::sregex_iterator it(s.begin(), s.end(), pedida), f; it != f; ++it) {
    const char x = (*it)[1].str()[0];
    c.ComprobarCifrada(std::string("rate of ") + x, (*it)[2], v * Exacto(coef.at(x)));
  }
}

// The method of initial rates: the orders from two experiments that share
// one concentration, the constant as the mean of what the three give (with
// their figures), the rate at the concentrations asked.
void VelocidadesIniciales(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "Experiment")) return;
  static const std::regex fila("&SP=10: [123]&SP=20:" + kNum + "&SP=35:" + kNum + "&SP=50:" + kNum);
  struct Exp {
    std::string a, b, r;
  };
  std::vector<Exp> exps;
  for (std::sregex_iterator it(e.begin(), e.end(), fila), f; it != f; ++it)
    exps.push_back({(*it)[1], (*it)[2], (*it)[3]});
  if (exps.size() != 3) return;
  int m = -1, n = -1;
  for (size_t x = 0; x < 3; ++x) {
    for (size_t y = 0; y < 3; ++y) {
      if (x == y) continue;
      const double ra = Valor(exps[y].r) / Valor(exps[x].r);
      if (exps[x].a == exps[y].a && exps[x].b != exps[y].b)
        n = static_cast<int>(
            std::lround(std::log(ra) / std::log(Valor(exps[y].b) / Valor(exps[x].b))));
      if (exps[x].b == exps[y].b && exps[x].a != exps[y].a)
        m = static_cast<int>(
            std::lround(std::log(ra) / std::log(Valor(exps[y].a) / Valor(exps[x].a))));
    }
  }
  if (m < 0 || n < 0) {
    c.fallos() += "no two experiments of the table share a concentration\n";
    return;
  }
  ComprobarOrdenes(c, m, n);
  double suma = 0;
  int cifras = kExacta;
  for (const Exp& x : exps) {
    Cifrada k = Dada(x.r);
    for (int j = 0; j < m; ++j) k = k / Dada(x.a);
    for (int j = 0; j < n; ++j) k = k / Dada(x.b);
    suma += k.valor;
    cifras = std::min(cifras, k.cifras);
  }
  const Cifrada k = {suma / 3, cifras};
  const std::string& s = c.s();
  c.ComprobarCifrada("mean rate constant", TextoNumeroTras(s, "&+Ik&-I& =& "), k);
  Cifrada v = k;
  for (int j = 0; j < m; ++j) v = v * Dada(TextoNumeroTras(e, "[A] = "));
  for (int j = 0; j < n; ++j) v = v * Dada(TextoNumeroTras(e, "[B] = "));
  c.ComprobarCifrada("rate at the concentrations asked", TextoNumeroTras(s, "&+Iv&-I& =& "), v);
}

// The Arrhenius equation, ln(k2/k1) = -Ea/R·(1/T2 - 1/T1), with the R the
// statement prints and T = t + 273.15: the activation energy from a factor
// or from two constants, a constant at another temperature, the frequency
// factor. The temperatures in kelvin, the constants and the energy are
// data of three figures; the answers keep the fewest of those they use.
void Arrhenius(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "R = &-I8&.3145")) return;
  const double R = Tras(e, "R = &-I");
  const std::vector<std::string> t = TextosNumeroAntesDe(e, "& °C");
  auto kelvin = [&t](size_t i) { return Kelvin(Dada(t.at(i))); };
  static const std::regex constante(kNum + "& (?:[^ ]*·)?s\\^-\\^1");
  std::vector<std::string> ks;
  for (std::sregex_iterator it(e.begin(), e.end(), constante), f; it != f; ++it)
    ks.push_back((*it)[1]);
  const std::string& s = c.s();
  auto extrapolar = [R](Cifrada k0, Cifrada t0, Cifrada t1, Cifrada ea) {
    const double v = k0.valor * std::exp(-ea.valor / R * (1 / t1.valor - 1 / t0.valor));
    return Cifrada{v, std::min({k0.cifras, t0.cifras, t1.cifras, ea.cifras})};
  };
  auto energia = [R](double lnFactor, Cifrada t1, Cifrada t2, int cifras) {
    return Cifrada{R * lnFactor / (1 / t1.valor - 1 / t2.valor),
                   std::min({t1.cifras, t2.cifras, cifras})};
  };
  const std::string ea = TextoNumeroTras(s, "&+IE&-I_a& =& ");
  const std::string kAsked = TextoNumeroTras(s, "&+Ik&-I& =& ");
  if (Tiene(e, "is multiplied by ")) {
    // Temperatures in the order printed: T1, T2, T4, T3.
    if (t.size() != 4 || ks.size() != 1) return;
    const Cifrada eaJ =
        energia(std::log(Tras(e, "is multiplied by ")), kelvin(0), kelvin(1), kExacta);
    c.ComprobarCifrada("activation energy", ea, eaJ / Exacto(1000));
    c.ComprobarCifrada("rate constant", kAsked, extrapolar(Dada(ks[0]), kelvin(2), kelvin(3), eaJ));
  } else if (Tiene(e, "activation energy of ") || Tiene(e, "activation energy of a reaction is ")) {
    if (t.size() != 2 || ks.size() != 1) return;
    const Cifrada eaJ = Dada(TextoNumeroAntesDe(e, "& kJ/mol")) * Exacto(1000);
    c.ComprobarCifrada("rate constant", kAsked, extrapolar(Dada(ks[0]), kelvin(0), kelvin(1), eaJ));
  } else {
    if (t.size() != 3 || ks.size() != 2) return;
    const Cifrada k1 = Dada(ks[0]), k2 = Dada(ks[1]);
    const Cifrada eaJ = energia(std::log(k2.valor / k1.valor), kelvin(0), kelvin(1),
                                std::min(k1.cifras, k2.cifras));
    c.ComprobarCifrada("activation energy", ea, eaJ / Exacto(1000));
    c.ComprobarCifrada(
        "frequency factor", TextoNumeroTras(s, "&+IA&-I& =& "),
        {k1.valor * std::exp(eaJ.valor / (R * kelvin(0).valor)), std::min(k1.cifras, eaJ.cifras)});
    c.ComprobarCifrada("rate constant", kAsked, extrapolar(k1, kelvin(0), kelvin(2), eaJ));
  }
}

}  // namespace generator_test::claves
