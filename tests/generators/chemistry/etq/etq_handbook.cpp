// Handbook data: the electrochemical series of the CRC Handbook of
// Chemistry and Physics, 97th ed. (2016), for the activity series;
// Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed. (1997), and
// Housecroft & Sharpe, Inorganic Chemistry, 4th ed. (2012), for the
// oxidising acids, the compounds that are unknown and the salts that water
// decomposes; the CRC Handbook's "Aqueous solubility of inorganic
// compounds" as the school solubility rules sum it up.
#include "tests/generators/chemistry/etq/etq_handbook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "generators/common/facts/facts.h"

namespace etq_test {
namespace {

namespace q = comun::quimica;

// From the most active metal down to hydrogen and past it.
const std::vector<std::string> kSerieActividad = {
    "Li", "Cs", "Rb", "K",  "Ba", "Sr", "Ca", "Na", "Mg", "Be", "Al", "Mn", "Zn", "Cr", "Ga",
    "Fe", "Cd", "In", "Co", "Ni", "Sn", "Pb", "H",  "Sb", "Bi", "Cu", "Hg", "Ag", "Pt", "Au"};

// Acids whose anion is reduced by metals instead of H+.
const std::vector<std::string> kAcidosOxidantes = {
    "HNO_3",  "HNO_2",    "HClO",     "HClO_2",   "HClO_3",   "HClO_4",
    "HBrO_3", "HBrO_4",   "HIO_3",    "HIO_4",    "H_2CrO_4", "H_2MnO_4",
    "HMnO_4", "H_2SeO_3", "H_2SeO_4", "H_2TeO_3", "H_2TeO_4", "H_2SO_3"};

// Compounds that are unknown or cannot be isolated: those found on the
// stoichiometry sheets, and their kin.
const std::vector<std::string> kInexistentes = {
    "NiCl_3",   "NiBr_3",   "NiI_3",        "NiF_3",        "Ni(OH)_3",     "Ni_2O_3",
    "Ni_2S_3",  "MnCl_3",   "MnBr_3",       "MnI_3",        "Mn(OH)_3",     "Mn_2S_3",
    "PbBr_4",   "PbI_4",    "Pb(NO_3)_4",   "Pb(OH)_4",     "FeI_3",        "Fe_2S_3",
    "Fe_2Se_3", "Fe_2Te_3", "CoCl_3",       "CoBr_3",       "CoI_3",        "Co_2S_3",
    "Pt(OH)_2", "Pt(OH)_4", "Pt(NO_3)_4",   "H_2MnO_4",     "HIO_2",        "HBrO_2",
    "AuOH",     "CuOH",     "AgOH",         "Hg(OH)_2",     "HgOH",         "CuI_2",
    "CuNO_3",   "Cu_2CO_3", "Al_2(CO_3)_3", "Fe_2(CO_3)_3", "Cr_2(CO_3)_3", "CuF"};

// Salts that water hydrolyses or that react with it.
const std::vector<std::string> kSeDescomponen = {
    "Al_2S_3",  "Al_2Se_3",   "Al_2Te_3",   "Cr_2S_3",     "Cr_2Se_3", "Ga_2S_3",
    "Ga_2Se_3", "Na_2Se",     "K_2Se",      "Na_2Te",      "K_2Te",    "CaS",
    "MgS",      "Sn(NO_3)_4", "Co(NO_3)_3", "Co_2(SO_4)_3"};

// What comes down where the ions meet in water, beyond the solubility
// rules (Vogel's Qualitative Inorganic Analysis, 7th ed., the reactions of
// each cation with sodium carbonate and with fluoride; solubility
// products from the CRC Handbook, 97th ed.): sodium carbonate brings down
// a basic carbonate of these cations, with CO2 given off, not the normal
// carbonate; only these fluorides come down (Ksp MgF2 5.2E-11, CaF2
// 3.5E-11, SrF2 4.3E-9, PbF2 3.3E-8, BaF2 1.8E-7; ZnF2 3.0E-2, CdF2
// 6.4E-3 and LiF 1.8E-3 stay dissolved); aluminium, iron(III) and
// chromium(III) hold fluoride as MF6 3- and give none up.
const std::vector<std::string> kCarbonatosBasicos = {"Cu", "Zn", "Pb", "Mg"};

// The first and last pKa at 25 °C of the acid of each anion (CRC Handbook,
// 97th ed., "Dissociation constants of inorganic acids and bases"; H2CO3
// as CO2(aq); the strong acids below 0). An acid sets another free from
// its salt only if its own anion, left fully deprotonated, is the weaker
// base: its last pKa below the first of the acid set free.
const std::map<std::string, std::pair<double, double>> kPKa = {
    {"F", {3.17, 3.17}},     {"Cl", {-7, -7}},      {"Br", {-9, -9}},         {"I", {-10, -10}},
    {"SO_4", {-3, 1.99}},    {"NO_3", {-1.4, -1.4}}, {"P_2O_7", {0.85, 9.41}}, {"PO_4", {2.15, 12.35}},
    {"S", {7.05, 12.9}},     {"ClO", {7.53, 7.53}}, {"ClO_2", {1.96, 1.96}},  {"ClO_3", {-1, -1}},
    {"ClO_4", {-10, -10}},   {"CO_3", {6.35, 10.33}}};
const std::vector<std::string> kFluorurosQuePrecipitan = {"Mg", "Ca", "Sr", "Ba", "Pb"};

// Salts only slightly soluble, about 0.1 to 2 g in 100 g of water at
// 20-25 °C (CRC Handbook, 97th ed., "Aqueous solubility of inorganic
// compounds" and "Physical constants of inorganic compounds"): PbCl2 1.0,
// PbBr2 0.97, CaSO4 0.21, Ag2SO4 0.8, Ca(OH)2 0.17, Li2CO3 1.3, LiF 0.13,
// ZnF2 1.6, AlF3 0.5, FeF2 and CuF2 "slightly soluble". Two of them give
// too few ions to exchange them as AX + BY -> AY + BX.
const std::vector<std::string> kPocoSolubles = {"PbCl_2",   "PbBr_2",   "CaSO_4", "Ag_2SO_4",
                                                "Ca(OH)_2", "Li_2CO_3", "LiF",    "ZnF_2",
                                                "AlF_3",    "FeF_2",    "CuF_2"};

// Oxides that dilute acids do not dissolve: chromium(III) oxide as sold,
// made by ignition (Greenwood & Earnshaw, ch. 23), tin(IV) and
// titanium(IV) oxides.
const std::vector<std::string> kOxidosInatacables = {"Cr_2O_3", "SnO_2", "TiO_2"};

// Acids that are no reagent in water: hydrogen telluride, an endothermic
// gas (NBS tables, ΔHf° +99.6 kJ/mol) whose solution air and light
// decompose to tellurium (Greenwood & Earnshaw, ch. 16).
const std::vector<std::string> kAcidosQueSeDescomponen = {"H_2Te"};

// Standard potentials in acid, V (CRC Handbook, 97th ed., "Electrochemical
// series"). The oxo-anions that oxidise in acid: NO3-/NO, HNO2/NO,
// HClO/Cl2, HClO2/HClO, ClO3-/Cl2, BrO3-/Br2, IO3-/I2 (perchlorate, inert
// in dilute solution, oxidises nothing); hypochlorite and chlorite
// oxidise iron(II) in any medium.
const std::map<std::string, double> kAnionesOxidantes = {
    {"NO_3", 0.957}, {"NO_2", 0.983},  {"ClO", 1.611}, {"ClO_2", 1.645},
    {"ClO_3", 1.47}, {"BrO_3", 1.482}, {"IO_3", 1.195}};
// The cations that go to a higher state: Fe3+/Fe2+, Cu2+/Cu+, Sn4+/Sn2+,
// Cr3+/Cr2+.
const std::map<std::pair<std::string, int>, double> kCationesReductores = {
    {{"Fe", 2}, 0.771}, {{"Cu", 1}, 0.153}, {{"Sn", 2}, 0.151}, {{"Cr", 2}, -0.407}};
// The cations that oxidise another: Ag+/Ag, Hg2+/Hg2 2+, Fe3+/Fe2+.
const std::map<std::pair<std::string, int>, double> kCationesOxidantes = {
    {{"Ag", 1}, 0.7996}, {{"Hg", 2}, 0.920}, {{"Fe", 3}, 0.771}};

// What oxidises what among the ions of two reactants: a cation of
// kCationesReductores and an anion of kAnionesOxidantes or a cation of
// kCationesOxidantes with the higher potential, in acid (`acido`), or
// hypochlorite, chlorite and nitrate in any medium. Iron(II) never stands
// beside nitrate in a double displacement: the solutions of the salts it
// would meet are acid by hydrolysis, and iron(II) nitrate is made only cold
// and dilute and does not keep (Greenwood & Earnshaw, ch. 25). "" when
// nothing.
std::string OxidaAlCation(const std::vector<std::pair<std::string, int>>& cationes,
                          const std::vector<std::string>& aniones, bool acido) {
  for (const auto& c : cationes) {
    const auto red = kCationesReductores.find(c);
    if (red == kCationesReductores.end()) continue;
    for (const std::string& a : aniones) {
      const auto ox = kAnionesOxidantes.find(a);
      if (ox == kAnionesOxidantes.end() || !(acido || a == "ClO" || a == "ClO_2" || a == "NO_3"))
        continue;
      if (ox->second > red->second)
        return a + " oxidises " + c.first + "(" + std::to_string(c.second) + ")";
    }
    for (const auto& o : cationes) {
      const auto ox = kCationesOxidantes.find(o);
      if (ox != kCationesOxidantes.end() && ox->second > red->second)
        return o.first + "(" + std::to_string(o.second) + ") oxidises " + c.first + "(" +
               std::to_string(c.second) + ")";
    }
  }
  return "";
}
const std::vector<std::pair<std::string, int>> kFluoroComplejos = {{"Al", 3}, {"Fe", 3}, {"Cr", 3}};

// The oxide each metal gives when it burns in air or oxygen (Greenwood &
// Earnshaw, the chapter of each metal): manganese burns to Mn3O4 and
// cobalt to Co3O4, nickel to NiO; iron gives Fe2O3 in excess oxygen.
const std::map<std::string, std::string> kOxidoAlArder = {
    {"Al", "Al_2O_3"}, {"Cr", "Cr_2O_3"}, {"Fe", "Fe_2O_3"}, {"Ga", "Ga_2O_3"},
    {"In", "In_2O_3"}, {"Bi", "Bi_2O_3"}, {"Sc", "Sc_2O_3"}, {"Mn", "Mn_3O_4"},
    {"Co", "Co_3O_4"}, {"Ni", "NiO"},     {"Mg", "MgO"},     {"Ca", "CaO"},
    {"Zn", "ZnO"},     {"Cu", "CuO"},     {"Sn", "SnO_2"},   {"Pb", "PbO"}};

// The organic compounds of the templates (CRC Handbook, "Physical
// constants of organic compounds").
const std::vector<std::string> kOrganicos = {"CH_4",     "C_2H_6",     "C_2H_4",
                                             "C_2H_2",   "C_3H_8",     "C_4H_1_0",
                                             "C_5H_1_2", "CH_3CH_2OH", "CH_3COOH"};

bool EnLista(const std::vector<std::string>& lista, const std::string& formula) {
  const Composicion c = Atomos(formula);
  return !c.empty() && std::any_of(lista.begin(), lista.end(),
                                   [&](const std::string& f) { return Atomos(f) == c; });
}

const std::map<std::string, std::vector<int>> kCationes = {
    {"Na", {1}},    {"Zn", {2}}, {"Al", {3}}, {"Pb", {2}}, {"Li", {1}}, {"Ca", {2}}, {"Fe", {2, 3}},
    {"Cu", {1, 2}}, {"Cd", {2}}, {"Ag", {1}}, {"Cr", {3}}, {"K", {1}},  {"Mg", {2}}, {"H", {1}}};
const std::map<std::string, int> kAniones = {
    {"F", 1},      {"Cl", 1},    {"Br", 1},    {"I", 1},   {"SO_4", 2}, {"NO_3", 1},
    {"P_2O_7", 4}, {"PO_4", 3},  {"S", 2},     {"OH", 1},  {"O", 2},    {"ClO", 1},
    {"ClO_2", 1},  {"ClO_3", 1}, {"ClO_4", 1}, {"CO_3", 2}};

int LeerSubindice(const std::string& f, size_t& i) {
  if (i >= f.size() || f[i] != '_') return 1;
  ++i;
  int n = 0;
  while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
    n = n * 10 + (f[i++] - '0');
  return n;
}

bool Es(const std::string& x, std::initializer_list<const char*> lista) {
  return std::any_of(lista.begin(), lista.end(), [&](const char* y) { return x == y; });
}

// The school solubility rules; Dudosa where a compound is slightly soluble
// or the rules do not say.
enum class Regla { Soluble, Insoluble, Dudosa };

Regla Solubilidad(const Iones& i) {
  const std::string& c = i.cation;
  const std::string& a = i.anion;
  if (c == "H") return Regla::Soluble;
  if (Es(a, {"NO_3", "ClO_3", "ClO_4", "ClO", "ClO_2"})) {
    if ((a == "ClO_4" && c == "K") || (Es(a, {"ClO", "ClO_2"}) && Es(c, {"Ag", "Pb"})))
      return Regla::Dudosa;
    return Regla::Soluble;
  }
  if (Es(c, {"Na", "K"})) return Regla::Soluble;
  if (c == "Li") {
    if (a == "PO_4") return Regla::Insoluble;
    return Es(a, {"F", "CO_3", "P_2O_7"}) ? Regla::Dudosa : Regla::Soluble;
  }
  if (Es(a, {"Cl", "Br", "I"})) {
    if (c == "Ag" || (c == "Cu" && i.CargaCation() == 1)) return Regla::Insoluble;
    if (c == "Pb") return a == "I" ? Regla::Insoluble : Regla::Dudosa;
    return Regla::Soluble;
  }
  if (a == "SO_4") {
    if (c == "Pb") return Regla::Insoluble;
    return Es(c, {"Ca", "Ag"}) ? Regla::Dudosa : Regla::Soluble;
  }
  if (a == "F")
    return std::find(kFluorurosQuePrecipitan.begin(), kFluorurosQuePrecipitan.end(), c) !=
                   kFluorurosQuePrecipitan.end()
               ? Regla::Insoluble
               : Regla::Soluble;
  if (a == "OH" && c == "Ca") return Regla::Dudosa;
  return Regla::Insoluble;  // hydroxides, oxides, carbonates, phosphates, sulfides
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool Hidroxido(const std::string& f) {
  return f.size() > 2 && (f.find("(OH)") != std::string::npos || f.substr(f.size() - 2) == "OH") &&
         f != "CH_3CH_2OH";
}

bool Metal(const TerminoEcuacion& t) {
  return t.formula.atomos.size() == 1 && t.formula.partes.size() == 1 &&
         t.formula.partes[0].veces == 1 && q::EsMetal(t.texto);
}

}  // namespace

int Iones::CargaCation() const {
  return ja * kAniones.at(anion) / ic;
}

std::optional<Iones> LeerIones(const std::string& f) {
  Iones r;
  size_t i = 1;
  if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) ++i;
  r.cation = f.substr(0, i);
  if (!kCationes.count(r.cation)) return std::nullopt;
  r.ic = LeerSubindice(f, i);
  r.anion = f.substr(i);
  if (!r.anion.empty() && r.anion[0] == '(') {
    const size_t cierre = r.anion.find(')');
    size_t k = cierre + 1;
    r.ja = LeerSubindice(r.anion, k);
    if (k != r.anion.size() || r.ja == 1) return std::nullopt;
    r.anion = r.anion.substr(1, cierre - 1);
  } else if (!kAniones.count(r.anion)) {
    const size_t guion = r.anion.rfind('_');
    if (guion == std::string::npos) return std::nullopt;
    size_t k = guion;
    r.ja = LeerSubindice(r.anion, k);
    r.anion = r.anion.substr(0, guion);
  }
  if (!kAniones.count(r.anion)) return std::nullopt;
  return r;
}

bool Neutra(const std::string& f) {
  if (f == "H_2O") return true;
  const std::optional<Iones> r = LeerIones(f);
  if (!r || std::gcd(r->ic, r->ja) != 1) return false;
  for (int carga : kCationes.at(r->cation)) {
    if (r->ic * carga == r->ja * kAniones.at(r->anion)) return true;
  }
  return false;
}

std::optional<double> FuerzaComercialMaxima(const std::string& formula) {
  // CRC Handbook, 97th ed., "Concentrative properties of aqueous
  // solutions" and the azeotropes it lists: hydrochloric acid saturates
  // near 38 % at 20 C, ammonia near 35 %; perchloric acid boils constant
  // at 72.5 %, nitric acid at 68 % (70 % sold), sulfuric acid at 98.3 %;
  // phosphoric acid is sold at 85 %, hydrobromic acid at 48 %,
  // hydrofluoric acid at 48-51 %.
  static const std::map<std::string, double> kMaximos = {
      {"HCl", 38},       {"NH_3", 35},    {"HClO_4", 72.5}, {"HNO_3", 70},
      {"H_2SO_4", 98.3}, {"H_3PO_4", 85}, {"HBr", 49},      {"HF", 51}};
  const auto it = kMaximos.find(formula);
  if (it == kMaximos.end()) return std::nullopt;
  return it->second;
}

double MasaMolarIupac(const std::string& formula) {
  // IUPAC Commission on Isotopic Abundances and Atomic Weights, abridged
  // standard atomic weights 2021 (conventional values for H, Li, C, N, O,
  // Mg, S and Cl), rounded to two decimals as a student reads them off a
  // periodic table or the sheet; lead to the one decimal it is known to.
  static const std::map<std::string, double> kPesos = {
      {"H", 1.01},   {"Li", 6.94},   {"C", 12.01},   {"N", 14.01},  {"O", 16.00},  {"F", 19.00},
      {"Na", 22.99}, {"Mg", 24.31},  {"Al", 26.98},  {"P", 30.97},  {"S", 32.06},  {"Cl", 35.45},
      {"K", 39.10},  {"Ca", 40.08},  {"Cr", 52.00},  {"Fe", 55.85}, {"Cu", 63.55}, {"Zn", 65.38},
      {"Br", 79.90}, {"Ag", 107.87}, {"Cd", 112.41}, {"I", 126.90}, {"Pb", 207.2}};
  return MasaConPesos(formula, kPesos);
}

std::string HidracidoContadoComoAcido(const std::string& texto) {
  // IUPAC, Nomenclature of Inorganic Chemistry (2005), IR-8.4 and table IX:
  // the aqueous solution is named as the acid, the substance itself (a gas
  // at room temperature; the solute of the acid) as the hydrogen compound.
  static const std::map<std::string, std::string> kSolutos = {
      {"hydrochloric acid", "hydrogen chloride"}, {"hydrobromic acid", "hydrogen bromide"},
      {"hydroiodic acid", "hydrogen iodide"},     {"hydrofluoric acid", "hydrogen fluoride"},
      {"hydrocyanic acid", "hydrogen cyanide"},
  };
  // A mass or an amount, given or asked, of the acid rather than of the
  // solution of it.
  static const std::regex kContado(
      R"((?:[0-9]& (?:g|kg|mol)|the (?:mass|amount)) of (hydro(?:chloric|bromic|iodic|fluoric|cyanic) acid)(?! solution))");
  std::smatch m;
  if (std::regex_search(texto, m, kContado)) return m.str();
  // The solute named with its own acid.
  static const std::regex kComo(R"((hydrogen [a-z]+) \(as ([a-z]+ acid)\))");
  for (std::sregex_iterator it(texto.begin(), texto.end(), kComo), fin; it != fin; ++it) {
    const auto soluto = kSolutos.find((*it)[2]);
    if (soluto == kSolutos.end() || soluto->second != (*it)[1]) return it->str();
  }
  return "";
}

bool SobreHidrogeno(const std::string& metal) {
  const auto h = std::find(kSerieActividad.begin(), kSerieActividad.end(), "H");
  return std::find(kSerieActividad.begin(), h, metal) != h;
}

bool AcidoOxidanteManual(const std::string& acido) {
  return EnLista(kAcidosOxidantes, acido);
}

bool Inexistente(const std::string& formula) {
  return EnLista(kInexistentes, formula);
}

bool SeDescomponeEnAgua(const std::string& formula) {
  return EnLista(kSeDescomponen, formula);
}

std::string FalloDeAjuste(const std::string& ajustada, const std::string& sinAjustar) {
  const std::optional<Ecuacion> e = q::LeerEcuacion(ajustada);
  if (!e || e->reactivos.empty() || e->productos.empty()) return "cannot be read";
  if (!q::Ajustada(*e) || !q::CoeficientesMinimos(*e))
    return "does not balance with the lowest whole coefficients";
  if (!sinAjustar.empty()) {
    if (SinCoeficientes(*e) != sinAjustar)
      return "the statement's form is not it without coefficients";
    if (sinAjustar == Trim(ajustada)) return "has nothing to balance";
  }
  const auto productoEs = [&](const char* f) {
    return std::any_of(e->productos.begin(), e->productos.end(),
                       [&](const TerminoEcuacion& t) { return t.texto == f; });
  };
  const bool neutralizacion =
      productoEs("H_2O") && e->reactivos.size() == 2 && Hidroxido(e->reactivos[0].texto);
  const bool metalAcido = productoEs("H_2") && e->reactivos.size() == 2 && Metal(e->reactivos[0]);
  const bool combustion = e->reactivos.size() == 2 && Metal(e->reactivos[0]) &&
                          e->reactivos[1].texto == "O_2" && e->productos.size() == 1;
  if (combustion) {
    const auto oxido = kOxidoAlArder.find(e->reactivos[0].texto);
    if (oxido == kOxidoAlArder.end() || Atomos(oxido->second) != e->productos[0].formula.atomos)
      return e->reactivos[0].texto + " does not burn to " + e->productos[0].texto;
  }
  for (const auto* lado : {&e->reactivos, &e->productos}) {
    for (const TerminoEcuacion& t : *lado) {
      if (Inexistente(t.texto)) return t.texto + " does not exist";
      if (EnLista(kOrganicos, t.texto)) continue;
      const q::Veredicto v = q::ConsultarFormula(t.texto);
      const bool acidoEnAgua =
          neutralizacion && &t == &e->reactivos[1] && v.existencia == q::Existencia::EnDisolucion;
      if (!v.Existe() && !acidoEnAgua)
        return t.texto + ": " + q::TextoExistencia(v.existencia) + " (" + v.motivo + ")";
    }
  }
  if (neutralizacion || metalAcido) {
    const std::string& sal = e->productos[0].texto;
    const q::Solubilidad s = q::ComportamientoEnAguaFormula(sal).solubilidad;
    if (SeDescomponeEnAgua(sal) || s == q::Solubilidad::SeDescompone ||
        s == q::Solubilidad::Desconocida)
      return sal + " does not stay in water";
  }
  const std::string &base = e->reactivos[0].texto, &acido = e->reactivos.back().texto;
  if (metalAcido) {
    if (!SobreHidrogeno(base)) return base + " stands below hydrogen";
    if (AcidoOxidanteManual(acido)) return acido + " oxidises: it gives no hydrogen";
    if (q::ReaccionMetalAcido(base, acido) != q::MetalConAcido::DesprendeHidrogeno)
      return "the facts give no hydrogen from " + base + " and " + acido;
  }
  if (neutralizacion) {
    if (EnLista(kAcidosQueSeDescomponen, acido)) return acido + " is no reagent in water";
    // The hydroxide's metal and state, the acid's anion: "Fe(OH)_2" and
    // "HNO_3" give Fe(2) and NO_3.
    const size_t par = base.find("(OH)_");
    const std::string metal = base.substr(0, par != std::string::npos ? par : base.find("OH"));
    const int estado = par != std::string::npos ? std::atoi(base.c_str() + par + 5) : 1;
    size_t h = 1;
    if (h < acido.size() && acido[h] == '_') h += 2;
    const std::string redox = OxidaAlCation({{metal, estado}}, {acido.substr(h)}, true);
    if (!redox.empty()) return redox + " instead";
    const q::DobleDesplazamiento d = q::DobleDesplazamientoEnAgua(acido, base);
    if (d.fuerza == q::FuerzaImpulsora::Ninguna) return "no neutralisation: " + d.motivo;
  }
  return "";
}

std::string FalloDeDobleDesplazamiento(const Ecuacion& e) {
  if (e.reactivos.size() != 2 || e.productos.size() != 2) return "not AX + BY -> AY + BX";
  if (!q::Ajustada(e) || !q::CoeficientesMinimos(e))
    return "does not balance with the lowest whole coefficients";
  const std::string &ax = e.reactivos[0].texto, &by = e.reactivos[1].texto;
  const std::string &ay = e.productos[0].texto, &bx = e.productos[1].texto;
  for (const std::string* f : {&ax, &by, &ay, &bx}) {
    if (!Neutra(*f)) return *f + " is not a neutral compound of the ions";
    if (Inexistente(*f)) return *f + " does not exist";
  }
  for (const std::string* f : {&ax, &by, &bx}) {
    const q::Veredicto v = q::ConsultarFormula(*f);
    if (!v.Existe()) return *f + ": " + q::TextoExistencia(v.existencia);
  }
  const q::DobleDesplazamiento d = q::DobleDesplazamientoEnAgua(ax, by);
  if (d.fuerza == q::FuerzaImpulsora::Ninguna) return "the facts see no driving force: " + d.motivo;

  // What the ions give in water.
  for (const std::string* f : {&ay, &bx}) {
    if (SeDescomponeEnAgua(*f)) return *f + " cannot form in water: it hydrolyses";
    const std::optional<Iones> i = LeerIones(*f);
    if (i && i->anion == "CO_3" &&
        std::find(kCarbonatosBasicos.begin(), kCarbonatosBasicos.end(), i->cation) !=
            kCarbonatosBasicos.end())
      return "a basic carbonate comes down, not " + *f;
  }
  for (const std::string* f : {&ax, &by}) {
    const std::optional<Iones> i = LeerIones(*f);
    if (i && i->anion == "F" &&
        std::find(kFluoroComplejos.begin(), kFluoroComplejos.end(),
                  std::pair{i->cation, i->CargaCation()}) != kFluoroComplejos.end())
      return *f + " holds its fluoride as a complex";
  }

  // An acid that sets a weaker one free: phosphate cannot stay fully
  // deprotonated beside H2S (pKa3 12.35 against pKa1 7.05).
  for (const auto& [acido, formado] : {std::pair{&ax, &ay}, std::pair{&by, &bx}}) {
    const std::optional<Iones> a = LeerIones(*acido), f = LeerIones(*formado);
    if (!a || !f || a->cation != "H" || f->cation != "H" || *formado == "H_2O") continue;
    if (!kPKa.count(a->anion) || !kPKa.count(f->anion)) continue;
    if (kPKa.at(a->anion).second >= kPKa.at(f->anion).first)
      return *formado + " would give its hydrogen ions back to the anion of " + *acido;
  }

  // Redox and attack before the exchange: an oxidising acid takes iron(II)
  // on to iron(III) and gives NO, not the nitrate of iron(II); ignited
  // Cr2O3 does not dissolve; two slightly soluble salts do not react.
  {
    const Iones i = *LeerIones(ax), j = *LeerIones(by);
    const bool hayAcido = i.cation == "H" || j.cation == "H";
    const std::string redox = OxidaAlCation(
        {{i.cation, i.CargaCation()}, {j.cation, j.CargaCation()}}, {i.anion, j.anion}, hayAcido);
    if (!redox.empty()) return redox + " instead";
    for (const std::string* f : {&ax, &by}) {
      if (hayAcido && EnLista(kOxidosInatacables, *f)) return *f + " does not dissolve in acids";
    }
    if (EnLista(kPocoSolubles, ax) && EnLista(kPocoSolubles, by))
      return "two slightly soluble salts do not exchange their ions";
  }

  // The solubility rules' own judgement.
  if (ay == "H_2O") return "";  // an acid neutralised by a hydroxide or an oxide
  if (ax == "H_2O" || by == "H_2O" || bx == "H_2O") return "water stands where a salt should";
  const Iones iAX = *LeerIones(ax), iBY = *LeerIones(by), iAY = *LeerIones(ay),
              iBX = *LeerIones(bx);
  const bool acidoA = iAX.cation == "H", acido = acidoA || iBY.cation == "H";
  // Hypochlorite, chlorite and chlorate oxidise iodide and sulfide, and in
  // acid chloride and bromide as well (bleach and hydrochloric acid give
  // chlorine); nitric and the chlorine oxoacids oxidise sulfide.
  for (const auto& [o, r] : {std::pair{&iAX, &iBY}, std::pair{&iBY, &iAX}}) {
    if (Es(o->anion, {"ClO", "ClO_2", "ClO_3"}) &&
        (Es(r->anion, {"I", "S"}) || (acido && Es(r->anion, {"Cl", "Br"}))))
      return "the anions react by redox";
    if (o->cation == "H" && Es(o->anion, {"NO_3", "ClO_3", "ClO_4"}) && r->anion == "S")
      return "the acid oxidises the sulfide";
  }
  // A weak acid does not precipitate its salt from the salt of another
  // acid, but for the sulfides no dilute acid dissolves.
  if (acido) {
    const Iones& a = acidoA ? iAX : iBY;
    const Iones& otro = acidoA ? iBY : iAX;
    const Iones& precipitado = acidoA ? iBX : iAY;
    if (Es(a.anion, {"F", "PO_4", "P_2O_7", "S"}) && Solubilidad(precipitado) == Regla::Insoluble &&
        !(a.anion == "S" && Es(otro.cation, {"Cu", "Ag", "Pb", "Cd"})))
      return "the acid dissolves again what its anion would precipitate";
  }
  if (acido) {
    const Iones& a = acidoA ? iAX : iBY;
    const Iones& otro = acidoA ? iBY : iAX;
    const std::string fAcido = acidoA ? ax : by;
    if (otro.anion == "CO_3") return "";
    if (otro.anion == "S" && !AcidoOxidanteManual(fAcido) &&
        !Es(otro.cation, {"Cu", "Ag", "Pb", "Cd"}))
      return "";
    if (Es(a.anion, {"Cl", "Br", "I", "NO_3", "ClO_4", "ClO_3", "SO_4"}) &&
        Es(otro.anion, {"F", "PO_4", "P_2O_7", "ClO", "ClO_2"}))
      return "";  // a weak acid set free
  }
  const Regla rAX = Solubilidad(iAX), rBY = Solubilidad(iBY);
  const Regla rAY = Solubilidad(iAY), rBX = Solubilidad(iBX);
  if (rAX == Regla::Soluble && rBY == Regla::Soluble &&
      (rAY == Regla::Insoluble || rBX == Regla::Insoluble))
    return "";
  for (Regla r : {rAX, rBY, rAY, rBX}) {
    if (r == Regla::Dudosa) return "";  // the rules cannot tell
  }
  return rAX == Regla::Insoluble || rBY == Regla::Insoluble
             ? "an insoluble reactant gives only soluble products"
             : "no precipitate, gas, water or weak acid by the solubility rules";
}

namespace {

// The equation line of a statement (after its first "&SP=5:") and where
// it starts.
std::pair<size_t, std::string> LineaDeEcuacion(const std::string& enunciado) {
  const size_t inicio = enunciado.find("&SP=5:");
  if (inicio == std::string::npos) return {std::string::npos, ""};
  const size_t fin = enunciado.find("&LF", inicio);
  return {inicio + 6, enunciado.substr(inicio + 6, fin - inicio - 6)};
}

// Where the conditions start in the equation line (npos when none): the
// parenthesis after the equation that is not the note "not balanced".
size_t InicioCondiciones(const std::string& linea) {
  for (size_t p = linea.find("    ("); p != std::string::npos; p = linea.find("    (", p + 1)) {
    if (linea.compare(p + 4, 9, "(equation") != 0) return p;
  }
  return std::string::npos;
}

// A number before `unidad` in the conditions (NaN when none).
double NumeroAntesDe(const std::string& t, const std::string& unidad) {
  static const std::regex numero(R"(([0-9]+(?:&\.[0-9]+)?)$)");
  const size_t p = t.find(unidad);
  std::smatch m;
  const std::string antes = p == std::string::npos ? "" : t.substr(0, p);
  if (!std::regex_search(antes, m, numero)) return NAN;
  std::string n = m[1];
  n.erase(std::remove(n.begin(), n.end(), '&'), n.end());
  return std::stod(n);
}

bool Reaccion(const Ecuacion& e, std::set<std::string> reactivos, std::set<std::string> productos) {
  std::set<std::string> r, p;
  for (const TerminoEcuacion& t : e.reactivos) r.insert(t.texto);
  for (const TerminoEcuacion& t : e.productos) p.insert(t.texto);
  return r == reactivos && p == productos;
}

constexpr double kRJ = 8.314462618;

}  // namespace

std::string CondicionesDeLaEcuacion(const std::string& enunciado) {
  const auto [inicio, linea] = LineaDeEcuacion(enunciado);
  const size_t p = InicioCondiciones(linea);
  if (p == std::string::npos) return "";
  const size_t cierre = linea.find(')', p);
  return linea.substr(p + 4, cierre - p - 3);
}

std::string SinCondiciones(const std::string& enunciado) {
  const auto [inicio, linea] = LineaDeEcuacion(enunciado);
  const size_t p = InicioCondiciones(linea);
  if (p == std::string::npos) return enunciado;
  const size_t cierre = linea.find(')', p);
  return enunciado.substr(0, inicio + p) + enunciado.substr(inicio + cierre + 1);
}

bool SintesisDeAmoniaco(const Ecuacion& e) {
  return Reaccion(e, {"N_2", "H_2"}, {"NH_3"});
}

std::string FalloDeCondiciones(const Ecuacion& e, const std::string& condiciones) {
  const double t = NumeroAntesDe(condiciones, "& °C"), p = NumeroAntesDe(condiciones, "& atm");
  const bool catalizador = condiciones.find("catalyst") != std::string::npos;
  if (SintesisDeAmoniaco(e)) {
    // Haber and Bosch: an iron catalyst, 400-450 °C, 150-300 atm
    // (Greenwood & Earnshaw, 2nd ed., ch. 11); nitrogen and hydrogen do
    // not react at all without them.
    if (!catalizador || !(t >= 400 && t <= 450) || !(p >= 150 && p <= 300))
      return "ammonia's synthesis without its catalyst, temperature and pressure: " + condiciones;
    return "";
  }
  if (Reaccion(e, {"CO_2", "H_2"}, {"CO", "H_2O"})) {
    // NIST-JANAF: ΔH° = -110.53 - 241.83 + 393.52 = +41.16 kJ and ΔS° =
    // 197.66 + 188.83 - 213.80 - 130.68 = +42.01 J/K: ΔG° < 0 above
    // 980 K (707 °C).
    const double t0 = 41160 / 42.01 - 273.15;
    if (!catalizador || !(t > t0))
      return "CO2 and H2 give CO only hot, over a catalyst: " + condiciones;
    return "";
  }
  return condiciones.empty() ? "" : "conditions for a reaction that runs as it stands";
}

namespace {

// Standard enthalpies of formation, kJ/mol, and entropies, J/(mol K), at
// 25 °C of the species of the stoichiometry sheets. Gases and water:
// CODATA Key Values for Thermodynamics (Cox, Wagman and Medvedev, 1989),
// as NIST-JANAF gives them; the hydrocarbons: CRC Handbook, 97th ed.,
// "Standard thermodynamic properties of chemical substances"; solids and
// species in water: the NBS tables (Wagman et al., J. Phys. Chem. Ref.
// Data 11, suppl. 2, 1982), a strong electrolyte as the sum of its ions
// (H+ 0, 0; OH- -229.994, -10.75; Cl- -167.159, 56.5; SO4 2- -909.27,
// 20.1; NO3- -207.36, 146.4; ClO4- -129.33, 182.0; PO4 3- -1277.4, -222;
// HCO3- -691.99, 91.2; Na+ -240.12, 59.0; K+ -252.38, 102.5; Li+ -278.49,
// 13.4; Ca2+ -542.83, -53.1; Zn2+ -153.89, -112.1; Al3+ -531, -321.7;
// NH4+ -132.51, 113.4), a weak one as its molecule; gibbsite from Robie
// and Hemingway, USGS Bulletin 2131 (1995). Zinc phosphate is taken as
// its ions, which stand above the solid by -RT ln Ksp (Ksp 9E-33): the
// less favourable of the two.
struct Termo {
  const char* formula;
  char estado;  // 'g', 'l', 's', or 'a' in water
  double dH, S;
};
constexpr Termo kTermo[] = {
    {"H_2", 'g', 0, 130.680},
    {"O_2", 'g', 0, 205.152},
    {"N_2", 'g', 0, 191.609},
    {"H_2O", 'g', -241.826, 188.835},
    {"H_2O", 'l', -285.830, 69.95},
    {"CO_2", 'g', -393.51, 213.785},
    {"CO_2", 'a', -413.80, 117.6},
    {"CO", 'g', -110.53, 197.660},
    {"NH_3", 'g', -45.94, 192.77},
    {"NH_3", 'a', -80.29, 111.3},
    {"HCl", 'g', -92.31, 186.902},
    {"HCl", 'a', -167.159, 56.5},
    {"CH_4", 'g', -74.6, 186.3},
    {"C_3H_8", 'g', -103.8, 270.3},
    {"C_2H_4", 'g', 52.4, 219.3},
    {"Al", 's', 0, 28.30},
    {"Zn", 's', 0, 41.63},
    {"Ca(OH)_2", 's', -986.09, 83.39},
    {"Al(OH)_3", 's', -1293.1, 68.4},
    {"AlPO_4", 's', -1733.8, 90.8},
    {"H_2SO_4", 'a', -909.27, 20.1},
    {"H_3PO_4", 'a', -1288.34, 158.2},
    {"HNO_3", 'a', -207.36, 146.4},
    {"HClO_4", 'a', -129.33, 182.0},
    {"NaOH", 'a', -470.114, 48.25},
    {"KOH", 'a', -482.374, 91.75},
    {"LiOH", 'a', -508.484, 2.65},
    {"Al_2(SO_4)_3", 'a', -3789.81, -583.1},
    {"AlCl_3", 'a', -1032.477, -152.2},
    {"ZnSO_4", 'a', -1063.16, -92.0},
    {"ZnCl_2", 'a', -488.208, 0.9},
    {"Zn_3(PO_4)_2", 'a', -3016.47, -780.3},
    {"NH_4Cl", 'a', -299.669, 169.9},
    {"(NH_4)_2SO_4", 'a', -1174.29, 246.9},
    {"NaHCO_3", 'a', -932.11, 150.2},
    {"CaCl_2", 'a', -877.148, 59.9},
    {"Na_2SO_4", 'a', -1389.51, 138.1},
    {"NaCl", 'a', -407.279, 115.5},
    {"LiClO_4", 'a', -407.82, 195.4},
    {"KNO_3", 'a', -459.74, 248.9},
};

const Termo* Entrada(const std::string& formula, char estado) {
  for (const Termo& t : kTermo) {
    if (formula == t.formula && t.estado == estado) return &t;
  }
  return nullptr;
}

// The entry of each species of `e` in the state it reacts in at `kelvin`
// (see LnK); a null entry where the handbook lacks one.
std::vector<const Termo*> Estados(const Ecuacion& e, double kelvin) {
  std::vector<const TerminoEcuacion*> terminos;
  for (const auto* lado : {&e.reactivos, &e.productos})
    for (const TerminoEcuacion& t : *lado) terminos.push_back(&t);
  bool enAgua = false;
  for (const TerminoEcuacion* t : terminos)
    enAgua = enAgua || (Entrada(t->texto, 'a') && !Entrada(t->texto, 'g'));
  enAgua = enAgua && kelvin <= 373.15;
  const std::string orden = kelvin > 373.15 ? "gsl" : enAgua ? "aslg" : "slg";
  std::vector<const Termo*> r;
  for (const TerminoEcuacion* t : terminos) {
    const Termo* x = nullptr;
    for (size_t i = 0; i < orden.size() && !x; ++i) x = Entrada(t->texto, orden[i]);
    r.push_back(x);
  }
  return r;
}

// The temperature, K, and the pressure, bar, of the conditions a sheet
// prints: 25 °C and 1 atm where it gives none.
std::pair<double, double> TemperaturaYPresion(const std::string& condiciones) {
  const double t = NumeroAntesDe(condiciones, "& °C"), p = NumeroAntesDe(condiciones, "& atm");
  return {(std::isnan(t) ? 25 : t) + 273.15, (std::isnan(p) ? 1 : p) * 1.01325};
}

}  // namespace

double LnK(const Ecuacion& e, double kelvin) {
  const std::vector<const Termo*> x = Estados(e, kelvin);
  double dh = 0, ds = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    if (!x[i]) return NAN;
    const int nu = i < e.reactivos.size() ? -e.reactivos[i].coeficiente
                                          : e.productos[i - e.reactivos.size()].coeficiente;
    dh += nu * x[i]->dH * 1000;
    ds += nu * x[i]->S;
  }
  return -(dh - kelvin * ds) / (kRJ * kelvin);
}

std::string FalloDeCompletitud(const Ecuacion& e, const std::string& condiciones) {
  const double t = TemperaturaYPresion(condiciones).first;
  const double lnk = LnK(e, t);
  if (std::isnan(lnk)) return "a species the handbook table lacks";
  if (lnk >= kLnKCompleta) return "";
  char texto[120];
  std::snprintf(texto, sizeof texto, "K = %.3g at %.0f K: an equilibrium, not a completion",
                std::exp(lnk), t);
  return texto;
}

double RendimientoDeEquilibrio(const Ecuacion& e, const std::string& condiciones) {
  const std::pair<double, double> tp = TemperaturaYPresion(condiciones);
  const double t = tp.first, p = tp.second;
  const double lnk = LnK(e, t);
  if (std::isnan(lnk)) return NAN;
  if (lnk >= kLnKCompleta) return 100;
  for (const Termo* x : Estados(e, t)) {
    if (x->estado != 'g') return NAN;
  }
  // At a conversion x of the reactants, fed in the ratio of the equation,
  // each reactant is at nu (1 - x) and each product at nu x; Q, in bar, is
  // the quotient of the mole fractions times the pressure, and grows with
  // x.
  auto lnQ = [&](double x) {
    double total = 0;
    for (const TerminoEcuacion& r : e.reactivos) total += r.coeficiente * (1 - x);
    for (const TerminoEcuacion& r : e.productos) total += r.coeficiente * x;
    double q = 0;
    for (const TerminoEcuacion& r : e.reactivos)
      q -= r.coeficiente * std::log(r.coeficiente * (1 - x) / total * p);
    for (const TerminoEcuacion& r : e.productos)
      q += r.coeficiente * std::log(r.coeficiente * x / total * p);
    return q;
  };
  double lo = 0, hi = 1;
  for (int i = 0; i < 60; ++i) {
    const double m = (lo + hi) / 2;
    (lnQ(m) < lnk ? lo : hi) = m;
  }
  return 100 * lo;
}

}  // namespace etq_test
