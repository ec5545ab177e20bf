#include "generators/common/facts/redox.h"

#include <map>
#include <string>
#include <vector>

#include "generators/common/facts/compounds.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/memo.h"
#include "generators/common/facts/water.h"

namespace comun::quimica {
namespace {

constexpr Medio A = Medio::Acido;
constexpr Medio B = Medio::Basico;
constexpr Medio C = Medio::Cualquiera;

// Standard reduction potentials at 25 C: CRC Handbook of Chemistry and
// Physics, 97th ed. (2016), "Electrochemical series", which takes most of
// them from Bard, Parsons & Jordan, Standard Potentials in Aqueous
// Solution (1985). Two textbook values where the handbooks differ:
// Co3+/Co2+ 1.82 V (Atkins, Physical Chemistry, data section, 1.81; the
// CRC's later editions give 1.92) and Cr2O7 2-/Cr3+ 1.33 V (Atkins;
// Housecroft & Sharpe 1.33; the CRC gives 1.36, older editions 1.232).
// Either choice leaves every comparison the generators make unchanged.
constexpr Semirreaccion kSemirreacciones[] = {
    // Acid medium, from the strongest oxidant down.
    {"F2", "F^-", 2, 2.866, C},
    {"O3", "O2", 2, 2.076, A},
    {"S2O8^2-", "SO4^2-", 2, 2.010, C},
    {"BrO4^-", "BrO3^-", 2, 1.853, A},
    {"Co^3+", "Co^2+", 1, 1.82, C},
    {"H2O2", "H2O", 2, 1.776, A},
    {"Ce^4+", "Ce^3+", 1, 1.72, C},
    {"Au^+", "Au", 1, 1.692, C},
    {"PbO2", "PbSO4", 2, 1.6913, A},
    {"MnO4^-", "MnO2", 3, 1.679, A},
    {"NiO2", "Ni^2+", 2, 1.678, A},
    {"HClO2", "HClO", 2, 1.645, A},
    {"HClO", "Cl2", 2, 1.611, A},
    {"H5IO6", "IO3^-", 2, 1.601, A},
    {"HBrO", "Br2", 2, 1.574, A},
    {"Mn^3+", "Mn^2+", 1, 1.5415, C},
    {"MnO4^-", "Mn^2+", 5, 1.507, A},
    {"Au^3+", "Au", 3, 1.498, C},
    {"BrO3^-", "Br2", 10, 1.482, A},
    {"HClO", "Cl^-", 2, 1.482, A},
    {"ClO3^-", "Cl2", 10, 1.47, A},
    {"PbO2", "Pb^2+", 2, 1.455, A},
    {"ClO3^-", "Cl^-", 6, 1.451, A},
    {"HIO", "I2", 2, 1.439, A},
    {"BrO3^-", "Br^-", 6, 1.423, A},
    {"ClO4^-", "Cl2", 14, 1.39, A},
    {"ClO4^-", "Cl^-", 8, 1.389, A},
    {"Cl2", "Cl^-", 2, 1.35827, C},
    {"Cr2O7^2-", "Cr^3+", 6, 1.33, A},
    {"O2", "H2O", 4, 1.229, A},
    {"MnO2", "Mn^2+", 2, 1.224, A},
    {"ClO3^-", "HClO2", 2, 1.214, A},
    {"ClO4^-", "ClO3^-", 2, 1.189, A},
    {"IO3^-", "I2", 10, 1.195, A},
    {"IO3^-", "I^-", 6, 1.085, A},
    {"Pt^2+", "Pt", 2, 1.18, C},
    {"SeO4^2-", "H2SeO3", 2, 1.151, A},
    // 2NO3- + 10H+ + 8e- -> N2O + 5H2O, combined from the CRC's NO3-/NO
    // (0.957 V, 3 e-) and 2NO/N2O (1.591 V, 2 e-): (6 x 0.957 + 2 x
    // 1.591) / 8, as their Gibbs energies add.
    {"NO3^-", "N2O", 8, 1.116, A},
    {"Br2", "Br^-", 2, 1.066, C},
    {"H6TeO6", "TeO2", 2, 1.02, A},
    {"VO2^+", "VO^2+", 1, 0.991, A},
    {"HNO2", "NO", 1, 0.983, A},
    {"NO3^-", "NO", 3, 0.957, A},
    {"Pd^2+", "Pd", 2, 0.951, C},
    {"NO3^-", "HNO2", 2, 0.934, A},
    {"Hg^2+", "Hg2^2+", 2, 0.920, C},
    {"Cu^2+", "CuI", 1, 0.86, C},
    {"Hg^2+", "Hg", 2, 0.851, C},
    {"NO3^-", "NO2", 1, 0.803, A},
    {"Ag^+", "Ag", 1, 0.7996, C},
    {"Hg2^2+", "Hg", 2, 0.7973, C},
    {"Fe^3+", "Fe^2+", 1, 0.771, C},
    {"H2SeO3", "Se", 4, 0.74, A},
    {"O2", "H2O2", 2, 0.695, A},
    {"TeO2", "Te", 4, 0.593, A},
    {"H3AsO4", "HAsO2", 2, 0.560, A},
    {"MnO4^-", "MnO4^2-", 1, 0.558, C},
    {"I2", "I^-", 2, 0.5355, C},
    {"Cu^+", "Cu", 1, 0.521, C},
    {"H2SO3", "S", 4, 0.449, A},
    {"Cu^2+", "Cu", 2, 0.3419, C},
    {"VO^2+", "V^3+", 1, 0.337, A},
    {"Bi^3+", "Bi", 3, 0.308, C},
    {"Hg2Cl2", "Hg", 2, 0.26808, C},
    {"AgCl", "Ag", 1, 0.22233, C},
    {"SO4^2-", "H2SO3", 2, 0.172, A},
    {"Cu^2+", "Cu^+", 1, 0.153, C},
    {"Sn^4+", "Sn^2+", 2, 0.151, C},
    {"S", "H2S", 2, 0.142, A},
    {"TiO^2+", "Ti^3+", 1, 0.1, A},
    {"H^+", "H2", 2, 0, A},
    {"Pb^2+", "Pb", 2, -0.1262, C},
    {"Sn^2+", "Sn", 2, -0.1375, C},
    {"V^3+", "V^2+", 1, -0.255, C},
    {"Ni^2+", "Ni", 2, -0.257, C},
    {"H3PO4", "H3PO3", 2, -0.276, A},
    {"Co^2+", "Co", 2, -0.28, C},
    {"Tl^+", "Tl", 1, -0.336, C},
    {"In^3+", "In", 3, -0.3382, C},
    {"PbSO4", "Pb", 2, -0.3588, C},
    {"Cd^2+", "Cd", 2, -0.4030, C},
    {"Cr^3+", "Cr^2+", 1, -0.407, C},
    {"Fe^2+", "Fe", 2, -0.447, C},
    {"CO2", "H2C2O4", 2, -0.49, A},
    {"Ga^3+", "Ga", 3, -0.549, C},
    {"Cr^3+", "Cr", 3, -0.744, C},
    {"Zn^2+", "Zn", 2, -0.7618, C},
    {"Cr^2+", "Cr", 2, -0.913, C},
    {"V^2+", "V", 2, -1.175, C},
    {"Mn^2+", "Mn", 2, -1.185, C},
    {"Ti^2+", "Ti", 2, -1.630, C},
    {"Al^3+", "Al", 3, -1.662, C},
    {"Be^2+", "Be", 2, -1.847, C},
    {"Mg^2+", "Mg", 2, -2.372, C},
    {"Na^+", "Na", 1, -2.71, C},
    {"Ca^2+", "Ca", 2, -2.868, C},
    {"Sr^2+", "Sr", 2, -2.899, C},
    {"Ba^2+", "Ba", 2, -2.912, C},
    {"K^+", "K", 1, -2.931, C},
    {"Rb^+", "Rb", 1, -2.98, C},
    {"Cs^+", "Cs", 1, -3.026, C},
    {"Li^+", "Li", 1, -3.0401, C},
    // Basic medium.
    {"HO2^-", "OH^-", 2, 0.878, B},
    {"ClO^-", "Cl^-", 2, 0.81, B},
    {"BrO^-", "Br^-", 2, 0.761, B},
    {"H3IO6^2-", "IO3^-", 2, 0.7, B},
    {"ClO2^-", "ClO^-", 2, 0.66, B},
    {"ClO3^-", "Cl^-", 6, 0.62, B},
    {"BrO3^-", "Br^-", 6, 0.61, B},
    {"MnO4^2-", "MnO2", 2, 0.60, B},
    {"MnO4^-", "MnO2", 3, 0.595, B},
    {"NiO(OH)", "Ni(OH)2", 1, 0.49, B},
    {"IO^-", "I^-", 2, 0.485, B},
    {"O2", "OH^-", 4, 0.401, B},
    {"ClO4^-", "ClO3^-", 2, 0.36, B},
    {"IO3^-", "I^-", 6, 0.26, B},
    {"Co(OH)3", "Co(OH)2", 1, 0.17, B},
    {"NO3^-", "NO2^-", 2, 0.01, B},
    {"NO3^-", "NH3", 8, -0.12, B},
    {"CrO4^2-", "Cr(OH)3", 3, -0.13, B},
    {"S", "S^2-", 2, -0.47644, B},
    {"Fe(OH)3", "Fe(OH)2", 1, -0.56, B},
    {"H2O", "H2", 2, -0.8277, B},
    {"SO4^2-", "SO3^2-", 2, -0.93, B},
    {"Zn(OH)4^2-", "Zn", 2, -1.199, B},
    {"Al(OH)4^-", "Al", 3, -2.328, B},
    // ---- Added for the basic-medium balancing lists: chlorite from the
    // CRC's "Electrochemical series"; sulfate to sulfur and nitrate to
    // nitrogen monoxide combined from the CRC's adjacent couples (SO4
    // 2-/SO3 2- -0.93, SO3 2-/S2O3 2- -0.571, S2O3 2-/S -0.74; NO3-/NO2-
    // 0.01, NO2-/NO -0.46), as their Gibbs energies add.
    {"ClO2^-", "Cl^-", 4, 0.76, B},
    {"SO4^2-", "S", 6, -0.75, B},
    {"NO3^-", "NO", 3, -0.15, B},
    // ---- Thallium(III) over thallium(I): CRC Handbook of Chemistry and
    // Physics, 97th ed., "Electrochemical series".
    {"Tl^3+", "Tl^+", 2, 1.252, C},
    // ---- Metal electrodes in basic solution, where the cation comes down:
    // the hydroxide or oxide over the metal (CRC Handbook, 97th ed.,
    // "Electrochemical series").
    {"Ag2O", "Ag", 2, 0.342, B},
    {"Cu(OH)2", "Cu", 2, -0.222, B},
    {"Ni(OH)2", "Ni", 2, -0.72, B},
    {"Co(OH)2", "Co", 2, -0.73, B},
    {"Cd(OH)2", "Cd", 2, -0.809, B},
    {"Fe(OH)2", "Fe", 2, -0.877, B},
    {"Mn(OH)2", "Mn", 2, -1.56, B},
    {"Mg(OH)2", "Mg", 2, -2.690, B},
};

struct Especie {
  Composicion atomos;
  int carga = 0;
  bool operator==(const Especie&) const = default;
};

std::optional<Especie> Leer(std::string_view texto) {
  const std::optional<Formula> f = LeerFormula(texto);
  if (!f) return std::nullopt;
  return Especie{f->AtomosTotales(), f->carga};
}

// Pairings the potentials allow that do not run in water at room
// temperature; a null species stands for any. Perchlorate is kinetically
// inert: its dilute solutions oxidise nothing, not even zinc or iron(II)
// (Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed. (1997), ch. 17,
// perchloric acid and perchlorates). Hydrogen peroxide does not oxidise
// chloride; chlorine oxidises the peroxide to oxygen instead (ibid., ch.
// 14, hydrogen peroxide). The halates oxidise ever more slowly as the
// acid goes, and in basic solution they leave nitrogen monoxide, barely
// soluble, unoxidised: nitric oxide is taken up by alkaline hypochlorite,
// chlorite or permanganate, not by halates (ibid., ch. 11, nitric oxide).
struct SinReaccion {
  const char *oxidante, *suReducida, *reductor, *suOxidada;
  Medio medio;  // Cualquiera: in either medium
};
constexpr SinReaccion kSinReaccion[] = {
    {"ClO4^-", nullptr, nullptr, nullptr, C}, {"HClO4", nullptr, nullptr, nullptr, C},
    {"H2O2", nullptr, "Cl^-", nullptr, C},    {"ClO3^-", nullptr, "NO", nullptr, B},
    {"BrO3^-", nullptr, "NO", nullptr, B},    {"IO3^-", nullptr, "NO", nullptr, B},
};

// The reactions of the concentrated acids that the standard potentials (at
// 1 mol/L) do not give, and the acid that must be concentrated. Chlorine
// is made in the laboratory from manganese(IV) oxide and concentrated
// hydrochloric acid, or from a chloride, the oxide and concentrated
// sulfuric acid, and from potassium dichromate with the concentrated acid
// (Greenwood & Earnshaw, ch. 17, chlorine; Vogel's Qualitative Inorganic
// Analysis, 7th ed. (1996), chloride reactions). Concentrated sulfuric acid
// oxidises bromide to bromine (itself going to SO2) and iodide to iodine
// (going to H2S, with S and SO2), which is why HBr and HI are not made from
// their salts with it (Greenwood & Earnshaw, ch. 17, hydrogen halides;
// Housecroft & Sharpe, Inorganic Chemistry, 4th ed. (2012), ch. 17); hot
// concentrated sulfuric acid dissolves copper with SO2 (Greenwood &
// Earnshaw, ch. 28).
struct ConAcidoConcentrado {
  const char *oxidante, *suReducida, *reductor, *suOxidada, *acido;
};
constexpr ConAcidoConcentrado kConAcidoConcentrado[] = {
    {"MnO2", "Mn^2+", "Cl^-", "Cl2", "HCl"},     {"MnO2", "Mn^2+", "Cl^-", "Cl2", "H2SO4"},
    {"Cr2O7^2-", "Cr^3+", "Cl^-", "Cl2", "HCl"}, {"SO4^2-", "SO2", "Br^-", "Br2", "H2SO4"},
    {"SO4^2-", "H2S", "I^-", "I2", "H2SO4"},     {"SO4^2-", "SO2", "I^-", "I2", "H2SO4"},
    {"SO4^2-", "SO2", "Cu", "Cu^2+", "H2SO4"},
};

// An acid and a product it is reduced to only while concentrated:
// concentrated nitric acid gives NO2, the dilute acid NO, more dilute acid
// with the active metals N2O or NH4+ (Greenwood & Earnshaw, ch. 11, nitric
// acid); sulfuric acid oxidises with its sulfate, to SO2 or H2S, only
// concentrated, the dilute acid only with its H+ (ibid., ch. 15).
struct SoloConcentrado {
  const char *acido, *producto;
};
constexpr SoloConcentrado kSoloConcentrado[] = {
    {"HNO3", "NO2"}, {"H2SO4", "SO2"}, {"H2SO4", "H2S"}};

// A species of those tables read once; an empty one stands for any.
std::optional<Especie> LeerOCualquiera(const char* texto) {
  return texto ? Leer(texto) : std::nullopt;
}

bool Casa(const std::optional<Especie>& regla, const std::optional<Especie>& especie) {
  return !regla || regla == especie;
}

// The four species of a pairing, read.
struct Pareja {
  std::optional<Especie> oxidante, suReducida, reductor, suOxidada;
};

Pareja LeerPareja(std::string_view oxidante, std::string_view suReducida, std::string_view reductor,
                  std::string_view suOxidada) {
  return {Leer(oxidante), Leer(suReducida), Leer(reductor), Leer(suOxidada)};
}

template <typename Regla>
Pareja LeerRegla(const Regla& r) {
  return {LeerOCualquiera(r.oxidante), LeerOCualquiera(r.suReducida), LeerOCualquiera(r.reductor),
          LeerOCualquiera(r.suOxidada)};
}

bool CasaPareja(const Pareja& regla, const Pareja& p) {
  return Casa(regla.oxidante, p.oxidante) && Casa(regla.suReducida, p.suReducida) &&
         Casa(regla.reductor, p.reductor) && Casa(regla.suOxidada, p.suOxidada);
}

struct Par {
  Especie oxidada, reducida;
};

const std::vector<Par>& Pares() {
  static const std::vector<Par> pares = [] {
    std::vector<Par> r;
    for (const Semirreaccion& s : kSemirreacciones)
      r.push_back({*Leer(s.oxidada), *Leer(s.reducida)});
    return r;
  }();
  return pares;
}

// From the most active metal: lithium's place by its potential.
constexpr MetalActivo kSerie[] = {
    {"Li", 1, -3.0401}, {"Cs", 1, -3.026},  {"Rb", 1, -2.98},   {"K", 1, -2.931},
    {"Ba", 2, -2.912},  {"Sr", 2, -2.899},  {"Ca", 2, -2.868},  {"Na", 1, -2.71},
    {"Mg", 2, -2.372},  {"Be", 2, -1.847},  {"Al", 3, -1.662},  {"Mn", 2, -1.185},
    {"V", 2, -1.175},   {"Cr", 2, -0.913},  {"Zn", 2, -0.7618}, {"Ga", 3, -0.549},
    {"Fe", 2, -0.447},  {"Cd", 2, -0.4030}, {"In", 3, -0.3382}, {"Tl", 1, -0.336},
    {"Co", 2, -0.28},   {"Ni", 2, -0.257},  {"Sn", 2, -0.1375}, {"Pb", 2, -0.1262},
    {"H", 1, 0},        {"Bi", 3, 0.308},   {"Cu", 2, 0.3419},  {"Ag", 1, 0.7996},
    {"Hg", 2, 0.851},   {"Pd", 2, 0.951},   {"Pt", 2, 1.18},    {"Au", 3, 1.498},
};

// The acids whose anion is reduced by metals instead of H+: nitric and
// nitrous acid, the oxoacids of the halogens, chromic, permanganic,
// manganic, selenous, selenic, tellurous, telluric and sulfurous acids,
// the arsenic and antimony oxoacids (zinc reduces them to AsH3 and SbH3,
// as in Marsh's test) and peroxodisulfuric acid (Greenwood & Earnshaw;
// Housecroft & Sharpe, ch. 8). Dilute perchloric acid is kinetically slow
// to oxidise, but a sheet should not set it beside HCl as a source of
// hydrogen.
constexpr const char* kAcidosOxidantes[] = {
    "HNO3",    "HNO2",   "HClO",   "HClO2",  "HClO3",  "HClO4",  "HBrO",   "HBrO2",
    "HBrO3",   "HBrO4",  "HIO",    "HIO2",   "HIO3",   "HIO4",   "H5IO6",  "H2CrO4",
    "H2Cr2O7", "HMnO4",  "H2MnO4", "H2SeO3", "H2SeO4", "H2TeO3", "H2TeO4", "H6TeO6",
    "H2SO3",   "H3AsO4", "HAsO3",  "H3AsO3", "HAsO2",  "HSbO3",  "H3SbO4", "H2S2O8"};

struct Combustion {
  const char* metal;
  const char* oxido;
};

// The product of burning each metal in air or oxygen (Greenwood &
// Earnshaw, Chemistry of the Elements, 2nd ed. (1997), the chapter of each
// metal; Housecroft & Sharpe, Inorganic Chemistry, 4th ed. (2012), ch. 11
// and 12 for the s block). Sodium burns to the peroxide and potassium,
// rubidium and caesium to the superoxides; manganese gives Mn3O4 and
// cobalt Co3O4 (CoO above 900 C), not M2O3; nickel gives NiO; iron gives
// Fe2O3 in excess oxygen (Fe3O4 where oxygen is short).
constexpr Combustion kCombustiones[] = {
    {"Li", "Li2O"},  {"Na", "Na2O2"}, {"K", "KO2"},    {"Rb", "RbO2"},  {"Cs", "CsO2"},
    {"Be", "BeO"},   {"Mg", "MgO"},   {"Ca", "CaO"},   {"Sr", "SrO"},   {"Al", "Al2O3"},
    {"Ga", "Ga2O3"}, {"In", "In2O3"}, {"Sc", "Sc2O3"}, {"Ti", "TiO2"},  {"V", "V2O5"},
    {"Cr", "Cr2O3"}, {"Mn", "Mn3O4"}, {"Fe", "Fe2O3"}, {"Co", "Co3O4"}, {"Ni", "NiO"},
    {"Cu", "CuO"},   {"Zn", "ZnO"},   {"Cd", "CdO"},   {"Hg", "HgO"},   {"Sn", "SnO2"},
    {"Pb", "PbO"},   {"Bi", "Bi2O3"}, {"Sb", "Sb2O3"}, {"Ag", nullptr}, {"Au", nullptr},
    {"Pt", nullptr},
};

// The metal electrodes of basic solution: the solid each metal's cation
// comes down as in 1 mol/L hydroxide, with the metal atoms in one of its
// formula units and the water its reduction takes (Ag2O + H2O + 2e- ->
// 2Ag + 2OH-), as in the nickel-cadmium, nickel-iron and silver oxide
// cells. The metals whose hydroxide dissolves in excess alkali (zinc,
// aluminium, lead, tin, chromium(III): zincate, aluminate, plumbite,
// stannite, chromite; Vogel's Qualitative Inorganic Analysis, 7th ed.,
// the reactions with sodium hydroxide) have no such electrode, nor has
// gold.
constexpr ElectrodoBasico kElectrodosBasicos[] = {
    {"Ag", "Ag2O", 2, 1, 2},    {"Cu", "Cu(OH)2", 1, 0, 2}, {"Ni", "Ni(OH)2", 1, 0, 2},
    {"Co", "Co(OH)2", 1, 0, 2}, {"Cd", "Cd(OH)2", 1, 0, 2}, {"Fe", "Fe(OH)2", 1, 0, 2},
    {"Mn", "Mn(OH)2", 1, 0, 2}, {"Mg", "Mg(OH)2", 1, 0, 2},
};

}  // namespace

std::span<const Semirreaccion> Semirreacciones() {
  return kSemirreacciones;
}

// The potential looked up in the table; PotencialEstandar keeps it.
static std::optional<double> PotencialDeTabla(std::string_view oxidada, std::string_view reducida,
                                              Medio medio) {
  const std::optional<Especie> ox = Leer(oxidada), red = Leer(reducida);
  if (!ox || !red) return std::nullopt;
  const std::vector<Par>& pares = Pares();
  for (size_t i = 0; i < pares.size(); ++i) {
    const Semirreaccion& s = kSemirreacciones[i];
    if ((s.medio == medio || s.medio == Medio::Cualquiera || medio == Medio::Cualquiera) &&
        pares[i].oxidada == *ox && pares[i].reducida == *red)
      return s.potencial;
  }
  return std::nullopt;
}

std::optional<double> PotencialEstandar(std::string_view oxidada, std::string_view reducida,
                                        Medio medio) {
  static Memoria<std::optional<double>> memoria;
  const char medioTexto = static_cast<char>('0' + static_cast<int>(medio));
  return memoria.Obtener(Clave({oxidada, reducida, std::string_view(&medioTexto, 1)}),
                         [=] { return PotencialDeTabla(oxidada, reducida, medio); });
}

std::optional<bool> Oxida(std::string_view oxidante, std::string_view suReducida,
                          std::string_view reductor, std::string_view suOxidada, Medio medio) {
  const std::optional<double> e1 = PotencialEstandar(oxidante, suReducida, medio);
  const std::optional<double> e2 = PotencialEstandar(suOxidada, reductor, medio);
  if (!e1 || !e2) return std::nullopt;
  return *e1 > *e2;
}

bool NoReaccionaAunqueOxide(std::string_view oxidante, std::string_view suReducida,
                            std::string_view reductor, std::string_view suOxidada, Medio medio) {
  static const std::vector<Pareja> reglas = [] {
    std::vector<Pareja> r;
    for (const SinReaccion& x : kSinReaccion) r.push_back(LeerRegla(x));
    return r;
  }();
  // Every rule names its oxidant: the other three species are read only
  // for one of those.
  const std::optional<Especie> ox = Leer(oxidante);
  bool alguna = false;
  for (const Pareja& r : reglas) alguna = alguna || r.oxidante == ox;
  if (!ox || !alguna) return false;
  const Pareja p = {ox, Leer(suReducida), Leer(reductor), Leer(suOxidada)};
  for (size_t i = 0; i < reglas.size(); ++i) {
    const Medio m = kSinReaccion[i].medio;
    if ((m == Medio::Cualquiera || medio == Medio::Cualquiera || m == medio) &&
        CasaPareja(reglas[i], p))
      return true;
  }
  return false;
}

bool OxidaConAcidoConcentrado(std::string_view oxidante, std::string_view suReducida,
                              std::string_view reductor, std::string_view suOxidada,
                              std::string_view acido) {
  static const std::vector<std::pair<Pareja, Especie>> reglas = [] {
    std::vector<std::pair<Pareja, Especie>> r;
    for (const ConAcidoConcentrado& x : kConAcidoConcentrado)
      r.emplace_back(LeerRegla(x), *Leer(x.acido));
    return r;
  }();
  const Pareja p = LeerPareja(oxidante, suReducida, reductor, suOxidada);
  const std::optional<Especie> a = Leer(acido);
  if (!p.oxidante || !p.suReducida || !p.reductor || !p.suOxidada || !a) return false;
  for (const auto& [pareja, conAcido] : reglas)
    if (conAcido == *a && CasaPareja(pareja, p)) return true;
  return false;
}

bool ReducidoSoloConcentrado(std::string_view acido, std::string_view producto) {
  static const std::vector<std::pair<Especie, Especie>> reglas = [] {
    std::vector<std::pair<Especie, Especie>> r;
    for (const SoloConcentrado& x : kSoloConcentrado) r.emplace_back(*Leer(x.acido), *Leer(x.producto));
    return r;
  }();
  const std::optional<Especie> a = Leer(acido), p = Leer(producto);
  if (!a || !p) return false;
  for (const auto& [conAcido, conProducto] : reglas)
    if (conAcido == *a && conProducto == *p) return true;
  return false;
}

const ElectrodoBasico* ElectrodoEnMedioBasico(std::string_view metal) {
  for (const ElectrodoBasico& e : kElectrodosBasicos)
    if (metal == e.metal) return &e;
  return nullptr;
}

std::span<const MetalActivo> SerieActividad() {
  return kSerie;
}

int PosicionEnSerie(std::string_view metal) {
  for (size_t i = 0; i < std::size(kSerie); ++i)
    if (metal == kSerie[i].simbolo) return static_cast<int>(i);
  return -1;
}

bool DesplazaHidrogeno(std::string_view metal) {
  const int i = PosicionEnSerie(metal);
  return i >= 0 && kSerie[i].potencial < 0;
}

int EstadoConAcidoNoOxidante(std::string_view metal) {
  const int i = PosicionEnSerie(metal);
  return i < 0 || metal == "H" ? 0 : kSerie[i].estado;
}

// The answer worked out from the table; AcidoOxidante keeps it.
static bool EsAcidoOxidante(std::string_view acido, bool concentradoYCaliente) {
  const std::optional<Formula> f = LeerFormula(acido);
  if (!f || f->carga != 0) return false;
  static const std::vector<Composicion> oxidantes =
      ComposicionesDe(kAcidosOxidantes, [](const char* a) { return a; });
  static const Composicion sulfurico = LeerFormula("H2SO4")->atomos;
  if (concentradoYCaliente && f->atomos == sulfurico) return true;
  return BuscarComposicion(oxidantes, f->atomos) >= 0;
}

bool AcidoOxidante(std::string_view acido, bool concentradoYCaliente) {
  static Memoria<bool> memoria;
  return memoria.Obtener(Clave({acido, concentradoYCaliente ? "1" : "0"}),
                         [=] { return EsAcidoOxidante(acido, concentradoYCaliente); });
}

// What the tables say the metal does; ReaccionMetalAcido keeps it.
static MetalConAcido MetalYAcido(std::string_view metal, std::string_view acido) {
  const std::optional<Formula> f = LeerFormula(acido);
  if (!f) return MetalConAcido::Desconocido;
  const LecturaIonica* lectura = nullptr;
  const std::vector<LecturaIonica> lecturas = LecturasIonicas(*f);
  for (const LecturaIonica& l : lecturas)
    if (l.cation == "H") lectura = &l;
  if (!lectura || PosicionEnSerie(metal) < 0 || metal == "H") return MetalConAcido::Desconocido;
  if (AcidoOxidante(acido)) return MetalConAcido::AcidoOxidante;
  if (!DesplazaHidrogeno(metal)) return MetalConAcido::NoReacciona;
  const EnAgua sal = ComportamientoEnAgua(metal, EstadoConAcidoNoOxidante(metal),
                                          lectura->anion->formula, lectura->anion->carga);
  // A coat of insoluble halide or sulfate stops the attack (lead in
  // sulfuric acid, magnesium in hydrofluoric acid); the salts of the
  // polyprotic weak acids dissolve in the acid as its acid salts.
  const std::string_view x = lectura->anion->formula;
  const bool coraza = x == "F" || x == "Cl" || x == "Br" || x == "I" || x == "SO4";
  if (coraza && sal.solubilidad == Solubilidad::Insoluble) return MetalConAcido::Pasivado;
  return MetalConAcido::DesprendeHidrogeno;
}

MetalConAcido ReaccionMetalAcido(std::string_view metal, std::string_view acido) {
  static Memoria<MetalConAcido> memoria;
  return memoria.Obtener(Clave({metal, acido}), [=] { return MetalYAcido(metal, acido); });
}

const char* OxidoAlArder(std::string_view metal) {
  for (const Combustion& c : kCombustiones)
    if (metal == c.metal) return c.oxido;
  return nullptr;
}

}  // namespace comun::quimica
