#include "tests/generators/chemistry/dis/handbook_data.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "tests/generators/support/vapour_handbook.h"

namespace dis_test {

// CRC Handbook of Chemistry and Physics, "Concentrative properties of
// aqueous solutions", 20 °C; hydrobromic, perchloric and phosphoric acid
// from Lange's Handbook of Chemistry; sucrose from the ICUMSA (Brix)
// tables. Pure water: 0.9982 g/mL.
const std::vector<Disolucion>& Disoluciones() {
  static const std::vector<Disolucion> tabla = {
      {"sodium chloride",
       {{0, 0.9982},
        {1, 1.0053},
        {2, 1.0125},
        {4, 1.0268},
        {6, 1.0413},
        {8, 1.0559},
        {10, 1.0707},
        {12, 1.0857},
        {14, 1.1008},
        {16, 1.1162},
        {18, 1.1319},
        {20, 1.1478},
        {22, 1.1640},
        {24, 1.1804},
        {26, 1.1972}},
       26.4},
      {"sugar",
       {{0, 0.9982},
        {1, 1.0021},
        {2, 1.0060},
        {4, 1.0139},
        {5, 1.0178},
        {10, 1.0381},
        {15, 1.0591},
        {20, 1.0810},
        {25, 1.1040}},
       67},
      {"glucose",
       {{0, 0.9982},
        {1, 1.0020},
        {2, 1.0058},
        {4, 1.0135},
        {10, 1.0375},
        {20, 1.0797},
        {24, 1.0975}},
       47},
      {"ammonia",
       {{0, 0.9982},  {0.5, 0.9960}, {1, 0.9939},  {2, 0.9895},  {3, 0.9853},  {4, 0.9811},
        {5, 0.9770},  {6, 0.9730},   {7, 0.9690},  {8, 0.9651},  {9, 0.9613},  {10, 0.9575},
        {12, 0.9501}, {14, 0.9430},  {16, 0.9362}, {18, 0.9295}, {20, 0.9229}, {22, 0.9164},
        {24, 0.9101}, {26, 0.9040},  {28, 0.8980}, {30, 0.8920}},
       34},
      {"nitric acid",
       {{0, 0.9982},
        {1, 1.0036},
        {2, 1.0091},
        {4, 1.0201},
        {6, 1.0312},
        {8, 1.0427},
        {10, 1.0543},
        {12, 1.0661},
        {16, 1.0903},
        {20, 1.1150},
        {24, 1.1404},
        {30, 1.1800},
        {40, 1.2463},
        {50, 1.3100}},
       100},
      {"hydrochloric acid",
       {{0, 0.9982},
        {1, 1.0032},
        {2, 1.0082},
        {4, 1.0181},
        {6, 1.0279},
        {8, 1.0376},
        {10, 1.0474},
        {14, 1.0675},
        {20, 1.0980},
        {24, 1.1187},
        {30, 1.1493},
        {34, 1.1691},
        {36, 1.1789},
        {38, 1.1885},
        {40, 1.1980}},
       42,
       "hydrogen chloride"},
      {"sulfuric acid",
       {{0, 0.9982},
        {1, 1.0051},
        {2, 1.0118},
        {4, 1.0250},
        {5, 1.0317},
        {10, 1.0661},
        {15, 1.1020},
        {20, 1.1394},
        {25, 1.1783},
        {30, 1.2185},
        {35, 1.2599},
        {40, 1.3028},
        {45, 1.3476},
        {50, 1.3951}},
       100},
      {"sodium hydroxide",
       {{0, 0.9982},  {0.5, 1.0039}, {1, 1.0095},  {2, 1.0207},  {3, 1.0318},  {4, 1.0428},
        {5, 1.0538},  {6, 1.0648},   {7, 1.0758},  {8, 1.0869},  {9, 1.0979},  {10, 1.1089},
        {12, 1.1309}, {14, 1.1530},  {16, 1.1751}, {18, 1.1972}, {20, 1.2191}, {22, 1.2411},
        {24, 1.2629}, {26, 1.2848},  {28, 1.3064}, {30, 1.3279}, {32, 1.3490}, {34, 1.3696},
        {36, 1.3900}, {38, 1.4101},  {40, 1.4300}, {42, 1.4494}, {44, 1.4685}, {46, 1.4873},
        {48, 1.5065}, {50, 1.5253}},
       100},
      {"potassium hydroxide",
       {{0, 0.9982},
        {1, 1.0072},
        {2, 1.0163},
        {4, 1.0345},
        {8, 1.0715},
        {10, 1.0904},
        {12, 1.1095},
        {16, 1.1484},
        {20, 1.1884},
        {24, 1.2296},
        {28, 1.2719},
        {45, 1.4560},
        {50, 1.5150}},
       100},
      {"ethanoic acid (acetic acid)",
       {{0, 0.9982},
        {1, 0.9996},
        {2, 1.0012},
        {4, 1.0040},
        {6, 1.0069},
        {8, 1.0097},
        {10, 1.0125},
        {12, 1.0154},
        {14, 1.0182},
        {16, 1.0209},
        {18, 1.0236},
        {20, 1.0263},
        {24, 1.0313},
        {28, 1.0361},
        {32, 1.0406},
        {36, 1.0447},
        {40, 1.0488},
        {50, 1.0575}},
       100},
      {"phosphoric acid",
       {{0, 0.9982}, {10, 1.0532}, {20, 1.1134}, {30, 1.1805}, {40, 1.2540}, {50, 1.3350}},
       100},
      {"hydrogen bromide",
       {{0, 0.9982}, {10, 1.0723}, {20, 1.1579}, {30, 1.2580}, {40, 1.3772}, {50, 1.5173}},
       66,
       "hydrobromic acid"},
      {"perchloric acid",
       {{0, 0.9982}, {10, 1.0597}, {20, 1.1279}, {30, 1.2067}, {40, 1.2991}, {50, 1.4103}},
       72.5},
  };
  return tabla;
}

const Disolucion* DisolucionEn(const std::string& texto) {
  // A name may open the sentence: "Hydrobromic acid is 41 % HBr".
  std::string bajo = texto;
  for (char& c : bajo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const Disolucion* hallada = nullptr;
  size_t largo = 0;
  for (const Disolucion& d : Disoluciones())
    for (const char* nombre : {d.nombre, d.otroNombre}) {
      if (!nombre || bajo.find(nombre) == std::string::npos) continue;
      const size_t n = std::string(nombre).size();
      if (n > largo) {
        hallada = &d;
        largo = n;
      }
    }
  return hallada;
}

double DensidadManual(const Disolucion& d, double w) {
  const auto& p = d.densidades;
  for (size_t i = 1; i < p.size(); ++i)
    if (w >= p[i - 1].porcentaje && w <= p[i].porcentaje)
      return p[i - 1].densidad + (w - p[i - 1].porcentaje) /
                                     (p[i].porcentaje - p[i - 1].porcentaje) *
                                     (p[i].densidad - p[i - 1].densidad);
  return std::numeric_limits<double>::quiet_NaN();
}

double DensidadManualFina(const Disolucion& d, double w) {
  const auto& p = d.densidades;
  size_t i = 1;
  while (i < p.size() && p[i].porcentaje < w) ++i;
  if (i == p.size() || w < p.front().porcentaje || p[i].porcentaje - p[i - 1].porcentaje > 10)
    return std::numeric_limits<double>::quiet_NaN();
  // The pair around w, and the third point on the side of the nearer
  // neighbour beyond it.
  size_t a = i - 1;
  const bool despues =
      i + 1 < p.size() && (a == 0 || p[i + 1].porcentaje - w < w - p[a - 1].porcentaje);
  if (!despues && a > 0) --a;
  if (a + 2 >= p.size()) return DensidadManual(d, w);
  double suma = 0;
  for (size_t k = a; k < a + 3; ++k) {
    double termino = p[k].densidad;
    for (size_t m = a; m < a + 3; ++m)
      if (m != k) termino *= (w - p[m].porcentaje) / (p[k].porcentaje - p[m].porcentaje);
    suma += termino;
  }
  return suma;
}

double PresionVaporManual(const std::string& formula, double celsius) {
  return generator_test::PresionVaporTablas(formula, celsius);
}

std::optional<double> EbullicionMasVolatil(int c, int h, int o) {
  // Compounds of carbon, hydrogen and oxygen with their normal boiling
  // points (CRC Handbook of Chemistry and Physics, "Physical constants of
  // organic compounds"), several isomers of each formula.
  struct Compuesto {
    int c, h, o;
    const char* nombre;
    double ebullicion;
  };
  static const Compuesto kCompuestos[] = {
      {2, 4, 1, "ethanal", 20.1},
      {2, 4, 1, "oxirane", 10.6},
      {2, 6, 1, "ethanol", 78.3},
      {2, 6, 1, "methoxymethane", -24.8},
      {3, 6, 1, "propanone", 56.1},
      {3, 6, 1, "propanal", 48},
      {3, 6, 1, "methyloxirane", 34.2},
      {3, 6, 2, "methyl ethanoate", 56.9},
      {3, 6, 2, "ethyl methanoate", 54.4},
      {3, 8, 0, "propane", -42.1},
      {3, 8, 1, "propan-2-ol", 82.3},
      {3, 8, 1, "methoxyethane", 7.4},
      {3, 8, 2, "dimethoxymethane", 42},
      {3, 8, 2, "2-methoxyethanol", 124.5},
      {4, 8, 1, "butanone", 79.6},
      {4, 8, 1, "oxolane", 66},
      {4, 8, 1, "ethoxyethene", 35},
      {4, 8, 2, "ethyl ethanoate", 77.1},
      {4, 8, 2, "propan-2-yl methanoate", 68.2},
      {4, 10, 0, "butane", -0.5},
      {4, 10, 0, "2-methylpropane", -11.7},
      {4, 10, 1, "ethoxyethane", 34.5},
      {4, 10, 2, "1,2-dimethoxyethane", 85},
      {4, 10, 2, "1,1-dimethoxyethane", 64.5},
      {4, 10, 3, "trimethoxymethane", 100.6},
      {5, 10, 1, "pentan-2-one", 102.3},
      {5, 10, 1, "2-methyloxolane", 80.2},
      {5, 10, 2, "ethyl propanoate", 99.1},
      {5, 10, 2, "propan-2-yl ethanoate", 88.6},
      {5, 12, 1, "2-methoxy-2-methylpropane", 55.2},
      {5, 12, 2, "diethoxymethane", 88},
      {5, 12, 2, "2,2-dimethoxypropane", 83},
      {5, 12, 3, "1,1,1-trimethoxyethane", 108},
      {6, 12, 1, "4-methylpentan-2-one", 116.5},
      {6, 12, 1, "1-ethenoxybutane", 94},
      {6, 12, 2, "butyl ethanoate", 126.1},
      {6, 12, 2, "tert-butyl ethanoate", 97.8},
      {6, 12, 3, "2,4,6-trimethyl-1,3,5-trioxane", 124.4},
      {6, 14, 0, "hexane", 68.7},
      {6, 14, 0, "2,2-dimethylbutane", 49.7},
      {6, 14, 1, "1-propoxypropane", 90.1},
      {6, 14, 1, "2-(propan-2-yloxy)propane", 68.5},
      {6, 14, 2, "1,1-diethoxyethane", 102.2},
      {7, 14, 1, "2,4-dimethylpentan-3-one", 124},
      {7, 14, 2, "ethyl 2-methylpropanoate", 110.1},
      {7, 16, 1, "2-ethoxy-2-methylbutane", 101},
      {7, 16, 2, "2,2-diethoxypropane", 114},
  };
  std::optional<double> menor;
  for (const Compuesto& k : kCompuestos) {
    if (k.c == c && k.h == h && k.o == o && (!menor || k.ebullicion < *menor)) menor = k.ebullicion;
  }
  return menor;
}

bool ReaccionanManual(const std::string& a, const std::string& b) {
  // Fluorine with hydrogen, nitrogen monoxide, methane and sulfur dioxide
  // (and, warmed, with chlorine and sulfur trioxide); chlorine with hydrogen
  // and methane (in light), with nitrogen monoxide (NOCl) and sulfur dioxide
  // (SO2Cl2); nitrogen monoxide with oxygen (NO2).
  static const std::vector<std::pair<std::string, std::string>> pares = {
      {"F_2", "H_2"},  {"F_2", "NO"},    {"F_2", "CH_4"}, {"F_2", "Cl_2"},
      {"F_2", "SO_2"}, {"F_2", "SO_3"},  {"Cl_2", "H_2"}, {"Cl_2", "CH_4"},
      {"Cl_2", "NO"},  {"Cl_2", "SO_2"}, {"NO", "O_2"}};
  for (const auto& [x, y] : pares)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  return false;
}

}  // namespace dis_test

namespace dis_test {

// IUPAC (CIAAW), standard atomic weights 2021; the conventional values of
// the elements given as intervals (H, Li, C, N, O, Si, S, Cl).
const std::map<std::string, double>& MasasAtomicasManual() {
  static const std::map<std::string, double> masas = {
      {"H", 1.008},        {"Li", 6.94},        {"C", 12.011},      {"N", 14.007},
      {"O", 15.999},       {"Na", 22.98976928}, {"Al", 26.9815384}, {"Si", 28.085},
      {"P", 30.973761998}, {"S", 32.06},        {"Cl", 35.45},      {"K", 39.0983},
      {"Ca", 40.078},      {"Cr", 51.9961},     {"Mn", 54.938043},  {"Fe", 55.845},
      {"Co", 58.933194},   {"Ni", 58.6934},     {"Cu", 63.546},     {"As", 74.921595},
      {"Se", 78.971},      {"Br", 79.904},      {"Ag", 107.8682},   {"Sn", 118.710},
      {"Sb", 121.760},     {"Te", 127.60},      {"I", 126.90447},   {"Pt", 195.084},
      {"Au", 196.966570},  {"Pb", 207.2}};
  return masas;
}

namespace {

// Compounds listed as substances in the CRC Handbook of Chemistry and
// Physics, 97th ed., "Physical constants of inorganic compounds" and
// "Physical constants of organic compounds", with their structures from
// Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed. (1997): the
// molecular ones, and the ionic, network and polymeric solids (and the
// oxides whose molecule is twice the formula: P4O6, As4O6, Sb4O6), which
// are counted in formula units. Formulas as printed, without the markup.
// Not listed: anhydrous Co2O3, which is no defined compound (cobalt(III)
// oxide is known as CoO(OH) and in Co3O4), and the tellurates but those of
// the alkali metals (Na2TeO4, K2TeO4): tellurium(VI) acid is Te(OH)6, and
// metatelluric acid H2TeO4 a poorly defined polymer (Greenwood & Earnshaw,
// ch. 16 and 26).
constexpr const char* kMoleculares =
    " H2O H2S H2Se H2Te Cl2O SCl2 CO2 CS2 CSe2 SO2 N2O3 HNO3 HClO4 HIO3 HIO4 H2SO4 H2SeO3"
    " H2SeO4 H2S2O7 NH3 CH3OH CH3CH2OH CH3COOH CH3NH2 C3H8 C4H10 C5H12 C6H6 CH3-NH-CH3 ";
constexpr const char* kUnidadesFormula =
    // Oxides and chalcogenides.
    " Ag2O Ag2S Ag2Se Ag2Te Au2S Cu2O Cu2S Cu2Se Cu2Te K2O K2S K2Se K2Te Li2O Li2S Li2Se"
    " Li2Te Na2O Na2S Na2Se Na2Te Al2O3 Al2S3 Al2Se3 Al2Te3 As2O3 As2S3 As2Se3 As2Te3"
    " Cr2O3 Cr2S3 Cr2Se3 Cr2Te3 Fe2O3 Mn2O3 P2O3 Sb2O3 Sb2S3 Sb2Se3 Sb2Te3 PbO2 PtO2 PtS2"
    " PtSe2 PtTe2 SeO2 SeS2 SiO2 SiS2 SiSe2 SiTe2 SnO2 SnS2 SnSe2 TeO2"
    // Salts of the oxoanions with one charge, and the polymeric acids.
    " KAsO2 NaAsO2 KBrO2 NaBrO2 AgClO2 KClO2 LiClO2 NaClO2 AgNO2 KNO2 LiNO2 NaNO2 KSbO2"
    " NaSbO2 KAsO3 NaAsO3 AgBrO3 KBrO3 LiBrO3 NaBrO3 AgClO3 KClO3 LiClO3 NaClO3 AgIO3 KIO3"
    " LiIO3 NaIO3 AgNO3 KNO3 LiNO3 NaNO3 AgPO3 KPO3 LiPO3 NaPO3 HPO3 KSbO3 LiSbO3 NaSbO3"
    " KBrO4 NaBrO4 AgClO4 KClO4 LiClO4 NaClO4 AgIO4 KIO4 LiIO4 NaIO4 AgMnO4 KMnO4 LiMnO4"
    " NaMnO4"
    // Salts of the oxoanions with two charges.
    " Ag2CO3 K2CO3 Li2CO3 Na2CO3 Ag2SO3 K2SO3 Li2SO3 Na2SO3 Ag2SeO3 K2SeO3 Li2SeO3 Na2SeO3"
    " Ag2SiO3 K2SiO3 Li2SiO3 Na2SiO3 Ag2TeO3 K2TeO3 Li2TeO3 Na2TeO3 Ag2CrO4 K2CrO4 Li2CrO4"
    " Na2CrO4 K2MnO4 Na2MnO4 Ag2SO4 Cu2SO4 K2SO4 Li2SO4 Na2SO4 Ag2SeO4 K2SeO4 Li2SeO4"
    " Na2SeO4 K2TeO4 Li2TeO4 Na2TeO4 Ag2Cr2O7 K2Cr2O7 Li2Cr2O7 Na2Cr2O7"
    " K2S2O7 Na2S2O7"
    // The fixed salts of the composition lists.
    " K3PO4 Ca3(PO4)2 (NH4)2SO4 NaCl Al2(SO4)3 ";

}  // namespace

std::optional<Cuenta> CompuestoDeListaManual(const std::string& formula) {
  std::string plano;
  for (char c : formula)
    if (c != '_') plano += c;
  const std::string buscado = " " + plano + " ";
  if (std::string(kMoleculares).find(buscado) != std::string::npos) return Cuenta::Moleculas;
  if (std::string(kUnidadesFormula).find(buscado) != std::string::npos)
    return Cuenta::UnidadesFormula;
  return std::nullopt;
}

}  // namespace dis_test
