#include "tests/generators/chemistry/fin/fin_test_support.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <regex>

#include "generators/common/facts/formula.h"
#include "tests/support/name_parser.h"
#include "tests/support/test_support.h"

namespace fin_test {

std::optional<Composicion> LeerFormula(const std::string& formula) {
  const std::optional<comun::quimica::Formula> f = comun::quimica::LeerFormula(formula);
  if (!f || f->atomos.empty()) return std::nullopt;
  return Composicion{f->atomos, f->carga};
}

bool Proporcionales(const Composicion& a, const Composicion& b) {
  if (a.atomos.size() != b.atomos.size()) return false;
  int ga = std::abs(a.carga), gb = std::abs(b.carga);
  for (const auto& [e, n] : a.atomos) ga = std::gcd(ga, n);
  for (const auto& [e, n] : b.atomos) gb = std::gcd(gb, n);
  for (const auto& [e, n] : a.atomos) {
    const auto it = b.atomos.find(e);
    if (it == b.atomos.end() || n / ga != it->second / gb) return false;
  }
  return a.carga / ga == b.carga / gb;
}

namespace {
bool EstadosRealesComposicion(const Composicion& c) {
  // The states of the elements' simple compounds (Greenwood & Earnshaw,
  // Chemistry of the Elements, 2nd ed.): nickel(III) is known only in
  // NiO(OH) and fluoro complexes, so nickel has state 2 alone here.
  static const std::map<std::string, std::vector<int>> estados = {{"H", {1, -1}},
                                                                  {"Li", {1}},
                                                                  {"Na", {1}},
                                                                  {"K", {1}},
                                                                  {"Rb", {1}},
                                                                  {"Cs", {1}},
                                                                  {"Fr", {1}},
                                                                  {"Ag", {1}},
                                                                  {"Be", {2}},
                                                                  {"Mg", {2}},
                                                                  {"Ca", {2}},
                                                                  {"Sr", {2}},
                                                                  {"Ba", {2}},
                                                                  {"Ra", {2}},
                                                                  {"Zn", {2}},
                                                                  {"Cd", {2}},
                                                                  {"Al", {3}},
                                                                  {"Ga", {3}},
                                                                  {"Cu", {1, 2}},
                                                                  {"Hg", {1, 2}},
                                                                  {"Au", {1, 3}},
                                                                  {"Cr", {2, 3, 6}},
                                                                  {"Mn", {2, 3, 4, 6, 7}},
                                                                  {"Fe", {2, 3}},
                                                                  {"Co", {2, 3}},
                                                                  {"Ni", {2}},
                                                                  {"Sn", {2, 4}},
                                                                  {"Pb", {2, 4}},
                                                                  {"Pt", {2, 4}},
                                                                  {"O", {-2, -1}},
                                                                  {"F", {-1}},
                                                                  {"Cl", {-1, 1, 3, 5, 7}},
                                                                  {"Br", {-1, 1, 3, 5, 7}},
                                                                  {"I", {-1, 1, 3, 5, 7}},
                                                                  {"S", {-2, 4, 6}},
                                                                  {"Se", {-2, 4, 6}},
                                                                  {"Te", {-2, 4, 6}},
                                                                  {"N", {-3, 1, 3, 5}},
                                                                  {"P", {-3, 3, 5}},
                                                                  {"As", {-3, 3, 5}},
                                                                  {"Sb", {-3, 3, 5}},
                                                                  {"B", {-3, 3}},
                                                                  {"C", {-4, 2, 4}},
                                                                  {"Si", {-4, 4}}};
  if (c.atomos.size() == 1 && c.carga == 0) return true;
  // The contribution each element can make: one state for all its atoms,
  // or, for chromium and manganese (cation and oxoanion of one salt), the
  // atoms split between two states.
  std::vector<std::vector<int>> aportes;
  for (const auto& [e, n] : c.atomos) {
    const auto it = estados.find(e);
    if (it == estados.end()) return false;
    std::vector<int> a;
    for (int s : it->second) a.push_back(s * n);
    if (e == "Cr" || e == "Mn") {
      for (int s1 : it->second)
        for (int s2 : it->second)
          for (int k = 1; k < n; ++k) a.push_back(s1 * k + s2 * (n - k));
    }
    aportes.push_back(std::move(a));
  }
  std::function<bool(size_t, int)> buscar = [&](size_t k, int suma) {
    if (k == aportes.size()) return suma == c.carga;
    for (int a : aportes[k])
      if (buscar(k + 1, suma + a)) return true;
    return false;
  };
  return buscar(0, 0);
}
}  // namespace

bool EstadosReales(const std::string& formula) {
  std::string resto = formula;
  int amonios = 0;
  static const std::regex grupo(R"(\(NH_4\)_(\d))");
  std::smatch m;
  if (std::regex_search(resto, m, grupo)) {
    amonios = std::stoi(m[1]);
    resto = m.prefix().str() + m.suffix().str();
  } else if (resto.rfind("NH_4", 0) == 0 && resto.size() > 4 && resto[4] != '^') {
    amonios = 1;
    resto = resto.substr(4);
  }
  const std::optional<Composicion> c = LeerFormula(resto);
  if (!c) return false;
  Composicion sinAmonio = *c;
  sinAmonio.carga -= amonios;
  return EstadosRealesComposicion(sinAmonio);
}

namespace {

std::vector<Item> Items(const std::string& m, const std::string& antes,
                        const std::string& despues) {
  std::vector<Item> items;
  for (size_t p = m.find(antes); p != std::string::npos; p = m.find(antes, p + 1)) {
    const size_t letra = p + antes.size();
    if (letra + 1 + despues.size() > m.size() || m.compare(letra + 1, despues.size(), despues) != 0)
      continue;
    const size_t inicio = letra + 1 + despues.size();
    size_t fin = std::min(m.find("&SP=", inicio), m.find("&LF", inicio));
    if (fin == std::string::npos) fin = m.size();
    items.push_back({m[letra], m.substr(inicio, fin - inicio)});
  }
  return items;
}

}  // namespace

std::vector<Item> ItemsEnunciado(const std::string& markup) {
  return Items(markup, "&+B", ")&-B  ");
}
std::vector<Item> ItemsSolucion(const std::string& markup) {
  return Items(markup, "&-I&+B", ")&-B ");
}

std::vector<std::string> Nombres(const std::string& mostrados) {
  std::vector<std::string> nombres;
  size_t p = 0;
  for (size_t q; (q = mostrados.find("&,  ", p)) != std::string::npos; p = q + 4)
    nombres.push_back(mostrados.substr(p, q - p));
  nombres.push_back(mostrados.substr(p));
  return nombres;
}

std::map<std::string, std::optional<Composicion>> LeerNombres(
    const std::vector<std::string>& nombres) {
  std::map<std::string, std::optional<Composicion>> leidos;
  for (const auto& [nombre, l] : testing_support::LeerNombresParser(nombres))
    leidos[nombre] =
        l ? std::optional<Composicion>(Composicion{l->atomos, l->carga}) : std::nullopt;
  return leidos;
}

namespace {

// The metals of the sheets by name, with their one oxidation state (0 when
// they have several and the name must carry it).
struct MetalManual {
  const char* nombre;
  int estado;
};

constexpr MetalManual kMetalesManual[] = {
    {"lithium", 1},   {"sodium", 1},   {"potassium", 1}, {"rubidium", 1},  {"caesium", 1},
    {"francium", 1},  {"silver", 1},   {"beryllium", 2}, {"magnesium", 2}, {"calcium", 2},
    {"strontium", 2}, {"barium", 2},   {"radium", 2},    {"zinc", 2},      {"cadmium", 2},
    {"aluminium", 3}, {"gallium", 3},  {"ammonium", 1},  {"copper", 0},    {"mercury", 0},
    {"gold", 0},      {"chromium", 0}, {"manganese", 0}, {"iron", 0},      {"cobalt", 0},
    {"nickel", 0},    {"tin", 0},      {"lead", 0},      {"platinum", 0},
};

// What a metal in one state forms (estado 0: in every state). With
// `soloEstos` the anions listed are the only ones it forms; otherwise it
// forms none of them. "OXO" stands for every oxoanion (a name ending in
// -ate or -ite), "ion" for the free cation. Greenwood & Earnshaw, the
// chapter of each metal; CRC Handbook, 97th ed., "Physical constants of
// inorganic compounds"; IUPAC Red Book (2005), IR-5.3, for the free ions.
struct ReglaManual {
  const char* metal;
  int estado;
  bool soloEstos;
  const char* aniones;
  const char* motivo;
};

constexpr ReglaManual kReglasManual[] = {
    {"gold", 0, false, "OXO", "gold forms no oxosalt"},
    {"gold", 1, true, "chloride bromide iodide sulfide ion",
     "gold(I): AuCl, AuBr, AuI and Au2S only"},
    {"gold", 3, true, "fluoride chloride bromide oxide hydroxide ion",
     "gold(III) oxidises iodide and the chalcogenides"},
    {"platinum", 2, true, "chloride bromide iodide oxide sulfide ion",
     "platinum(II): halides, PtO and PtS only"},
    {"platinum", 4, true, "fluoride chloride bromide iodide oxide sulfide selenide telluride",
     "platinum(IV): halides, PtO2 and chalcogenides only; no free Pt4+ ion"},
    {"lead", 4, true, "fluoride chloride oxide sulfate",
     "lead(IV): PbF4, PbCl4, PbO2 and Pb(SO4)2 only; it oxidises bromide and iodide"},
    {"tin", 4, false, "telluride ion", "tin(IV) forms no telluride and no free Sn4+ ion"},
    {"nickel", 3, true, "", "nickel(III) forms no simple compound and no free ion"},
    {"cobalt", 3, false, "chloride bromide iodide sulfide selenide telluride",
     "cobalt(III) oxidises halides but fluoride, and the chalcogenides"},
    {"manganese", 3, false, "chloride bromide iodide sulfide selenide telluride hydroxide",
     "manganese(III): MnF3, Mn2O3, Mn2(SO4)3 and MnPO4; no MnCl3 at room temperature"},
    {"iron", 3, false, "iodide sulfide selenide telluride",
     "iron(III) oxidises iodide and the chalcogenides (E 0.77 V)"},
    {"copper", 2, false, "iodide", "copper(II) oxidises iodide: CuI and I2 form"},
    {"copper", 1, true, "chloride bromide iodide oxide sulfide selenide telluride sulfate ion",
     "copper(I): halides but the fluoride, Cu2O, chalcogenides and Cu2SO4 only; no CuOH"},
    {"silver", 0, false, "hydroxide hydride", "no AgOH (Ag2O forms) and no silver hydride"},
    {"mercury", 0, false, "hydroxide", "mercury hydroxides are unknown: HgO forms"},
    {"mercury", 1, false, "oxide sulfide selenide telluride",
     "mercury(I) oxide and chalcogenides give Hg and the mercury(II) compound"},
    {"ammonium", 0, false, "hydroxide oxide sulfide selenide telluride",
     "ammonium hydroxide is aqueous ammonia; the chalcogenides are not isolable"},
};

// Anions that only some metals form: the saline and polymeric hydrides,
// the hydrogenchalcogenides and the peroxides (Greenwood & Earnshaw,
// chapters 3, 5, 14 and 15); and the carbonates, sulfites, arsenates and
// selenates of the sheets' metals that the CRC Handbook, 97th ed.,
// "Physical constants of inorganic compounds", and Greenwood & Earnshaw
// know. A metal of several states is named with the state that forms the
// salt ("mercury(I)"). Not known: mercury(II) carbonate (basic carbonates
// form) and sulfite (sulfite reduces mercury(II)), chromium(II) sulfite,
// and the arsenates and selenates of tin(II) and chromium(II), which both
// anions oxidise; beryllium carbonate keeps only under carbon dioxide.
struct AnionManual {
  const char* anion;
  const char* metales;
};

constexpr const char* kArsenatos =
    "lithium sodium potassium rubidium caesium silver beryllium magnesium calcium strontium "
    "barium zinc cadmium aluminium gallium copper(II) mercury(II) chromium(III) manganese(II) "
    "iron(II) iron(III) cobalt(II) nickel(II) lead(II) ammonium";

constexpr AnionManual kAnionesManual[] = {
    {"hydride",
     "lithium sodium potassium rubidium caesium beryllium magnesium calcium strontium barium "
     "aluminium zinc"},
    {"hydrogensulfide",
     "lithium sodium potassium rubidium caesium francium magnesium calcium strontium barium "
     "radium ammonium"},
    {"hydrogenselenide", "lithium sodium potassium rubidium caesium francium ammonium"},
    {"hydrogentelluride", "lithium sodium potassium rubidium caesium francium"},
    {"peroxide",
     "lithium sodium potassium rubidium caesium magnesium calcium strontium barium zinc cadmium"},
    {"carbonate",
     "lithium sodium potassium rubidium caesium silver magnesium calcium strontium barium radium "
     "zinc cadmium copper(II) mercury(I) chromium(II) manganese(II) iron(II) cobalt(II) "
     "nickel(II) lead(II) ammonium"},
    {"sulfite",
     "lithium sodium potassium rubidium caesium silver magnesium calcium strontium barium zinc "
     "cadmium manganese(II) iron(II) cobalt(II) nickel(II) lead(II) ammonium"},
    {"arsenate", kArsenatos},
    {"selenate",
     "lithium sodium potassium rubidium caesium silver beryllium magnesium calcium strontium "
     "barium zinc cadmium aluminium gallium copper(II) mercury(II) chromium(III) manganese(II) "
     "iron(II) iron(III) cobalt(II) nickel(II) lead(II) ammonium"},
};

// Names of species that do not exist: no PO3 3-, PO2- or P2O5 4- anion
// (phosphorous and diphosphorous acids are diprotic), no iodite, no
// isolable bromous or manganic acid, no free B3-, C4- or Si4- ion, no
// monomeric borane, and "nascent hydrogen" is no species at all.
constexpr const char* kNombresInexistentes[] = {
    "phosphite",       "orthophosphite",       "metaphosphite",    "pyrophosphite", "diphosphite",
    "metaphosphorous", "pyrophosphorous acid", "orthophosphorous", "iodite",        "iodous acid",
    "bromous acid",    "manganic acid",        "boride ion",       "carbide ion",   "silicide ion",
    "borane",          "nascent hydrogen",
};

std::vector<std::string> Palabras(const std::string& t) {
  std::vector<std::string> r;
  size_t p = 0;
  for (size_t q; (q = t.find(' ', p)) != std::string::npos; p = q + 1)
    if (q > p) r.push_back(t.substr(p, q - p));
  if (p < t.size()) r.push_back(t.substr(p));
  return r;
}

bool EnPalabras(const std::string& lista, const std::string& palabra) {
  for (const std::string& w : Palabras(lista)) {
    if (w == palabra) return true;
    const bool oxo = palabra.size() > 3 && (palabra.ends_with("ate") || palabra.ends_with("ite"));
    if (w == "OXO" && oxo) return true;
  }
  return false;
}

const char* const kRomanosManual[] = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)", "(VII)"};

// Names the IUPAC recommendations (Nomenclature of Inorganic Chemistry,
// 2005, Table IX) replace, so that one ion has one name on a sheet:
// "phosphate", "arsenate", "arsenite", "antimonate", "borate" without
// ortho-, "diphosphate" and "diarsenate" for pyro-, and phosphonic acid for
// the H_3PO_3 that holds a P-H bond.
constexpr const char* kFormasSustituidas[] = {"ortho", "pyro", " phosphorous acid",
                                              " diphosphorous acid"};

// One shown name: the handbook's objection, or "".
std::string DefectoNombre(const std::string& nombre) {
  for (const char* x : kFormasSustituidas)
    if ((" " + nombre).find(x) != std::string::npos)
      return nombre + ": IUPAC names it without \"" + x + "\"";
  for (const char* x : kNombresInexistentes) {
    const std::string malo = x;
    if ((" " + nombre + " ").find(" " + malo + " ") != std::string::npos)
      return malo + " names no species that exists";
  }
  for (const MetalManual& m : kMetalesManual) {
    const std::string metal = m.nombre;
    if (nombre.rfind(metal, 0) != 0) continue;
    std::string resto = nombre.substr(metal.size());
    int estado = m.estado;
    for (int k = 7; k >= 1; --k) {
      const std::string r = kRomanosManual[k - 1];
      if (resto.rfind(r, 0) == 0) {
        estado = k;
        resto = resto.substr(r.size());
        break;
      }
    }
    if (resto.empty() || resto[0] != ' ') continue;
    const std::string anion = resto.substr(1);
    for (const ReglaManual& r : kReglasManual) {
      if (metal != r.metal || (r.estado != 0 && r.estado != estado)) continue;
      if (EnPalabras(r.aniones, anion) != r.soloEstos) return nombre + ": " + r.motivo;
    }
    const std::string conEstado =
        m.estado == 0 && estado >= 1 ? metal + kRomanosManual[estado - 1] : metal;
    for (const AnionManual& a : kAnionesManual)
      if (anion == a.anion && !EnPalabras(a.metales, conEstado))
        return nombre + ": no " + a.anion + " of " + conEstado + " is known";
    return "";
  }
  return "";
}

}  // namespace

std::string DefectoSegunManual(const std::string& mostrados) {
  for (const std::string& n : Nombres(mostrados))
    if (std::string d = DefectoNombre(n); !d.empty()) return d;
  return "";
}

}  // namespace fin_test
