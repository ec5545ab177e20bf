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
#include <cstdlib>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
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
      "AgCl",      "CaF_2",     "BaSO_4",     "Ag_3PO_4", "Ba(IO_3)_2", "Ca_3(PO_4)_2", "Ag_2CrO_4",
      "AgBr",      "AgI",       "Al(OH)_3",   "Mn(OH)_2", "Mg(OH)_2",   "Zn(OH)_2",     "Ag_2S",
      "Cu_2S",     "PbBr_2",    "ZnS",        "BaCrO_4",  "Cu(IO_3)_2", "PbCl_2",       "BaF_2"};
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

using Lector = std::function<Lectura(const TProblema&)>;

// The modules whose subjects this test reads; the others are checked for
// answers printed as data only.
const std::map<std::string, Lector>& Lectores() {
  static const std::map<std::string, Lector> lectores = {{"ANEU_QUIM_CEP", LeerCEP},
                                                          {"ANEU_QUIM_TER", LeerTER},
                                                          {"ANEU_QUIM_EAB", LeerEAB},
                                                          {"ANEU_QUIM_EAT", LeerEAT}};
  return lectores;
}

// ---- Numbers -----------------------------------------------------------------------

// A printed number that only the same quantity gives: in powers of ten, or
// of four figures or more; with the symbol it is printed after ("K_a& =& ",
// "&Delta&+IH&-I_f°(CO_2)& =& "), read without what it is of, or "" for a
// number printed on its own.
struct Numero {
  double valor;
  int cifras;
  bool potencia;
  std::string simbolo;
};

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
    v.push_back({generator_test::LeerNumero(n), cifras, potencia, simbolo});
  }
  return v;
}

// One quantity's value: the same symbol where both have one, the same
// writing (a power of ten or not), and the same value at the figures of
// the less precise (a number written without a power of ten, at the same
// figures).
bool Iguales(const Numero& a, const Numero& b) {
  if (!a.simbolo.empty() && !b.simbolo.empty() && a.simbolo != b.simbolo) return false;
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

class SheetSubjects : public PruebaDeHojas {
 protected:
  void SetUp() override {
    PruebaDeHojas::SetUp();
    for (const TipoCatalogo& t : tiposCatalogo) tipos_[t.modulo].push_back(t);
  }

  // The repeats of a sheet that creation did not report.
  static std::string Revisar(const std::vector<TProblema>& hoja, const CuentaRedibujos& cuenta) {
    std::vector<Leido> leidos;
    for (const TProblema& p : hoja) {
      Leido l;
      l.etiqueta = p.Modulo + ":" + std::to_string(p.NumTipo) + " seeds " + std::to_string(p.Aux) + "/" +
                   std::to_string(p.NumVariante);
      if (const auto it = Lectores().find(p.Modulo); it != Lectores().end()) l.lectura = it->second(p);
      l.respuestas = Respuestas(p);
      l.datos = Numeros(p.Enunciado);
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
    int problemas = 0, agotados = 0;
    for (uint64_t semilla : {1u, 2u, 3u}) {
      CuentaRedibujos cuenta;
      const int cantidad = 2 + static_cast<int>(semilla);
      const std::vector<TProblema> hoja = HojaDelAsistente(tipos_[modulo], cantidad, semilla, &cuenta);
      problemas += cuenta.problemas;
      agotados += static_cast<int>(cuenta.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, cuenta), "") << modulo << " x" << cantidad << ", seed " << semilla;
    }
    const auto& suyos = tipos_[modulo];
    const auto tipo = std::find_if(suyos.begin(), suyos.end(), [&](const TipoCatalogo& t) { return t.tipo == tipoDeDiez; });
    ASSERT_NE(tipo, suyos.end());
    for (uint64_t semilla : {4u, 5u}) {
      CuentaRedibujos cuenta;
      std::vector<TProblema> hoja = HojaDelAsistente({*tipo}, 10, semilla, &cuenta);
      problemas += cuenta.problemas;
      agotados += static_cast<int>(cuenta.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, cuenta), "") << modulo << ":" << tipoDeDiez << " x10, seed " << semilla;
      // Regenerate all: the seeds moved on, the sheet made again.
      DesplazarSemillas(hoja, 1234, 567);
      GenerarProblemas(hoja, {}, &cuenta);
      problemas += cuenta.problemas;
      agotados += static_cast<int>(cuenta.conRepeticion.size());
      EXPECT_EQ(Revisar(hoja, cuenta), "") << modulo << ":" << tipoDeDiez << " x10 regenerated, seed " << semilla;
    }
    // Running out of redraws is rare on sheets of this size.
    EXPECT_LE(agotados * 10, problemas) << modulo << ": " << agotados << " of " << problemas;
  }

  std::map<std::string, std::vector<TipoCatalogo>> tipos_;
};

TEST_F(SheetSubjects, KineticsAndSolubility) { RevisarModulo("ANEU_QUIM_CEP", 1); }
TEST_F(SheetSubjects, Thermochemistry) { RevisarModulo("ANEU_QUIM_TER", 3); }
TEST_F(SheetSubjects, AcidBase) { RevisarModulo("ANEU_QUIM_EAB", 2); }
TEST_F(SheetSubjects, AtomicStructure) { RevisarModulo("ANEU_QUIM_EAT", 3); }

}  // namespace hoja_asuntos
