/*
 * Handbook tables written by hand, which the thermochemistry tests compare the module with. Each
 * lookup finds its key in a function-local static map built on first use, and gives NaN or nullptr
 * when the key is absent. The formation table stores its values as text, so one entry yields both
 * the number and the decimals it was printed to; the other tables store plain numbers. Keys must
 * match exactly: species as Especie builds them, fuels by their full printed name, bonds, symbols
 * and ionic formulas as written.
 */
#include "tests/generators/chemistry/ter/ter_handbook.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace ter_test {
namespace {

// The not-listed marker of every double lookup here; test it with std::isnan, since NaN compares
// unequal to everything, itself included.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ΔfH° kJ/mol, ΔfG° kJ/mol, S° J/(mol·K), each written to the decimals
// its table gives it, zeros included ("-287.0"); null: not listed.
struct Termo {
  // A null pointer marks a quantity the tables do not list. Valor turns it into NaN and Decimales
  // into -1, so a species with only h set still answers its enthalpy.
  const char *h, *g, *s;
};

// NBS tables (1982) unless marked CRC.
const std::map<std::string, Termo>& Tabla() {
  // Keys are what Especie produces from markup: the bare formula, then the state in brackets.
  static const std::map<std::string, Termo> k = {
      {"H2(g)", {"0", "0", "130.68"}},
      {"O2(g)", {"0", "0", "205.14"}},
      {"N2(g)", {"0", "0", "191.61"}},
      {"C(s)", {"0", "0", "5.74"}},   // graphite
      {"S(s)", {"0", "0", "31.80"}},  // rhombic
      {"Cl2(g)", {"0", "0", "223.07"}},
      {"CH4(g)", {"-74.81", "-50.72", "186.26"}},
      {"C2H6(g)", {"-84.68", "-32.82", "229.60"}},
      {"C3H8(g)", {"-103.85", "-23.49", "269.91"}},
      {"C4H10(g)", {"-126.15", "-17.03", "310.23"}},
      {"C8H18(l)", {"-250.1", nullptr, nullptr}},  // octane, CRC
      {"C2H2(g)", {"226.73", "209.20", "200.94"}},
      {"C6H6(l)", {"49.04", "124.3", "173.3"}},
      {"CO2(g)", {"-393.51", "-394.36", "213.74"}},
      {"CO(g)", {"-110.53", "-137.17", "197.67"}},
      {"H2O(g)", {"-241.82", "-228.57", "188.83"}},
      {"H2O(l)", {"-285.83", "-237.13", "69.91"}},
      {"CH3OH(l)", {"-238.66", "-166.27", "126.8"}},
      {"C2H5OH(l)", {"-277.69", "-174.78", "160.7"}},
      {"CH3COOH(l)", {"-484.5", "-389.9", "159.8"}},
      {"C6H12O6(s)", {"-1273.3", "-910.4", "212.1"}},  // α-D-glucose, CRC
      {"SO2(g)", {"-296.83", "-300.19", "248.22"}},
      {"SO3(g)", {"-395.72", "-371.06", "256.76"}},
      {"NH3(g)", {"-46.11", "-16.45", "192.45"}},
      {"I2(g)", {"62.44", "19.33", "260.69"}},
      {"HI(g)", {"26.48", "1.70", "206.59"}},
      {"HCl(g)", {"-92.31", "-95.30", "186.91"}},
      {"Br2(g)", {"30.91", "3.11", "245.46"}},
      {"HBr(g)", {"-36.40", "-53.45", "198.70"}},
      {"NO2(g)", {"33.18", "51.31", "240.06"}},
      {"NO(g)", {"90.25", "86.55", "210.76"}},
      {"N2O4(g)", {"9.16", "97.89", "304.29"}},
      {"PCl5(g)", {"-374.9", "-305.0", "364.58"}},
      {"PCl3(g)", {"-287.0", "-267.8", "311.78"}},
      {"CaCO3(s)", {"-1206.92", "-1128.79", "92.9"}},  // calcite
      {"CaO(s)", {"-635.09", "-604.03", "39.75"}},
      {"COCl2(g)", {"-218.8", "-204.6", "283.53"}},
      // Species of the Hess's-law sets: formation enthalpies only.
      {"Zn(s)", {"0", nullptr, nullptr}},
      {"ZnO(s)", {"-350.5", nullptr, nullptr}},  // CRC
      {"H2SO4(aq)", {"-909.27", nullptr, nullptr}},
      {"ZnSO4(aq)", {"-1063.15", nullptr, nullptr}},
      {"N2O5(g)", {"13.3", nullptr, nullptr}},  // CRC
      {"HNO3(aq)", {"-207.36", nullptr, nullptr}},
      {"H2O2(l)", {"-187.78", nullptr, nullptr}},
      {"CS2(l)", {"89.70", nullptr, nullptr}},
      {"CH3CHO(l)", {"-192.2", nullptr, nullptr}},  // CRC
      {"H2CO(g)", {"-108.57", nullptr, nullptr}},
      {"H2CO3(aq)", {"-699.65", nullptr, nullptr}},
      {"H2S(g)", {"-20.63", nullptr, nullptr}},
      {"H2SO3(aq)", {"-608.81", nullptr, nullptr}},
  };
  // k is a function-local static, so the returned reference, and the pointers Buscar hands out
  // into it, stay valid for the program's life.
  return k;
}

// from_chars leaves x untouched when the text does not start with a number, so such text also
// comes out NaN; "-74.81" gives -74.81.
double Valor(const char* texto) {
  if (!texto) return kNaN;
  double x = kNaN;
  std::from_chars(texto, texto + std::strlen(texto), x);
  return x;
}

// Counts every character after the first point: "-287.0" gives 1 and "130.68" gives 2, while "0",
// having no point, gives 0.
int Decimales(const char* texto) {
  if (!texto) return -1;
  const char* punto = std::strchr(texto, '.');
  return punto ? static_cast<int>(std::strlen(punto + 1)) : 0;
}

// Both calls to Tabla() return the same static map, so the iterator and end() belong to one
// container.
const Termo* Buscar(const std::string& especie) {
  const auto it = Tabla().find(especie);
  return it == Tabla().end() ? nullptr : &it->second;
}

}  // namespace

// Only underscores and blanks are dropped: "H_2O" with "l" gives "H2O(l)". Any other markup
// character stays in the key, and lookups on it fail.
std::string Especie(const std::string& formulaMarkup, const std::string& estado) {
  std::string f;
  for (char c : formulaMarkup) {
    if (c != '_' && c != ' ') f += c;
  }
  return f + "(" + estado + ")";
}

// An unlisted species and a listed one with a null field both come out NaN, so callers cannot tell
// the two apart.
double EntalpiaFormacionManual(const std::string& especie) {
  const Termo* t = Buscar(especie);
  return Valor(t ? t->h : nullptr);
}

double GibbsFormacionManual(const std::string& especie) {
  const Termo* t = Buscar(especie);
  return Valor(t ? t->g : nullptr);
}

double EntropiaManual(const std::string& especie) {
  const Termo* t = Buscar(especie);
  return Valor(t ? t->s : nullptr);
}

// A stated "0" gives 0 decimals and a missing value gives -1, which keeps the two cases apart.
int DecimalesEntalpiaManual(const std::string& especie) {
  const Termo* t = Buscar(especie);
  return Decimales(t ? t->h : nullptr);
}

int DecimalesEntropiaManual(const std::string& especie) {
  const Termo* t = Buscar(especie);
  return Decimales(t ? t->s : nullptr);
}

// Uses its own map, not Tabla, so any species missing here, every gas included, gets the whole
// scale. The solids take -inf as lower bound, so any temperature below their upper point keeps
// them solid.
Intervalo EstadoManual(const std::string& especie) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Melting and boiling points at 1 atm (CRC).
  static const std::map<std::string, Intervalo> k = {
      {"H2O(l)", {0, 99.97}},         {"C6H6(l)", {5.49, 80.09}},
      {"CH3OH(l)", {-97.53, 64.6}},   {"C2H5OH(l)", {-114.14, 78.29}},
      {"CH3COOH(l)", {16.64, 117.9}}, {"C8H18(l)", {-56.73, 125.62}},
      {"C6H12O6(s)", {-kInf, 146}},                             // melts with decomposition
      {"S(s)", {-kInf, 115.21}},      {"C(s)", {-kInf, 3825}},  // sublimes
      {"CaCO3(s)", {-kInf, 1330}},  // melts under CO2; in the open it decomposes
      {"CaO(s)", {-kInf, 2613}},
  };
  const auto it = k.find(especie);
  return it == k.end() ? Intervalo{-kInf, kInf} : it->second;
}

// The name must match its key character for character, including the bracketed common names and
// the markup code kept in the last entry. The pointer points into the static map and stays valid.
const CombustibleManual* CombustiblePorNombre(const std::string& nombre) {
  // CRC, formation enthalpies at 25 °C in the state of the substance at
  // 25 °C and 1 atm.
  static const std::map<std::string, CombustibleManual> k = {
      {"benzene", {"l", 49.1}},
      {"ethanol", {"l", -277.6}},
      {"methane", {"g", -74.6}},
      {"ethanoic acid (acetic acid)", {"l", -484.3}},
      {"propane", {"g", -103.8}},
      {"ethyne (acetylene)", {"g", 227.4}},
      {"ethene (ethylene)", {"g", 52.4}},
      {"glucose", {"s", -1273.3}},
      {"ethane", {"g", -84.0}},
      {"butane", {"g", -125.6}},
      {"methanol", {"l", -239.2}},
      {"hexane", {"l", -198.7}},
      {"methanoic acid (formic acid)", {"l", -425.0}},
      {"methoxymethane (dimethyl ether)", {"g", -184.1}},  // boils at -24 °C
      // Boils at 20 °C; handbooks give it as the liquid at 25 °C.
      {"ethanal (acetaldehyde)", {"l", -192.2}},
      {"cyclohexane", {"l", -156.4}},
      {"methylpropane (isobutane)", {"g", -134.2}},
      {"phenol", {"s", -165.1}},
      {"hydroquinone", {"s", -364.5}},
      {"hexanoic acid", {"l", -583.8}},
      {"methylbenzene (toluene)", {"l", 12.4}},
      {"heptane", {"l", -224.2}},
      {"cyclooctane", {"l", -167.7}},
      {"octane", {"l", -250.1}},
      {"naphthalene", {"s", 77.9}},
      {"phenoxybenzene (diphenyl ether)", {"s", -32.1}},  // melts at 27 °C
      {"pentane", {"l", -173.5}},
      {"pentan&hy1&hyol", {"l", -351.6}},
  };
  const auto it = k.find(nombre);
  return it == k.end() ? nullptr : &it->second;
}

// Bonds are written with - for single, = for double and # for triple, and each is listed in one
// atom order only: "C-H" is found, "H-C" gives NaN.
double EnlaceManual(const std::string& enlace) {
  // Average bond enthalpies of the usual tables (kJ/mol); C=O as in CO2.
  static const std::map<std::string, double> k = {
      {"H-H", 436}, {"O=O", 498}, {"N#N", 945},   {"C=O", 805},   {"O-H", 463},
      {"C-H", 413}, {"C-C", 347}, {"C-O", 358},   {"Cl-Cl", 242}, {"H-Cl", 431},
      {"I-I", 151}, {"H-I", 299}, {"Br-Br", 193}, {"H-Br", 366},  {"N-H", 391},
  };
  const auto it = k.find(enlace);
  return it == k.end() ? kNaN : it->second;
}

// Each entry fills MetalManual in field order: atomisation, fusion, vaporisation, then the first
// to third ionisation energies, in kJ/mol. Symbols are case-sensitive keys.
const MetalManual* MetalPorSimbolo(const std::string& simbolo) {
  // CRC: enthalpy of formation of the gaseous atom; enthalpies of fusion
  // and vaporisation at the melting and boiling points; ionisation
  // energies from the eV values (1 eV = 96.485 kJ/mol).
  static const std::map<std::string, MetalManual> k = {
      {"Ag", {284.9, 11.28, 250.58, {731.0, 0, 0}}},
      {"Al", {330.0, 0, 0, {577.5, 1816.7, 2744.8}}},
      {"Au", {368.2, 12.72, 324, {890.1, 0, 0}}},
      {"Ba", {180.0, 7.12, 140, {502.9, 965.2, 0}}},
      {"Be", {324.0, 0, 0, {899.5, 1757.1, 0}}},
      {"Ca", {177.8, 8.54, 154.7, {589.8, 1145.4, 0}}},
      {"Cd", {111.8, 6.21, 99.87, {867.8, 1631.4, 0}}},
      {"Co", {424.7, 0, 0, {760.4, 1648, 3232}}},
      {"Cr", {396.6, 0, 0, {652.9, 1590.6, 2987}}},
      {"Cs", {76.5, 0, 0, {375.7, 0, 0}}},
      {"Cu", {337.4, 0, 0, {745.5, 1957.9, 0}}},
      {"Fe", {416.3, 0, 0, {762.5, 1561.9, 2957}}},
      {"K", {89.0, 0, 0, {418.8, 0, 0}}},
      {"Li", {159.3, 0, 0, {520.2, 0, 0}}},
      {"Mg", {147.1, 0, 0, {737.7, 1450.7, 0}}},
      {"Mn", {280.7, 12.91, 221, {717.3, 1509.0, 3248}}},
      {"Na", {107.5, 0, 0, {495.8, 0, 0}}},
      {"Ni", {429.7, 17.48, 377.5, {737.1, 1753.0, 3395}}},
      {"Pb", {195.2, 0, 0, {715.6, 1450.5, 0}}},
      {"Pt", {565.3, 0, 0, {870, 1791, 0}}},
      {"Rb", {80.9, 0, 0, {403.0, 0, 0}}},
      {"Sn", {301.2, 7.173, 296.1, {708.6, 1411.8, 0}}},
      {"Sr", {164.4, 0, 0, {549.5, 1064.2, 0}}},
      {"Zn", {130.4, 7.068, 115.3, {906.4, 1733.3, 0}}},
  };
  const auto it = k.find(simbolo);
  return it == k.end() ? nullptr : &it->second;
}

// Entries fill NoMetalManual in field order: dissociation, change of state, electron affinity. The
// change of state is nonzero only for Br and I, the two not gaseous at 25 °C.
const NoMetalManual* NoMetalPorSimbolo(const std::string& simbolo) {
  // CRC: D = 2 ΔfH(X, g) - ΔfH(X2, g) at 25 °C; vaporisation of liquid
  // bromine, sublimation of solid iodine; electron affinities.
  static const std::map<std::string, NoMetalManual> k = {
      {"Br", {192.8, 30.9, -324.5}}, {"Cl", {242.6, 0, -348.6}},   {"F", {158.8, 0, -328.2}},
      {"H", {436.0, 0, -72.8}},      {"I", {151.1, 62.4, -295.2}},
  };
  const auto it = k.find(simbolo);
  return it == k.end() ? nullptr : &it->second;
}

// Expects the plain formula with neither state nor markup: "CoI2" is found, while "CoI_2" or
// "CoI2(s)" gives NaN.
double CompuestoManual(const std::string& formula) {
  // CRC (NBS where marked), kJ/mol.
  static const std::map<std::string, double> k = {
      {"AgBr", -100.4},  {"AgCl", -127.0},  {"AgF", -204.6},   {"AgI", -61.8},    {"AlBr3", -527.2},
      {"AlCl3", -704.2}, {"AlF3", -1510.4}, {"AlH3", -46.0},   {"AlI3", -313.8},  // NBS; CRC gives
                                                                                  // -302.9
      {"AuBr", -14.0},   {"AuCl", -34.7},   {"BaBr2", -757.3}, {"BaCl2", -855.0}, {"BaF2", -1207.1},
      {"BaI2", -602.1},  {"BeBr2", -353.5}, {"BeCl2", -490.4}, {"BeF2", -1026.8}, {"BeI2", -192.5},
      {"CaBr2", -682.8}, {"CaCl2", -795.4}, {"CaF2", -1228.0}, {"CaH2", -181.5},  {"CaI2", -533.5},
      {"CdBr2", -316.2}, {"CdCl2", -391.5}, {"CdF2", -700.4},  {"CdI2", -203.3},  {"CoBr2", -220.9},
      {"CoCl2", -312.5}, {"CoF2", -692.0},  {"CoF3", -790.0},  {"CoI2", -88.7},   {"CrCl3", -556.5},
      {"CrF3", -1159.0}, {"CrI3", -205.0},  {"CsBr", -405.8},  {"CsCl", -443.0},  {"CsF", -553.5},
      {"CsI", -346.6},   {"CuBr", -104.6},  {"CuBr2", -141.8}, {"CuCl", -137.2},  {"CuCl2", -220.1},
      {"CuF2", -542.7},  {"CuI", -67.8},    {"FeBr2", -249.8}, {"FeBr3", -268.2}, {"FeCl2", -341.8},
      {"FeCl3", -399.5}, {"FeF2", -711.3},  {"FeI2", -113.0},  {"KBr", -393.8},   {"KCl", -436.5},
      {"KF", -567.3},    {"KH", -57.7},     {"KI", -327.9},    {"LiBr", -351.2},  {"LiCl", -408.6},
      {"LiF", -616.0},   {"LiH", -90.5},    {"LiI", -270.4},   {"MgBr2", -524.3}, {"MgCl2", -641.3},
      {"MgF2", -1124.2}, {"MgH2", -75.3},   {"MgI2", -364.0},  {"MnBr2", -384.9}, {"MnCl2", -481.3},
      {"MnF2", -803.3},  {"NaBr", -361.1},  {"NaCl", -411.2},  {"NaF", -576.6},   {"NaH", -56.3},
      {"NaI", -287.8},   {"NiBr2", -212.1}, {"NiCl2", -305.3}, {"NiF2", -651.4},  {"NiI2", -78.8},
      {"PbBr2", -278.7}, {"PbCl2", -359.4}, {"PbF2", -664.0},  {"PbI2", -175.5},  {"SnBr2", -243.5},
      {"SnCl2", -325.1}, {"SnI2", -143.5},  {"SrCl2", -828.9}, {"SrF2", -1216.3}, {"SrH2", -180.3},
      {"SrI2", -558.1},  {"ZnBr2", -328.7}, {"ZnCl2", -415.1}, {"ZnF2", -764.4},  {"ZnI2", -208.0},
      {"RbF", -557.7},   {"RbCl", -435.4},  {"RbBr", -394.6},  {"RbI", -333.8},   {"SrBr2", -717.6},
      {"CrCl2", -395.4}, {"CsH", -54.2},
  };
  const auto it = k.find(formula);
  return it == k.end() ? kNaN : it->second;
}

}  // namespace ter_test
