// The keys of the redox problems worked again from what the sheet prints:
// the oxidation numbers of a list by the textbook rules, a solution of an
// oxidant made up to a normality, redox stoichiometry from one datum, redox
// titrations, galvanic cells and electrolysis by Faraday's laws. Each
// answer must be its value from the printed data rounded once, with the
// figures those data allow (products and quotients the fewest of their
// data's, sums and differences the decimals of their coarsest term).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {
namespace {

// A datum as printed, with the figures it carries; nullopt when the sheet
// does not print it.
std::optional<Cifrada> Datum(const std::string& impreso) {
  if (impreso.empty()) return std::nullopt;
  return Dada(impreso);
}

// Notes a datum the check looks for and the statement does not print.
bool Falta(Clave& c, const char* que, const std::optional<Cifrada>& dato) {
  if (dato) return false;
  c.fallos() += std::string("the check finds no ") + que + " in the statement\n";
  return true;
}

// One lettered answer of a solution: its number as printed and the unit
// that follows it ("&+Bb)&-B 5&.98& h." gives "5&.98" and "h").
struct Apartado {
  std::string numero, unidad;
};
std::map<char, Apartado> Apartados(const std::string& s) {
  std::map<char, Apartado> r;
  static const std::regex apartado(R"(&\+B([a-d])\)&-B ([+]?))" + kNum +
                                   R"((?:& | )?([A-Za-z%/]*))");
  for (std::sregex_iterator it(s.begin(), s.end(), apartado), f; it != f; ++it)
    r[(*it)[1].str()[0]] = {(*it)[2].str() + (*it)[3].str(), (*it)[4]};
  return r;
}

// The answers of an item that gives several ("0&.1393 mol/L,  0&.4180
// equiv/L"): every number of the solution followed by one of `unidades`,
// in order.
std::vector<Respuesta> Respuestas(const std::string& s,
                                  std::initializer_list<std::string_view> unidades) {
  std::vector<Respuesta> r;
  static const std::regex numero(kNum + R"((?:& | )([A-Za-z%/]+))");
  for (std::sregex_iterator it(s.begin(), s.end(), numero), f; it != f; ++it) {
    const std::string unidad = (*it)[2];
    if (std::find(unidades.begin(), unidades.end(), unidad) != unidades.end())
      r.push_back({(*it)[1], unidad});
  }
  return r;
}

// The electrons an oxidant takes up per formula unit as it is reduced to
// the species named, from the half-reactions (MnO4- + 8H+ + 5e- -> Mn2+ +
// 4H2O; Cr2O7 2- + 14H+ + 6e- -> 2Cr3+ + 7H2O; S2O8 2- + 2e- -> 2SO4 2-;
// two ClO- + 4e- -> 2Cl- in Ca(ClO)2 ...); 0 for a pair not written here,
// which the check notes.
double ElectronesDelOxidante(Clave& c, const std::string& oxidante, const std::string& reducida) {
  static const std::map<std::pair<std::string, std::string>, double> k = {
      {{"KMnO_4", "Mn^2^+"}, 5},
      {{"KMnO_4", "MnO_2"}, 3},
      {{"K_2Cr_2O_7", "Cr^3^+"}, 6},
      {{"HNO_3", "NO"}, 3},
      {{"HIO_3", "I_2"}, 5},
      {{"Na_2S_2O_8", "SO#SPB(L2-#T)(4#SPB)"}, 2},
      {{"Na_2SO_4", "SO_2"}, 2},
      {{"Ca(ClO)_2", "Cl#SPB(L-#T)( #SPB)"}, 4},
      {{"KClO", "Cl#SPB(L-#T)( #SPB)"}, 2},
      {{"Ce(SO_4)_2", "Ce^3^+"}, 1},
      {{"KBrO_3", "Br^-"}, 6},
  };
  const auto it = k.find({oxidante, reducida});
  if (it != k.end()) return it->second;
  c.fallos() += "no half-reaction known here takes " + oxidante + " to " + reducida + "\n";
  return 0;
}

int Romano(const std::string& r) {
  static const std::map<std::string, int> k = {{"I", 1},  {"II", 2}, {"III", 3},
                                               {"IV", 4}, {"V", 5},  {"VI", 6}};
  const auto it = k.find(r);
  return it == k.end() ? 0 : it->second;
}

// A metal's English name and symbol, and the charge of its one ion where
// it has only one in its salts (0 where the name takes a Roman numeral).
struct Metal {
  const char *nombre, *simbolo;
  int carga;
};
constexpr Metal kMetales[] = {
    {"silver", "Ag", 1},    {"zinc", "Zn", 2},     {"cadmium", "Cd", 2},   {"aluminium", "Al", 3},
    {"magnesium", "Mg", 2}, {"calcium", "Ca", 2},  {"cobalt", "Co", 0},    {"indium", "In", 0},
    {"palladium", "Pd", 0}, {"chromium", "Cr", 0}, {"manganese", "Mn", 0}, {"nickel", "Ni", 0},
    {"tin", "Sn", 0},       {"copper", "Cu", 0},   {"iron", "Fe", 0},      {"lead", "Pb", 0},
    {"gold", "Au", 0},      {"thallium", "Tl", 0}, {"vanadium", "V", 0},   {"titanium", "Ti", 0},
};
const Metal* DeSimbolo(const std::string& simbolo) {
  for (const Metal& m : kMetales)
    if (simbolo == m.simbolo) return &m;
  return nullptr;
}

// The charge of the metal ion of a salt: its anions' charge over its metal
// atoms (sulfate 2-, nitrate and chloride 1-); 0 for another salt.
int CargaEnSal(const std::string& sal, const std::string& simbolo) {
  std::map<std::string, int> a = Atomos(sal);
  const int metal = a.count(simbolo) ? a.at(simbolo) : 0;
  const int s = a.count("S") ? a.at("S") : 0, n = a.count("N") ? a.at("N") : 0,
            cl = a.count("Cl") ? a.at("Cl") : 0;
  const int o = a.count("O") ? a.at("O") : 0;
  if (metal == 0 || o != 4 * s + 3 * n) return 0;
  const int aniones = 2 * s + n + cl;
  return aniones % metal == 0 ? aniones / metal : 0;
}

// ---- Oxidation numbers ----

// A species in markup read into its atoms and charge: "SO#SPB(L2-#T)(4#SPB)"
// is SO4 2-, "Hg#SPB(L2+#T)(2#SPB)" Hg2 2+, "Fe^3^+" Fe 3+.
struct Especie {
  std::map<std::string, int> atomos;
  int carga = 0;
};
Especie LeerEspecie(const std::string& markup) {
  Especie r;
  std::string plano = markup;
  static const std::regex spb(R"(#SPB\(L([0-9]*)([+-])#T\)\(([0-9 ]*)#SPB\))");
  std::smatch m;
  if (std::regex_search(plano, m, spb)) {
    const int q = m[1].length() > 0 ? std::stoi(m[1]) : 1;
    r.carga = m[2] == "-" ? -q : q;
    std::string n = m[3];
    n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
    plano = m.prefix().str() + (n.empty() ? "" : "_" + n) + m.suffix().str();
  }
  const size_t sup = plano.find('^');
  if (sup != kNo) {
    std::string q;
    for (size_t i = sup; i < plano.size(); ++i)
      if (plano[i] != '^') q += plano[i];
    const int n = q.size() > 1 ? std::atoi(q.c_str()) : 1;
    r.carga = q.back() == '-' ? -n : n;
    plano.erase(sup);
  }
  r.atomos = Atomos(plano);
  return r;
}

// The oxidation numbers of a formula by the rules a textbook gives, in
// their order: an element 0, a monatomic ion its charge; in a compound F
// -1, the alkali metals +1, the alkaline-earth metals, zinc and cadmium
// +2, aluminium +3, hydrogen +1 (-1 bonded to metals alone), oxygen -2
// while another element is left to balance it, and the one element left
// by the charge. Those the rules leave open are missing from the map.
std::map<std::string, double> NumerosPorReglas(const Especie& x) {
  std::map<std::string, double> r;
  if (x.atomos.size() == 1) {
    const auto& [simbolo, n] = *x.atomos.begin();
    r[simbolo] = static_cast<double>(x.carga) / n;
    return r;
  }
  static const std::map<std::string, int> kFijos = {
      {"F", -1}, {"Li", 1}, {"Na", 1}, {"K", 1},  {"Rb", 1}, {"Cs", 1}, {"Be", 2}, {"Mg", 2},
      {"Ca", 2}, {"Sr", 2}, {"Ba", 2}, {"Ra", 2}, {"Zn", 2}, {"Cd", 2}, {"Al", 3}};
  static const char* const kNoMetales[] = {"H", "B",  "C",  "N",  "O",  "F",  "Si", "P",
                                           "S", "Cl", "As", "Se", "Br", "Te", "I"};
  auto libres = [&] {
    int n = 0;
    for (const auto& [s, k] : x.atomos) n += r.count(s) ? 0 : 1;
    return n;
  };
  for (const auto& [s, k] : x.atomos)
    if (kFijos.count(s)) r[s] = kFijos.at(s);
  if (x.atomos.count("H") && !r.count("H") && libres() > 1) {
    bool soloMetales = true;
    for (const auto& [s, k] : x.atomos)
      if (s != "H" &&
          std::find(std::begin(kNoMetales), std::end(kNoMetales), s) != std::end(kNoMetales))
        soloMetales = false;
    r["H"] = soloMetales ? -1 : 1;
  }
  if (x.atomos.count("O") && !r.count("O") && libres() > 1) r["O"] = -2;
  if (libres() == 1) {
    double resto = x.carga;
    std::string queda;
    for (const auto& [s, k] : x.atomos) {
      if (r.count(s)) {
        resto -= k * r.at(s);
      } else {
        queda = s;
      }
    }
    r[queda] = resto / x.atomos.at(queda);
  }
  return r;
}

// The printed oxidation number: "+5", "-2", "0".
double NumeroOxidacion(const std::string& impreso) {
  return impreso[0] == '+' ? Valor(impreso.substr(1)) : Valor(impreso);
}

}  // namespace

// The oxidation numbers of a list of formulas: every one the textbook rules
// settle, and their sum, each weighted by its atoms, the charge.
void NumerosOxidacionRedox(Clave& c) {
  const std::string& e = c.e();
  // Either wording of the list: "of every element in each of the
  // following species", "of each element in the following substances".
  if (!Tiene(e, "oxidation number of every element") &&
      !Tiene(e, "oxidation number of each element"))
    return;
  static const std::regex item(R"(&\+B([a-z])\)&-B ([^&]+))");
  static const std::regex numero(R"(([A-Z][a-z]?) ([+-]?[0-9]+))");
  std::map<char, std::string> formulas, respuestas;
  for (std::sregex_iterator it(e.begin(), e.end(), item), f; it != f; ++it)
    formulas[(*it)[1].str()[0]] = (*it)[2];
  const std::string& s = c.s();
  for (std::sregex_iterator it(s.begin(), s.end(), item), f; it != f; ++it)
    respuestas[(*it)[1].str()[0]] = (*it)[2];
  for (const auto& [letra, formula] : formulas) {
    const Especie x = LeerEspecie(formula);
    const std::map<std::string, double> reglas = NumerosPorReglas(x);
    const std::string& r = respuestas[letra];
    double suma = 0;
    std::map<std::string, bool> dados;
    for (std::sregex_iterator it(r.begin(), r.end(), numero), f; it != f; ++it) {
      const std::string simbolo = (*it)[1];
      const std::string impreso = (*it)[2];
      dados[simbolo] = true;
      if (!x.atomos.count(simbolo)) {
        c.fallos() += formula + ": an oxidation number of " + simbolo + ", not in it\n";
        continue;
      }
      suma += x.atomos.at(simbolo) * NumeroOxidacion(impreso);
      if (reglas.count(simbolo)) {
        c.Comprobar(formula + ": " + simbolo, impreso[0] == '+' ? impreso.substr(1) : impreso,
                    reglas.at(simbolo));
      }
    }
    for (const auto& [simbolo, n] : x.atomos)
      if (!dados.count(simbolo))
        c.fallos() += formula + ": no oxidation number of " + simbolo + "\n";
    if (std::fabs(suma - x.carga) > 1e-9)
      c.fallos() +=
          formula + ": oxidation numbers that add up to " + Texto(suma) + ", not its charge\n";
  }
}

// A solution of an oxidant made up to a normality, or from a mass weighed
// out: N = M·(electrons per formula unit), m = M·V·(molar mass).
void DisolucionOxidanteRedox(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "used as an oxidising agent that is reduced to ")) return;
  static const std::regex oxidante(R"(, ([A-Z][A-Za-z0-9_()]*), )");
  static const std::regex reducida(R"(reduced to (.+?)\. Calculate)");
  static const std::regex volumen(kNum + "& (mL|L) of (?:a )?solution");
  std::smatch mo, mr, mv;
  if (!std::regex_search(e, mo, oxidante) || !std::regex_search(e, mr, reducida) ||
      !std::regex_search(e, mv, volumen)) {
    c.fallos() += "the check cannot read the oxidant, its reduced form or the volume\n";
    return;
  }
  const double electrones = ElectronesDelOxidante(c, mo[1], mr[1]);
  if (electrones == 0) return;
  const Cifrada litros = Dada(mv[1]) / Exacto(mv[2] == "mL" ? 1000 : 1);
  const Cifrada masaMolar = MasaMolarDada(c, mo[1]);
  const std::optional<Cifrada> normalidad = Datum(TextoNumeroAntesDe(e, "& N& (equiv/L)"));
  const std::vector<Respuesta> r = Respuestas(c.s(), {"g", "mol/L", "equiv/L"});
  if (normalidad) {
    const Cifrada molaridad = *normalidad / Exacto(electrones);
    for (const Respuesta& x : r) {
      if (x.unidad == "g")
        c.ComprobarCifrada("mass to weigh out", x.numero, molaridad * litros * masaMolar);
      if (x.unidad == "mol/L") c.ComprobarCifrada("molarity", x.numero, molaridad);
    }
    return;
  }
  const std::optional<Cifrada> masa = Datum(TextoNumeroAntesDe(e, "& g of"));
  if (Falta(c, "mass weighed out", masa)) return;
  const Cifrada molaridad = *masa / masaMolar / litros;
  for (const Respuesta& x : r) {
    if (x.unidad == "mol/L") c.ComprobarCifrada("molarity", x.numero, molaridad);
    if (x.unidad == "equiv/L")
      c.ComprobarCifrada("normality", x.numero, molaridad * Exacto(electrones));
  }
}

// Redox stoichiometry: the balanced equation of answer a) and one datum (a
// mass, a gas volume at a temperature and pressure with the R printed, or
// a volume of a solution of given concentration) give the extent; every
// mass, gas volume or volume of solution asked follows from it, with the
// figures of the data it is worked from. The datum's species is the one
// of the equation whose amount gives the answers.
void EstequiometriaRedoxCifrada(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (!Tiene(e, "by the ion&hyelectron method") || !Tiene(s, "&+Bb)&-B ")) return;
  const size_t a = s.find("&+Ba)&-B ") + 9;
  std::string ecuacion = s.substr(a, s.find("&LF", a) - a);
  ecuacion = ecuacion.substr(0, ecuacion.find("  ("));
  const std::vector<Termino> t = Terminos(ecuacion);
  if (t.empty()) return;
  const std::string datos = e.substr(0, e.find("&+Ba)&-B"));
  const std::optional<Cifrada> masa = Datum(TextoNumeroAntesDe(datos, "& g ")),
                               gas = Datum(TextoNumeroAntesDe(datos, "& L")),
                               conc = Datum(TextoNumeroAntesDe(e, "& mol/L")),
                               mL = Datum(TextoNumeroAntesDe(datos, "& mL"));
  const std::optional<Cifrada> celsius = Datum(TextoNumeroAntesDe(e, "& °C")),
                               atm = Datum(TextoNumeroAntesDe(e, "& atm")),
                               r = Datum(TextoNumeroTras(e, "&+IR&-I = "));
  static const std::regex respuesta(R"(&\+B[bc]\)&-B )" + kNum + " (g|L|mL) ([^ .]+)");
  struct Leida {
    std::string numero, unidad, formula;
  };
  std::vector<Leida> leidas;
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), fin; it != fin; ++it)
    leidas.push_back({(*it)[1], (*it)[2], (*it)[3]});
  if (leidas.empty()) return;  // a list of equations to balance
  const bool conGas = gas || std::any_of(leidas.begin(), leidas.end(),
                                         [](const Leida& l) { return l.unidad == "L"; });
  // R T / P, where a gas is given or asked.
  Cifrada rtp{kNaN, 0};
  if (conGas) {
    c.R();
    if (!r || Falta(c, "temperature", celsius) || Falta(c, "pressure", atm)) return;
    rtp = *r * Kelvin(*celsius) / *atm;
  }
  // The extent the datum gives if it is of species x.
  auto avance = [&](const Termino& x) -> Cifrada {
    const Cifrada nu = Exacto(std::fabs(x.coef));
    if (masa) return *masa / MasaMolarDeLaLinea(e, x.formula) / nu;
    if (gas) return *gas / rtp / nu;
    if (conc && mL) return *conc * *mL / Exacto(1000) / nu;
    return {kNaN, 0};
  };
  auto valor = [&](const Leida& l, const Cifrada& x) -> Cifrada {
    const Cifrada n = x * Exacto(std::fabs(Coeficiente(t, l.formula)));
    if (l.unidad == "g") return n * MasaMolarDeLaLinea(e, l.formula);
    if (l.unidad == "L") return n * rtp;
    return n / *conc * Exacto(1000);
  };
  // The species whose extent gives every answer; else the first one's
  // faults, noted answer by answer.
  const Termino* elegido = nullptr;
  for (const Termino& x : t) {
    const Cifrada ext = avance(x);
    if (std::isnan(ext.valor)) continue;
    bool todas = true;
    for (const Leida& l : leidas)
      todas = todas && FalloDeRespuesta(l.numero, valor(l, ext)).empty();
    if (todas) {
      elegido = &x;
      break;
    }
    if (elegido == nullptr) elegido = &x;
  }
  if (elegido == nullptr) {
    c.fallos() += "no species of the equation can be the datum's\n";
    return;
  }
  const Cifrada ext = avance(*elegido);
  for (const Leida& l : leidas) {
    if (l.unidad == "mL" && Falta(c, "concentration", conc)) continue;
    c.ComprobarCifrada(l.unidad + " " + l.formula, l.numero, valor(l, ext));
  }
}

// A redox titration with an oxidising titrant: the electrons it takes up,
// V·c·(electrons per formula unit), are those the metal gives up going
// from its lower to its higher state (or, for an oxalate precipitate, two
// per metal ion): the metal ion's molarity and normality, the titrant's
// normality, the mass of metal and its percentage of the sample weighed.
void ValoracionRedox(Clave& c) {
  const std::string& e = c.e();
  // An oxidising titrant, reduced on the way (an acid-base titration
  // reaches its equivalence point too).
  if (!Tiene(e, "to reach the equivalence point") || !Tiene(e, "reduced to ")) return;
  static const std::regex valorante(R"(, ([A-Z][A-Za-z0-9_()]*)[,;] )");
  static const std::regex reducido(R"(reduced to ([^ ;]+?)(?:\.|;) )");
  static const std::regex bajo(R"(([a-z]+)\(([IV]+)\) ions)"),
      alto(R"(oxidised to ([a-z]+)\(([IV]+)\))");
  std::smatch mv, mr, mb, ma;
  if (!std::regex_search(e, mv, valorante) || !std::regex_search(e, mr, reducido)) {
    c.fallos() += "the check cannot read the titrant or what it is reduced to\n";
    return;
  }
  const double electrones = ElectronesDelOxidante(c, mv[1], mr[1]);
  if (electrones == 0) return;
  // Electrons per metal atom.
  double delta = 0;
  if (Tiene(e, " oxalate")) {
    delta = 2;
  } else if (std::regex_search(e, mb, bajo) && std::regex_search(e, ma, alto)) {
    delta = Romano(ma[2]) - Romano(mb[2]);
  }
  if (delta <= 0) {
    c.fallos() += "the check cannot read the metal's two oxidation states\n";
    return;
  }
  const std::optional<Cifrada> cOX = Datum(TextoNumeroAntesDe(e, "& mol/L solution")),
                               vOX = Datum(TextoNumeroAntesDe(e, "& mL of it"));
  if (Falta(c, "titrant's concentration", cOX) || Falta(c, "titre", vOX)) return;
  const Cifrada moles = *vOX / Exacto(1000) * *cOX * Exacto(electrones) / Exacto(delta);
  const std::optional<Cifrada> alicuota = Datum(TextoNumeroAntesDe(e, "& mL of a solution")),
                               muestra = Datum(TextoNumeroAntesDe(e, "& g of "));
  const auto masas = LineaDeMasas(e);
  const std::optional<Cifrada> ar =
      masas.size() == 1 ? Datum(masas[0].second) : std::optional<Cifrada>();
  const std::vector<Respuesta> r = Respuestas(c.s(), {"mol/L", "equiv/L", "g", "%"});
  int normalidades = 0;
  for (const Respuesta& x : r) {
    if (x.unidad == "mol/L" || (x.unidad == "equiv/L" && normalidades == 0 && alicuota)) {
      if (Falta(c, "volume titrated", alicuota)) return;
      const Cifrada molaridad = moles / (*alicuota / Exacto(1000));
      if (x.unidad == "mol/L") {
        c.ComprobarCifrada("molarity of the metal ion", x.numero, molaridad);
      } else {
        ++normalidades;
        c.ComprobarCifrada("normality of the metal ion", x.numero, molaridad * Exacto(delta));
      }
    } else if (x.unidad == "equiv/L") {
      c.ComprobarCifrada("normality of the titrant", x.numero, *cOX * Exacto(electrones));
    } else if (x.unidad == "g") {
      if (Falta(c, "atomic mass of the metal", ar)) return;
      c.ComprobarCifrada("mass of metal", x.numero, moles * *ar);
    } else {
      if (Falta(c, "atomic mass of the metal", ar) || Falta(c, "mass of the sample", muestra))
        return;
      c.ComprobarCifrada("percentage of metal", x.numero, moles * *ar * Exacto(100) / *muestra);
    }
  }
}

// A galvanic cell: the emf is E(cathode) - E(anode), the higher potential
// the cathode's; the potential of one electrode from the other's and the
// emf, the couple given being the cathode where its oxidised form stands
// on the left of the cell reaction. Differences, to the decimals of the
// coarser potential.
// A sum or difference of two printed potentials, to the decimals of the
// coarser: "0&.000" V is known to the millivolt, as "-0&.762" is.
Cifrada SumaDePotenciales(const std::string& a, const std::string& b, double signo) {
  const double x = Valor(a) + signo * Valor(b);
  const int cifras = CifrasHasta(x, std::min(DecimalesLeidos(a), DecimalesLeidos(b)));
  return {x, cifras == 0 ? 1 : cifras};
}

void PilaGalvanicaRedox(Clave& c) {
  const std::string& e = c.e();
  const std::string marca = "&epsilon°(";
  if (!Tiene(e, "&epsilon°(")) return;
  std::vector<std::string> pares, potenciales;
  for (size_t i = e.find(marca); i != kNo; i = e.find(marca, i + 1)) {
    const size_t desde = i + marca.size(), fin = e.find(")=", desde);
    if (fin == kNo) break;
    pares.push_back(e.substr(desde, fin - desde));
    potenciales.push_back(TextoNumeroTras(e, ")=", desde));
  }
  const std::map<char, Apartado> r = Apartados(c.s());
  if (potenciales.size() == 2) {
    if (!r.count('c')) return;
    Cifrada fem = SumaDePotenciales(potenciales[0], potenciales[1], -1);
    fem.valor = std::fabs(fem.valor);
    c.ComprobarCifrada("standard emf", r.at('c').numero, fem);
    return;
  }
  const std::string fem = TextoNumeroTras(e, "standard emf of the cell is ");
  const size_t reaccion = e.find("The cell reaction is ");
  if (potenciales.size() != 1 || !r.count('b') || reaccion == kNo ||
      Falta(c, "standard emf", Datum(fem)))
    return;
  const size_t fin = e.find(". ", reaccion);
  const std::string global = e.substr(reaccion + 21, fin == kNo ? kNo : fin - reaccion - 21);
  const std::string oxidada = pares[0].substr(0, pares[0].find('/'));
  bool catodo = false;
  for (const Termino& x : Terminos(global)) catodo = catodo || (x.coef < 0 && x.formula == oxidada);
  c.ComprobarCifrada("standard potential of the other electrode", r.at('b').numero,
                     SumaDePotenciales(potenciales[0], fem, catodo ? -1 : 1));
}

namespace {

// The electrons per molecule of a gas set free at an electrode from the
// species named: 2Cl- -> Cl2 + 2e-, 2H+ + 2e- -> H2, 2H2O + 2e- -> H2 +
// 2OH-, 2H2O -> O2 + 4H+ + 4e-, 4OH- -> O2 + 2H2O + 4e-, 2F- -> F2 + 2e-,
// C2O4 2- -> 2CO2 + 2e-, N2H4 -> N2 + 4H+ + 4e-; 0 for another.
double ElectronesDelGas(const std::string& especie, const std::string& gas) {
  static const std::map<std::pair<std::string, std::string>, double> k = {
      {{"Cl^-", "Cl_2"}, 2},       {{"H^+", "H_2"}, 2},   {{"H_2O", "H_2"}, 2},
      {{"H_2O", "O_2"}, 4},        {{"OH^-", "O_2"}, 4},  {{"F^-", "F_2"}, 2},
      {{"C_2O_4^2^-", "CO_2"}, 1}, {{"N_2H_4", "N_2"}, 4}};
  const auto it = k.find({especie, gas});
  return it == k.end() ? 0 : it->second;
}

// A time the statement gives, in seconds: "5& h& 59& min", known to the
// minute, or "45&.0& min".
std::optional<Cifrada> TiempoDado(const std::string& e) {
  static const std::regex hm(kNum + "& h& " + kNum + "& min"), min(kNum + "& min");
  std::smatch m;
  if (std::regex_search(e, m, hm)) {
    const double minutos = 60 * Valor(m[1]) + Valor(m[2]);
    return Cifrada{minutos, static_cast<int>(std::floor(std::log10(minutos))) + 1} * Exacto(60);
  }
  if (std::regex_search(e, m, min)) return Dada(m[1]) * Exacto(60);
  return std::nullopt;
}

// The current the statement gives, in amperes ("2&.10& A", "500& mA").
std::optional<Cifrada> CorrienteDada(const std::string& e) {
  static const std::regex corriente("current of " + kNum + "& (A|mA)");
  std::smatch m;
  if (!std::regex_search(e, m, corriente)) return std::nullopt;
  return Dada(m[1]) / Exacto(m[2] == "mA" ? 1000 : 1);
}

// The charge of the ion of the metal named `nombre`: the Roman numeral
// after its name, from its position `desde` on; else its salt's formula;
// else its one ion's.
int CargaDelMetal(const std::string& e, const Metal& metal, size_t desde = 0) {
  const std::string nombre = std::string(metal.nombre) + "(";
  const size_t i = e.find(nombre, desde);
  if (i != kNo) {
    const size_t inicio = i + nombre.size(), fin = e.find(')', inicio);
    if (fin != kNo) {
      const int z = Romano(e.substr(inicio, fin - inicio));
      if (z > 0) return z;
    }
  }
  std::smatch m;
  static const std::regex sal(R"(solution of ([A-Z][A-Za-z0-9_()]*?)(?=[ .,]))");
  if (desde == 0 && std::regex_search(e, m, sal)) {
    const int z = CargaEnSal(m[1], metal.simbolo);
    if (z > 0) return z;
  }
  return metal.carga;
}

}  // namespace

// Electrolysis by Faraday's laws: the charge is the current times the time
// where both are given, else the charge a deposited mass (m·z·F/M) or a
// gas collected (PV/RT · electrons · F) takes; from it the current, the
// time, the molar or equivalent mass, the oxidation number, the amount and
// volume of gas, a mass deposited, and the concentration left.
void ElectrolisisRedox(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "1 Faraday = ")) return;
  const std::optional<Cifrada> f = Datum(TextoNumeroTras(e, "1 Faraday = "));
  const std::optional<Cifrada> corriente = CorrienteDada(e), tiempo = TiempoDado(e);
  const auto masas = LineaDeMasas(e);
  const std::map<char, Apartado> r = Apartados(c.s());
  if (Falta(c, "Faraday constant", f)) return;
  // The metal deposited (the first of the line of atomic masses, or the
  // one the statement names), its ion's charge and its molar mass.
  const Metal* metal = masas.empty() ? nullptr : DeSimbolo(masas[0].first);
  if (metal == nullptr) {
    for (const Metal& m : kMetales) {
      if (e.find(std::string(" ") + m.nombre) != kNo &&
          (metal == nullptr ||
           e.find(std::string(" ") + m.nombre) < e.find(std::string(" ") + metal->nombre)))
        metal = &m;
    }
  }
  const int z = metal ? CargaDelMetal(e, *metal) : 0;
  const std::optional<Cifrada> M = masas.empty() ? std::nullopt : Datum(masas[0].second);
  // The mass deposited, and per item where several are coated alike.
  static const std::regex masa(kNum + "& (g|mg) of [a-z ]+?( each)?[ ,.]");
  std::smatch mm;
  std::optional<Cifrada> depositada;
  if (std::regex_search(e, mm, masa)) {
    depositada = Dada(mm[1]) / Exacto(mm[2] == "mg" ? 1000 : 1);
    if (mm[3].matched) *depositada = *depositada * Exacto(Valor(TextoNumeroEn(e, 0)));
  }
  // The gas set free, where there is one.
  static const std::regex reaccion(R"(, (\S+) gives [^,]+, (\S+), at the (?:anode|cathode))");
  std::smatch mg;
  const bool conGas = std::regex_search(e, mg, reaccion);
  const double electronesGas = conGas ? ElectronesDelGas(mg[1], mg[2]) : 0;
  if (conGas && electronesGas == 0) {
    c.fallos() +=
        "no electrode reaction known here gives " + mg[2].str() + " from " + mg[1].str() + "\n";
    return;
  }
  Cifrada rtp{kNaN, 0};
  if (conGas) {
    c.R();
    const std::optional<Cifrada> rr = Datum(TextoNumeroTras(e, "&+IR&-I = ")),
                                 celsius = Datum(TextoNumeroAntesDe(e, "& °C")),
                                 atm = Datum(TextoNumeroAntesDe(e, "& atm"));
    if (!rr || Falta(c, "temperature", celsius) || Falta(c, "pressure", atm)) return;
    rtp = *rr * Kelvin(*celsius) / *atm;
  }
  // The charge passed.
  Cifrada q{kNaN, 0};
  const std::optional<Cifrada> volumenGas = Datum(TextoNumeroAntesDe(e, "& L of the gas"));
  if (corriente && tiempo) {
    q = *corriente * *tiempo;
  } else if (conGas && volumenGas) {
    q = *volumenGas / rtp * Exacto(electronesGas) * *f;
  } else if (depositada && M && z > 0) {
    q = *depositada * Exacto(z) * *f / *M;
  } else {
    c.fallos() += "the check cannot work out the charge from the statement\n";
    return;
  }
  for (const auto& [letra, x] : r) {
    const std::string& u = x.unidad;
    const std::string que = std::string("answer ") + letra + " (" + u + ")";
    if (u == "C") {
      c.ComprobarCifrada(que, x.numero, q);
    } else if (u == "A" || u == "mA") {
      if (Falta(c, "time", tiempo)) continue;
      c.ComprobarCifrada(que, x.numero, q / *tiempo * Exacto(u == "mA" ? 1000 : 1));
    } else if (u == "h" || u == "min") {
      if (Falta(c, "current", corriente)) continue;
      c.ComprobarCifrada(que, x.numero, q / *corriente / Exacto(u == "h" ? 3600 : 60));
    } else if (u == "g/mol" || u == "g/equiv") {
      if (Falta(c, "mass deposited", depositada)) continue;
      const double carga = u == "g/mol" ? z : 1;
      if (carga <= 0) {
        c.fallos() += "the check cannot read the charge of the metal's ion\n";
        continue;
      }
      c.ComprobarCifrada(que, x.numero, *depositada * Exacto(carga) * *f / q);
    } else if (u.empty() && x.numero[0] == '+') {
      // The oxidation number: the whole number z = M·Q/(m·F) comes to.
      if (Falta(c, "mass deposited", depositada) || Falta(c, "molar mass", M)) continue;
      const double exacto = M->valor * q.valor / (depositada->valor * f->valor);
      c.Comprobar(que, x.numero.substr(1), std::round(exacto));
      if (std::fabs(exacto - std::round(exacto)) > 0.01 * exacto)
        c.fallos() += "the data give an oxidation number of " + Texto(exacto) + "\n";
    } else if (u == "mol") {
      c.ComprobarCifrada(que, x.numero, q / Exacto(electronesGas) / *f);
    } else if (u == "L") {
      c.ComprobarCifrada(que, x.numero, q / Exacto(electronesGas) / *f * rtp);
    } else if (u == "g" || u == "mg") {
      // A mass deposited: of the second metal of two cells in series, or
      // of the one metal.
      const bool segunda = masas.size() == 2;
      const Metal* m = segunda ? DeSimbolo(masas[1].first) : metal;
      const std::optional<Cifrada> mj = Datum(segunda ? masas[1].second : std::string());
      const std::optional<Cifrada> molar = segunda ? mj : M;
      const int zj = m == nullptr ? 0 : segunda ? CargaDelMetal(e, *m, e.find("second")) : z;
      if (Falta(c, "molar mass", molar) || zj <= 0) {
        if (zj <= 0) c.fallos() += "the check cannot read the charge of the metal's ion\n";
        continue;
      }
      c.ComprobarCifrada(que, x.numero,
                         q / Exacto(zj) / *f * *molar * Exacto(u == "mg" ? 1000 : 1));
    } else if (u == "mol/L") {
      // The metal ions left: those of the salt less those deposited.
      static const std::regex sal(
          kNum + R"(& (mL|L) of a solution of ([A-Z][A-Za-z0-9_()]*) of concentration )" + kNum +
          "& mol/L");
      std::smatch ms;
      if (!std::regex_search(e, ms, sal) || metal == nullptr || z <= 0) {
        c.fallos() += "the check cannot read the solution electrolysed\n";
        continue;
      }
      const std::map<std::string, int> atomos = Atomos(ms[3]);
      const int porUnidad = atomos.count(metal->simbolo) ? atomos.at(metal->simbolo) : 0;
      const Cifrada litros = Dada(ms[1]) / Exacto(ms[2] == "mL" ? 1000 : 1);
      // A whole count of the salt's concentration is a repeated sum, known
      // to its decimals: twice 0.530 mol/L is 1.060 mol/L.
      const double iones = porUnidad * Valor(ms[4]);
      const Cifrada inicial{iones, CifrasDeValor(iones, DecimalesLeidos(ms[4]))};
      c.ComprobarCifrada(que, x.numero, inicial - q / Exacto(z) / *f / litros);
    } else {
      c.fallos() += "an answer of a unit the check does not know: '" + u + "'\n";
    }
  }
}

}  // namespace generator_test::claves
