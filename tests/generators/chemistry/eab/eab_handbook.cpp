#include "tests/generators/chemistry/eab/eab_handbook.h"

#include <cmath>
#include <map>
#include <set>

#include "generators/common/facts/compounds.h"
#include "generators/common/facts/water.h"
#include "tests/generators/chemistry/eab/eab_test_support.h"

namespace eab_test {

namespace {

using comun::quimica::ConsultarFormula;
using comun::quimica::Existencia;

// pKa at 25 °C: CRC Handbook of Chemistry and Physics, 97th ed. (2016),
// "Dissociation constants of inorganic acids and bases" and "... of
// organic acids and bases"; for aniline D. C. Harris, Quantitative
// Chemical Analysis, 9th ed., appendix G. Strong acids are given as -2
// (HCl, HNO3, HClO3 and the first hydrogen of H2SO4 and H2SeO4). H2S's
// second constant is uncertain (older tables 12.9, newer 19): either way it
// shows no end point. Disulfuric acid, H2S2O7, has none: it is found only
// in oleum and reacts with water to sulfuric acid at once (Greenwood &
// Earnshaw, ch. 15), so no solution of it is titrated.
const std::map<std::string, std::vector<double>>& Tabla() {
  static const std::map<std::string, std::vector<double>> t = {
      // Acids.
      {"CH_3COOH", {4.756}},
      {"HF", {3.20}},
      {"HNO_2", {3.25}},
      {"HCOOH", {3.75}},
      {"C_6H_5COOH", {4.20}},
      {"HClO", {7.40}},
      {"HCN", {9.21}},
      {"CH_3(CH_2)_2COOH", {4.83}},
      {"HCl", {-2}},
      {"HNO_3", {-2}},
      {"HClO_3", {-2}},
      {"H_2SO_3", {1.86, 7.17}},
      {"H_2SO_4", {-2, 1.99}},
      {"H_2SeO_4", {-2, 1.7}},
      {"H_2C_2O_4", {1.25, 4.27}},
      {"H_3PO_4", {2.16, 7.21, 12.32}},
      {"H_3PO_3", {1.3, 6.70}},
      {"H_3AsO_4", {2.26, 6.76, 11.29}},
      {"H_2S", {7.05, 19}},
      // Bases: the conjugate acid of each hydrogen ion taken up.
      {"NH_3", {9.25}},
      {"CH_3NH_2", {10.66}},
      {"C_6H_5NH_2", {4.60}},
      {"C_2H_5NH_2", {10.65}},
      {"NaOH", {15.7}},
      {"KOH", {15.7}},
      {"LiOH", {15.7}},
      {"Ca(OH)_2", {15.7, 15.7}},
      {"Sr(OH)_2", {15.7, 15.7}},
      {"Na_2CO_3", {10.33, 6.35}},
      {"K_2CO_3", {10.33, 6.35}},
  };
  return t;
}

// g of salt in 100 g of water at 25 °C (CRC Handbook, 97th ed., "Aqueous
// solubility of inorganic compounds"; 100 stands for "very soluble" in its
// "Physical constants of inorganic compounds"); a negative value marks a
// salt that reacts with water (hydrolyses) rather than dissolving as it is.
const std::map<std::string, double>& Solubilidades() {
  static const std::map<std::string, double> s = {
      {"KI", 148},          {"KBr", 67.8},       {"KCl", 35.5},
      {"KNO_3", 38.3},      {"KF", 102},         {"KNO_2", 312},
      {"K_2S", 100},        {"K_2CO_3", 111},    {"K_3PO_4", 106},
      {"K_2Se", -1},        {"NaI", 184},        {"NaBr", 94.6},
      {"NaCl", 36.0},       {"NaNO_3", 91.2},    {"NaF", 4.13},
      {"NaNO_2", 84.8},     {"Na_2S", 18.6},     {"Na_2CO_3", 30.7},
      {"Na_3PO_4", 14.4},   {"Na_2Se", -1},      {"CaI_2", 215},
      {"CaBr_2", 156},      {"CaCl_2", 81.3},    {"Ca(NO_3)_2", 144},
      {"Ca(NO_2)_2", 84.5}, {"CaF_2", 0.0016},   {"CaS", -1},
      {"CaSe", -1},         {"CaCO_3", 0.00066}, {"Ca_3(PO_4)_2", 0.00012},
      {"NH_4I", 178},       {"NH_4Br", 78.3},    {"NH_4Cl", 39.5},
      {"NH_4NO_3", 213},
  };
  return s;
}

// The organic acids and bases of the module, their ions and salts: acetic,
// formic, benzoic, propanoic and butanoic acids, phenol, methylamine,
// ethylamine, dimethylamine, trimethylamine, pyridine and aniline (CRC
// Handbook, "Physical constants of organic compounds").
bool Organica(const std::string& f) {
  static const std::set<std::string> especies = {
      "CH_3COOH",
      "CH_3COO#SPB(L-#T)(#SPB)",
      "HCOOH",
      "HCOO#SPB(L-#T)(#SPB)",
      "C_6H_5COOH",
      "C_6H_5COO#SPB(L-#T)(#SPB)",
      "CH_3(CH_2)_2COOH",
      "CH_3NH_2",
      "CH_3-NH_2",
      "CH_3-NH#SPB(L+#T)(3#SPB)",
      "C_2H_5NH_2",
      "CH_3-CH_2-NH_2",
      "CH_3-CH_2-NH#SPB(L+#T)(3#SPB)",
      "C_6H_5NH_2",
      "(CH_3)_2NH",
      "(CH_3)_2NH#SPB(L+#T)(2#SPB)",
      "(CH_3)_3N",
      "(CH_3)_3NH^+",
      "C_5H_5N",
      "C_5H_5NH^+",
      "CH_3-CH_2-COOH",
      "CH_3-CH_2-COO#SPB(L-#T)(#SPB)",
      "C_6H_5OH",
      "C_6H_5O#SPB(L-#T)(#SPB)",
  };
  if (especies.count(f) > 0) return true;
  // Salts: an organic ion with an ion that does not hydrolyse.
  static const std::set<std::string> cationes = {"CH_3NH_3", "C_2H_5NH_3"};
  static const std::set<std::string> aniones = {"CH_3COO", "HCOO", "C_6H_5COO"};
  for (const std::string& c : cationes)
    for (const char* a : {"Cl", "Br", "I", "NO_3", "ClO_4"})
      if (f == c + a) return true;
  for (const std::string& a : aniones)
    for (const char* c : {"Na", "K"})
      if (f == a + c) return true;
  return false;
}

struct AcidoManual {
  const char* formula;
  int carga;
  double pKa;
};

// Every acid the Brønsted lists may name, with its pKa at 25 °C: CRC
// Handbook, 97th ed., "Dissociation constants of inorganic acids and
// bases" and "... of organic acids and bases"; Greenwood & Earnshaw,
// Chemistry of the Elements, 2nd ed. (1997), ch. 17 for the strong halic
// and perhalic acids and the hydrogen halides, ch. 23 for chromium(VI)
// (H2CrO4 K1 = 4.1, HCrO4- 10^-5.9, HCr2O7- K = 0.85; dichromic acid is
// not known even in solution, stronger than chromic acid), ch. 24 for
// permanganic acid. The strong acids stand at -1 or below.
constexpr AcidoManual kAcidosManual[] = {
    {"HF", 0, 3.20},      {"HNO2", 0, 3.25},     {"HCN", 0, 9.21},      {"HClO", 0, 7.40},
    {"HClO2", 0, 1.94},   {"HClO3", 0, -1},      {"HClO4", 0, -10},     {"HBrO", 0, 8.55},
    {"HBrO3", 0, -2},     {"HBrO4", 0, -2},      {"HIO3", 0, 0.77},     {"HIO4", 0, 1.64},
    {"HCl", 0, -6},       {"HBr", 0, -9},        {"HI", 0, -10},        {"HNO3", 0, -1.4},
    {"HMnO4", 0, -2.3},   {"H2SO4", 0, -3},      {"HSO4", -1, 1.99},    {"H2SO3", 0, 1.86},
    {"HSO3", -1, 7.17},   {"H2SeO4", 0, -3},     {"HSeO4", -1, 1.7},    {"H2SeO3", 0, 2.62},
    {"HSeO3", -1, 8.32},  {"H2TeO3", 0, 2.48},   {"HTeO3", -1, 7.70},   {"H3PO4", 0, 2.16},
    {"H2PO4", -1, 7.21},  {"HPO4", -2, 12.32},   {"H3AsO4", 0, 2.26},   {"H2AsO4", -1, 6.76},
    {"HAsO4", -2, 11.29}, {"H3PO3", 0, 1.3},     {"H2PO3", -1, 6.70},   {"H2CO3", 0, 6.35},
    {"HCO3", -1, 10.33},  {"H2S", 0, 7.05},      {"HS", -1, 19},        {"H2Se", 0, 3.89},
    {"HSe", -1, 11.0},    {"H2Te", 0, 2.6},      {"HTe", -1, 11},       {"H2C2O4", 0, 1.25},
    {"HC2O4", -1, 4.27},  {"H2CrO4", 0, -0.61},  {"HCrO4", -1, 5.9},    {"H2Cr2O7", 0, -1},
    {"HCr2O7", -1, 0.07}, {"CH3COOH", 0, 4.756}, {"HCOOH", 0, 3.75},    {"C6H5COOH", 0, 4.20},
    {"NH4", 1, 9.25},     {"CH3NH3", 1, 10.66},  {"C2H5NH3", 1, 10.65},
    // The conjugate acids of dimethylamine, trimethylamine and pyridine,
    // propanoic acid and phenol (CRC, "... of organic acids and bases").
    {"(CH3)2NH2", 1, 10.73}, {"(CH3)3NH", 1, 9.80}, {"C5H5NH", 1, 5.23},
    {"CH3CH2COOH", 0, 4.87}, {"C6H5OH", 0, 9.99},
};

}  // namespace

double PKaDeEspecie(const std::string& acido) {
  // The table read once into atoms and charge.
  static const std::vector<std::pair<Especie, double>> tabla = [] {
    std::vector<std::pair<Especie, double>> t;
    for (const AcidoManual& a : kAcidosManual) {
      Especie x = LeerEspecie(a.formula);
      x.carga = a.carga;
      t.emplace_back(x, a.pKa);
    }
    return t;
  }();
  const Especie e = LeerEspecie(acido);
  for (const auto& [x, pKa] : tabla)
    if (x == e) return pKa;
  return NAN;
}

std::vector<double> PKaManual(const std::string& formula) {
  const auto it = Tabla().find(formula);
  return it == Tabla().end() ? std::vector<double>{} : it->second;
}

double PKManual(const std::string& formula, bool base) {
  const std::vector<double> pka = PKaManual(formula);
  if (pka.empty()) return NAN;
  return base ? 14 - pka.front() : pka.front();
}

int ProtonesHastaElViraje(const std::string& formula, bool base) {
  const std::vector<double> pka = PKaManual(formula);
  if (pka.empty()) return -1;
  int n = 0;
  for (double p : pka) {
    if (base ? p <= 6 : p >= 8) break;
    ++n;
  }
  return n;
}

::testing::AssertionResult FinalVisibleEnAgua(const std::string& formula, bool base, double c) {
  // The titration rule of thumb (D. C. Harris, Quantitative Chemical
  // Analysis; Vogel's Textbook of Quantitative Chemical Analysis): a weak
  // acid or base gives an end point a visual indicator marks only where
  // its constant times its concentration reaches about 1E-8.
  const double pk = PKManual(formula, base);
  if (std::isnan(pk)) return ::testing::AssertionFailure() << formula << " not in the table";
  const double kc = std::pow(10.0, -pk) * c;
  if (kc >= 1e-8) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << formula << " at " << c << " mol/L: K*c = " << kc;
}

double ConcentracionMaxima(const std::string& formula) {
  // CRC Handbook, 97th ed., "Solubility of selected gases in water": H2S
  // at 25 C under 1 atm, mole fraction 1.83E-3, about 0.10 mol/L. The
  // other acids weighed out mix with water or are strong.
  return formula == "H_2S" ? 0.10 : INFINITY;
}

namespace {

constexpr int kOx = 1, kRed = 2;

struct EspecieRedox {
  const char* formula;
  int carga;
  int papel;  // kOx, kRed or both
};

// The species of the acid-base reactions list that oxidise or reduce one
// another in water (Greenwood & Earnshaw, Chemistry of the Elements, 2nd
// ed. (1997), the chapter of each element; standard potentials from the
// CRC Handbook, 97th ed., "Electrochemical series").
constexpr EspecieRedox kEspeciesRedox[] = {
    // The oxoacids of the halogens and their anions: HClO/Cl2 1.611 V,
    // HClO2/HClO 1.645 V, HBrO/Br2 1.574 V, BrO3-/Br2 1.482 V,
    // BrO4-/BrO3- 1.853 V, IO3-/I2 1.195 V, H5IO6/IO3- 1.601 V.
    {"HClO", 0, kOx},
    {"ClO", -1, kOx},
    {"HClO_2", 0, kOx},
    {"ClO_2", -1, kOx},
    {"HBrO", 0, kOx},
    {"BrO", -1, kOx},
    {"HBrO_3", 0, kOx},
    {"BrO_3", -1, kOx},
    {"HBrO_4", 0, kOx},
    {"BrO_4", -1, kOx},
    {"HIO_3", 0, kOx},
    {"IO_3", -1, kOx},
    {"HIO_4", 0, kOx},
    {"IO_4", -1, kOx},
    // Chromium(VI): Cr2O7 2-/Cr3+ 1.36 V; in base CrO4 2-/Cr(OH)3 -0.13 V,
    // still above S/S2- -0.476 V.
    {"HCrO_4", -1, kOx},
    {"CrO_4", -2, kOx},
    {"HCr_2O_7", -1, kOx},
    {"Cr_2O_7", -2, kOx},
    // Selenium(IV) and tellurium(IV), reduced to the element by H2S and SO2:
    // H2SeO3/Se 0.74 V, TeO2/Te 0.593 V.
    {"HSeO_3", -1, kOx},
    {"SeO_3", -2, kOx},
    {"HTeO_3", -1, kOx},
    {"TeO_3", -2, kOx},
    // Nitrous acid oxidises (HNO2/NO 0.983 V) and is oxidised (NO3-/HNO2
    // 0.934 V).
    {"HNO_2", 0, kOx | kRed},
    {"NO_2", -1, kOx | kRed},
    // Reductants: S/H2S 0.142 V, Se/H2Se -0.399 V, Te/H2Te -0.793 V,
    // SO4 2-/H2SO3 0.172 V, H3PO4/H3PO3 -0.276 V, OCN-/CN- -0.970 V (base).
    {"HS", -1, kRed},
    {"S", -2, kRed},
    {"HSe", -1, kRed},
    {"Se", -2, kRed},
    {"HTe", -1, kRed},
    {"Te", -2, kRed},
    {"HSO_3", -1, kRed},
    {"SO_3", -2, kRed},
    {"HCN", 0, kRed},
    {"CN", -1, kRed},
    {"H_2PO_3", -1, kRed},
    {"HPO_3", -2, kRed},
};

// Ammonia and the amines, which hypochlorite and hypobromite chlorinate or
// brominate (chloramines; hypobromite oxidises ammonia to N2) and nitrous
// acid turns into nitrogen (a primary amine at once, ammonia on warming).
constexpr EspecieRedox kAminas[] = {
    {"NH_3", 0, 0}, {"NH_4", 1, 0}, {"CH_3NH_2", 0, 0}, {"CH_3NH_3", 1, 0}};
constexpr EspecieRedox kOxidantesDeAminas[] = {{"HClO", 0, 0}, {"ClO", -1, 0},  {"HBrO", 0, 0},
                                               {"BrO", -1, 0}, {"HNO_2", 0, 0}, {"NO_2", -1, 0}};

bool Es(const Especie& e, const EspecieRedox& r) {
  Especie x = LeerEspecie(r.formula);
  x.carga = r.carga;
  return e == x;
}

int Papel(const Especie& e) {
  for (const EspecieRedox& r : kEspeciesRedox)
    if (Es(e, r)) return r.papel;
  return 0;
}

template <typename Lista>
bool EnLista(const Especie& e, const Lista& lista) {
  for (const EspecieRedox& r : lista)
    if (Es(e, r)) return true;
  return false;
}

}  // namespace

bool ReaccionanPorRedox(const std::string& a, const std::string& b) {
  const Especie x = LeerEspecie(a), y = LeerEspecie(b);
  const int px = Papel(x), py = Papel(y);
  if (((px & kOx) && (py & kRed)) || ((px & kRed) && (py & kOx))) return true;
  return (EnLista(x, kAminas) && EnLista(y, kOxidantesDeAminas)) ||
         (EnLista(y, kAminas) && EnLista(x, kOxidantesDeAminas));
}

::testing::AssertionResult SalDisuelveSinReaccionar(const std::string& formula) {
  const auto it = Solubilidades().find(formula);
  if (it == Solubilidades().end()) return ::testing::AssertionFailure() << formula << ": unknown";
  if (it->second < 0) return ::testing::AssertionFailure() << formula << " reacts with water";
  if (it->second <= 1)
    return ::testing::AssertionFailure() << formula << ": " << it->second << " g/100 g of water";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ExisteEnAgua(const std::string& especie) {
  const auto v = ConsultarFormula(especie);
  if (v.existencia == Existencia::Existe || v.existencia == Existencia::EnDisolucion)
    return ::testing::AssertionSuccess();
  if (v.existencia == Existencia::Desconocida && Organica(especie))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << especie << ": " << comun::quimica::TextoExistencia(v.existencia) << " " << v.motivo;
}

::testing::AssertionResult SePuedePesar(const std::string& formula) {
  const auto v = ConsultarFormula(formula);
  if (v.existencia == Existencia::Existe) return ::testing::AssertionSuccess();
  if (v.existencia == Existencia::Desconocida && Organica(formula))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << formula << " cannot be weighed: " << comun::quimica::TextoExistencia(v.existencia)
         << " " << v.motivo;
}

}  // namespace eab_test
