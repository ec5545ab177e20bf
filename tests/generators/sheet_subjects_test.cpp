// Whole sheets made through the creation paths, read by a reader of the
// printed text of this test's own (not the subjects the generators
// declare): no answer of one problem is printed as the data of another,
// and no subject (a salt, an acid or base, a reaction's enthalpy, a level
// of an atom, an element's isotopes) comes twice on a sheet, except where
// creation says it ran out of redraws.
//
// A module is read by its reader in Lectores(): what each problem asks,
// gives and is about, as texts; a module without one is checked for
// answers printed as data only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/collection/collection_format.h"
#include "core/collection/sheet_repeats.h"
#include "core/collection/shown_subjects.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/problem_code.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/wizard_sheet.h"

// A namespace of its own: the test is compiled in one unit with the
// sheets' other test, whose finder has names of the same kind.
namespace hoja_asuntos {

// ---- Reading the printed text ------------------------------------------------------

std::string Sustituir(std::string s, const std::string& de, const std::string& a) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + a.size()))
    s.replace(p, de.size(), a);
  return s;
}

// A formula as it reads: "Ca_3(PO_4)_2" is "Ca3(PO4)2", "H_2O_ _(_l_)"
// "H2O(l)", "CH_3-NH_2" "CH3NH2".
std::string Plana(std::string f) {
  f = Sustituir(f, "_ ", "");
  f = Sustituir(f, "&hy", "");
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '_' || c == '^' || c == ' ' || c == '-') continue;
    if (c == '&' && i + 2 < f.size() && (f[i + 1] == '+' || f[i + 1] == '-')) {
      i += 2;
      continue;
    }
    out += c;
  }
  // A group taken once: "C2H5(OH)" is "C2H5OH".
  static const std::regex kGrupo("\\(([A-Z][A-Za-z0-9]*)\\)(?![0-9])(?!$)");
  return std::regex_replace(out, kGrupo, "$1");
}

bool EsElementoPlano(const std::string& f) {
  static const std::regex kElemento("[A-Z][a-z]?[0-9]*(\\((g|l|s|aq)\\))?");
  return std::regex_match(f, kElemento);
}

// A reaction by its substances, whichever way it is written: the
// formation of one compound from elements "f:X", the combustion of a
// compound to carbon dioxide and liquid water "c:X", else the two sets.
std::string ReaccionLeida(const std::string& ecuacion) {
  static const std::regex kFlecha("&ars|&alrs|&ard|&alrd|&Q");
  std::smatch m;
  if (!std::regex_search(ecuacion, m, kFlecha)) return {};
  auto lado = [](std::string s) {
    std::set<std::string> v;
    s = Sustituir(s, "_ ", " ");
    size_t p;
    while (true) {
      p = s.find(" + ");
      std::string t = s.substr(0, p);
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      t.erase(0, std::min(t.find_first_not_of("0123456789/. "), t.size()));
      if (!t.empty()) v.insert(Plana(t));
      if (p == std::string::npos) break;
      s.erase(0, p + 3);
    }
    return v;
  };
  const std::set<std::string> a = lado(m.prefix().str()), b = lado(m.suffix().str());
  auto elementos = [](const std::set<std::string>& v) {
    return std::all_of(v.begin(), v.end(), EsElementoPlano);
  };
  if (b.size() == 1 && !EsElementoPlano(*b.begin()) && elementos(a)) return "f:" + *b.begin();
  if (a.size() == 1 && !EsElementoPlano(*a.begin()) && elementos(b)) return "f:" + *a.begin();
  const std::set<std::string> combustion{"CO2(g)", "H2O(l)"};
  for (const auto* lados : {&a, &b}) {
    const auto& otro = lados == &a ? b : a;
    if (otro == combustion && lados->size() == 2 && lados->contains("O2(g)")) {
      for (const std::string& x : *lados)
        if (x != "O2(g)") return "c:" + x;
    }
  }
  std::string x, y;
  for (const std::string& s : a) x += s + "+";
  for (const std::string& s : b) y += s + "+";
  return std::min(x, y) + "=" + std::max(x, y);
}

// What a reader finds in one problem, as texts: a quantity and what it is
// of ("dH f:CO2(g)", "K CH3NH2"), and what the problem is about.
struct Lectura {
  std::set<std::string> pide, da, trata;
};

std::vector<std::string> Todas(const std::string& texto, const std::regex& patron, int grupo = 1) {
  std::vector<std::string> v;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), patron); it != std::sregex_iterator();
       ++it)
    v.push_back((*it)[grupo].str());
  return v;
}

// The first formula of the list that the text names as a formula of its own.
std::string Nombrada(const std::string& texto, const std::vector<std::string>& formulas) {
  for (const std::string& f : formulas) {
    for (size_t p = texto.find(f); p != std::string::npos; p = texto.find(f, p + 1)) {
      const char antes = p == 0 ? ' ' : texto[p - 1];
      const char despues = p + f.size() < texto.size() ? texto[p + f.size()] : ' ';
      if (std::string(" (,").find(antes) != std::string::npos &&
          std::string(" ),.").find(despues) != std::string::npos)
        return Plana(f);
    }
  }
  return {};
}

// Kinetics and solubility: the sparingly soluble salt of a solubility
// problem (those the handbooks tabulate with a Ksp).
Lectura LeerCEP(const TProblema& p) {
  static const std::vector<std::string> kSales = {
      "AgCl",     "CaF_2",    "BaSO_4",   "Ag_3PO_4", "Ba(IO_3)_2", "Ca_3(PO_4)_2", "Ag_2CrO_4",
      "AgBr",     "AgI",      "Al(OH)_3", "Mn(OH)_2", "Mg(OH)_2",   "Zn(OH)_2",     "Ag_2S",
      "Cu_2S",    "PbBr_2",   "ZnS",      "BaCrO_4",  "Cu(IO_3)_2", "PbCl_2",       "BaF_2",
      "Fe(OH)_2", "Co(OH)_2", "Ni(OH)_2", "Cd(OH)_2"};
  Lectura l;
  if (p.NumTipo <= 2) {
    const std::string sal = Nombrada(p.Enunciado, kSales);
    EXPECT_FALSE(sal.empty()) << "no salt read in " << p.Enunciado;
    l.trata.insert("salt " + sal);
  }
  return l;
}

// Thermochemistry: the enthalpies (and the other quantities) of the
// reactions and compounds, given or asked.
Lectura LeerTER(const TProblema& p) {
  Lectura l;
  const std::string& e = p.Enunciado;
  static const std::regex kFormacionDada("&Delta&\\+IH&-I_f.\\((.*?)\\)(?:& )?=");
  for (const std::string& f : Todas(e, kFormacionDada)) l.da.insert("dH f:" + Plana(f));
  // Hess's law: lettered equations with their enthalpies, the one asked
  // after them on a line of its own.
  static const std::regex kDada("  [a-z]\\) (.*?)&SP=[0-9]+:&Delta&\\+IH&-I. = ");
  const std::vector<std::string> dadas = Todas(e, kDada);
  if (!dadas.empty()) {
    for (const std::string& r : dadas) l.da.insert("dH " + ReaccionLeida(r));
    static const std::regex kPedida("&LF      (.*?)&LF$");
    std::smatch m;
    if (std::regex_search(e, m, kPedida)) l.pide.insert("dH " + ReaccionLeida(m[1].str()));
    return l;
  }
  // A reaction shown on a line of its own.
  static const std::regex kMostrada("&SP=5:(.*?)&LF");
  std::smatch m;
  if (std::regex_search(e, m, kMostrada) && !ReaccionLeida(m[1].str()).empty()) {
    const std::string linea = m[1].str();
    const std::string r = ReaccionLeida(linea);
    if (linea.find("&Delta&+IH&-I") != std::string::npos) {
      l.da.insert("dH " + r);
      l.pide.insert("dU " + r);
    } else if (linea.find("&Delta&+IU&-I") != std::string::npos) {
      l.da.insert("dU " + r);
      l.pide.insert("dH " + r);
    } else if (e.find("entropy changes are &Delta&+IH&-I") != std::string::npos) {
      l.da.insert("dH " + r);
      l.da.insert("dS " + r);
    } else if (e.find("enthalpy change of the reaction") != std::string::npos) {
      l.pide.insert("dH " + r);
      if (e.find("standard entropy change") != std::string::npos) l.pide.insert("dS " + r);
    } else if (e.find("the system gives out") != std::string::npos ||
               e.find("the system absorbs") != std::string::npos) {
      // The heat of a known amount that reacts or burns: the reaction's
      // enthalpy, so many times over.
      l.da.insert("dH " + r);
    }
    return l;
  }
  // Combustion: the fuel's formation and combustion enthalpies.
  static const std::regex kCombustible(", ([A-Za-z0-9_()]+_ _\\(_[slg]_\\)),");
  if (std::regex_search(e, m, kCombustible) && e.find("CO_2_ _(_g_)") != std::string::npos) {
    const std::string f = Plana(m[1].str());
    const bool pideFormacion = e.find("Calculate the standard enthalpy of formation") != std::string::npos ||
                               e.find("its standard enthalpy of formation") != std::string::npos;
    const bool pideCombustion = e.find("standard enthalpy of combustion") != std::string::npos;
    (pideFormacion ? l.pide : l.da).insert("dH f:" + f);
    if (pideCombustion) l.pide.insert("dH c:" + f);
    if (e.find("When one mole of") != std::string::npos) l.da.insert("dH c:" + f);
    return l;
  }
  // Born-Haber cycles: the compound's lattice energy and formation enthalpy.
  static const std::regex kCiclo("Born&hyHaber cycle to calculate the (lattice energy|standard enthalpy of formation) of ([^,.]+?)[,.]");
  if (std::regex_search(e, m, kCiclo)) {
    const std::string x = Plana(m[2].str());
    l.trata.insert("compound " + x);
    const bool reticular = m[1].str() == "lattice energy";
    (reticular ? l.pide : l.da).insert("U " + x);
    (reticular ? l.da : l.pide).insert("dH f:" + x);
  }
  return l;
}

// Acid-base: the weak acid or base and its constant; the ion of a salt
// that reacts with water.
Lectura LeerEAB(const TProblema& p) {
  static const std::vector<std::string> kDebiles = {
      "CH_3(CH_2)_2COOH", "C_6H_5COOH", "CH_3COOH", "HCOOH", "HNO_2", "HClO", "HCN", "HF",
      "CH_3NH_2",         "C_6H_5NH_2", "C_2H_5NH_2", "NH_3"};
  Lectura l;
  const std::string& e = p.Enunciado;
  std::smatch m;
  {
    // A solution of known concentration (a titrant, an acid whose pH is
    // asked), and one a standardisation works out.
    auto valor = [](const std::string& n) {
      char texto[32];
      std::snprintf(texto, sizeof texto, "%.4g", generator_test::LeerNumero(n));
      return std::string(texto);
    };
    static const std::regex kValorante("([0-9]+&\\.[0-9]+)& mol/L ([A-Z][A-Za-z0-9_]*)");
    for (auto it = std::sregex_iterator(e.begin(), e.end(), kValorante); it != std::sregex_iterator(); ++it)
      l.da.insert("c " + Plana((*it)[2].str()) + " " + valor((*it)[1].str()));
    static const std::regex kPatron("&\\+Ic&-I\\(([^)]+)\\)& =& ([0-9&.E-]+)& mol/L");
    const std::string& s = p.Solucion;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), kPatron); it != std::sregex_iterator(); ++it)
      l.pide.insert("c " + Plana((*it)[1].str()) + " " + valor((*it)[2].str()));
  }
  static const std::regex kConstante("K_[ab](?:&-I)?\\((?:&-I)?([^)]+)\\)& =& ");
  if (std::regex_search(e, m, kConstante)) {
    const std::string x = Plana(m[1].str());
    l.da.insert("K " + x);
    if (p.NumTipo == 3) l.trata.insert("pair " + x);
    return l;
  }
  if (p.NumTipo == 2) {
    const std::string x = Nombrada(e, kDebiles);
    EXPECT_FALSE(x.empty()) << "no acid or base read in " << e;
    l.trata.insert("pair " + x);
    const bool dada = e.find("&+IK_a&-I& =& ") != std::string::npos ||
                      e.find("&+IK_b&-I& =& ") != std::string::npos;
    (dada ? l.da : l.pide).insert("K " + x);
  }
  if (p.NumTipo == 4) {
    l.da.insert(e.find("acetic acid") != std::string::npos ? "K CH3COOH" : "K NH3");
  }
  if (p.NumTipo == 6) {
    // The ion that makes the solution acidic or basic; a neutral salt is
    // about itself.
    static const std::regex kItem("\\)&-B  ([^&]+)");
    static const std::vector<std::pair<std::string, std::string>> kBasicos = {
        {"F", "F-"}, {"NO_2", "NO2-"}, {"S", "S2-"}, {"CO_3", "CO3 2-"}, {"PO_4", "PO4 3-"}};
    for (const std::string& sal : Todas(e, kItem)) {
      std::string ion;
      if (sal.rfind("NH_4", 0) == 0) ion = "NH4+";
      for (const auto& [anion, nombre] : kBasicos) {
        const std::string a = "(" + anion + ")";
        if (sal.ends_with(anion) || sal.find(a) != std::string::npos) {
          // "S" ends "Na_2S" but not "...NO_3": the anion is the whole tail.
          const size_t p0 = sal.find(a) != std::string::npos ? sal.find(a) + 1 : sal.size() - anion.size();
          const std::string cation = sal.substr(0, p0);
          if (cation == "K" || cation == "Na" || cation == "Ca" || cation == "Na_2" || cation == "K_2" ||
              cation == "Na_3" || cation == "K_3" || cation == "Ca(" || cation == "Ca_3(" ||
              cation == "Ca_2(")
            ion = nombre;
        }
      }
      l.trata.insert(ion.empty() ? "salt " + Plana(sal) : "ion " + ion);
    }
  }
  return l;
}

// Atomic structure: the hydrogen atom's levels and lines; an element's
// isotopes.
Lectura LeerEAT(const TProblema& p) {
  Lectura l;
  const std::string& e = p.Enunciado;
  std::smatch m;
  if (p.NumTipo == 3) {
    if (e.find("ionisation energy of a hydrogen atom in its ground state") != std::string::npos)
      l.pide.insert("E H n=1");
    static const std::regex kNivel("electron in level &\\+In&-I = ([0-9]+)");
    for (const std::string& n : Todas(e, kNivel)) l.pide.insert("E H n=" + n);
    static const std::regex kLinea("from level &\\+In&-I = ([0-9]+) to level &\\+In&-I = ([0-9]+)");
    if (std::regex_search(e, m, kLinea)) l.pide.insert("line H " + m[2].str() + "-" + m[1].str());
    EXPECT_FALSE(l.pide.empty()) << "no level read in " << e;
  }
  // The electron configuration of an element given by its atomic number,
  // or of the three a periodic-properties problem names.
  if (p.NumTipo == 4) {
    static const std::regex kZ("&\\+IZ&-I& =& ([0-9]+)");
    if (std::regex_search(e, m, kZ)) l.pide.insert("configuration " + m[1].str());
    EXPECT_FALSE(l.pide.empty()) << "no atomic number read in " << e;
  }
  if (p.NumTipo == 8) {
    static const std::regex kZ("\\(Z=([0-9]+)\\)");
    for (const std::string& z : Todas(e, kZ)) l.pide.insert("configuration " + z);
    EXPECT_EQ(l.pide.size(), 3u) << "no three elements read in " << e;
  }
  if (p.NumTipo == 11) {
    static const std::regex kIsotopo("([A-Z][a-z]?)&hy[0-9]+");
    if (std::regex_search(e, m, kIsotopo)) {
      const std::string x = m[1].str();
      l.trata.insert("element " + x);
      const bool media = e.find("average atomic mass is") != std::string::npos;
      (media ? l.da : l.pide).insert("Ar " + x);
      (media ? l.pide : l.da).insert("abundances " + x);
    }
  }
  return l;
}

// ---- The other modules ----------------------------------------------------------

// Element names as the sheets print them, for the problems that name an
// element in words ("the molar mass of chromium", "radium&hy226").
const std::map<std::string, std::string>& SimbolosPorNombre() {
  static const std::map<std::string, std::string> tabla = {
      {"hydrogen", "H"},    {"helium", "He"},    {"lithium", "Li"},   {"beryllium", "Be"},
      {"boron", "B"},       {"carbon", "C"},     {"nitrogen", "N"},   {"oxygen", "O"},
      {"fluorine", "F"},    {"sodium", "Na"},    {"magnesium", "Mg"}, {"aluminium", "Al"},
      {"silicon", "Si"},    {"phosphorus", "P"}, {"sulfur", "S"},     {"chlorine", "Cl"},
      {"argon", "Ar"},      {"potassium", "K"},  {"calcium", "Ca"},   {"scandium", "Sc"},
      {"titanium", "Ti"},   {"vanadium", "V"},   {"chromium", "Cr"},  {"manganese", "Mn"},
      {"iron", "Fe"},       {"cobalt", "Co"},    {"nickel", "Ni"},    {"copper", "Cu"},
      {"zinc", "Zn"},       {"gallium", "Ga"},   {"arsenic", "As"},   {"selenium", "Se"},
      {"bromine", "Br"},    {"krypton", "Kr"},   {"rubidium", "Rb"},  {"strontium", "Sr"},
      {"yttrium", "Y"},     {"zirconium", "Zr"}, {"niobium", "Nb"},   {"molybdenum", "Mo"},
      {"technetium", "Tc"}, {"palladium", "Pd"}, {"silver", "Ag"},    {"cadmium", "Cd"},
      {"indium", "In"},     {"tin", "Sn"},       {"antimony", "Sb"},  {"tellurium", "Te"},
      {"iodine", "I"},      {"xenon", "Xe"},     {"caesium", "Cs"},   {"barium", "Ba"},
      {"tungsten", "W"},    {"platinum", "Pt"},  {"gold", "Au"},      {"mercury", "Hg"},
      {"thallium", "Tl"},   {"lead", "Pb"},      {"bismuth", "Bi"},   {"polonium", "Po"},
      {"radon", "Rn"},      {"francium", "Fr"},  {"radium", "Ra"},    {"actinium", "Ac"},
      {"thorium", "Th"},    {"uranium", "U"},    {"plutonium", "Pu"}, {"americium", "Am"}};
  return tabla;
}

// The lines of a text.
std::vector<std::string> Lineas(const std::string& t) {
  std::vector<std::string> v;
  for (size_t a = 0; a < t.size();) {
    const size_t b = std::min(t.find("&LF", a), t.size());
    v.push_back(t.substr(a, b - a));
    a = b + 3;
  }
  if (v.empty()) v.emplace_back();
  return v;
}

// The equations of a text with a plain arrow, one a line: without what
// leads to them (an item letter, a phrase ending in a colon) and without
// a remark in brackets after them ("(equation not balanced)").
std::vector<std::string> Ecuaciones(const std::string& t) {
  std::vector<std::string> v;
  for (std::string linea : Lineas(t)) {
    const size_t flecha = linea.find("&ars");
    if (flecha == std::string::npos) continue;
    size_t desde = 0;
    for (const char* marca : {":", "&-B& ", "&-B "}) {
      const size_t p = linea.rfind(marca, flecha);
      if (p != std::string::npos) desde = std::max(desde, p + std::string(marca).size());
    }
    linea = linea.substr(desde);
    static const std::regex kObservacion(" +\\([a-z][^)]*\\)$");
    v.push_back(std::regex_replace(linea, kObservacion, ""));
  }
  return v;
}

// A species as it reads, its charge in brackets and its state mark gone:
// "SO#SPB(L2-#T)(4#SPB)" is "SO4[2-]", "Mn^2^+" "Mn[2+]", "Zn_(&+I_s&-I_)"
// "Zn", "H_2O" "H2O".
std::string Especie(std::string m) {
  std::string carga;
  static const std::regex kApilada("#SPB\\(L([^#]*)#T\\)\\(([^#]*)#SPB\\)");
  std::smatch a;
  if (std::regex_search(m, a, kApilada)) {
    carga = a[1].str();
    m = a.prefix().str() + a[2].str() + a.suffix().str();
  }
  for (size_t p; (p = m.find('^')) != std::string::npos && p + 1 < m.size();) {
    carga += m[p + 1];
    m.erase(p, 2);
  }
  std::string cuerpo = Plana(m);
  for (const char* estado : {"(s)", "(l)", "(g)", "(aq)"})
    if (cuerpo.ends_with(estado)) cuerpo.resize(cuerpo.size() - std::string(estado).size());
  std::erase(carga, ' ');
  return carga.empty() ? cuerpo : cuerpo + "[" + carga + "]";
}

// The ions a compound stands as in dilute solution, with their counts per
// formula unit (the solubility rules of a general chemistry text, strong
// acids as ions); empty for what stands whole: water, weak acids, oxides,
// elements, the insoluble salts and hydroxides.
std::map<std::string, int> Iones(const std::string& f) {
  static const std::vector<std::string> kCationes = {
      "NH4", "Li", "Na", "K",  "Rb", "Cs", "Mg", "Ca", "Sr", "Ba", "Al", "Cr", "Mn", "Fe",
      "Co",  "Ni", "Cu", "Zn", "Ag", "Cd", "Sn", "Hg", "Pb", "Bi", "Tl", "In", "Ga", "H"};
  static const std::map<std::string, int> kAniones = {
      {"Cl", 1},   {"Br", 1},    {"I", 1},      {"F", 1},    {"NO3", 1}, {"NO2", 1},  {"ClO", 1},
      {"ClO2", 1}, {"ClO3", 1},  {"ClO4", 1},   {"BrO3", 1}, {"IO3", 1}, {"MnO4", 1}, {"OH", 1},
      {"HS", 1},   {"AlO2", 1},  {"CH3COO", 1}, {"HSO4", 1}, {"SO4", 2}, {"SO3", 2},  {"S2O3", 2},
      {"CrO4", 2}, {"Cr2O7", 2}, {"SeO3", 2},   {"SeO4", 2}, {"S", 2},   {"CO3", 2},  {"C2O4", 2},
      {"PO4", 3},  {"O", 2},     {"O2", 2}};
  const auto numero = [&](size_t& i) {
    size_t j = i;
    while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
    const int n = j > i ? std::stoi(f.substr(i, j - i)) : 1;
    i = j;
    return n;
  };
  std::string cation;
  size_t i = 0;
  int nC = 1;
  if (f.rfind("(NH4)", 0) == 0) {
    cation = "NH4";
    i = 5;
    nC = numero(i);
  } else {
    for (const std::string& c : kCationes) {
      if (f.rfind(c, 0) != 0 ||
          (f.size() > c.size() && std::islower(static_cast<unsigned char>(f[c.size()]))))
        continue;
      cation = c;
      i = c.size();
      nC = numero(i);
      break;
    }
  }
  if (cation.empty() || i >= f.size()) return {};
  std::string anion = f.substr(i);
  int nA = 1;
  if (anion.front() == '(') {
    const size_t cierre = anion.find(')');
    if (cierre == std::string::npos) return {};
    size_t k = cierre + 1;
    const std::string resto = anion;
    anion = resto.substr(1, cierre - 1);
    size_t kk = k;
    nA = [&] {
      size_t j = kk;
      while (j < resto.size() && std::isdigit(static_cast<unsigned char>(resto[j]))) ++j;
      return j > kk ? std::stoi(resto.substr(kk, j - kk)) : 1;
    }();
  } else if (!kAniones.contains(anion)) {
    size_t j = anion.size();
    while (j > 0 && std::isdigit(static_cast<unsigned char>(anion[j - 1]))) --j;
    if (j == anion.size() || j == 0) return {};
    nA = std::stoi(anion.substr(j));
    anion.resize(j);
  }
  const auto a = kAniones.find(anion);
  if (a == kAniones.end()) return {};
  const std::set<std::string> alcalinos = {"NH4", "Li", "Na", "K", "Rb", "Cs"};
  int cargaA = a->second;
  // Permanganate and manganate share a formula: the alkali cation tells.
  if (alcalinos.contains(cation)) cargaA = nC / nA;
  if (cargaA * nA % nC != 0) return {};
  const int z = cargaA * nA / nC;
  bool disuelto = false;
  if (cation == "H") {
    disuelto = std::set<std::string>{"Cl",   "Br",   "I",   "NO3",  "ClO4", "ClO3",
                                     "BrO3", "MnO4", "SO4", "SeO4", "HSO4"}
                   .contains(anion);
  } else if (anion == "O" || anion == "O2") {
    disuelto = false;
  } else if (alcalinos.contains(cation)) {
    disuelto = true;
  } else if (std::set<std::string>{"NO3", "ClO3", "ClO4", "MnO4", "CH3COO"}.contains(anion)) {
    disuelto = true;
  } else if (anion == "Cl" || anion == "Br" || anion == "I") {
    disuelto = cation != "Ag" && cation != "Pb" && !(cation == "Hg" && z == 1) &&
               !(cation == "Cu" && z == 1) && !(cation == "Hg" && anion == "I");
  } else if (anion == "SO4") {
    disuelto = !std::set<std::string>{"Ba", "Sr", "Pb", "Ca", "Ag"}.contains(cation) &&
               !(cation == "Hg" && z == 1);
  } else if (anion == "OH") {
    disuelto = cation == "Ba";
  }
  if (!disuelto) return {};
  const std::string signoA = std::string(cargaA > 1 ? std::to_string(cargaA) : "") + "-";
  std::map<std::string, int> iones;
  if (cation == "Hg" && z == 1) {
    iones["Hg2[2+]"] += nC / 2;
  } else {
    iones[cation + "[" + (z > 1 ? std::to_string(z) : "") + "+]"] += nC;
  }
  iones[anion + "[" + signoA + "]"] += nA;
  return iones;
}

// The reactants and products of a balanced equation as ions where they
// stand as ions, spectators out, and without the water, hydrogen and
// hydroxide ions the medium brings: "Cr[3+]+ClO3[-]=CrO4[2-]+Cl[-]".
std::string ReaccionIonicaLeida(std::string ecuacion) {
  if (const size_t p = ecuacion.find("  ("); p != std::string::npos) ecuacion.resize(p);
  const size_t flecha = ecuacion.find("&ars");
  if (flecha == std::string::npos) return {};
  std::map<std::string, int> neto;
  auto lado = [&](std::string s, int signo) {
    s = Sustituir(s, "_ ", "");
    size_t p = 0;
    while (true) {
      const size_t q = s.find(" + ", p);
      std::string t = s.substr(p, q == std::string::npos ? std::string::npos : q - p);
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      size_t k = 0;
      while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
      const int coef = k > 0 ? std::stoi(t.substr(0, k)) : 1;
      const std::string especie = Especie(t.substr(k));
      const std::map<std::string, int> iones = Iones(especie);
      if (iones.empty()) {
        neto[especie] += signo * coef;
      } else {
        for (const auto& [ion, n] : iones) neto[ion] += signo * coef * n;
      }
      if (q == std::string::npos) break;
      p = q + 3;
    }
  };
  lado(ecuacion.substr(0, flecha), 1);
  lado(ecuacion.substr(flecha + 4), -1);
  std::string a, b;
  for (const auto& [especie, n] : neto) {
    if (especie == "H2O" || especie == "H[+]" || especie == "OH[-]" || n == 0) continue;
    (n > 0 ? a : b) += especie + "+";
  }
  return std::min(a, b) + "=" + std::max(a, b);
}

// A couple of a cell or a half-reaction: "Zn[2+]/Zn".
std::string ParLeido(const std::string& texto) {
  const size_t barra = texto.find('/');
  return Especie(texto.substr(0, barra)) + "/" + Especie(texto.substr(barra + 1));
}

// Redox: the ionic reaction of an equation to balance; the oxidation
// numbers of a species; a couple's half-reaction or standard potential;
// the titration of a metal ion; an element's molar mass.
Lectura LeerRDX(const TProblema& p) {
  Lectura l;
  const std::string& e = p.Enunciado;
  const std::string& s = p.Solucion;
  std::smatch m;
  if (p.NumTipo >= 2 && p.NumTipo <= 5) {
    // The balanced equations of the answer, one a line.
    for (const std::string& ec : Ecuaciones(s)) {
      const std::string r = ReaccionIonicaLeida(ec);
      if (!r.empty()) l.trata.insert("ionic " + r);
    }
    EXPECT_FALSE(l.trata.empty()) << "no equation read in " << s;
  }
  if (p.NumTipo == 1) {
    // The oxidising and reducing pairs of a reaction: the reaction.
    static const std::regex kPares(
        "&\\+Bb\\)&-B (.*?) / (.*?);    &\\+Bc\\)&-B (.*?) / (.*?)\\.&LF");
    if (std::regex_search(s, m, kPares)) {
      std::set<std::string> a = {Especie(m[1].str()), Especie(m[4].str())};
      std::set<std::string> b = {Especie(m[2].str()), Especie(m[3].str())};
      std::erase_if(a,
                    [](const std::string& x) { return x == "H2O" || x == "H[+]" || x == "OH[-]"; });
      std::erase_if(b,
                    [](const std::string& x) { return x == "H2O" || x == "H[+]" || x == "OH[-]"; });
      std::string x, y;
      for (const std::string& t : a) x += t + "+";
      for (const std::string& t : b) y += t + "+";
      l.trata.insert("ionic " + std::min(x, y) + "=" + std::max(x, y));
    }
    static const std::regex kPar("redox pair (.*?)& /& (.*?), give");
    if (std::regex_search(e, m, kPar))
      l.pide.insert("half-reaction " + Especie(m[1].str()) + "/" + Especie(m[2].str()));
    if (e.find("oxidation number of") != std::string::npos) {
      static const std::regex kItem("&\\+B[a-z]\\)&-B ([^&]+)");
      for (const std::string& x : Todas(e, kItem)) l.pide.insert("nox " + Especie(x));
    }
  }
  if (p.NumTipo == 7) {
    static const std::regex kPotencial("&epsilon.\\((.*?)\\)=");
    for (const std::string& par : Todas(e, kPotencial)) l.da.insert("E0 " + ParLeido(par));
    static const std::regex kPedido("standard reduction potential of the electrode (.*?)\\.&LF");
    if (std::regex_search(e, m, kPedido)) l.pide.insert("E0 " + ParLeido(m[1].str()));
  }
  if (p.NumTipo == 6) {
    static const std::regex kValorante("solution of [a-z ()]+, ([A-Za-z_()0-9]+)[;,]");
    const std::string valorante = std::regex_search(e, m, kValorante) ? Plana(m[1].str()) : "";
    static const std::regex kMetal(
        "as ([a-z]+\\([IV]+\\)) ions|solution of ([a-z]+\\([IV]+\\)) ions");
    static const std::regex kFinal("oxidised to ([a-z]+\\([IV]+\\))");
    std::smatch f;
    if (e.find("oxalic acid") != std::string::npos) {
      l.trata.insert("titration " + valorante + " oxalate");
    } else if (std::regex_search(e, m, kMetal) && std::regex_search(e, f, kFinal)) {
      l.trata.insert("titration " + valorante + " " + m[1].str() + m[2].str() + ">" + f[1].str());
    }
    EXPECT_FALSE(l.trata.empty()) << "no titration read in " << e;
  }
  if (p.NumTipo == 8) {
    static const std::regex kMasaMolar("the (?:molar|equivalent) mass of ([a-z]+)");
    if (std::regex_search(e, m, kMasaMolar))
      l.pide.insert("Ar " + SimbolosPorNombre().at(m[1].str()));
  }
  static const std::regex kMasas("([A-Z][a-z]?) = [0-9]+&\\.[0-9]+");
  const size_t masas = e.find("(g/mol):");
  if (masas != std::string::npos)
    for (const std::string& x : Todas(e.substr(masas), kMasas)) l.da.insert("Ar " + x);
  return l;
}

// A gas equilibrium's constant at a temperature: Kc or Kp as printed, one
// subject where the gas moles do not change.
Lectura LeerEGA(const TProblema& p) {
  Lectura l;
  const std::string& e = p.Enunciado;
  const size_t q = e.find("&Q");
  if (q == std::string::npos) {
    ADD_FAILURE() << "no equation read in " << e;
    return l;
  }
  const size_t desde = e.rfind(':', q) + 1;
  const std::string ecuacion =
      e.substr(desde, std::min(e.find("&LF", q), e.find("    &Delta", q)) - desde);
  const std::string r = ReaccionLeida(ecuacion);
  if (e.find("&Delta&+IH&-I = ") != std::string::npos) l.da.insert("dH " + r);
  std::smatch m;
  // The change in gas moles, from the printed coefficients.
  int dn = 0;
  {
    const size_t q = ecuacion.find("&Q");
    for (int lado = 0; lado < 2; ++lado) {
      std::string s = lado == 0 ? ecuacion.substr(0, q) : ecuacion.substr(q + 2);
      for (const std::string& t : Todas(s, std::regex("([0-9]*)[A-Z][A-Za-z0-9_]*_\\(_g_\\)"), 1))
        dn += (lado == 0 ? -1 : 1) * (t.empty() ? 1 : std::stoi(t));
    }
  }
  static const std::regex kTemperatura("(-?[0-9]+)& .C");
  if (!std::regex_search(e, m, kTemperatura)) return l;
  const std::string t = m[1].str();
  auto clave = [&](char kcp) {
    return std::string(dn == 0 ? "K" : kcp == 'C' ? "Kc" : "Kp") + " " + r + " at " + t;
  };
  static const std::regex kK("&\\+IK&-I_([CP])& =& ");
  for (const std::string& x : Todas(e, kK)) l.da.insert(clave(x[0]));
  for (const std::string& x : Todas(p.Solucion, kK))
    if (!l.da.contains(clave(x[0]))) l.pide.insert(clave(x[0]));
  return l;
}

// The composition by mass a formula gives: that of its empirical formula.
std::string Empirica(const std::string& plana) {
  const std::map<std::string, int> a = generator_test::Atomos(plana);
  int d = 0;
  for (const auto& [x, n] : a) d = std::gcd(d, n);
  std::string s;
  for (const auto& [x, n] : a) s += x + (n / d == 1 ? "" : std::to_string(n / d));
  return s;
}

// Solutions and the mole: a list's percentage compositions, and the
// formulas of a compound found from its own.
Lectura LeerDIS(const TProblema& p) {
  Lectura l;
  if (p.NumTipo == 7) {
    static const std::regex kItem("&\\+B[a-z]\\)&-B ([^&]+)");
    for (const std::string& f : Todas(p.Enunciado, kItem)) l.pide.insert("% " + Empirica(Plana(f)));
  }
  if (p.NumTipo == 8) {
    static const std::regex kFormulas(
        "&SP=10: Empirical formula: ([A-Z][A-Za-z0-9_]*)(?:;   molecular formula: "
        "([A-Z][A-Za-z0-9_]*))?\\.&LF");
    std::smatch m;
    if (!std::regex_search(p.Solucion, m, kFormulas)) {
      ADD_FAILURE() << "no formula read in " << p.Solucion;
      return l;
    }
    l.pide.insert("formula " + Plana(m[1].str()));
    if (m[2].matched) l.pide.insert("formula " + Plana(m[2].str()));
    if (p.Enunciado.find("% carbon") != std::string::npos)
      l.da.insert("% " + Empirica(Plana(m[1].str())));
  }
  return l;
}

// The species of an item of a naming list: the formula the statement gives
// or the answer writes.
Lectura LeerFIN(const TProblema& p) {
  Lectura l;
  const bool formular = p.NumTipo % 2 == 1;
  static const std::regex kItem("&\\+B[a-z]\\)&-B +([^&]+(?:&[^SL][^&]*)*)");
  for (const std::string& f : Todas(formular ? p.Solucion : p.Enunciado, kItem))
    l.trata.insert("naming " + Plana(f.substr(0, f.find_last_not_of(' ') + 1)));
  return l;
}

// An organic compound by the first of its names, in lower case.
std::string NombreOrganico(std::string n) {
  n = Sustituir(n, "&hy", "-");
  // "butanoic / butyric acid", "ethyne or acetylene", "ethene (ethylene)".
  static const std::regex kOtro(" (/|or) [^ ]+");
  n = std::regex_replace(n, kOtro, "");
  n = n.substr(0, n.find(" ("));
  n.erase(0, n.find_first_not_of(' '));
  n.erase(n.find_last_not_of(" .") + 1);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n;
}

// Organic chemistry: the name and the structure of the compound of a
// naming item (the name the statement gives or the answer writes), of a
// reaction (its names sentence, but the inorganic reagents: the
// reactants are drawn, the products asked) and of a chirality quiz.
Lectura LeerFOR(const TProblema& p) {
  Lectura l;
  if (p.NumTipo <= 10) {
    const bool dibujar = p.NumTipo % 2 == 1;
    static const std::regex kItem("&\\+B[a-z]\\)&-B  ([^&]+(?:&hy[^&]*)*)");
    for (const std::string& n : Todas(dibujar ? p.Enunciado : p.Solucion, kItem)) {
      const std::string c = NombreOrganico(n);
      (dibujar ? l.da : l.pide).insert("name " + c);
      (dibujar ? l.pide : l.da).insert("structure " + c);
    }
  }
  if (p.NumTipo == 12) {
    static const std::regex kInorganico(
        "water|carbon dioxide|oxygen|hydrogen|(fluor|chlor|brom|iod)ine|hydrogen "
        "(fluor|chlor|brom|iod)ide|potassium hydroxide|(potassium|sodium) "
        "(fluor|chlor|brom|iod)ide");
    // The names sentences: the lines of words with an arrow.
    for (std::string frase : Lineas(p.Solucion)) {
      if (frase.find(" &ars ") == std::string::npos || frase.find("&+B") != std::string::npos ||
          frase.find('#') != std::string::npos)
        continue;
      frase = Sustituir(frase, "&SP=10:", "");
      const size_t flecha = frase.find(" &ars ");
      for (int lado = 0; lado < 2; ++lado) {
        const std::string s = lado == 0 ? frase.substr(0, flecha) : frase.substr(flecha + 6);
        for (size_t a = 0; a <= s.size();) {
          const size_t b = std::min(s.find(" + ", a), s.size());
          const std::string n = NombreOrganico(s.substr(a, b - a));
          a = b + 3;
          if (n.empty() || std::regex_match(n, kInorganico)) continue;
          if (lado == 0) {
            l.da.insert("structure " + n);
          } else {
            l.pide.insert("name " + n);
            l.pide.insert("structure " + n);
          }
        }
      }
    }
  }
  if (p.NumTipo == 11 && p.Solucion.find("The compound of item") != std::string::npos) {
    // A chirality quiz names the compound after its structure.
    const std::string linea = Lineas(p.Solucion).front();
    if (linea.find(")*") != std::string::npos) {
      const std::string c = NombreOrganico(linea.substr(linea.rfind("     ") + 5));
      l.pide.insert("name " + c);
      l.pide.insert("structure " + c);
    }
  }
  return l;
}

// Stoichiometry: the reaction of each problem or item, by its substances.
Lectura LeerETQ(const TProblema& p) {
  Lectura l;
  for (const std::string& ec : Ecuaciones(p.Enunciado + p.Solucion)) {
    l.trata.insert("reaction " + ReaccionLeida(ec));
    // A double displacement is its precipitate, gas or water, whatever
    // the spectator ions.
    // (Read where it keeps a species on each side: this reader leaves out
    // the water and the ions of a neutralisation, and takes every salt
    // of an alkali metal for dissolved.)
    const std::string ionica = p.NumTipo == 4 ? ReaccionIonicaLeida(ec) : "";
    if (ionica.size() > 1 && ionica.front() != '=' && ionica.back() != '=')
      l.trata.insert("ionic " + ionica);
  }
  EXPECT_FALSE(l.trata.empty()) << "no reaction read in " << p.Enunciado;
  return l;
}

// The shared science problems the atomic-structure module hosts: a
// metal's work function and threshold, a nuclide's half-life, mean life
// and decay constant, its mass and binding energy.
Lectura LeerComun(const TProblema& p) {
  Lectura l;
  const std::string& e = p.Enunciado;
  std::smatch m;
  if (p.NumTipo == 2) {
    static const std::regex kMetal(
        "(?:work function of|surface of|threshold wavelength of) ([a-z]+)");
    if (!std::regex_search(e, m, kMetal)) return l;
    const std::string metal = m[1].str();
    if (e.find("The work function of " + metal + " is") != std::string::npos)
      l.da.insert("W0 " + metal);
    if (e.find("The threshold wavelength of " + metal + " is") != std::string::npos)
      l.da.insert("L0 " + metal);
    if (e.find("The threshold wavelength of the metal") != std::string::npos)
      l.pide.insert("L0 " + metal);
    if (e.find("The threshold frequency of the metal") != std::string::npos)
      l.pide.insert("f0 " + metal);
    if (e.find("The work function of the metal") != std::string::npos) l.pide.insert("W0 " + metal);
  }
  if (p.NumTipo == 9) {
    static const std::regex kNucleones("([0-9]+) protons? and ([0-9]+) neutrons?");
    if (std::regex_search(e, m, kNucleones)) {
      const int z = std::stoi(m[1].str());
      const std::string n = std::to_string(z) + "-" + std::to_string(z + std::stoi(m[2].str()));
      l.da.insert("mass " + n);
      l.pide.insert("Eb " + n);
    }
  }
  if (p.NumTipo == 10) {
    static const std::regex kNucleido(
        "#SPB\\(R([0-9]+)#T\\)\\( #SPB\\)([A-Z][a-z]?)|([a-z]+)&hy([0-9]+)");
    if (!std::regex_search(e, m, kNucleido)) return l;
    const std::string n = m[1].matched ? m[2].str() + "-" + m[1].str()
                                       : SimbolosPorNombre().at(m[3].str()) + "-" + m[4].str();
    const std::string primera = e.substr(0, e.find("&LF"));
    if (primera.find("half&hylife") != std::string::npos) l.da.insert("t1/2 " + n);
    if (primera.find("mean lifetime") != std::string::npos) l.da.insert("tau " + n);
    if (primera.find("decay constant") != std::string::npos) l.da.insert("lambda " + n);
    static const std::regex kPregunta(
        "&\\+B[a-z]\\)&-B The (half&hylife|mean lifetime|decay constant)\\.&LF");
    for (const std::string& x : Todas(e, kPregunta))
      l.pide.insert((x == "half&hylife" ? "t1/2 " : x == "mean lifetime" ? "tau " : "lambda ") + n);
  }
  return l;
}

using Lector = std::function<Lectura(const TProblema&)>;

// The modules whose subjects this test reads; the others are checked for
// answers printed as data only.
const std::map<std::string, Lector>& Lectores() {
  static const std::map<std::string, Lector> lectores = {
      {"ANEU_QUIM_CEP", LeerCEP},
      {"ANEU_QUIM_TER", LeerTER},
      {"ANEU_QUIM_EAB", LeerEAB},
      // The atomic-structure module hosts the shared science problems.
      {"ANEU_QUIM_EAT",
       [](const TProblema& p) {
         Lectura l = LeerEAT(p);
         const Lectura comun = LeerComun(p);
         l.pide.insert(comun.pide.begin(), comun.pide.end());
         l.da.insert(comun.da.begin(), comun.da.end());
         l.trata.insert(comun.trata.begin(), comun.trata.end());
         return l;
       }},
      {"ANEU_QUIM_RDX", LeerRDX},
      {"ANEU_QUIM_EGA", LeerEGA},
      {"ANEU_QUIM_DIS", LeerDIS},
      {"ANEU_QUIM_FIN", LeerFIN},
      {"ANEU_QUIM_FOR", LeerFOR},
      {"ANEU_QUIM_ETQ", LeerETQ}};
  return lectores;
}

// ---- Numbers -----------------------------------------------------------------------

// A printed number that only the same quantity gives: in powers of ten, or
// of four figures or more; with the symbol it is printed after ("K_a& =& ",
// "&Delta&+IH&-I_f°(CO_2)& =& "), read without what it is of, or "" for a
// number printed on its own; and the unit printed after it ("mol/L",
// "dm^2"), or "".
struct Numero {
  double valor;
  int cifras;
  bool potencia;
  std::string simbolo;
  std::string unidad;
};

const std::map<std::string, std::string>& SimbolosPorNombre();

// The unit that follows a number ending at `desde`: a word of letters,
// signs and powers after one blank; a percentage with the element it is of
// ("% C" and "% carbon" alike).
std::string UnidadTras(const std::string& t, size_t desde) {
  if (t.compare(desde, 2, "& ") == 0) {
    desde += 2;
  } else if (desde < t.size() && t[desde] == ' ') {
    ++desde;
  } else {
    return {};
  }
  const auto letra = [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '%' || c == '\xB0' || c == '\xB5';
  };
  if (desde >= t.size() || !letra(t[desde])) return {};
  size_t fin = desde;
  while (fin < t.size() && (letra(t[fin]) || std::isdigit(static_cast<unsigned char>(t[fin])) ||
                            std::string("/^_-·").find(t[fin]) != std::string::npos))
    ++fin;
  std::string unidad = t.substr(desde, fin - desde);
  if (unidad == "%" && fin < t.size() && t[fin] == ' ') {
    size_t final = fin + 1;
    while (final < t.size() && std::isalpha(static_cast<unsigned char>(t[final]))) ++final;
    const std::string de = t.substr(fin + 1, final - fin - 1);
    const auto simbolo = SimbolosPorNombre().find(de);
    unidad += " " + (simbolo == SimbolosPorNombre().end() ? de : simbolo->second);
  }
  return unidad;
}

// The symbol before "=" that ends just before `fin`, normalised: "ka",
// "deltahf°"; "" when no "=" stands there.
std::string SimboloAntes(const std::string& t, size_t fin) {
  size_t i = fin;
  auto saltarBlancos = [&] {
    while (i > 0 && (t[i - 1] == ' ' || t[i - 1] == '&')) --i;
  };
  saltarBlancos();
  if (i == 0 || t[i - 1] != '=') return {};
  --i;
  saltarBlancos();
  const size_t final = i;
  int nivel = 0;
  while (i > 0) {
    const char c = t[i - 1];
    if (c == ')') ++nivel;
    if (c == '(') --nivel;
    if (nivel == 0 && (c == ' ' || c == ',' || c == ':' || c == ';')) break;
    --i;
  }
  std::string s = t.substr(i, final - i);
  static const std::regex kMarcas("&[-+][A-Za-z]|[_^]|\\([^()]*(\\([^()]*\\))?[^()]*\\)");
  s = std::regex_replace(s, kMarcas, "");
  std::string out;
  for (char c : s)
    if (c != '&' && c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<Numero> Numeros(const std::string& texto) {
  static const std::regex kNumero(
      "(^|[^A-Za-z0-9_^.#&])(-?[0-9]+(?:&\\.[0-9]+)?(?:&E[-+]?[0-9]+)?)");
  std::vector<Numero> v;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kNumero);
       it != std::sregex_iterator(); ++it) {
    const std::string n = (*it)[2].str();
    const size_t p = static_cast<size_t>(it->position(2));
    const bool potencia = n.find("&E") != std::string::npos;
    std::string digitos;
    for (char c : n.substr(0, n.find("&E")))
      if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    const int cifras = static_cast<int>(digitos.size());
    if (!(potencia && cifras >= 2) && cifras < 4) continue;
    // A pH is a logarithm, read to two or three decimals: many come out alike.
    const std::string simbolo = SimboloAntes(texto, p);
    if (simbolo == "ph") continue;
    v.push_back({generator_test::LeerNumero(n), cifras, potencia, simbolo,
                 UnidadTras(texto, p + n.size())});
  }
  return v;
}

// One quantity's value: the same symbol and the same unit where both have
// one, the same writing (a power of ten or not), and the same value at the figures of
// the less precise (a number written without a power of ten, at the same
// figures).
bool Iguales(const Numero& a, const Numero& b) {
  if (!a.simbolo.empty() && !b.simbolo.empty() && a.simbolo != b.simbolo) return false;
  if (!a.unidad.empty() && !b.unidad.empty() && a.unidad != b.unidad) return false;
  if (a.potencia != b.potencia || (!a.potencia && a.cifras != b.cifras)) return false;
  if (a.valor == 0 || b.valor == 0 || (a.valor < 0) != (b.valor < 0)) return false;
  const int cifras = std::min(a.cifras, b.cifras);
  auto redondeo = [cifras](double x) {
    const double e = std::floor(std::log10(std::fabs(x))) - cifras + 1;
    return std::round(x / std::pow(10, e)) * std::pow(10, e);
  };
  return std::fabs(redondeo(a.valor) - redondeo(b.valor)) <= 1e-9 * std::fabs(a.valor);
}

// The answers of a problem that its own statement does not print (a
// constant it gives, asked back).
std::vector<Numero> Respuestas(const TProblema& p) {
  const std::vector<Numero> datos = Numeros(p.Enunciado);
  std::vector<Numero> v;
  for (const Numero& r : Numeros(p.Solucion)) {
    if (std::none_of(datos.begin(), datos.end(), [&](const Numero& d) { return Iguales(r, d); }))
      v.push_back(r);
  }
  return v;
}

// ---- Sheets ------------------------------------------------------------------------

struct Leido {
  std::string etiqueta;
  Lectura lectura;
  std::vector<Numero> respuestas, datos;
};

template <typename C>
std::string Comun(const C& a, const C& b) {
  for (const auto& x : a)
    if (b.contains(x)) return x;
  return {};
}

// What repeats between two problems of one sheet, or "".
std::string Repeticion(const Leido& a, const Leido& b) {
  if (const std::string x = Comun(a.lectura.pide, b.lectura.pide); !x.empty()) return x + " asked twice";
  if (const std::string x = Comun(a.lectura.pide, b.lectura.da); !x.empty()) return x + " asked and given";
  if (const std::string x = Comun(a.lectura.da, b.lectura.pide); !x.empty()) return x + " given and asked";
  if (const std::string x = Comun(a.lectura.trata, b.lectura.trata); !x.empty()) return "both about " + x;
  for (const auto& par : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    for (const Numero& r : par.first->respuestas)
      for (const Numero& d : par.second->datos)
        if (Iguales(r, d))
          return "an answer of " + par.first->etiqueta + " printed as data (" + std::to_string(r.valor) + ")";
  }
  return {};
}

// A sheet saved to a collection file, the program closed (nothing of the
// run remembered) and the file opened again.
std::vector<TProblema> GuardadaYAbierta(const std::vector<TProblema>& hoja) {
  TCabecera cabecera;
  cabecera.NProb = static_cast<int32_t>(hoja.size());
  const ArchivoEscrito archivo =
      EscribirBytesColeccion(cabecera, hoja, [](const std::string&) { return ImagenBuscada{}; });
  EXPECT_FALSE(archivo.Error);
  OlvidarAsuntosAnotados();
  LecturaColeccion leida = LeerBytesColeccion(archivo.Bytes);
  EXPECT_TRUE(leida.Coleccion && leida.Danos.empty());
  if (!leida.Coleccion) return {};
  EXPECT_EQ(leida.Coleccion->Problemas, hoja);
  return std::move(leida.Coleccion->Problemas);
}

class SheetSubjects : public PruebaDeHojas {
 protected:
  void SetUp() override {
    PruebaDeHojas::SetUp();
    for (const TipoCatalogo& t : tiposCatalogo) tipos_[t.modulo].push_back(t);
  }

  // A module's types, their lists taking at most `itemsLista_` items.
  std::vector<TipoCatalogo> TiposDe(const std::string& modulo) {
    std::vector<TipoCatalogo> v = tipos_[modulo];
    for (TipoCatalogo& t : v) t.maxItems = std::min(t.maxItems, itemsLista_);
    return v;
  }

  // The types `numeros` of a module, as the catalogue has them.
  std::vector<TipoCatalogo> Tipos(const std::string& modulo, const std::set<int>& numeros) {
    std::vector<TipoCatalogo> v;
    for (const TipoCatalogo& t : tipos_[modulo])
      if (numeros.contains(t.tipo)) v.push_back(t);
    return v;
  }

  // The repeats of a sheet that creation did not report.
  // `numeros`: answers printed as another problem's data by their figures
  // alone (chance matches of two unrelated quantities among them).
  static std::string Revisar(const std::vector<TProblema>& hoja, const CuentaRedibujos& cuenta,
                             bool numeros = true) {
    std::vector<Leido> leidos;
    for (const TProblema& p : hoja) {
      Leido l;
      l.etiqueta = p.Modulo + ":" + std::to_string(p.NumTipo) + " seeds " + std::to_string(p.Aux) + "/" +
                   std::to_string(p.NumVariante);
      if (const auto it = Lectores().find(p.Modulo); it != Lectores().end()) l.lectura = it->second(p);
      if (numeros) {
        l.respuestas = Respuestas(p);
        l.datos = Numeros(p.Enunciado);
      }
      leidos.push_back(std::move(l));
    }
    auto agotado = [&](size_t i) {
      const auto& v = cuenta.conRepeticion;
      return std::find(v.begin(), v.end(), static_cast<int32_t>(i)) != v.end();
    };
    std::string faltas;
    for (size_t i = 0; i < leidos.size(); ++i)
      for (size_t j = i + 1; j < leidos.size(); ++j) {
        if (agotado(i) || agotado(j)) continue;
        if (const std::string r = Repeticion(leidos[i], leidos[j]); !r.empty())
          faltas += "\n  #" + std::to_string(i + 1) + " " + leidos[i].etiqueta + " and #" +
                    std::to_string(j + 1) + " " + leidos[j].etiqueta + ": " + r +
                    (std::getenv("QC_SHEET_TEXTS") ? "\n    " + hoja[i].Enunciado + "\n    " + hoja[i].Solucion +
                                                        "\n    " + hoja[j].Enunciado + "\n    " + hoja[j].Solucion
                                                  : std::string());
      }
    return faltas;
  }

  // Each module's types 3 to 5 times over, and ten of one type, made again
  // by Regenerate all.
  void RevisarModulo(const std::string& modulo, int tipoDeDiez) {
    ASSERT_TRUE(tipos_.contains(modulo));
    RevisarTipos(modulo, TiposDe(modulo), tipoDeDiez);
  }

  // The same for the types `tipos` (of one module or several); the ten of
  // the first whose type is `tipoDeDiez`.
  void RevisarTipos(const std::string& nombre, const std::vector<TipoCatalogo>& tipos,
                    int tipoDeDiez) {
    int problemas = 0, agotados = 0, problemasEnHoja = 0, agotadosEnHoja = 0;
    for (uint64_t semilla : {1u, 2u, 3u}) {
      CuentaRedibujos cuenta;
      const int cantidad = 2 + static_cast<int>(semilla);
      const std::vector<TProblema> hoja = HojaDelAsistente(tipos, cantidad, semilla, &cuenta);
      problemas += cuenta.problemas;
      agotados += static_cast<int>(cuenta.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, cuenta), "") << nombre << " x" << cantidad << ", seed " << semilla;
    }
    const auto tipo = std::find_if(tipos.begin(), tipos.end(),
                                   [&](const TipoCatalogo& t) { return t.tipo == tipoDeDiez; });
    ASSERT_NE(tipo, tipos.end());
    for (uint64_t semilla : {4u, 5u}) {
      CuentaRedibujos cuenta;
      std::vector<TProblema> hoja = HojaDelAsistente({*tipo}, 10, semilla, &cuenta);
      problemas += cuenta.problemas;
      agotados += static_cast<int>(cuenta.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, cuenta), "") << tipo->modulo << ":" << tipoDeDiez << " x10, seed " << semilla;
      // Regenerate all: the seeds moved on, the sheet made again.
      DesplazarSemillas(hoja, 1234, 567);
      GenerarProblemas(hoja, {}, &cuenta);
      problemas += cuenta.problemas;
      agotados += static_cast<int>(cuenta.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, cuenta), "")
          << tipo->modulo << ":" << tipoDeDiez << " x10 regenerated, seed " << semilla;
      // Insert and Regenerate problem on that sheet, whose problems all
      // meet on their few subjects, saved, closed and opened again: a copy
      // of the fourth inserted and drawn again, then every problem drawn
      // again in turn.
      hoja = GuardadaYAbierta(hoja);
      hoja.insert(hoja.begin() + 3, hoja[3]);
      CuentaRedibujos enHoja;
      for (size_t i : {size_t{3}, size_t{0}, size_t{1}, size_t{2}, size_t{4}, size_t{5}, size_t{6},
                       size_t{7}, size_t{8}, size_t{9}, size_t{10}}) {
        ++enHoja.problemas;
        if (RegenerarEnHoja(hoja, i)) enHoja.conRepeticion.push_back(static_cast<int32_t>(i));
      }
      problemasEnHoja += enHoja.problemas;
      agotadosEnHoja += static_cast<int>(enHoja.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, enHoja), "")
          << tipo->modulo << ":" << tipoDeDiez << " x10 with Insert and Regenerate problem, seed "
          << semilla;
    }
    // Running out of redraws is rare on sheets of this size.
    EXPECT_LE(agotados * 10, problemas) << nombre << ": " << agotados << " of " << problemas;
    // A problem drawn again into a full sheet of ten of one type finds
    // room most times; Hess's law, whose targets and given reactions are
    // few, fills up soonest.
    EXPECT_LE(agotadosEnHoja * 2, problemasEnHoja)
        << nombre << " with Insert and Regenerate problem: " << agotadosEnHoja << " of "
        << problemasEnHoja;
  }

  // Problems of a type generated with fresh seeds, each read back from its
  // texts as a file shows them: how many read back the subjects their
  // generator declared, of those that declared any, and for the others
  // what was declared and not read (lost) or read and not declared
  // (extra), by the texts each key was made from, and their statements.
  // `conComas`: only the problems that part a list by the list separator,
  // stored as a file saved before it did holds them, with bare commas.
  struct LecturaDeTipo {
    int iguales = 0;
    int conAsuntos = 0;
    std::string diferencias;
  };
  static LecturaDeTipo LeerDeVuelta(const TipoCatalogo& t, int problemas = 40, int items = 6,
                                    uint64_t primeraSemilla = 7000, bool conComas = false) {
    auto ordenados = [](AsuntosProblema a) {
      for (auto* v : {&a.Pedidos, &a.Dados, &a.Tratados, &a.Variados}) std::sort(v->begin(), v->end());
      return a;
    };
    LecturaDeTipo l;
    for (int i = 0; i < problemas; ++i) {
      SharedRandom().UseFixedSeed(primeraSemilla + static_cast<uint64_t>(i));
      TProblema p;
      p.Modulo = t.modulo;
      p.NumTipo = static_cast<int16_t>(t.tipo);
      p.NumApartados = static_cast<int16_t>(t.lista ? std::min(t.maxItems, items) : 0);
      p.OpcionA = p.OpcionB = 1;
      SemillasNuevas(p);
      AsuntosProblema declarados;
      const Recetario recetas;
      EjecutarModulo(p.Modulo, CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, 1, 1),
                     p.Enunciado, p.Solucion, declarados);
      if (declarados.Vacio()) continue;
      if (conComas) {
        if ((p.Enunciado + p.Solucion).find("&,") == std::string::npos) continue;
        p.Enunciado = generator_test::SeparadoresComoComas(p.Enunciado);
        p.Solucion = generator_test::SeparadoresComoComas(p.Solucion);
      }
      ++l.conAsuntos;
      OlvidarAsuntosAnotados();
      const AsuntosProblema leidos = AsuntosDe(p);
      if (ordenados(leidos) == ordenados(declarados)) {
        ++l.iguales;
        continue;
      }
      auto texto = [&](uint64_t k) {
        const Receta* r = recetas.DeClave(k);
        if (!r) return std::string("?");
        std::string s = r->magnitud + "[";
        for (const std::string& x : r->textos) s += x + "|";
        if (const Receta* e = r->entidad ? recetas.DeClave(r->entidad) : nullptr)
          for (const std::string& x : e->textos) s += x + "|";
        return s + "]";
      };
      auto resta = [&](const char* nombre, const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
        for (uint64_t k : a)
          if (std::find(b.begin(), b.end(), k) == b.end()) l.diferencias += std::string(" ") + nombre + " " + texto(k);
      };
      l.diferencias += "\n" + t.modulo + ":" + std::to_string(t.tipo) + " seed " +
                       std::to_string(primeraSemilla + static_cast<uint64_t>(i)) + ":";
      resta("lost asked", declarados.Pedidos, leidos.Pedidos);
      resta("lost given", declarados.Dados, leidos.Dados);
      resta("lost about", declarados.Tratados, leidos.Tratados);
      resta("lost spread", declarados.Variados, leidos.Variados);
      resta("extra asked", leidos.Pedidos, declarados.Pedidos);
      resta("extra given", leidos.Dados, declarados.Dados);
      resta("extra about", leidos.Tratados, declarados.Tratados);
      resta("extra spread", leidos.Variados, declarados.Variados);
      l.diferencias += "\n  " + p.Enunciado.substr(0, 400) + "\n  -> " + p.Solucion.substr(0, 200);
    }
    return l;
  }

  std::map<std::string, std::vector<TipoCatalogo>> tipos_;
  // The items of a list: the wizard's six, fewer where a module's tables
  // cannot fill five lists of a type with six items each that no other
  // list repeats.
  int itemsLista_ = 6;
};

TEST_F(SheetSubjects, KineticsAndSolubility) { RevisarModulo("ANEU_QUIM_CEP", 1); }
TEST_F(SheetSubjects, Thermochemistry) { RevisarModulo("ANEU_QUIM_TER", 3); }
TEST_F(SheetSubjects, AcidBase) { RevisarModulo("ANEU_QUIM_EAB", 2); }
TEST_F(SheetSubjects, AtomicStructure) { RevisarModulo("ANEU_QUIM_EAT", 3); }
TEST_F(SheetSubjects, Redox) {
  itemsLista_ = 3;
  RevisarModulo("ANEU_QUIM_RDX", 7);
}
TEST_F(SheetSubjects, GasesAndSolutions) {
  RevisarModulo("ANEU_QUIM_DIS", 8);
}
TEST_F(SheetSubjects, GasEquilibrium) {
  RevisarModulo("ANEU_QUIM_EGA", 1);
}
TEST_F(SheetSubjects, Stoichiometry) {
  RevisarModulo("ANEU_QUIM_ETQ", 4);
}
TEST_F(SheetSubjects, InorganicNomenclature) {
  itemsLista_ = 3;
  RevisarModulo("ANEU_QUIM_FIN", 17);
}
TEST_F(SheetSubjects, OrganicChemistry) {
  itemsLista_ = 3;
  RevisarModulo("ANEU_QUIM_FOR", 12);
}

// A problem of a collection opened from a file is known by what its texts
// show, not by a fresh draw of its code (which fixes its type and form,
// not the substances and numbers it drew): its subjects read back from its
// texts are those its generator declared, for every problem of every
// type.
TEST_F(SheetSubjects, AProblemReadFromAFileCountsWithWhatItShows) {
  std::string tipos, nombres;
  for (const TipoCatalogo& t : tiposCatalogo) {
    const LecturaDeTipo l = LeerDeVuelta(t);
    // A type none of whose subjects can be read back declares them in a
    // way no printed text shows (a key of a text of its own).
    if (l.conAsuntos > 0 && l.iguales * 2 < l.conAsuntos) {
      nombres += " " + t.modulo + ":" + std::to_string(t.tipo);
      tipos += " " + t.modulo + ":" + std::to_string(t.tipo) + " (" + std::to_string(l.iguales) + " of " +
               std::to_string(l.conAsuntos) + ")";
      continue;
    }
    EXPECT_EQ(l.iguales, l.conAsuntos) << t.modulo << ":" << t.tipo << l.diferencias;
  }
  EXPECT_EQ(nombres, "") << tipos;
}

// A file saved before the items of a list were parted by the notation's
// list separator holds them parted by bare commas: such a problem reads
// back the subjects it shows all the same.
TEST_F(SheetSubjects, AProblemStoredWithItsListsPartedByCommasReadsBackAlike) {
  int leidos = 0;
  for (const TipoCatalogo& t : tiposCatalogo) {
    const LecturaDeTipo l = LeerDeVuelta(t, 12, 6, 9000, true);
    leidos += l.conAsuntos;
    EXPECT_EQ(l.iguales, l.conAsuntos) << t.modulo << ":" << t.tipo << l.diferencias;
  }
  // The types that print lists of numbers, many problems of them.
  EXPECT_GT(leidos, 200);
}

// Stored problems that read back other subjects than they show, each by
// its seed: a Le Chatelier problem whose pressure answer says the
// equilibrium does not shift, or that it does, where the scratch problem
// drew a reaction that answers otherwise and printed a form that gives its
// enthalpy; an equation whose next line starts with a formula printed
// otherwise ("&LFPure SO_2Cl_2"); a yield problem that gives a mass and
// prints the atomic masses, where the scratch one drew a form that gives
// and asks volumes and prints none.
TEST_F(SheetSubjects, StoredProblemsReadBackTheReactionAndDataTheyShow) {
  struct Caso {
    const char* modulo;
    int tipo;
    uint64_t semilla;
  };
  const Caso casos[] = {
      {"ANEU_QUIM_EGA", 2, 90098},   // 2HI <=> I2 + H2: does not shift
      {"ANEU_QUIM_EGA", 2, 210142},  // CO2 + H2S <=> COS + H2O: does not shift
      {"ANEU_QUIM_EGA", 2, 130026},  // CaO + CO2 <=> CaCO3: shifts to the left
      {"ANEU_QUIM_EGA", 2, 250045},  // 2SO3 <=> 2SO2 + O2: shifts to the right
      {"ANEU_QUIM_EGA", 3, 50194},   // SO2Cl2 <=> SO2 + Cl2
      {"ANEU_QUIM_ETQ", 2, 130158},  // 8.00 g of nitrogen, volume of ammonia asked
      {"ANEU_QUIM_ETQ", 2, 290075},
  };
  for (const Caso& c : casos) {
    const std::vector<TipoCatalogo> tipos = TiposDe(c.modulo);
    const auto t = std::find_if(tipos.begin(), tipos.end(), [&c](const TipoCatalogo& x) { return x.tipo == c.tipo; });
    ASSERT_NE(t, tipos.end()) << c.modulo << ":" << c.tipo;
    const LecturaDeTipo l = LeerDeVuelta(*t, 1, 6, c.semilla);
    EXPECT_EQ(l.conAsuntos, 1) << c.modulo << ":" << c.tipo << " seed " << c.semilla;
    EXPECT_EQ(l.iguales, l.conAsuntos) << l.diferencias;
  }
}

// A stored Le Chatelier problem, of any form, is known by the scratch
// problem of its own code: that one takes a reaction and a gas that answer
// as the stored one shows (the equilibrium shifts to the right, to the
// left, or not at all) and is worded by what it prints, not by the
// answers its form leaves out, so no other scratch problem is made.
TEST_F(SheetSubjects, AStoredLeChatelierProblemIsReadWithOneScratchProblem) {
  const std::vector<TipoCatalogo> tipos = TiposDe("ANEU_QUIM_EGA");
  const auto t = std::find_if(tipos.begin(), tipos.end(), [](const TipoCatalogo& x) { return x.tipo == 2; });
  ASSERT_NE(t, tipos.end());
  std::string conVarios;
  std::set<int> formas;
  for (uint64_t semilla = 1; semilla <= 100; ++semilla) {
    SharedRandom().UseFixedSeed(semilla);
    TProblema p;
    p.Modulo = t->modulo;
    p.NumTipo = static_cast<int16_t>(t->tipo);
    p.OpcionA = p.OpcionB = 1;
    SemillasNuevas(p);
    AsuntosProblema declarados;
    EjecutarModulo(p.Modulo, CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, 1, 1),
                   p.Enunciado, p.Solucion, declarados);
    int borradores = 0;
    AsuntosDeLoMostrado({p.Enunciado, p.Solucion},
                        [&](int intento, std::string& e, std::string& s, AsuntosProblema& a) {
                          ++borradores;
                          EjecutarModulo(p.Modulo,
                                         CodigoProblema(p.NumTipo, p.Aux, (p.NumVariante + intento) % kSemillasVariante,
                                                        p.NumApartados, 1, 1),
                                         e, s, a);
                        });
    formas.insert(p.NumVariante % 5 + 1);
    if (borradores > 1) conVarios += " seed " + std::to_string(semilla) + ": " + p.Solucion;
  }
  EXPECT_EQ(formas.size(), 5u);
  EXPECT_EQ(conVarios, "");
}

// Oxidation numbers: the problem prints its reaction unbalanced, and
// elements and charge alone leave some of them open ("K_2Cr_2O_7 + H_2SO_4
// + H_2S", "O_3 + KI + H_2SO_4"). A stored problem still counts with the
// reaction it was made with, as its table balances it.
TEST_F(SheetSubjects, AStoredRedoxEquationLeftOpenByItsAtomsReadsBackItsReaction) {
  const std::vector<TipoCatalogo> tipos = TiposDe("ANEU_QUIM_RDX");
  const auto numeros = std::find_if(tipos.begin(), tipos.end(), [](const TipoCatalogo& t) { return t.tipo == 1; });
  ASSERT_NE(numeros, tipos.end());
  const LecturaDeTipo l = LeerDeVuelta(*numeros, 200);
  EXPECT_EQ(l.conAsuntos, 200);
  EXPECT_EQ(l.iguales, l.conAsuntos) << l.diferencias;
}

// An organic reaction list of eight read back from a file: each item is
// read off its own answer, wherever the scratch list of its code drew
// reactions of other types (an esterification, a Williamson synthesis),
// whose names are no part of the exercise's wording.
TEST_F(SheetSubjects, AReactionListFromAFileReadsEveryItemWhateverTheScratchListDraws) {
  const std::vector<TipoCatalogo> tipos = TiposDe("ANEU_QUIM_FOR");
  const auto reacciones =
      std::find_if(tipos.begin(), tipos.end(), [](const TipoCatalogo& t) { return t.tipo == 12; });
  ASSERT_NE(reacciones, tipos.end());
  const LecturaDeTipo l = LeerDeVuelta(*reacciones, 100, 8);
  EXPECT_EQ(l.conAsuntos, 100);
  EXPECT_EQ(l.iguales, l.conAsuntos) << l.diferencias;
}

// Weak acids and bases, and salts that hydrolyse, draw their form at
// random as well as from their code: a stored problem of each form, read
// with a code whose next variants give the others, counts with the form
// it shows (an acid's Ka or a base's Kb, given or asked) and the species
// it names.
TEST_F(SheetSubjects, AStoredAcidBaseProblemIsReadInTheFormItShows) {
  struct Tipo {
    int tipo, formas;
  };
  auto ordenados = [](AsuntosProblema a) {
    for (auto* v : {&a.Pedidos, &a.Dados, &a.Tratados, &a.Variados}) std::sort(v->begin(), v->end());
    return a;
  };
  for (const Tipo t : {Tipo{2, 18}, Tipo{3, 8}}) {
    for (int forma = 0; forma < t.formas; ++forma) {
      SharedRandom().UseFixedSeed(7100 + static_cast<uint64_t>(forma));
      TProblema p;
      p.Modulo = "ANEU_QUIM_EAB";
      p.NumTipo = static_cast<int16_t>(t.tipo);
      p.OpcionA = p.OpcionB = 1;
      SemillasNuevas(p);
      p.NumVariante = forma;
      AsuntosProblema declarados;
      EjecutarModulo(p.Modulo, CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, 1, 1),
                     p.Enunciado, p.Solucion, declarados);
      // The scratch problems of the next variants take every form but this.
      p.NumVariante = (forma + 1) % t.formas;
      OlvidarAsuntosAnotados();
      EXPECT_EQ(ordenados(AsuntosDe(p)), ordenados(declarados))
          << "ANEU_QUIM_EAB:" << t.tipo << " variant " << forma << "\n" << p.Enunciado << "\n" << p.Solucion;
    }
  }
}

// Thermochemistry problems stored in a collection file, read back from their texts.
// The first law and the Gibbs energy draw their form at random as well as
// from their code, and two forms of the first law differ only in which of
// dH and dU they give and which they ask: each counts with what it gives
// and asks, not with the form a fresh draw of its code would take. A
// combustion problem counts with the fuel it names, whatever name and
// formula the scratch problem draws ("methanoic acid (formic acid),
// HCOOH_ _(_l_)" read against "hexanoic acid, C_6H_1_2O_2_ _(_l_)": the
// formula, not its state). Seeds on which these were read otherwise.
TEST_F(SheetSubjects, AStoredThermochemistryProblemIsReadInTheFormItShows) {
  auto ordenados = [](AsuntosProblema a) {
    for (auto* v : {&a.Pedidos, &a.Dados, &a.Tratados, &a.Variados})
      std::sort(v->begin(), v->end());
    return a;
  };
  struct Caso {
    int tipo;
    std::vector<uint64_t> semillas;
  };
  const Caso casos[] = {
      // dH given and dU asked, or the reverse; water vaporising among them.
      {1, {90193, 90196, 130028, 210097, 250010, 250120, 330003, 330024}},
      // Hexanoic acid, glucose and phenoxybenzene burnt.
      {2, {30164, 50170, 130197, 250171, 290082, 290145}},
      // dH and dS given or asked; dG at 25 degrees C and at another temperature.
      {5, {90196, 130156, 170076, 170115, 210097, 250010}},
  };
  for (const Caso& c : casos) {
    for (const uint64_t semilla : c.semillas) {
      SharedRandom().UseFixedSeed(semilla);
      TProblema p;
      p.Modulo = "ANEU_QUIM_TER";
      p.NumTipo = static_cast<int16_t>(c.tipo);
      p.OpcionA = p.OpcionB = 1;
      SemillasNuevas(p);
      AsuntosProblema declarados;
      EjecutarModulo(p.Modulo,
                     CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, 1, 1),
                     p.Enunciado, p.Solucion, declarados);
      ASSERT_FALSE(declarados.Vacio());
      OlvidarAsuntosAnotados();
      EXPECT_EQ(ordenados(AsuntosDe(p)), ordenados(declarados))
          << "ANEU_QUIM_TER:" << c.tipo << " seed " << semilla << "\n"
          << p.Enunciado << "\n"
          << p.Solucion;
    }
  }
}

// Drawing in order leaves the last lists of a type only what the earlier
// ones left free, so a sheet can end with a pair that repeats where the
// table holds a sheet that repeats nothing (ten organic reaction lists of
// eight, as qcdev collection draws them, met so on most seeds). Creation then draws the problems of the pairs
// left again around the rest, and keeps what repeats less: a sheet with a
// list copied over another comes out clean. A sheet that asks more than
// its tables hold, with many problems repeating, is left as it was drawn.
TEST_F(SheetSubjects, ASheetLeftWithAFewRepeatsIsDrawnAgainWhereItRepeats) {
  const std::vector<TipoCatalogo> tipos = TiposDe("ANEU_QUIM_FOR");
  const auto reacciones = std::find_if(tipos.begin(), tipos.end(), [](const TipoCatalogo& t) { return t.tipo == 12; });
  ASSERT_NE(reacciones, tipos.end());
  auto pares = [](const std::vector<TProblema>& hoja) {
    std::vector<int32_t> todos(hoja.size());
    std::iota(todos.begin(), todos.end(), 0);
    return RepeticionesEnHoja(hoja, todos, 0).size();
  };
  for (uint64_t semilla : {1u, 2u, 3u}) {
    CuentaRedibujos cuenta;
    std::vector<TProblema> hoja = HojaDelAsistente({*reacciones}, 10, semilla, &cuenta, 8);
    ASSERT_EQ(pares(hoja), 0u) << "seed " << semilla;
    hoja[9] = hoja[2];
    hoja[4] = hoja[1];
    ASSERT_EQ(pares(hoja), 2u);
    std::vector<int32_t> conRepeticion{4, 9};
    ReducirRepeticiones(hoja, conRepeticion);
    EXPECT_EQ(conRepeticion, std::vector<int32_t>{}) << "seed " << semilla;
    EXPECT_EQ(pares(hoja), 0u) << "seed " << semilla;
    EXPECT_EQ(Revisar(hoja, {}), "") << "seed " << semilla;
  }
  // Every list of a sheet copied over the next: too many to draw again.
  CuentaRedibujos cuenta;
  std::vector<TProblema> hoja = HojaDelAsistente({*reacciones}, 2 * static_cast<int>(kRepetidosQueSeReparan) + 2, 4, &cuenta, 8);
  std::vector<int32_t> conRepeticion;
  for (size_t i = 1; i < hoja.size(); i += 2) {
    hoja[i] = hoja[i - 1];
    conRepeticion.push_back(static_cast<int32_t>(i));
  }
  const std::vector<TProblema> antes = hoja;
  const std::vector<int32_t> repetidos = conRepeticion;
  ReducirRepeticiones(hoja, conRepeticion);
  EXPECT_EQ(conRepeticion, repetidos);
  for (size_t i = 0; i < hoja.size(); ++i) EXPECT_EQ(hoja[i].Enunciado, antes[i].Enunciado) << i;
}

// The teacher's message names what two problems that repeat each other
// share, on sheets that ask more than their tables hold: the salt of two
// solubility problems as their statements print it, the conjugate pair of
// two acid-base lists, the organic compound of two naming lists in one
// style whichever list draws the bonds between its groups.
TEST_F(SheetSubjects, TheMessageNamesWhatTwoProblemsShare) {
  const struct {
    std::vector<TipoCatalogo> tipos;
    int cantidad;
  } casos[] = {{Tipos("ANEU_QUIM_CEP", {1, 2}), 12},
               {Tipos("ANEU_QUIM_EAB", {5, 7}), 6},
               {Tipos("ANEU_QUIM_FOR", {1, 2, 3, 4}), 4}};
  static const std::regex kEnlace("[A-Z0-9)]-[A-Z(]");
  for (const auto& caso : casos) {
    for (uint64_t semilla : {1u, 2u}) {
      CuentaRedibujos cuenta;
      const std::vector<TProblema> hoja =
          HojaDelAsistente(caso.tipos, caso.cantidad, semilla, &cuenta, 10);
      const std::string nombre = caso.tipos.front().modulo + ", seed " + std::to_string(semilla);
      // The dozen pairs a message names.
      std::vector<RepeticionEnHoja> pares = RepeticionesEnHoja(hoja, cuenta.conRepeticion, 12);
      ASSERT_FALSE(pares.empty()) << nombre;
      pares.resize(std::min<size_t>(pares.size(), 12));
      for (const RepeticionEnHoja& r : pares) {
        const TProblema &a = hoja[static_cast<size_t>(r.otro)],
                        &b = hoja[static_cast<size_t>(r.problema)];
        const std::string par = nombre + ", problems " + std::to_string(r.otro + 1) + " and " +
                                std::to_string(r.problema + 1);
        EXPECT_FALSE(r.item.empty() && r.compartido.empty()) << par;
        for (const std::string* t : {&r.item, &r.itemOtro, &r.compartido})
          EXPECT_FALSE(std::regex_search(*t, kEnlace)) << par << ": " << *t;
        if (a.Modulo == "ANEU_QUIM_CEP" && b.Modulo == "ANEU_QUIM_CEP") {
          const std::set<std::string> sal = Lectores().at(a.Modulo)(a).trata;
          ASSERT_EQ(sal.size(), 1u);
          EXPECT_EQ("salt " + r.compartido, *sal.begin()) << par;
          EXPECT_EQ(Lectores().at(b.Modulo)(b).trata, sal) << par;
        }
      }
    }
  }
}

// Where the repeats left are forced by tables used up, the last pass over
// a sheet draws little or nothing again, so that the sheet costs about
// what drawing it cost: four lists of ten hydrides (of the eighteen there
// are) are left as drawn, and a sheet of every atomic-structure type in
// equal shares, whose Lewis lists ask more molecules than the table holds,
// draws at most one list again to find its table used up. No pass draws
// more than two thirds as many problems as creation drew.
TEST_F(SheetSubjects, ALastPassWhoseRepeatsAreForcedDrawsLittleAgain) {
  const std::vector<TipoCatalogo> hidruros = Tipos("ANEU_QUIM_FIN", {13, 14});
  const std::vector<TipoCatalogo> atomos = tipos_["ANEU_QUIM_EAT"];
  const struct {
    const std::vector<TipoCatalogo>& tipos;
    int cantidad;
    int repasadas;  // at most
  } casos[] = {{hidruros, 2, 0}, {atomos, 6, 1}};
  for (const auto& caso : casos) {
    for (uint64_t semilla : {4u, 5u}) {
      CuentaRedibujos cuenta;
      HojaDelAsistente(caso.tipos, caso.cantidad, semilla, &cuenta, 10);
      const std::string nombre = caso.tipos.front().modulo + ", seed " + std::to_string(semilla);
      EXPECT_GT(cuenta.agotados, 0) << nombre;
      EXPECT_LE(cuenta.repasadas, caso.repasadas) << nombre;
      EXPECT_LE(3 * cuenta.repasadas, 2 * (cuenta.generaciones - cuenta.repasadas)) << nombre;
    }
  }
}

// A row of a problem's table drawn on a sheet: one whose subjects the
// sheet meets gives way to one of the rows offered that the sheet leaves
// free, drawn at random; without a sheet, or with none free, it stands.
// Only the row is weighed, so creation may still draw the whole problem
// again (another form may take rows of another kind).
TEST_F(SheetSubjects, ARowTheSheetMeetsGivesWayToAFreeOne) {
  const char* const acidos[] = {"CH_3COOH", "HCOOH", "HF", "HCN"};
  const auto asuntosDe = [&](int f, AsuntosProblema& a) { a.TratarDe(Sustancia(acidos[f])); };
  const int todas[] = {0, 1, 2, 3};
  EXPECT_EQ(comun::FilaLibreEnHoja(0, todas, asuntosDe), 0);
  HojaSinRepetir hoja;
  for (const int f : {0, 2}) {
    AsuntosProblema a;
    asuntosDe(f, a);
    HuellaProblema h;
    AnadirAsuntos(h, a);
    hoja.Anotar(h);
  }
  const VistaDeHoja vista(hoja);
  const EnHoja enHoja(&vista);
  std::set<int> tomadas;
  for (int i = 0; i < 40; ++i) tomadas.insert(comun::FilaLibreEnHoja(0, todas, asuntosDe));
  EXPECT_EQ(tomadas, (std::set<int>{1, 3}));
  EXPECT_EQ(comun::FilaLibreEnHoja(3, todas, asuntosDe), 3);
  const int tomadasYa[] = {0, 2};
  EXPECT_EQ(comun::FilaLibreEnHoja(2, tomadasYa, asuntosDe), 2);
  EXPECT_FALSE(vista.Consultada());
}

// Six weak acids and bases beside six salts that hydrolyse: the salts take
// their acid-base pairs from seven parents, the weak-acid problems from
// twelve that include them, so a clean sheet needs the weak-acid problems
// to leave six parents free. Drawn in order they seldom do (creation used
// to report a salt twice on nearly every such sheet); a salt left on a
// pair is then drawn onto the species of a weak-acid problem, which goes
// to a species nobody holds. With solubility problems on the same sheet,
// as a teacher's acid-base and solubility sheet has them.
TEST_F(SheetSubjects, WeakAcidsBesideSaltsThatHydrolyseLeaveEachSaltItsOwnPair) {
  std::vector<TipoCatalogo> tipos;
  for (const auto& [modulo, tipo] : {std::pair{"ANEU_QUIM_CEP", 1}, {"ANEU_QUIM_CEP", 2},
                                     {"ANEU_QUIM_EAB", 2}, {"ANEU_QUIM_EAB", 3}}) {
    const std::vector<TipoCatalogo> suyos = TiposDe(modulo);
    const auto t = std::find_if(suyos.begin(), suyos.end(), [&](const TipoCatalogo& x) { return x.tipo == tipo; });
    ASSERT_NE(t, suyos.end());
    tipos.push_back(*t);
  }
  for (uint64_t semilla = 1; semilla <= 8; ++semilla) {
    CuentaRedibujos cuenta;
    const std::vector<TProblema> hoja = HojaDelAsistente(tipos, 6, semilla, &cuenta);
    EXPECT_EQ(cuenta.conRepeticion, std::vector<int32_t>{}) << "seed " << semilla;
    // Figures alike in unrelated quantities (a degree of hydrolysis, an
    // ion's concentration) are no repeat.
    EXPECT_EQ(Revisar(hoja, cuenta, false), "") << "seed " << semilla;
  }
}

// The average atomic mass of an element of two isotopes, or their
// abundances from it: the form is drawn at random, not from the code. A
// stored problem counts with what it asks, whatever form the scratch
// problems of its code would draw.
TEST_F(SheetSubjects, AStoredIsotopeProblemIsReadInTheFormItShows) {
  int leidos = 0;
  for (const TipoCatalogo& t : tiposCatalogo) {
    if (t.modulo != "ANEU_QUIM_EAT" || t.tipo != 11) continue;
    const LecturaDeTipo l = LeerDeVuelta(t, 200);
    EXPECT_EQ(l.iguales, l.conAsuntos) << l.diferencias;
    leidos += l.conAsuntos;
  }
  EXPECT_EQ(leidos, 200);
}

// A solubility sheet saved, closed and opened again, each problem drawn
// again in turn (Regenerate problem): none brings back a salt another
// problem of the sheet is on unless creation says so. Its stored problems of the forms only some salts take (a
// hydroxide in a NaOH solution, a hydroxide whose pH is asked) and those
// worded another way than a fresh draw of their code count with the salt
// they print.
TEST_F(SheetSubjects, ASolubilitySheetOpenedAgainKeepsItsSalts) {
  std::vector<TipoCatalogo> sales;
  for (const TipoCatalogo& t : TiposDe("ANEU_QUIM_CEP"))
    if (t.tipo == 1 || t.tipo == 2) sales.push_back(t);
  ASSERT_EQ(sales.size(), 2u);
  std::string faltas;
  int enNaOH = 0;
  for (uint64_t semilla : {3u, 5u, 11u, 13u, 17u, 21u}) {
    std::vector<TProblema> hoja = GuardadaYAbierta(HojaDelAsistente(sales, 7, semilla));
    for (const TProblema& p : hoja) enNaOH += p.Enunciado.find("NaOH solution") != std::string::npos;
    SharedRandom().UseFixedSeed(semilla);
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
      for (size_t i = 0; i < hoja.size(); ++i) {
        if (RegenerarEnHoja(hoja, i)) continue;
        for (size_t j = 0; j < hoja.size(); ++j) {
          if (j == i) continue;
          if (const std::string r = Revisar({hoja[j], hoja[i]}, {}, false); !r.empty())
            faltas += "\n  seed " + std::to_string(semilla) + ", #" + std::to_string(i + 1) + " drawn again, with #" +
                      std::to_string(j + 1) + ":" + r;
        }
      }
    }
  }
  EXPECT_GT(enNaOH, 0);
  EXPECT_EQ(faltas, "");
}

// What problem k of a sheet is about that other problems are about too,
// as the reader reads them: each subject once for every other problem that
// holds it.
int RepeticionesDe(const std::vector<TProblema>& hoja, size_t k) {
  const auto trata = [](const TProblema& p) { return Lectores().at(p.Modulo)(p).trata; };
  const std::set<std::string> suyos = trata(hoja[k]);
  int n = 0;
  for (size_t j = 0; j < hoja.size(); ++j)
    if (j != k)
      for (const std::string& s : trata(hoja[j])) n += static_cast<int>(suyos.contains(s));
  return n;
}

// Regenerate problem on a sheet whose table is used up (four lists of ten
// hydrides to name and to formulate, of the eighteen there are), opened
// again from its file: the list takes the hydrides the other lists hold
// fewest times, as few repeats as any list of ten can have beside them,
// and no more than the sheet was made with.
TEST_F(SheetSubjects, RegenerateProblemTakesWhatTheOtherProblemsHoldFewestTimes) {
  const std::vector<TipoCatalogo> hidruros = Tipos("ANEU_QUIM_FIN", {13, 14});
  ASSERT_EQ(hidruros.size(), 2u);
  for (uint64_t semilla : {5u, 6u, 7u}) {
    CuentaRedibujos cuenta;
    std::vector<TProblema> hoja =
        GuardadaYAbierta(HojaDelAsistente(hidruros, 2, semilla, &cuenta, 10));
    ASSERT_EQ(hoja.size(), 4u);
    ASSERT_GT(cuenta.agotados, 0);
    SharedRandom().UseFixedSeed(semilla);
    for (size_t k = 0; k < hoja.size(); ++k) {
      // How many of the other lists hold each hydride (the sheet holds all
      // eighteen): the ten held fewest times are the fewest repeats.
      std::map<std::string, int> veces;
      for (size_t j = 0; j < hoja.size(); ++j)
        for (const std::string& h : Lectores().at(hoja[j].Modulo)(hoja[j]).trata)
          veces[h] += j != k;
      ASSERT_EQ(veces.size(), 18u);
      std::vector<int> cuantas;
      for (const auto& [h, n] : veces) cuantas.push_back(n);
      std::sort(cuantas.begin(), cuantas.end());
      const int fewest = std::accumulate(cuantas.begin(), cuantas.begin() + 10, 0);
      const int antes = RepeticionesDe(hoja, k);
      EXPECT_TRUE(RegenerarEnHoja(hoja, k));
      EXPECT_EQ(RepeticionesDe(hoja, k), fewest) << "seed " << semilla << ", list " << k + 1;
      EXPECT_LE(fewest, antes) << "seed " << semilla << ", list " << k + 1;
    }
  }
}

// A sheet of solubility problems with Hess problems, opened again, gets
// salt problems inserted until an insert finds no salt left free; that one
// is taken back. Every salt problem drawn again then finds the one salt
// free for it, its own, and repeats nothing.
TEST_F(SheetSubjects, RegenerateProblemFindsTheOneSaltAReopenedSheetLeavesFree) {
  std::vector<TipoCatalogo> tipos = Tipos("ANEU_QUIM_CEP", {1, 2});
  for (const TipoCatalogo& t : Tipos("ANEU_QUIM_TER", {3})) tipos.push_back(t);
  ASSERT_EQ(tipos.size(), 3u);
  const auto esSal = [](const TProblema& p) { return p.Modulo == "ANEU_QUIM_CEP"; };
  std::string faltas;
  for (uint64_t semilla : {3u, 5u}) {
    std::vector<TProblema> hoja = GuardadaYAbierta(HojaDelAsistente(tipos, 7, semilla));
    SharedRandom().UseFixedSeed(semilla);
    // Insert before every salt problem, from the first, until one repeats.
    bool llena = false;
    for (size_t i = 0; i < hoja.size() && !llena; ++i) {
      if (!esSal(hoja[i])) continue;
      hoja.insert(hoja.begin() + static_cast<std::ptrdiff_t>(i), hoja[i]);
      llena = RegenerarEnHoja(hoja, i);
      if (llena) hoja.erase(hoja.begin() + static_cast<std::ptrdiff_t>(i));
      ++i;
    }
    ASSERT_TRUE(llena) << "seed " << semilla << ": the salts never ran out";
    for (size_t i = 0; i < hoja.size(); ++i) {
      // A salt problem another one was drawn onto is told with that one.
      if (!esSal(hoja[i]) || RepeticionesDe(hoja, i) > 0) continue;
      if (RegenerarEnHoja(hoja, i) || RepeticionesDe(hoja, i) > 0)
        faltas += "\n  seed " + std::to_string(semilla) + ", #" + std::to_string(i + 1) + ": " +
                  hoja[i].Enunciado;
    }
  }
  EXPECT_EQ(faltas, "");
}

// The shared science problems, as the atomic-structure and thermochemistry
// modules host them: the photoelectric effect, the hydrogen spectrum,
// nuclear reactions, binding energy, radioactive decay and calorimetry.
TEST_F(SheetSubjects, SharedScience) {
  std::vector<TipoCatalogo> comunes;
  for (const TipoCatalogo& t : TiposDe("ANEU_QUIM_EAT"))
    if (t.tipo == 2 || t.tipo == 3 || t.tipo == 6 || t.tipo == 9 || t.tipo == 10)
      comunes.push_back(t);
  for (const TipoCatalogo& t : TiposDe("ANEU_QUIM_TER"))
    if (t.tipo == 7) comunes.push_back(t);
  ASSERT_EQ(comunes.size(), 6u);
  RevisarTipos("shared science", comunes, 2);
  // A wizard's sheet gives the problems of a type consecutive seeds, which
  // draw consecutive rows: the nuclides of the decay and binding-energy
  // problems meet where the seeds are drawn at random, as qcdev collection,
  // Insert and Regenerate problem draw them.
  std::vector<TipoCatalogo> nucleidos;
  for (const TipoCatalogo& t : comunes)
    if (t.tipo == 9 || t.tipo == 10) nucleidos.push_back(t);
  for (uint64_t semilla : {6u, 7u, 8u}) {
    CuentaRedibujos cuenta;
    std::vector<TProblema> hoja = HojaDelAsistente(nucleidos, 20, semilla, &cuenta);
    for (TProblema& p : hoja) SemillasNuevas(p);
    GenerarProblemas(hoja, {}, &cuenta);
    EXPECT_EQ(Revisar(hoja, cuenta), "") << "decay and binding energy x20, seed " << semilla;
  }
}

// Relations between types that share no wording: the heat of an amount of
// a reaction (the first law) where another problem asks its enthalpy
// (Hess's law); a standardisation whose answer another titration titrates
// with; an element's equivalent mass where another problem prints its
// atomic mass. Sheets of the types that meet so, many times over.
TEST_F(SheetSubjects, RelationsBetweenTypesAreMet) {
  auto tipo = [&](const std::string& modulo, int numero) {
    const auto& v = tipos_[modulo];
    const auto t = std::find_if(v.begin(), v.end(), [&](const TipoCatalogo& x) { return x.tipo == numero; });
    EXPECT_NE(t, v.end()) << modulo << ":" << numero;
    return t == v.end() ? TipoCatalogo{} : *t;
  };
  struct Hoja {
    std::vector<TipoCatalogo> tipos;
    int cantidad;
    uint64_t semillas;
  };
  // A standardisation's answer meets an acid's concentration by chance
  // only: many sheets.
  const std::vector<Hoja> hojas = {
      {{tipo("ANEU_QUIM_TER", 1), tipo("ANEU_QUIM_TER", 3)}, 5, 30},
      {{tipo("ANEU_QUIM_EAB", 8)}, 10, 30},
      {{tipo("ANEU_QUIM_EAB", 8), tipo("ANEU_QUIM_EAB", 1), tipo("ANEU_QUIM_EAB", 4)}, 8, 400},
      {{tipo("ANEU_QUIM_RDX", 8), tipo("ANEU_QUIM_RDX", 6)}, 6, 30},
  };
  for (const Hoja& h : hojas) {
    for (uint64_t semilla = 1; semilla <= h.semillas; ++semilla) {
      CuentaRedibujos cuenta;
      const std::vector<TProblema> hoja = HojaDelAsistente(h.tipos, h.cantidad, semilla, &cuenta);
      EXPECT_EQ(Revisar(hoja, cuenta, false), "") << h.tipos[0].modulo << ":" << h.tipos[0].tipo << ", seed "
                                                  << semilla;
    }
  }
}

// Where a table holds more, a sheet does not come back to one choice:
// purity and yield to ammonia's synthesis, which suits every form; redox
// stoichiometry to nitric acid, which most rows of its table use; gas
// equilibria to one reaction.
TEST_F(SheetSubjects, ASheetSpreadsItsChoicesRoundTheTable) {
  auto tipo = [&](const std::string& modulo, int numero) {
    for (const TipoCatalogo& t : tipos_[modulo])
      if (t.tipo == numero) return t;
    ADD_FAILURE() << modulo << ":" << numero;
    return TipoCatalogo{};
  };
  // The equation a problem states, by its substances.
  auto reaccion = [](const TProblema& p) {
    for (const std::string& linea : Lineas(p.Enunciado)) {
      const size_t flecha = linea.find(linea.find("&Q") != std::string::npos ? "&Q" : "&ars");
      if (flecha == std::string::npos) continue;
      std::string ecuacion = linea.substr(linea.rfind(':', flecha) + 1);
      ecuacion = ecuacion.substr(0, ecuacion.find("    "));
      return ReaccionLeida(Sustituir(ecuacion, "&Q", "&ars"));
    }
    return std::string();
  };
  int mayorAmoniaco = 0, conNitrico = 0, mismaReaccion = 0;
  for (uint64_t semilla = 1; semilla <= 10; ++semilla) {
    std::map<std::string, int> reacciones;
    for (const TProblema& p : HojaDelAsistente({tipo("ANEU_QUIM_ETQ", 2)}, 20, semilla)) ++reacciones[reaccion(p)];
    for (const auto& [r, n] : reacciones) mayorAmoniaco = std::max(mayorAmoniaco, n);
    int nitrico = 0;
    for (const TProblema& p : HojaDelAsistente({tipo("ANEU_QUIM_RDX", 5)}, 12, semilla))
      if (p.Enunciado.find("HNO_3 ") != std::string::npos || p.Enunciado.find("nitric acid") != std::string::npos)
        ++nitrico;
    conNitrico += nitrico;
    std::map<std::string, int> equilibrios;
    const std::vector<TProblema> ega = HojaDelAsistente(
        {tipo("ANEU_QUIM_EGA", 1), tipo("ANEU_QUIM_EGA", 2), tipo("ANEU_QUIM_EGA", 3), tipo("ANEU_QUIM_EGA", 4)},
        4, semilla);
    for (const TProblema& p : ega) ++equilibrios[reaccion(p)];
    for (const auto& [r, n] : equilibrios) mismaReaccion += n * (n - 1) / 2;
  }
  // Twenty problems of purity and yield over its seven reactions; twelve
  // of redox stoichiometry, whose table holds some eight reactions without
  // nitric acid (one reaction is not asked twice), half of them or so
  // with it; four of each gas-equilibrium type over its twenty-four
  // reactions (the last type takes ten of them).
  EXPECT_LE(mayorAmoniaco, 4);
  EXPECT_LE(conNitrico, 65);
  EXPECT_LE(mismaReaccion, 20);
}

}  // namespace hoja_asuntos
