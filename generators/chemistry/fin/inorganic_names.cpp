#include "generators/chemistry/fin/inorganic_names.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/modules/generator_services.h"
#include "generators/common/facts/compounds.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace fin {
namespace {

struct Metal {
  int peso;
  const char* simbolo;   // "am" ammonium and "h3" oxonium are replaced at the end
  int estado1, estado2;  // estado2 0: one state
  const char* nombre;
};

constexpr std::array<Metal, kFilasMetales> kMetales = {{
    {8, "Li", 1, 0, "lithium"},   {9, "Na", 1, 0, "sodium"},    {9, "K", 1, 0, "potassium"},
    {8, "Rb", 1, 0, "rubidium"},  {7, "Cs", 1, 0, "caesium"},   {1, "Fr", 1, 0, "francium"},
    {9, "Ag", 1, 0, "silver"},    {7, "Be", 2, 0, "beryllium"}, {9, "Mg", 2, 0, "magnesium"},
    {9, "Ca", 2, 0, "calcium"},   {6, "Sr", 2, 0, "strontium"}, {7, "Ba", 2, 0, "barium"},
    {2, "Ra", 2, 0, "radium"},    {9, "Zn", 2, 0, "zinc"},      {7, "Cd", 2, 0, "cadmium"},
    {9, "Al", 3, 0, "aluminium"}, {9, "Cu", 1, 2, "copper"},    {9, "Hg", 1, 2, "mercury"},
    {8, "Au", 1, 3, "gold"},      {7, "Cr", 2, 3, "chromium"},  {7, "Mn", 2, 3, "manganese"},
    {9, "Fe", 2, 3, "iron"},      {8, "Co", 2, 3, "cobalt"},    {8, "Ni", 2, 3, "nickel"},
    {7, "Sn", 2, 4, "tin"},       {7, "Pb", 2, 4, "lead"},      {6, "Pt", 2, 4, "platinum"},
    {2, "Ga", 3, 0, "gallium"},   {8, "am", 1, 0, "ammonium"},  {8, "H", 1, 0, "hydrogen"},
    {8, "h3", 1, 0, "oxonium"},
}};

struct NoMetal {
  int peso;
  const char* simbolo;
  std::array<int, 4> estados;  // 0 after the last
  const char* nombre;
  std::array<const char*, 4> raices;  // acid stem of each state
};

constexpr std::array<NoMetal, kFilasNoMetales> kNoMetales = {{
    {9, "Cl", {1, 3, 5, 7}, "chlorine", {"hypochlorous", "chlorous", "chloric", "perchloric"}},
    {9, "Br", {1, 3, 5, 7}, "bromine", {"hypobromous", "bromous", "bromic", "perbromic"}},
    {9, "I", {1, 5, 7, 0}, "iodine", {"hypoiodous", "iodic", "periodic", ""}},
    {9, "N", {3, 5, 0, 0}, "nitrogen", {"nitrous", "nitric", "", ""}},
    {9, "P", {3, 5, 0, 0}, "phosphorus", {"phosphorous", "phosphoric", "", ""}},
    {8, "As", {3, 5, 0, 0}, "arsenic", {"arsenious", "arsenic", "", ""}},
    {7, "Sb", {3, 5, 0, 0}, "antimony", {"antimonious", "antimonic", "", ""}},
    {8, "S", {4, 6, 0, 0}, "sulfur", {"sulfurous", "sulfuric", "", ""}},
    {8, "Se", {4, 6, 0, 0}, "selenium", {"selenous", "selenic", "", ""}},
    {8, "Te", {4, 6, 0, 0}, "tellurium", {"tellurous", "telluric", "", ""}},
    {7, "B", {3, 0, 0, 0}, "boron", {"boric", "", "", ""}},
    {9, "C", {4, 0, 0, 0}, "carbon", {"carbonic", "", "", ""}},
    {9, "Si", {4, 0, 0, 0}, "silicon", {"silicic", "", "", ""}},
}};

struct AnionHidracido {
  const char* simbolo;
  int carga;
  const char* nombre;
  const char* raiz;
};

constexpr std::array<AnionHidracido, kFilasAniones> kAniones = {{
    {"F", 1, "fluoride", "hydrofluoric"},
    {"Cl", 1, "chloride", "hydrochloric"},
    {"Br", 1, "bromide", "hydrobromic"},
    {"I", 1, "iodide", "hydroiodic"},
    {"S", 2, "sulfide", "hydrosulfuric"},
    {"Se", 2, "selenide", "hydroselenic"},
    {"Te", 2, "telluride", "hydrotelluric"},
}};

struct NoMetalHidruro {
  const char* simbolo;
  int valencia;
  const char* nombreIde;
  const char* hidruro;             // traditional name of the hydride
  const char* hidruroSistematico;  // its parent hydride name
};

constexpr std::array<NoMetalHidruro, kFilasHidruros> kHidruros = {{
    {"B", 3, "boride", "borane", "borane"},
    {"C", 4, "carbide", "methane", "methane"},
    {"N", 3, "nitride", "ammonia", "ammonia"},
    {"Si", 4, "silicide", "silane", "silane"},
    {"P", 3, "phosphide", "phosphine", "phosphane"},
    {"As", 3, "arsenide", "arsine", "arsane"},
    {"Sb", 3, "antimonide", "stibine", "stibane"},
}};

struct Oxoanion {
  int peso;
  const char* formula;
  int carga;
  const char* nombre;
  const char* raiz;
};

constexpr std::array<Oxoanion, kFilasOxoaniones> kOxoaniones = {{
    {9, "ClO", 1, "hypochlorite", "hypochlorous"},
    {9, "ClO_2", 1, "chlorite", "chlorous"},
    {9, "ClO_3", 1, "chlorate", "chloric"},
    {9, "ClO_4", 1, "perchlorate", "perchloric"},
    {9, "BrO", 1, "hypobromite", "hypobromous"},
    {9, "BrO_2", 1, "bromite", "bromous"},
    {9, "BrO_3", 1, "bromate", "bromic"},
    {9, "BrO_4", 1, "perbromate", "perbromic"},
    {9, "IO", 1, "hypoiodite", "hypoiodous"},
    {9, "IO_3", 1, "iodate", "iodic"},
    {9, "IO_4", 1, "periodate", "periodic"},
    {9, "SO_3", 2, "sulfite", "sulfurous"},
    {9, "SO_4", 2, "sulfate", "sulfuric"},
    {7, "SeO_3", 2, "selenite", "selenous"},
    {7, "SeO_4", 2, "selenate", "selenic"},
    {7, "TeO_3", 2, "tellurite", "tellurous"},
    {7, "TeO_4", 2, "tellurate", "telluric"},
    {9, "NO_2", 1, "nitrite", "nitrous"},
    {9, "NO_3", 1, "nitrate", "nitric"},
    {9, "CO_3", 2, "carbonate", "carbonic"},
    // The oxoacids of phosphorus(I) and (III) keep hydrogen bound to
    // phosphorus: H_3PO_2 is monoprotic, H_3PO_3 and H_4P_2O_5 diprotic, so
    // their anions hold that hydrogen (there is no PO_2^-, PO_3^3^- or
    // P_2O_5^4^- ion).
    {5, "H_2PO_2", 1, "hypophosphite", "hypophosphorous"},
    {5, "PO_3", 1, "metaphosphate", "metaphosphoric"},
    {5, "H_2P_2O_5", 2, "diphosphonate", "diphosphonic"},
    {5, "H_2P_2O_5", 2, "diphosphonate", "diphosphonic"},
    // Where two rows draw one anion, both carry the one name IUPAC keeps
    // (diphosphate, not pyrophosphate; phosphate and arsenate, not
    // ortho-), so that a list never names one ion two ways.
    {5, "P_2O_7", 4, "diphosphate", "diphosphoric"},
    {5, "P_2O_7", 4, "diphosphate", "diphosphoric"},
    {9, "HPO_3", 2, "phosphonate", "phosphonic"},
    {6, "HPO_3", 2, "phosphonate", "phosphonic"},
    {9, "PO_4", 3, "phosphate", "phosphoric"},
    {6, "PO_4", 3, "phosphate", "phosphoric"},
    {4, "AsO_2", 1, "metaarsenite", "metaarsenious"},
    {4, "AsO_3", 1, "metaarsenate", "metaarsenic"},
    {4, "As_2O_5", 4, "diarsenite", "diarsenious"},
    {4, "As_2O_5", 4, "diarsenite", "diarsenious"},
    {4, "As_2O_7", 4, "diarsenate", "diarsenic"},
    {4, "As_2O_7", 4, "diarsenate", "diarsenic"},
    {7, "AsO_3", 3, "arsenite", "arsenious"},
    {7, "AsO_3", 3, "arsenite", "arsenious"},
    {7, "AsO_4", 3, "arsenate", "arsenic"},
    {7, "AsO_4", 3, "arsenate", "arsenic"},
    {3, "SbO_2", 1, "metaantimonite", "metaantimonious"},
    {3, "SbO_3", 1, "metaantimonate", "metaantimonic"},
    {3, "Sb_2O_5", 4, "diantimonite", "diantimonious"},
    {3, "Sb_2O_5", 4, "diantimonite", "diantimonious"},
    {3, "Sb_2O_7", 4, "diantimonate", "diantimonic"},
    {3, "Sb_2O_7", 4, "diantimonate", "diantimonic"},
    {7, "SbO_3", 3, "antimonite", "antimonious"},
    {6, "SbO_3", 3, "antimonite", "antimonious"},
    {7, "SbO_4", 3, "antimonate", "antimonic"},
    {6, "SbO_4", 3, "antimonate", "antimonic"},
    {8, "CrO_4", 2, "chromate", "chromic"},
    {8, "Cr_2O_7", 2, "dichromate", "dichromic"},
    {8, "MnO_4", 2, "manganate", "manganic"},
    {8, "MnO_4", 1, "permanganate", "permanganic"},
    {5, "S_2O_7", 2, "disulfate", "disulfuric"},
    {6, "BO_3", 3, "borate", "boric"},
    {6, "BO_3", 3, "borate", "boric"},
    {5, "BO_2", 1, "metaborate", "metaboric"},
    {5, "B_4O_7", 2, "tetraborate", "tetraboric"},
    {9, "N_2O_2", 2, "hyponitrite", "hyponitrous"},
}};

struct Elemento {
  int peso;
  const char* formula;
  const char* nombre;             // traditional and Stock
  const char* nombreSistematico;  // null: the same
};

constexpr std::array<Elemento, kFilasElementos> kElementos = {{
    {4, "H", "atomic hydrogen", "monohydrogen"},
    {9, "H_2", "hydrogen", "dihydrogen"},
    {4, "He", "helium", nullptr},
    {9, "Li", "lithium", nullptr},
    {9, "Be", "beryllium", nullptr},
    {9, "B", "boron", nullptr},
    {9, "C", "carbon", nullptr},
    {2, "N", "atomic nitrogen", nullptr},
    {9, "N_2", "nitrogen", "dinitrogen"},
    {4, "O", "atomic oxygen", nullptr},
    {9, "O_2", "oxygen", "dioxygen"},
    {4, "F", "atomic fluorine", nullptr},
    {9, "F_2", "fluorine", "difluorine"},
    {4, "Ne", "neon", nullptr},
    {9, "Na", "sodium", nullptr},
    {9, "Mg", "magnesium", nullptr},
    {9, "Al", "aluminium", nullptr},
    {9, "Si", "silicon", nullptr},
    {9, "P", "phosphorus", nullptr},
    {9, "S", "sulfur", nullptr},
    {2, "Cl", "atomic chlorine", nullptr},
    {9, "Cl_2", "chlorine", "dichlorine"},
    {4, "Ar", "argon", nullptr},
    {9, "K", "potassium", nullptr},
    {9, "Ca", "calcium", nullptr},
    {4, "Ti", "titanium", nullptr},
    {4, "V", "vanadium", nullptr},
    {9, "Cr", "chromium", nullptr},
    {9, "Mn", "manganese", nullptr},
    {9, "Fe", "iron", nullptr},
    {9, "Co", "cobalt", nullptr},
    {9, "Ni", "nickel", nullptr},
    {9, "Cu", "copper", nullptr},
    {9, "Zn", "zinc", nullptr},
    {4, "Ga", "gallium", nullptr},
    {2, "Ge", "germanium", nullptr},
    {9, "As", "arsenic", nullptr},
    {9, "Se", "selenium", nullptr},
    {4, "Br", "atomic bromine", nullptr},
    {9, "Br_2", "bromine", "dibromine"},
    {4, "Kr", "krypton", nullptr},
    {9, "Rb", "rubidium", nullptr},
    {8, "Sr", "strontium", nullptr},
    {2, "Mo", "molybdenum", nullptr},
    {2, "Pd", "palladium", nullptr},
    {9, "Ag", "silver", nullptr},
    {9, "Cd", "cadmium", nullptr},
    {9, "Sn", "tin", nullptr},
    {7, "Sb", "antimony", nullptr},
    {7, "Te", "tellurium", nullptr},
    {4, "I", "atomic iodine", nullptr},
    {9, "I_2", "iodine", "diiodine"},
    {4, "Xe", "xenon", nullptr},
    {7, "Cs", "caesium", nullptr},
    {8, "Ba", "barium", nullptr},
    {2, "W", "tungsten", nullptr},
    {9, "Pt", "platinum", nullptr},
    {9, "Au", "gold", nullptr},
    {9, "Hg", "mercury", nullptr},
    {9, "Pb", "lead", nullptr},
    {2, "Bi", "bismuth", nullptr},
    {4, "Rn", "radon", nullptr},
    {4, "Fr", "francium", nullptr},
    {5, "Ra", "radium", nullptr},
    {2, "U", "uranium", nullptr},
    {2, "Pu", "plutonium", nullptr},
    {5, "O_3", "ozone", "trioxygen"},
}};

constexpr std::array<const char*, 7> kRomanos = {"(I)", "(II)", "(III)", "(IV)",
                                                 "(V)", "(VI)", "(VII)"};
constexpr std::array<const char*, 7> kPrefijos = {"",      "di",   "tri",  "tetra",
                                                  "penta", "hexa", "hepta"};
constexpr std::array<const char*, 7> kPrefijosOxido = {"mon",   "di",   "tri",  "tetra",
                                                       "penta", "hexa", "hepta"};

// Non-metals from the least to the most electronegative partner.
constexpr std::array<std::string_view, 14> kOrdenNoMetales = {
    "B", "Si", "C", "Sb", "As", "P", "N", "Te", "Se", "S", "I", "Br", "Cl", "F"};

std::string Num(int k) {
  return std::to_string(k);
}
std::string Sub(int k) {
  return k == 1 ? std::string() : "_" + Num(k);
}
std::string Sup(int k) {
  return k == 1 ? std::string() : "^" + Num(k);
}
const char* Romano(int s) {
  return kRomanos[static_cast<size_t>(s - 1)];
}
const char* Prefijo(int k) {
  return kPrefijos[static_cast<size_t>(k - 1)];
}
const char* PrefijoOxido(int k) {
  return kPrefijosOxido[static_cast<size_t>(k - 1)];
}
int Posicion(std::string_view simbolo) {
  for (size_t i = 0; i < kOrdenNoMetales.size(); ++i)
    if (kOrdenNoMetales[i] == simbolo) return static_cast<int>(i);
  return -1;
}
int Mcd(int a, int b) {
  while (b != 0) {
    const int t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// The class codes, in the order of kCodigosClase.
enum class Clase : uint8_t {
  E, MH, AH, MOH, PEROX, MO, AO, MA, MHA, AX, HA, HAac, Aion, Mion, HAion, HAOion, AOion,
  HAOf, HAOs, MAO, MHAO, Ninguna
};
constexpr size_t kClases = static_cast<size_t>(Clase::Ninguna);
constexpr std::array<std::string_view, kClases> kCodigosClase = {
    "E",     "MH", "AH", "MOH", "PEROX", "MO",  "AO",    "MA",    "MHA", "AX",  "HA",
    "HA/ac", "A-", "M+", "HA-", "HAO-",  "AO-", "HAO/f", "HAO/s", "MAO", "MHAO"};

Clase LeerClase(std::string_view codigo) {
  for (size_t i = 0; i < kClases; ++i)
    if (kCodigosClase[i] == codigo) return static_cast<Clase>(i);
  return Clase::Ninguna;
}

EspecieInorganica Igual(std::string formula, const std::string& nombre) {
  return {std::move(formula), nombre, nombre, nombre};
}

// The formula's pseudo-symbols of ammonium and oxonium written out.
std::string Terminar(std::string f) {
  f = rt::Replace(f, "am_", "(NH_4)_");
  f = rt::Replace(f, "am", "NH_4");
  return rt::Replace(f, "h3", "H_3O");
}

}  // namespace

int EnteroAzar(double r, int n) {
  if (n <= 1) return 1;
  return static_cast<int>(rt::Int(r * (n - 1) + 0.5)) + 1;
}

int EstadoMetal(int fila, int cual) {
  const Metal& m = kMetales[static_cast<size_t>(fila - 1)];
  return cual == 1 ? m.estado1 : m.estado2;
}
int EstadoNoMetal(int fila, int cual) {
  return kNoMetales[static_cast<size_t>(fila - 1)].estados[static_cast<size_t>(cual - 1)];
}
int EstadosNoMetal(int fila) {
  int n = 0;
  for (int e : kNoMetales[static_cast<size_t>(fila - 1)].estados) n += e != 0;
  return n;
}

bool ClaseConocida(const std::string& c) {
  return LeerClase(c) != Clase::Ninguna;
}

namespace {

namespace hechos = comun::quimica;

// The compound a metal-and-anion class composed, as the shared facts read
// it: the cation ("NH4" for ammonium), its state, and the anion without
// its charge.
struct LecturaSal {
  std::string metal;
  int estado = 0;
  std::string anion;
  int carga = 0;
};

// What the facts must say of a species for its class to hand it out: a
// substance that can be isolated, or, for the acids and the ions, also a
// species known in aqueous solution only (hypochlorous acid, the
// hydrogenchromate ion).
bool Admitido(hechos::Existencia e, bool enDisolucion) {
  return e == hechos::Existencia::Existe || (enDisolucion && e == hechos::Existencia::EnDisolucion);
}

bool ClaseEnDisolucion(Clase clase) {
  switch (clase) {
    case Clase::HAac:
    case Clase::HAOf:
    case Clase::HAOs:
    case Clase::Aion:
    case Clase::Mion:
    case Clase::HAion:
    case Clase::HAOion:
    case Clase::AOion:
      return true;
    default:
      return false;
  }
}

std::string MetalDeLosDatos(const std::string& simbolo) {
  if (simbolo == "am") return "NH4";
  if (simbolo == "h3") return "H3O";
  return simbolo;
}

// `h` hydrogens before an oxoanion formula that may hold hydrogen already
// ("HPO_3" with two gives "H_3PO_3").
std::string ConHidrogenos(int h, const std::string& oxoanion) {
  if (oxoanion.empty() || oxoanion[0] != 'H') return "H" + Sub(h) + oxoanion;
  int propios = 1;
  size_t resto = 1;
  if (oxoanion.size() > 2 && oxoanion[1] == '_') {
    propios = oxoanion[2] - '0';
    resto = 3;
  }
  return "H" + Sub(h + propios) + oxoanion.substr(resto);
}

// A species as its class rule composed it, with the cation and anion it
// was composed from where the class has them.
struct Compuesto {
  EspecieInorganica especie;
  std::optional<LecturaSal> sal;
};

// The random choices a class rule makes for itself, drawn in the rule's
// order after the rejections that come before them, as one number: -1 when
// the rows are rejected before any draw. MO: 1 manganese dioxide, 2 water
// (bits); AO: 1 carbon monoxide; AX: 1 the hydride partner; A-: 1 the
// hydracid anion, 2 hydride, 4 oxide (bits); AO-: 1 hydroxide; HAO- and
// MHAO: the number of hydrogens less one; 0 for the others.
int Elegir(Clase clase, const SorteoInorganico& d, const FuenteAzar& azar) {
  const std::string_view M = kMetales[static_cast<size_t>(d.metal - 1)].simbolo;
  const auto pseudo = [M] { return M == "H" || M == "am" || M == "h3"; };
  const Oxoanion& ox = kOxoaniones[static_cast<size_t>(d.oxoanion - 1)];
  const int c = ox.carga;
  // The anions of phosphinic and phosphonic acids hold hydrogen already:
  // they take no further hydrogen as hydrogen anions.
  const bool oxoanionConHidrogeno = ox.formula[0] == 'H';
  const auto hidrogenos = [&] { return c > 2 ? EnteroAzar(azar(), c - 1) - 1 : 0; };
  switch (clase) {
    case Clase::MO: {
      if (pseudo()) return -1;
      int opcion = azar() < 0.1 ? 1 : 0;
      if (azar() < 0.1) opcion |= 2;
      return opcion;
    }
    case Clase::AO:
      return azar() < 1.0 / 13 ? 1 : 0;
    case Clase::AX: {
      const int px = Posicion(kNoMetales[static_cast<size_t>(d.noMetal - 1)].simbolo);
      const bool conAnion = Posicion(kAniones[static_cast<size_t>(d.anion - 1)].simbolo) > px;
      const bool conHidruro = Posicion(kHidruros[static_cast<size_t>(d.hidruro - 1)].simbolo) > px;
      if (!conAnion && !conHidruro) return -1;
      bool hidruro = conHidruro;
      if (conAnion && conHidruro) hidruro = azar() > 0.5;
      return hidruro ? 1 : 0;
    }
    case Clase::Aion: {
      int opcion = azar() > 0.5 ? 1 : 0;
      if (azar() < 1.0 / 14) opcion |= 2;
      if (azar() < 1.0 / 14) opcion |= 4;
      return opcion;
    }
    case Clase::HAOion:
      if (c < 2 || oxoanionConHidrogeno) return -1;
      return hidrogenos();
    case Clase::AOion:
      return azar() < 1.0 / 14 ? 1 : 0;
    case Clase::MHAO:
      if (c < 2 || oxoanionConHidrogeno || pseudo() || (M == "Hg" && d.estadoMetal == 1)) return -1;
      return hidrogenos();
    default:
      return 0;
  }
}

// The species of a class from its rows and its choices (Elegir), as the
// class rule composes it.
std::optional<Compuesto> Construir(Clase clase, const SorteoInorganico& d, int opcion) {
  const Metal& met = kMetales[static_cast<size_t>(d.metal - 1)];
  const std::string M = met.simbolo;
  const std::string m = met.nombre;
  const int s = d.estadoMetal;
  const bool dosEstados = met.estado2 != 0;
  const std::string mp = dosEstados ? m + Romano(s) : m;
  const bool pseudo = M == "H" || M == "am" || M == "h3";
  // Mercury(I) is the dimeric cation Hg_2^2^+.
  const bool mercurioI = M == "Hg" && s == 1;
  const std::string metalDatos = MetalDeLosDatos(M);

  const NoMetal& nm = kNoMetales[static_cast<size_t>(d.noMetal - 1)];
  const std::string X = nm.simbolo;
  const std::string e = nm.nombre;
  const int t = nm.estados[static_cast<size_t>(d.estadoNoMetal - 1)];
  const std::string a = nm.raices[static_cast<size_t>(d.estadoNoMetal - 1)];

  const Oxoanion& ox = kOxoaniones[static_cast<size_t>(d.oxoanion - 1)];
  const std::string O = ox.formula;
  const int c = ox.carga;
  const std::string n = ox.nombre;
  const std::string b = ox.raiz;

  const AnionHidracido& an = kAniones[static_cast<size_t>(d.anion - 1)];
  const std::string Y = an.simbolo;
  const int q = an.carga;
  const std::string y = an.nombre;
  const std::string f = an.raiz;

  const Elemento& el = kElementos[static_cast<size_t>(d.elemento - 1)];
  const NoMetalHidruro& hi = kHidruros[static_cast<size_t>(d.hidruro - 1)];
  const std::string Z = hi.simbolo;
  const int v = hi.valencia;
  const std::string z = hi.nombreIde;

  EspecieInorganica r;
  std::optional<LecturaSal> sal;  // the cation and anion the facts are asked about
  if (clase == Clase::E) {
    r.formula = el.formula;
    r.tradicional = r.stock = el.nombre;
    r.sistematico = el.nombreSistematico ? el.nombreSistematico : el.nombre;
  } else if (clase == Clase::MH) {
    if (pseudo || dosEstados) return std::nullopt;
    r = Igual(M + "H" + Sub(s), m + " hydride");
    sal = LecturaSal{metalDatos, s, "H", 1};
  } else if (clase == Clase::AH) {
    r.formula = Z + "H" + Sub(v);
    r.sistematico = hi.hidruroSistematico;
    r.tradicional = r.stock = hi.hidruro;
  } else if (clase == Clase::MOH) {
    if (M == "H" || M == "h3" || mercurioI) return std::nullopt;
    r = Igual(s == 1 ? M + "OH" : M + "(OH)_" + Num(s), mp + " hydroxide");
    sal = LecturaSal{metalDatos, s, "OH", 1};
  } else if (clase == Clase::PEROX) {
    if (pseudo || dosEstados || s > 2) return std::nullopt;
    r.formula = s == 1 ? M + "_2O_2" : M + "O_2";
    r.tradicional = r.stock = m + " peroxide";
    r.sistematico = (s == 1 ? "di" + m : m) + " dioxide";
    sal = LecturaSal{metalDatos, s, "O_2", 2};
  } else if (clase == Clase::MO) {
    if (pseudo) return std::nullopt;
    const bool impar = s % 2 == 1;
    r.formula = impar ? M + "_2O" + Sub(s) : M + "O" + Sub(s / 2);
    r.tradicional = r.stock = mp + " oxide";
    r.sistematico = (impar ? "di" + m : m) + " " + PrefijoOxido(impar ? s : s / 2) + "oxide";
    sal = LecturaSal{metalDatos, s, "O", 2};
    if (opcion & 1) {
      r.formula = "MnO_2";
      r.tradicional = r.stock = "manganese(IV) oxide";
      r.sistematico = "manganese dioxide";
      sal.reset();
    }
    if (opcion & 2) {
      r = Igual("H_2O", "water");
      sal.reset();
    }
  } else if (clase == Clase::AO) {
    const bool impar = t % 2 == 1;
    r.formula = impar ? X + "_2O" + Sub(t) : X + "O" + Sub(t / 2);
    r.sistematico = (impar ? "di" + e : e) + " " + PrefijoOxido(impar ? t : t / 2) + "oxide";
    r.stock = e + Romano(t) + " oxide";
    // "Nitric anhydride" is two molecules of the acid less one of water,
    // N_2O_5; the name fits only the monoprotic acids of the halogens and
    // nitrogen ("sulfuric anhydride" reads as H_2S_2O_7 today).
    const bool monoprotico = X == "Cl" || X == "Br" || X == "I" || X == "N";
    r.tradicional = monoprotico ? a + " anhydride" : r.sistematico;
    if (opcion == 1) {
      r.formula = "CO";
      r.sistematico = r.tradicional = "carbon monoxide";
      r.stock = "carbon(II) oxide";
    }
  } else if (clase == Clase::MA) {
    if (M == "H" || M == "h3") return std::nullopt;
    if (mercurioI) {
      if (q != 1) return std::nullopt;
      r = Igual("Hg_2" + Y + "_2", mp + " " + y);
    } else if (q == 2) {
      r = Igual(s % 2 == 1 ? M + "_2" + Y + Sub(s) : M + Y + Sub(s / 2), mp + " " + y);
    } else {
      r = Igual(M + Y + Sub(s), mp + " " + y);
    }
    sal = LecturaSal{metalDatos, s, Y, q};
  } else if (clase == Clase::MHA) {
    if (pseudo || q != 2 || mercurioI) return std::nullopt;
    r = Igual(s == 1 ? M + "H" + Y : M + "(H" + Y + ")_" + Num(s), mp + " hydrogen" + y);
    sal = LecturaSal{metalDatos, s, "H" + Y, 1};
  } else if (clase == Clase::AX) {
    const bool hidruro = opcion == 1;
    const std::string P = hidruro ? Z : Y;
    const int w = hidruro ? v : q;
    const std::string dn = hidruro ? z : y;
    const int g = Mcd(t, w);
    r.formula = X + Sub(w / g) + P + Sub(t / g);
    r.sistematico = std::string(Prefijo(w / g)) + e + " " + Prefijo(t / g) + dn;
    r.stock = e + Romano(t) + " " + dn;
    // "Phosphoric chloride" and the like name other compounds today.
    r.tradicional = r.sistematico;
  } else if (clase == Clase::HAac) {
    // The aqueous solution is the acid and has the acid's name only:
    // "HBr(aq)" is hydrobromic acid, the gas HBr hydrogen bromide.
    r = Igual("H" + Sub(q) + Y, f + " acid");
  } else if (clase == Clase::HA) {
    r.formula = "H" + Sub(q) + Y;
    r.sistematico = std::string(Prefijo(q)) + "hydrogen " + y;
    r.tradicional = r.stock = "hydrogen " + y;
  } else if (clase == Clase::Aion) {
    const bool hidracido = (opcion & 1) != 0;
    const std::string simbolo = hidracido ? Y : Z;
    const int carga = hidracido ? q : v;
    r = Igual(simbolo + Sup(carga) + "^–", (hidracido ? y : z) + " ion");
    if (opcion & 2) r = Igual("H^–", "hydride ion");
    if (opcion & 4) r = Igual("O^2^–", "oxide ion");
  } else if (clase == Clase::Mion) {
    if (mercurioI)
      r = Igual("Hg_2^2^+", mp + " ion");
    else
      r = Igual(M + Sup(s) + "^+", mp + " ion");
  } else if (clase == Clase::HAion) {
    // Hydrogen anions are one word ("hydrogensulfide", "hydrogencarbonate"):
    // "zinc hydrogen sulfide" reads as zinc beside H_2S.
    if (q != 2) return std::nullopt;
    r = Igual("H" + Y + "^–", "hydrogen" + y + " ion");
  } else if (clase == Clase::HAOion) {
    const int h = opcion + 1;
    r = Igual("H" + Sub(h) + O + Sup(c - h) + "^–",
              std::string(Prefijo(h)) + "hydrogen" + n + " ion");
    if (O == "CO_3") r.tradicional = "bicarbonate ion";
    if (O == "SO_3") r.tradicional = "bisulfite ion";
    if (O == "SO_4") r.tradicional = "bisulfate ion";
  } else if (clase == Clase::AOion) {
    r = Igual(O + Sup(c) + "^–", n + " ion");
    if (opcion == 1) r = Igual("OH^–", "hydroxide ion");
  } else if (clase == Clase::HAOf || clase == Clase::HAOs) {
    r.formula = ConHidrogenos(c, O);
    r.tradicional = r.stock = b + " acid";
    r.sistematico = std::string(Prefijo(c)) + "hydrogen " + n;
    sal = LecturaSal{"H", 1, O, c};
  } else if (clase == Clase::MAO) {
    if (M == "H" || M == "h3") return std::nullopt;
    if (mercurioI) {
      // One Hg_2^2^+ per formula unit, or the salt is not known.
      const int g = Mcd(2, c);
      if (c / g != 1) return std::nullopt;
      r = Igual(2 / g == 1 ? "Hg_2" + O : "Hg_2(" + O + ")_" + Num(2 / g), mp + " " + n);
    } else {
      const int g = Mcd(s, c);
      r = Igual(s / g == 1 ? M + Sub(c / g) + O : M + Sub(c / g) + "(" + O + ")_" + Num(s / g),
                mp + " " + n);
    }
    sal = LecturaSal{metalDatos, s, O, c};
  } else if (clase == Clase::MHAO) {
    const int h = opcion + 1;
    const int g = Mcd(s, c - h);
    std::string grupo = "H" + Sub(h) + O;
    if (s / g != 1) grupo = "(" + grupo + ")_" + Num(s / g);
    r = Igual(M + Sub((c - h) / g) + grupo, mp + " " + Prefijo(h) + "hydrogen" + n);
    if (O == "CO_3") r.tradicional = mp + " bicarbonate";
    if (O == "SO_3") r.tradicional = mp + " bisulfite";
    if (O == "SO_4") r.tradicional = mp + " bisulfate";
    sal = LecturaSal{metalDatos, s, "H" + Sub(h) + O, c - h};
  } else {
    return std::nullopt;
  }
  r.formula = Terminar(r.formula);
  return Compuesto{r, sal};
}

// What the facts say of a composed species, for the class to hand it out.
std::optional<EspecieInorganica> Admitir(Clase clase, const std::optional<Compuesto>& c) {
  if (!c) return std::nullopt;
  // Only what exists is handed out: the compound of the drawn cation and
  // anion, and the formula as printed, as the shared facts judge them.
  const bool enDisolucion = ClaseEnDisolucion(clase);
  if (const std::optional<LecturaSal>& sal = c->sal;
      sal && !Admitido(hechos::ConsultarCompuesto(sal->metal, sal->estado, sal->anion, sal->carga)
                           .existencia,
                       enDisolucion))
    return std::nullopt;
  if (!Admitido(hechos::ConsultarFormula(c->especie.formula).existencia, enDisolucion))
    return std::nullopt;
  return c->especie;
}

// The verdicts kept per class. A class reads only some of the rows (a
// hydroxide its metal and state, an acid salt its metal, state and
// oxoanion) and its own choices; the verdict on a species depends on
// nothing else, so it is kept under the index of those rows and choices,
// and a drawn combination that the facts have rejected once is rejected
// again without composing a single name.
enum Filas : unsigned {
  kCation = 1,     // metal row and which of its states: 31 x 2
  kNoMetal = 2,    // non-metal row and state: 13 x 4
  kOxoanion = 4,   // 60
  kAnion = 8,      // 7
  kElemento = 16,  // 67
  kHidruro = 32,   // 7
};

struct Lectura {
  unsigned filas;
  int opciones;  // values Elegir gives the class: 0 .. opciones - 1
};

constexpr Lectura LecturaDe(Clase clase) {
  switch (clase) {
    case Clase::E:
      return {kElemento, 1};
    case Clase::AH:
      return {kHidruro, 1};
    case Clase::MH:
    case Clase::MOH:
    case Clase::PEROX:
    case Clase::Mion:
      return {kCation, 1};
    case Clase::MO:
      return {kCation, 4};
    case Clase::AO:
      return {kNoMetal, 2};
    case Clase::MA:
    case Clase::MHA:
      return {kCation | kAnion, 1};
    case Clase::AX:
      return {kNoMetal | kAnion | kHidruro, 2};
    case Clase::HA:
    case Clase::HAac:
    case Clase::HAion:
      return {kAnion, 1};
    case Clase::Aion:
      return {kAnion | kHidruro, 8};
    case Clase::HAOion:
      return {kOxoanion, 3};
    case Clase::AOion:
      return {kOxoanion, 2};
    case Clase::HAOf:
    case Clase::HAOs:
      return {kOxoanion, 1};
    case Clase::MAO:
      return {kCation | kOxoanion, 1};
    case Clase::MHAO:
      return {kCation | kOxoanion, 3};
    case Clase::Ninguna:
      break;
  }
  return {0, 1};
}

// The rows of a draw in the order of Filas, 0-based (the cation as metal
// row and state), and how many values each takes.
constexpr std::array<int, 6> kValoresFila = {2 * kFilasMetales,  4 * kFilasNoMetales,
                                             kFilasOxoaniones,   kFilasAniones,
                                             kFilasElementos,    kFilasHidruros};

// One row of a draw as a number below kValoresFila[k]; -1 for one outside
// the tables (a state the metal does not have).
int ValorFila(const SorteoInorganico& d, size_t k) {
  switch (k) {
    case 0: {
      if (d.metal < 1 || d.metal > kFilasMetales) return -1;
      const Metal& m = kMetales[static_cast<size_t>(d.metal - 1)];
      if (d.estadoMetal == m.estado1) return 2 * (d.metal - 1);
      if (m.estado2 != 0 && d.estadoMetal == m.estado2) return 2 * (d.metal - 1) + 1;
      return -1;
    }
    case 1:
      if (d.estadoNoMetal < 1 || d.estadoNoMetal > 4) return -1;
      return 4 * (d.noMetal - 1) + d.estadoNoMetal - 1;
    case 2:
      return d.oxoanion - 1;
    case 3:
      return d.anion - 1;
    case 4:
      return d.elemento - 1;
    default:
      return d.hidruro - 1;
  }
}

// How many combinations a class keeps.
size_t Combinaciones(Clase clase) {
  const Lectura l = LecturaDe(clase);
  size_t n = static_cast<size_t>(l.opciones);
  for (size_t k = 0; k < kValoresFila.size(); ++k)
    if (l.filas & (1u << k)) n *= static_cast<size_t>(kValoresFila[k]);
  return n;
}

// The place of a class's rows and choice among its combinations; nothing
// for rows outside the tables, which are asked of the facts every time.
std::optional<size_t> Indice(Clase clase, const SorteoInorganico& d, int opcion) {
  const Lectura l = LecturaDe(clase);
  if (opcion < 0 || opcion >= l.opciones) return std::nullopt;
  size_t i = 0;
  for (size_t k = 0; k < kValoresFila.size(); ++k) {
    if (!(l.filas & (1u << k))) continue;
    const int v = ValorFila(d, k);
    if (v < 0 || v >= kValoresFila[k]) return std::nullopt;
    i = i * static_cast<size_t>(kValoresFila[k]) + static_cast<size_t>(v);
  }
  return i * static_cast<size_t>(l.opciones) + static_cast<size_t>(opcion);
}

// The species each combination gives, kept as the combinations are drawn:
// a combination is composed and asked of the facts once, and afterwards a
// rejected one costs a lookup and an accepted one the copy of its texts.
class EspeciesGuardadas {
 public:
  EspeciesGuardadas() {
    for (size_t c = 0; c < kClases; ++c)
      tablas_[c] = std::vector<std::atomic<const EspecieInorganica*>>(
          Combinaciones(static_cast<Clase>(c)));
  }

  // The kept answer: null when the combination has not been asked yet,
  // Rechazo() when the class rejects it.
  const EspecieInorganica* Leer(Clase clase, size_t i) const {
    return tablas_[static_cast<size_t>(clase)][i].load(std::memory_order_acquire);
  }

  const EspecieInorganica* Guardar(Clase clase, size_t i,
                                   std::optional<EspecieInorganica> especie) {
    const std::lock_guard<std::mutex> cierre(guarda_);
    std::atomic<const EspecieInorganica*>& celda = tablas_[static_cast<size_t>(clase)][i];
    if (const EspecieInorganica* ya = celda.load(std::memory_order_relaxed)) return ya;
    const EspecieInorganica* p = especie ? &especies_.emplace_back(std::move(*especie)) : Rechazo();
    celda.store(p, std::memory_order_release);
    return p;
  }

  static const EspecieInorganica* Rechazo() {
    static const EspecieInorganica rechazo;
    return &rechazo;
  }

 private:
  std::array<std::vector<std::atomic<const EspecieInorganica*>>, kClases> tablas_;
  std::mutex guarda_;
  std::deque<EspecieInorganica> especies_;  // never moved once kept
};

// One attempt of a class on drawn rows: its own draws, then the species
// kept for the combination. True when the class hands out `especie`.
bool Intentar(Clase clase, const SorteoInorganico& d, const FuenteAzar& azar,
              EspecieInorganica& especie) {
  static EspeciesGuardadas guardadas;
  const int opcion = Elegir(clase, d, azar);
  if (opcion < 0) return false;
  const std::optional<size_t> i = Indice(clase, d, opcion);
  if (!i) {
    std::optional<EspecieInorganica> r = Admitir(clase, Construir(clase, d, opcion));
    if (r) especie = std::move(*r);
    return r.has_value();
  }
  const EspecieInorganica* p = guardadas.Leer(clase, *i);
  if (!p) p = guardadas.Guardar(clase, *i, Admitir(clase, Construir(clase, d, opcion)));
  if (p == EspeciesGuardadas::Rechazo()) return false;
  especie = *p;
  return true;
}

}  // namespace

std::optional<EspecieInorganica> ComponerClase(const std::string& clase,
                                               const SorteoInorganico& d, const FuenteAzar& azar) {
  const Clase c = LeerClase(clase);
  if (c == Clase::Ninguna) return std::nullopt;
  const int opcion = Elegir(c, d, azar);
  if (opcion < 0) return std::nullopt;
  const std::optional<Compuesto> r = Construir(c, d, opcion);
  return r ? std::optional<EspecieInorganica>(r->especie) : std::nullopt;
}

std::optional<EspecieInorganica> AplicarClase(const std::string& clase, const SorteoInorganico& d,
                                              const FuenteAzar& azar) {
  const Clase c = LeerClase(clase);
  if (c == Clase::Ninguna) return std::nullopt;
  const int opcion = Elegir(c, d, azar);
  if (opcion < 0) return std::nullopt;
  return Admitir(c, Construir(c, d, opcion));
}

std::optional<EspecieInorganica> IntentarClase(const std::string& clase,
                                               const SorteoInorganico& d, const FuenteAzar& azar) {
  const Clase c = LeerClase(clase);
  EspecieInorganica r;
  if (c == Clase::Ninguna || !Intentar(c, d, azar, r)) return std::nullopt;
  return r;
}

namespace {

// Whole number from 1 to n from the stream, as Aleatorio(1, n, 1, 1) draws
// it (no fraction is taken when n is 1). The sum is positive, so the
// conversion rounds down as Aleatorio's Int does.
int EnteroSorteado(RandomStream& azar, int n) {
  if (n <= 1) return 1;
  return static_cast<int>(azar.Next() * (n - 1) + 0.5) + 1;
}

// Every weight is at least 1, so a row is taken within a few tries; the
// bound only keeps a broken random stream from hanging the program.
template <typename Tabla>
int FilaPonderada(RandomStream& azar, const Tabla& tabla) {
  const int n = static_cast<int>(tabla.size());
  int i = 1;
  for (int intento = 0; intento < 10000; ++intento) {
    i = EnteroSorteado(azar, n);
    if (azar.Next() <= tabla[static_cast<size_t>(i - 1)].peso / 10.0) break;
  }
  return i;
}

}  // namespace

SorteoInorganico SortearFilas() {
  RandomStream& azar = SharedRandom();
  SorteoInorganico d;
  d.metal = FilaPonderada(azar, kMetales);
  const Metal& met = kMetales[static_cast<size_t>(d.metal - 1)];
  const double r = azar.Next();  // drawn whether or not the metal has a second state
  d.estadoMetal = (met.estado2 != 0 && r > 0.5) ? met.estado2 : met.estado1;
  d.noMetal = FilaPonderada(azar, kNoMetales);
  d.estadoNoMetal = EnteroSorteado(azar, EstadosNoMetal(d.noMetal));
  d.oxoanion = FilaPonderada(azar, kOxoaniones);
  d.anion = EnteroSorteado(azar, kFilasAniones);
  d.elemento = FilaPonderada(azar, kElementos);
  d.hidruro = EnteroSorteado(azar, kFilasHidruros);
  return d;
}

// Sodium, silicon(IV), sulfate, sulfide, lithium and nitrogen: rows from
// which every class builds a species that exists (NaH, SiO_2, Na_2S,
// Si_3N_4, HSO_4^-, NaHSO_4 ...).
constexpr SorteoInorganico kFilasDeReserva = {2, 1, 13, 1, 13, 5, 4, 3};

EspecieInorganica EspecieDeReserva(const std::string& clase) {
  const std::optional<EspecieInorganica> r =
      AplicarClase(clase, kFilasDeReserva, [] { return 0.99; });
  return r ? *r : EspecieInorganica{};
}

void FormularCompuestoInorganico(const std::string& clase, std::string& formula,
                                 std::string& sistematico, std::string& tradicional,
                                 std::string& stock) {
  formula.clear();
  const Clase c = LeerClase(clase);
  if (c == Clase::Ninguna) return;
  const FuenteAzar azar = [] { return Rnd(); };
  // Every class accepts a good share of attempts; the bound only stops a
  // table fault from hanging the program, and then a fixed species of the
  // class is given.
  EspecieInorganica r;
  bool hallada = false;
  for (int intento = 0; intento < 100000 && !hallada; ++intento)
    hallada = Intentar(c, SortearFilas(), azar, r);
  if (!hallada) r = EspecieDeReserva(clase);
  formula = std::move(r.formula);
  sistematico = std::move(r.sistematico);
  tradicional = std::move(r.tradicional);
  stock = std::move(r.stock);
}

}  // namespace fin
