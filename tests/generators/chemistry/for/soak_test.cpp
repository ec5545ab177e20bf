// Soak of the organic module: every nomenclature type at every item count,
// every isomerism variant, the reaction list and the hybridisation list at
// every count, over many seeds. Beside texts found, no placeholder left,
// every construct closed and the asked number of items, the chemistry:
// every structure printed against the rules of ReglaIncumplida (rings,
// enols, thiocarbonyls), every reaction against the reagent classes that
// react as written, every equation balanced, and every name printed read
// back by the name-to-structure parser as the formula of what it names.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_module.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/for_module.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/generators/chemistry/for/for_test_support.h"

namespace {

using fin_test::Composicion;

// "" when every "#TAG(" of the markup has its "#TAG)" after it, in order.
std::string Equilibrado(const std::string& t) {
  std::map<std::string, int> abiertos;
  for (size_t p = t.find('#'); p != std::string::npos; p = t.find('#', p + 1)) {
    size_t q = p + 1;
    while (q < t.size() && std::isalnum(static_cast<unsigned char>(t[q]))) ++q;
    if (q == p + 1 || q >= t.size() || (t[q] != '(' && t[q] != ')')) continue;
    if (t.compare(p, 4, "#T)(") == 0) continue;  // between the two texts of an arrow
    int& n = abiertos[t.substr(p + 1, q - p - 1)];
    n += t[q] == '(' ? 1 : -1;
    if (n < 0) return "closed before opened: " + t.substr(p, q - p + 1);
  }
  for (const auto& [tag, n] : abiertos)
    if (n) return "#" + tag + "( left open";
  return "";
}

size_t Items(const std::string& t) {
  size_t n = 0;
  for (size_t p = t.find("&+B"); p != std::string::npos; p = t.find("&+B", p + 1)) ++n;
  return n;
}

// The texts of the lettered items ("&+Ba)&-B  text"), each up to the next
// column mark or line end; plain searches, as the soak reads many.
std::vector<std::string> TextosItems(const std::string& t) {
  std::vector<std::string> r;
  for (size_t p = t.find("&+B"); p != std::string::npos; p = t.find("&+B", p + 1)) {
    size_t a = t.find(")&-B", p);
    if (a == std::string::npos) break;
    a = t.find_first_not_of(' ', a + 4);
    if (a == std::string::npos) break;
    const size_t b = std::min(t.find("&SP=", a), t.find("&LF", a));
    r.push_back(t.substr(a, b == std::string::npos ? std::string::npos : b - a));
  }
  return r;
}

std::string Recortar(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The soak's record of what it has seen: every structure checked once
// against the rules, every name with the formula it must read as.
class Registro {
 public:
  // A structure printed: "" or the rule it breaks.
  std::string Estructura(const std::string& e) {
    auto it = reglas_.find(e);
    if (it == reglas_.end()) it = reglas_.emplace(e, for_test::ReglaIncumplida(e)).first;
    return it->second;
  }
  // A name printed for the structure drawn as `estructura` (formulas and
  // pairs already seen are not read again).
  void NombreDe(const std::string& nombre, const std::string& estructura) {
    if (!pares_.insert({nombre, estructura}).second) return;
    const auto c = for_test::FormulaDibujada(estructura);
    if (!c) {
      ADD_FAILURE() << "unreadable: " << estructura;
      return;
    }
    Nombre(nombre, *c, estructura);
  }
  // A name printed for a substance of composition `c`: the "e" of its
  // endings elided as IUPAC elides it.
  void Nombre(const std::string& nombre, const Composicion& c, const std::string& donde) {
    const std::string leible = for_test::NombreParaParser(nombre);
    const auto [it, nuevo] = nombres_.emplace(leible, std::pair{c, donde});
    if (!nuevo && !(it->second.first == c))
      ADD_FAILURE() << leible << " names two compounds: " << it->second.second << " and " << donde;
    if (nuevo) {
      EXPECT_EQ(for_test::ElisionIncumplida(leible), "") << donde;
    }
  }
  // Every name read back in one run of the parser.
  void LeerNombres() {
    if (nombres_.empty()) return;
    if (fin_test::ParserNombres().empty()) GTEST_SKIP() << "java or opsin.jar is not installed";
    std::vector<std::string> lista;
    for (const auto& [n, _] : nombres_) lista.push_back(n);
    const auto leidos = fin_test::LeerNombres(lista);
    for (const auto& [n, esperado] : nombres_) {
      const auto it = leidos.find(n);
      if (it == leidos.end() || !it->second) {
        ADD_FAILURE() << "the parser cannot read \"" << n << "\" (" << esperado.second << ")";
        continue;
      }
      Composicion leido = *it->second;
      leido.carga = 0;  // "sodium chloride" reads as its two ions
      Composicion dibujado = esperado.first;
      dibujado.carga = 0;
      EXPECT_EQ(leido.atomos, dibujado.atomos) << n << " in " << esperado.second;
    }
  }

 private:
  std::map<std::string, std::string> reglas_;
  std::set<std::pair<std::string, std::string>> pares_;
  std::map<std::string, std::pair<Composicion, std::string>> nombres_;
};

// Elements named in the reactions, which the parser reads as single atoms:
// the molecules their names stand for (IUPAC element names).
const std::map<std::string, std::map<std::string, int>>& Elementos() {
  static const std::map<std::string, std::map<std::string, int>> e = {
      {"hydrogen", {{"H", 2}}},  {"oxygen", {{"O", 2}}},   {"fluorine", {{"F", 2}}},
      {"chlorine", {{"Cl", 2}}}, {"bromine", {{"Br", 2}}}, {"iodine", {{"I", 2}}}};
  return e;
}

using SoakOrganica = cep_test::CepTest;

// One problem, the dispatcher's reseed taking `semilla`; through the
// English module for `respaldo`.
generator_test::Problema Uno(const std::string& codigo, uint64_t semilla, bool respaldo = false) {
  if (!respaldo) return generator_test::GenerarCon(ModuloFOR(), codigo, semilla);
  return generator_test::GenerarCon(
      [](const std::string& c, std::string& e, std::string& s, bool) {
        return GenerarProblemaRespaldo(ModuloRespaldoFOR(), c, e, s);
      },
      codigo, semilla);
}

TEST_F(SoakOrganica, NomenclatureListsAtEveryCount) {
  Registro registro;
  for (int tipo = 1; tipo <= 10; ++tipo) {
    const int maximo = tipo >= 9 ? 16 : 20;
    for (int apartados = 1; apartados <= maximo; ++apartados) {
      const std::string codigo = generator_test::Codigo(tipo, 0, apartados);
      for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000); ++semilla) {
        const auto [e, s, textosOK] = Uno(codigo, semilla, true);
        ASSERT_EQ(Items(e), static_cast<size_t>(apartados)) << codigo;
        ASSERT_EQ(Items(s), static_cast<size_t>(apartados)) << codigo;
        ASSERT_EQ(Equilibrado(e) + Equilibrado(s), "") << codigo << " " << semilla;
        ASSERT_EQ((e + s).find('['), std::string::npos) << "a slot left: " << e << s;
        const auto a = TextosItems(e), b = TextosItems(s);
        ASSERT_EQ(a.size(), b.size());
        std::set<std::string> nombres;
        for (size_t i = 0; i < a.size(); ++i) {
          const std::string& estructura = tipo % 2 ? b[i] : a[i];
          const std::string& nombre = tipo % 2 ? a[i] : b[i];
          // One style on a sheet: names in lower case, disubstituted
          // benzenes by locants (no o-, m-, p-); and no name twice in a list.
          ASSERT_FALSE(std::isupper(static_cast<unsigned char>(nombre[0]))) << nombre;
          ASSERT_EQ(nombre.find("&+Io&-I"), std::string::npos) << nombre;
          ASSERT_EQ(nombre.find("&+Im&-I"), std::string::npos) << nombre;
          ASSERT_EQ(nombre.find("&+Ip&-I"), std::string::npos) << nombre;
          ASSERT_TRUE(nombres.insert(nombre).second) << nombre << " twice in " << codigo;
          ASSERT_EQ(registro.Estructura(estructura), "") << nombre << ": " << estructura;
          registro.NombreDe(nombre, estructura);
        }
      }
    }
  }
  registro.LeerNombres();
}

// The pieces of an isomerism text between column marks and line ends:
// labels, verdicts, structures and names; a piece holding a structure and
// its name apart by three blanks or more is two pieces.
std::vector<std::string> Piezas(const std::string& t) {
  std::vector<std::string> r;
  static const std::regex corte(R"re(&SP=\d+:|&LF)re");
  static const std::regex etiqueta(R"re(^(.*&\+B[a-z]\)&-B:?|\(\d\)  )\s*)re");
  static const std::regex blancos(R"re( {3,})re");
  for (std::sregex_token_iterator it(t.begin(), t.end(), corte, -1), fin; it != fin; ++it) {
    const std::string pieza = std::regex_replace(it->str(), etiqueta, "");
    for (std::sregex_token_iterator jt(pieza.begin(), pieza.end(), blancos, -1); jt != fin; ++jt)
      if (const std::string p = Recortar(*jt); !p.empty()) r.push_back(p);
  }
  return r;
}

TEST_F(SoakOrganica, IsomerismAtEveryVariant) {
  Registro registro;
  std::set<std::string> vistos;
  // The sentences of the answers that are neither structures nor names.
  std::set<std::string> frases;
  for (const char* clave :
       {"Iso_SON_2_isom_funcio", "Iso_SON_3_isom_cadena", "Iso_SON_2_isom_cadena",
        "Iso_12_posi_3_func12", "Iso_optica", "Iso_cis_trans_motivo", "Iso_SON_3_isom_posici"}) {
    const std::string f = GetL_QUI(clave, -1);
    frases.insert(f);
    frases.insert(f + ".");
  }
  for (int variante = 0; variante < 17 * 7; ++variante) {
    const std::string codigo = generator_test::Codigo(11, variante);
    for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000) / 7; ++semilla) {
      const auto [e, s, textosOK] = Uno(codigo, semilla);
      ASSERT_TRUE(textosOK) << codigo;
      ASSERT_FALSE(e.empty() || s.empty()) << codigo;
      ASSERT_EQ((e + s).find('%'), std::string::npos) << e << s;
      ASSERT_EQ(Equilibrado(e) + Equilibrado(s), "") << codigo << " " << semilla;
      if (!vistos.insert(e + s).second) continue;  // a problem already read
      for (const char* omp : {"&+Io&-I", "&+Im&-I", "&+Ip&-I"})
        ASSERT_EQ(s.find(omp), std::string::npos) << "o-, m-, p- beside locants: " << s;
      // Every structure of the question and of the answer keeps.
      for (const std::string& p : Piezas(e + "&LF" + s)) {
        if (const auto c = for_test::FormulaDibujada(p); c && c->atomos.count("C")) {
          ASSERT_EQ(registro.Estructura(p), "") << codigo << ": " << p;
        }
      }
      // The answer's names stand under (or beside) its structures in the
      // same order; a variant whose name is the question's has none.
      std::vector<std::string> estructuras, nombres;
      for (const std::string& p : Piezas(s)) {
        if (frases.count(p) || p.rfind(GetL_QUI("En_el_compuesto", -1), 0) == 0) continue;
        if (const auto c = for_test::FormulaDibujada(p); c && c->atomos.count("C"))
          estructuras.push_back(p);
        else
          nombres.push_back(p.back() == '.' ? p.substr(0, p.size() - 1) : p);
      }
      ASSERT_FALSE(estructuras.empty()) << codigo << ": " << s;
      ASSERT_TRUE(nombres.empty() || nombres.size() == estructuras.size()) << codigo << ": " << s;
      for (size_t i = 0; i < nombres.size(); ++i) registro.NombreDe(nombres[i], estructuras[i]);
    }
  }
  registro.LeerNombres();
}

// The reagent classes of the exercise, read from the reactants' formulas.
enum class Clase {
  AlcanoHalogeno,     // alkane + X2
  BencenoHalogeno,    // benzene + X2
  AlquenoHalogeno,    // alkene + X2
  AlquenoHX,          // alkene + HX
  AlquenoAgua,        // alkene + H2O
  AlquenoHidrogeno,   // alkene + H2
  AlcoholHX,          // alcohol + HX
  HaloalcanoKOH,      // haloalkane + KOH
  BencenoHaloalcano,  // benzene + haloalkane
  Combustion,         // anything + O2
  AcidoAlcohol,       // carboxylic acid + alcohol
  AlcoholAlcohol,     // two molecules of one alcohol
  AlcoxidoHaloalcano,  // sodium alkoxide + haloalkane
  Desconocida,
};

// What the exercise must say of each class, and the halogens with which
// each goes as written (Clayden, Greeves & Warren, Organic Chemistry, 2nd
// ed.: radical halogenation of alkanes and electrophilic halogenation of
// benzene and alkenes with chlorine and bromine only, fluorine reacting
// uncontrollably and iodine not at all or reversibly; every HX adds to an
// alkene; HF gives no haloalkane from an alcohol; fluoroalkanes resist
// elimination by hydroxide, which hot ethanolic KOH brings about; Friedel-Crafts alkylation with
// alkyl chlorides and bromides, straight only for methyl and ethyl; two molecules of one alcohol
// give an ether by condensation, a mixed ether comes from an alkoxide and a haloalkane), and the
// catalyst or condition each needs over its arrow, any of those named ("" for none): light for a
// radical halogenation, the iron(III) or aluminium halide for benzene, nickel, platinum or
// palladium for hydrogen, an acid for water and for esterification, concentrated sulfuric acid at
// 140 °C for an ether, the aluminium halide for Friedel-Crafts, hot ethanolic KOH (below).
struct Regla {
  const char* tipo;
  const char* halogenos;
  std::vector<const char*> catalizadores;
};
const std::map<Clase, Regla>& Reglas() {
  static const std::map<Clase, Regla> r = {
      {Clase::AlcanoHalogeno, {"Tipo_ReacOrga_SUS", "Cl Br", {"light", "h&nu"}}},
      {Clase::BencenoHalogeno, {"Tipo_ReacOrga_SUS", "Cl Br", {"Fe[X]_3", "Al[X]_3"}}},
      {Clase::AlquenoHalogeno, {"Tipo_ReacOrga_ADI", "Cl Br", {}}},
      {Clase::AlquenoHX, {"Tipo_ReacOrga_ADI", "F Cl Br I", {}}},
      {Clase::AlquenoAgua, {"Tipo_ReacOrga_ADI", "", {"H_2SO_4", "H_3PO_4", "H^+"}}},
      {Clase::AlquenoHidrogeno, {"Tipo_ReacOrga_ADI", "", {"Ni", "Pt", "Pd"}}},
      {Clase::AlcoholHX, {"Tipo_ReacOrga_SUS", "Cl Br I", {}}},
      {Clase::HaloalcanoKOH, {"Tipo_ReacOrga_ELI", "Cl Br I", {}}},
      {Clase::BencenoHaloalcano, {"Tipo_ReacOrga_SFC", "Cl Br", {"Al[X]_3", "FeCl_3"}}},
      {Clase::Combustion, {"Tipo_ReacOrga_COM", "", {}}},
      {Clase::AcidoAlcohol, {"Tipo_ReacOrga_EST", "", {"H_2SO_4", "H^+"}}},
      {Clase::AlcoholAlcohol, {"Tipo_ReacOrga_CON", "", {"conc. H_2SO_4"}}},
      {Clase::AlcoxidoHaloalcano, {"Tipo_ReacOrga_WIL", "Cl Br I", {}}},
  };
  return r;
}

// A reactant by its formula: its kind, its carbons and its halogen.
struct Reactivo {
  std::string tipo;  // alkane, alkene, benzene, alcohol, acid, haloalkane, X2, HX, ...
  int carbonos = 0;
  std::string halogeno;
};
Reactivo Clasificar(const Composicion& c) {
  Reactivo r;
  int otros = 0, x = 0;
  for (const auto& [e, n] : c.atomos) {
    if (e == "F" || e == "Cl" || e == "Br" || e == "I")
      r.halogeno = e, x += n;
    else if (e != "C" && e != "H" && e != "O")
      ++otros;
  }
  const auto n = [&](const char* e) { return c.atomos.count(e) ? c.atomos.at(e) : 0; };
  const int C = n("C"), H = n("H"), O = n("O");
  r.carbonos = C;
  if (c.atomos == std::map<std::string, int>{{"Na", 1}, {"O", 1}, {"H", 1}})
    r.tipo = "NaOH";
  else if (n("Na") == 1 && otros == 1 && x == 0 && O == 1 && C > 0 && H == 2 * C + 1)
    r.tipo = "alkoxide";
  else if (c.atomos == std::map<std::string, int>{{"K", 1}, {"O", 1}, {"H", 1}})
    r.tipo = "KOH";
  else if (otros)
    r.tipo = "?";
  else if (C == 0 && H == 0 && O == 0 && x == 2)
    r.tipo = "X2";
  else if (C == 0 && H == 1 && O == 0 && x == 1)
    r.tipo = "HX";
  else if (C == 0 && O == 2 && H == 0)
    r.tipo = "O2";
  else if (C == 0 && O == 1 && H == 2)
    r.tipo = "H2O";
  else if (C == 0 && H == 2 && O == 0)
    r.tipo = "H2";
  else if (x == 1 && O == 0 && H == 2 * C + 1)
    r.tipo = "haloalkane";
  else if (x || C == 0)
    r.tipo = "?";
  else if (O == 0 && C == 6 && H == 6)
    r.tipo = "benzene";
  else if (O == 0 && H == 2 * C + 2)
    r.tipo = "alkane";
  else if (O == 0 && H == 2 * C)
    r.tipo = "alkene";
  else if (O == 1 && H == 2 * C + 2)
    r.tipo = "alcohol";
  else if (O == 2 && H == 2 * C)
    r.tipo = "acid";
  else
    r.tipo = "?";
  return r;
}

// The class of a pair of reactants, and the halogen (with the carbons of
// the haloalkane) it involves.
Clase ClaseDe(const Reactivo& a, const Reactivo& b, std::string& x, int& carbonos) {
  const auto par = [&](const char* p, const char* q) {
    return (a.tipo == p && b.tipo == q) || (a.tipo == q && b.tipo == p);
  };
  const Reactivo& conX = a.halogeno.empty() ? b : a;
  x = conX.halogeno;
  carbonos = conX.carbonos;
  if (a.tipo == "O2" || b.tipo == "O2") return Clase::Combustion;
  if (par("alkane", "X2")) return Clase::AlcanoHalogeno;
  if (par("benzene", "X2")) return Clase::BencenoHalogeno;
  if (par("alkene", "X2")) return Clase::AlquenoHalogeno;
  if (par("alkene", "HX")) return Clase::AlquenoHX;
  if (par("alkene", "H2O")) return Clase::AlquenoAgua;
  if (par("alkene", "H2")) return Clase::AlquenoHidrogeno;
  if (par("alcohol", "HX")) return Clase::AlcoholHX;
  if (par("haloalkane", "KOH")) return Clase::HaloalcanoKOH;
  if (par("benzene", "haloalkane")) return Clase::BencenoHaloalcano;
  if (par("acid", "alcohol")) return Clase::AcidoAlcohol;
  if (par("alcohol", "alcohol")) return Clase::AlcoholAlcohol;
  if (par("alkoxide", "haloalkane")) return Clase::AlcoxidoHaloalcano;
  return Clase::Desconocida;
}

// One carbon of an open chain drawn in chain markup: its hydrogens, its
// halogen and the carbons bonded to it.
struct Carbono {
  int h = 0;
  bool halogeno = false;
  std::vector<size_t> vecinos;
};
struct Cadena {
  std::vector<Carbono> carbonos;
  std::vector<std::pair<size_t, size_t>> dobles;  // carbons joined by a double bond
};

// The carbons of a chain such as "CH_3-CHBr-(CH_2)_3-CH_3", "(CH_3)_3CBr"
// or "(CH_3)_2C&=CH_2"; nothing when a piece cannot be read.
std::optional<Cadena> LeerCadena(const std::string& f) {
  static const std::regex pieza(R"re(^(?:\(CH_3\)_(\d))?C(H(?:_(\d))?)?(F|Cl|Br|I)?$)re");
  static const std::regex metilenos(R"re(^\(CH_2\)_(\d)$)re");
  Cadena c;
  size_t anterior = 0;
  bool hayAnterior = false, doble = false;
  auto nuevo = [&](int h, bool x) {
    c.carbonos.push_back({h, x, {}});
    const size_t i = c.carbonos.size() - 1;
    if (hayAnterior) {
      c.carbonos[i].vecinos.push_back(anterior);
      c.carbonos[anterior].vecinos.push_back(i);
      if (doble) c.dobles.push_back({anterior, i});
    }
    anterior = i;
    hayAnterior = true;
    doble = false;
  };
  size_t p = 0;
  while (p <= f.size()) {
    const size_t guion = f.find('-', p), igual = f.find("&=", p);
    const size_t q = std::min(guion, igual);
    const std::string trozo = f.substr(p, q == std::string::npos ? std::string::npos : q - p);
    std::smatch m;
    if (std::regex_match(trozo, m, metilenos)) {
      for (int k = 0; k < std::stoi(m[1]); ++k) nuevo(2, false);
    } else if (std::regex_match(trozo, m, pieza)) {
      const int metilos = m[1].matched ? std::stoi(m[1]) : 0;
      const int h = !m[2].matched ? 0 : m[3].matched ? std::stoi(m[3]) : 1;
      nuevo(h, m[4].matched);
      const size_t centro = anterior;
      for (int k = 0; k < metilos; ++k) {
        c.carbonos.push_back({3, false, {centro}});
        c.carbonos[centro].vecinos.push_back(c.carbonos.size() - 1);
      }
      anterior = centro;
    } else {
      return std::nullopt;
    }
    if (q == std::string::npos) break;
    doble = q == igual;
    p = q + (doble ? 2 : 1);
  }
  return c;
}

// An elimination from a haloalkane by hot ethanolic KOH as it goes
// (Clayden, Greeves & Warren, Organic Chemistry, 2nd ed., ch. 17): the
// halogen on a secondary or tertiary carbon, since a primary haloalkane
// gives mostly the alcohol or the ether by substitution; and the main
// product the more substituted alkene (Zaitsev's rule), the one whose C=C
// carbons hold the fewest hydrogens.
::testing::AssertionResult EliminacionComoVa(const std::string& haloalcano,
                                             const std::string& alqueno) {
  const auto x = LeerCadena(haloalcano), a = LeerCadena(alqueno);
  if (!x || !a) return ::testing::AssertionFailure() << "unreadable chain";
  size_t cx = 0;
  while (cx < x->carbonos.size() && !x->carbonos[cx].halogeno) ++cx;
  if (cx == x->carbonos.size()) return ::testing::AssertionFailure() << "no halogen";
  const Carbono& portador = x->carbonos[cx];
  if (portador.h >= 2)
    return ::testing::AssertionFailure() << haloalcano << " is a primary haloalkane";
  int menos = 99;
  for (size_t v : portador.vecinos)
    if (x->carbonos[v].h > 0) menos = std::min(menos, portador.h + x->carbonos[v].h - 1);
  if (a->dobles.size() != 1 || a->carbonos.size() != x->carbonos.size())
    return ::testing::AssertionFailure() << alqueno << " is not the alkene of " << haloalcano;
  const auto [i, j] = a->dobles[0];
  const int h = a->carbonos[i].h + a->carbonos[j].h;
  if (h != menos)
    return ::testing::AssertionFailure()
           << alqueno << " is not the main product of " << haloalcano << " (Zaitsev)";
  return ::testing::AssertionSuccess();
}

// The name of the ester of an acid and an alcohol so named, in the acid's
// style (IUPAC: the alcohol's alkyl group, then the acid's "-ic acid" as
// "-ate"; a common name in brackets beside the acid's gives one beside the
// ester's): "ethanoic acid (acetic acid)" and "butan-1-ol" make "butyl
// ethanoate (butyl acetate)". Names with plain hyphens.
std::string EsterDe(const std::string& acido, const std::string& alcohol) {
  const auto termina = [](const std::string& t, const std::string& f) {
    return t.size() >= f.size() && t.compare(t.size() - f.size(), f.size(), f) == 0;
  };
  std::string alquilo = alcohol;
  for (const std::string f : {"an-1-ol", "anol"})
    if (termina(alquilo, f)) alquilo = alquilo.substr(0, alquilo.size() - f.size()) + "yl";
  const auto ato = [&](const std::string& a) {
    return termina(a, "ic acid") ? a.substr(0, a.size() - 7) + "ate" : "?" + a;
  };
  const size_t p = acido.find(" (");
  if (p == std::string::npos || acido.back() != ')') return alquilo + " " + ato(acido);
  return alquilo + " " + ato(acido.substr(0, p)) + " (" + alquilo + " " +
         ato(acido.substr(p + 2, acido.size() - p - 3)) + ")";
}

std::string Guiones(std::string t) {
  for (size_t p; (p = t.find("&hy")) != std::string::npos;) t.replace(p, 3, "-");
  return t;
}

// The names of a names sentence ("a + b &ars c + d"), in order.
std::vector<std::string> NombresDeFrase(const std::string& frase) {
  std::vector<std::string> r;
  static const std::regex corte(R"re( \+ | &ars )re");
  for (std::sregex_token_iterator it(frase.begin(), frase.end(), corte, -1), fin; it != fin; ++it)
    r.push_back(*it);
  return r;
}

TEST_F(SoakOrganica, ReactionsAtEveryCountAndVariant) {
  Registro registro;
  std::map<Clase, int> vistas;
  std::set<std::string> leidos;
  for (int apartados = 2; apartados <= 8; ++apartados) {
    for (int variante = 0; variante < 39; ++variante) {
      const std::string codigo = generator_test::Codigo(12, variante, apartados);
      for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000) / 5; ++semilla) {
        const auto [e, s, textosOK] = Uno(codigo, semilla);
        ASSERT_TRUE(textosOK) << codigo;
        ASSERT_EQ((e + s).find('%'), std::string::npos) << e << s;
        ASSERT_EQ((e + s).find('['), std::string::npos) << e << s;
        ASSERT_EQ(Equilibrado(e) + Equilibrado(s), "") << codigo << " " << semilla;
        ASSERT_EQ(Items(e), static_cast<size_t>(apartados)) << codigo;
        ASSERT_EQ(Items(s), static_cast<size_t>(apartados)) << codigo;
        // Each answer: "&SP=10:&+Ba)&-B " equation, then the names and the
        // type, each on its line at column 10 and closed by a full stop.
        std::vector<std::string> lineas;
        for (size_t p = 0, q; (q = s.find("&LF", p)) != std::string::npos; p = q + 3)
          lineas.push_back(s.substr(p, q - p));
        ASSERT_EQ(lineas.size(), 3u * apartados) << s;
        for (size_t l = 0; l < lineas.size(); l += 3) {
          const std::string cabeza = std::string("&SP=10:&+B") + char('a' + l / 3) + ")&-B ";
          ASSERT_EQ(lineas[l].rfind(cabeza, 0), 0u) << lineas[l];
          for (size_t k : {l + 1, l + 2}) {
            ASSERT_EQ(lineas[k].rfind("&SP=10:", 0), 0u) << lineas[k];
            ASSERT_EQ(lineas[k].back(), '.') << lineas[k];
          }
          const std::string completa = lineas[l].substr(cabeza.size());
          const std::string frase = lineas[l + 1].substr(7, lineas[l + 1].size() - 8);
          const std::string tipo = lineas[l + 2].substr(7, lineas[l + 2].size() - 8);
          if (!leidos.insert(completa + "|" + frase + "|" + tipo).second) continue;
          const auto ec = for_test::LeerEcuacion(completa);
          ASSERT_TRUE(ec) << completa;
          ASSERT_EQ(for_test::Total(ec->reactivos), for_test::Total(ec->productos))
              << "unbalanced: " << completa;
          // Two reactants, or two molecules of one (an ether by dehydration:
          // two different alcohols would give a mixture of three ethers).
          const auto& r = ec->reactivos;
          ASSERT_TRUE(r.size() == 2u || (r.size() == 1u && r[0].coeficiente == 2)) << completa;
          std::string x;
          int carbonos = 0;
          const Clase clase = ClaseDe(Clasificar(r[0].atomos), Clasificar(r.back().atomos), x,
                                      carbonos);
          ASSERT_NE(clase, Clase::Desconocida) << completa;
          ASSERT_TRUE(clase != Clase::AlcoholAlcohol || r.size() == 1u)
              << "two different alcohols dehydrated to one ether: " << completa;
          ++vistas[clase];
          const Regla& regla = Reglas().at(clase);
          EXPECT_EQ(tipo, GetL_QUI(regla.tipo, -1)) << completa;
          if (*regla.halogenos) {
            ASSERT_NE((std::string(" ") + regla.halogenos + " ").find(" " + x + " "),
                      std::string::npos)
                << "does not go as written with " << x << ": " << completa;
          }
          // The catalyst or condition over the arrow; zinc chloride for a
          // primary alcohol with hydrogen chloride (Lucas's reagent).
          static const std::regex flecha(R"re(#ATX\((.*?)#T\)\((.*?)#ATX\))re");
          std::smatch cond;
          const std::string arriba =
              std::regex_search(completa, cond, flecha) ? cond[1].str() : std::string();
          // A condition stands over the arrow, a second one under it: no
          // arrow with nothing over it and its condition below.
          EXPECT_FALSE(!cond.empty() && arriba.empty()) << "nothing over the arrow: " << completa;
          std::vector<const char*> catalizadores = regla.catalizadores;
          if (clase == Clase::AlcoholHX && x == "Cl") catalizadores = {"ZnCl_2"};
          if (!catalizadores.empty()) {
            bool nombrado = false;
            for (std::string c : catalizadores) {
              if (const size_t p = c.find("[X]"); p != std::string::npos) c.replace(p, 3, x);
              nombrado |= arriba.find(c) != std::string::npos;
            }
            EXPECT_TRUE(nombrado) << "no catalyst or condition over the arrow: " << completa;
          }
          if (clase == Clase::AlcoholAlcohol) {
            EXPECT_NE(cond[2].str().find("140"), std::string::npos) << completa;
          }
          if (clase == Clase::HaloalcanoKOH) {
            // Hot ethanolic KOH, named over the arrow.
            static const std::regex condiciones(R"re(KOH  #ATX\((.*?)#T\)\((.*?)#ATX\))re");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(completa, m, condiciones)) << completa;
            EXPECT_NE(m[1].str().find("ethanol"), std::string::npos) << completa;
            EXPECT_NE(m[2].str().find("heat"), std::string::npos) << completa;
            const std::string& haloalcano = r[0].formula == "KOH" ? r[1].formula : r[0].formula;
            EXPECT_TRUE(EliminacionComoVa(haloalcano, ec->productos.at(0).formula)) << completa;
          }
          if (clase == Clase::BencenoHaloalcano) {
            ASSERT_LE(carbonos, 2) << "a longer chain rearranges: " << completa;
          }
          // Every substance printed keeps, and every name is the name of
          // the substance in its place.
          std::vector<const for_test::Especie*> especies;
          for (const auto* lado : {&ec->reactivos, &ec->productos})
            for (const auto& esp : *lado) especies.push_back(&esp);
          const auto nombres = NombresDeFrase(frase);
          ASSERT_EQ(nombres.size(), especies.size()) << frase << " for " << completa;
          for (size_t i = 0; i < especies.size(); ++i) {
            ASSERT_EQ(registro.Estructura(especies[i]->formula), "") << especies[i]->formula;
            const std::string nombre = for_test::NombreParaParser(nombres[i]);
            if (const auto el = Elementos().find(nombre); el != Elementos().end())
              ASSERT_EQ(el->second, especies[i]->atomos.atomos) << nombre << " in " << completa;
            else
              registro.Nombre(nombres[i], especies[i]->atomos, completa);
          }
          if (clase == Clase::AcidoAlcohol) {
            const bool acidoPrimero = Clasificar(r[0].atomos).tipo == "acid";
            EXPECT_EQ(Guiones(nombres[r.size()]), EsterDe(Guiones(nombres[acidoPrimero ? 0 : 1]),
                                                          Guiones(nombres[acidoPrimero ? 1 : 0])))
                << frase;
          }
        }
      }
    }
  }
  EXPECT_EQ(vistas.size(), Reglas().size()) << "a class of reaction never came up";
  registro.LeerNombres();
}

TEST_F(SoakOrganica, HybridisationAtEveryCount) {
  Registro registro;
  for (int apartados = 1; apartados <= 13; ++apartados) {
    const std::string codigo = generator_test::Codigo(13, 0, apartados);
    for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000); ++semilla) {
      const auto [e, s, textosOK] = Uno(codigo, semilla);
      ASSERT_TRUE(textosOK) << codigo;
      ASSERT_EQ(Equilibrado(e) + Equilibrado(s), "") << codigo << " " << semilla;
      const auto items = TextosItems(s);
      for (const std::string& estructura : items)
        ASSERT_EQ(registro.Estructura(estructura), "") << estructura;
      ASSERT_EQ(items.size(), static_cast<size_t>(std::clamp(apartados, 2, 12))) << s;
    }
  }
}

}  // namespace
