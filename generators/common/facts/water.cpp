#include "generators/common/facts/water.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/common/facts/compounds.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/memo.h"
#include "generators/common/facts/redox.h"

namespace comun::quimica {
namespace {

constexpr Solubilidad kS = Solubilidad::Soluble;
constexpr Solubilidad kP = Solubilidad::PocoSoluble;
constexpr Solubilidad kI = Solubilidad::Insoluble;
constexpr Solubilidad kX = Solubilidad::SeDescompone;

bool En(std::string_view x, std::initializer_list<std::string_view> lista) {
  for (std::string_view y : lista)
    if (x == y) return true;
  return false;
}

struct Cation {
  std::string_view m;
  int s;
  bool Es(std::string_view simbolo, int estado = 0) const {
    return m == simbolo && (estado == 0 || s == estado);
  }
  bool Alcalino() const { return En(m, {"Li", "Na", "K", "Rb", "Cs", "Fr", "NH4"}); }
  bool AlcalinoTerreo() const { return En(m, {"Mg", "Ca", "Sr", "Ba", "Ra"}); }
};

// The metal states whose compounds behave in water in their own way
// (Greenwood & Earnshaw, the chapter of each metal; CRC Handbook, 97th
// ed., "Physical constants of inorganic compounds", solubility column).
std::optional<EnAgua> PorCation(const Cation& c, std::string_view f) {
  auto es = [&](std::initializer_list<std::string_view> l) { return En(f, l); };
  if (c.Es("Cu", 1))
    return es({"SO4", "H"}) ? EnAgua{kX, "copper(I) disproportionates in water"} : EnAgua{kI, ""};
  if (c.Es("Au", 1))
    return es({"Cl", "Br"}) ? EnAgua{kX, "gold(I) disproportionates in water"} : EnAgua{kI, ""};
  if (c.Es("Au", 3))
    return es({"Cl", "Br"}) ? EnAgua{kS, ""}
                            : (f == "F" ? EnAgua{kX, "AuF3 hydrolyses"} : EnAgua{kI, ""});
  if (c.Es("In", 1) || c.Es("Ti", 2)) return EnAgua{kX, "reduces water or disproportionates"};
  if (c.Es("Ti", 4) || c.Es("V", 4) || c.Es("V", 5) || c.Es("Cr", 4) || c.Es("Mn", 4) ||
      c.Es("Pb", 4) || c.Es("Tl", 3) || c.Es("Bi", 5)) {
    if (f == "O") return EnAgua{kI, ""};
    return EnAgua{kX, "hydrolyses in water"};
  }
  if (c.Es("Co", 3) || c.Es("Mn", 3)) {
    if (es({"O", "OH", "PO4"})) return EnAgua{kI, ""};
    return EnAgua{kX,
                  c.Es("Co") ? "cobalt(III) oxidises water" : "manganese(III) disproportionates"};
  }
  if (c.Es("Mn", 7)) return EnAgua{kX, "Mn2O7 reacts with water (explosively)"};
  if (c.Es("Cr", 6)) return EnAgua{kS, "CrO3 dissolves as chromic acid"};
  if (c.Es("Sn", 4)) {
    if (es({"O", "S", "Se", "OH"})) return EnAgua{kI, ""};
    return f == "NO3" ? EnAgua{kX, "tin(IV) nitrate reacts with water"} : EnAgua{kS, ""};
  }
  if (c.Es("Pt", 2)) return EnAgua{kI, ""};
  if (c.Es("Pt", 4))
    return f == "Cl" ? EnAgua{kS, ""}
                     : (f == "F" ? EnAgua{kX, "PtF4 hydrolyses"} : EnAgua{f == "Br" ? kP : kI, ""});
  if (c.Es("Pd", 2))
    return es({"SO4", "NO3", "CH3COO"})
               ? EnAgua{kS, ""}
               : (f == "F" ? EnAgua{kX, "PdF2 hydrolyses"} : EnAgua{kI, ""});
  if (c.Es("Bi", 3))
    return es({"Cl", "Br", "NO3", "SO4"}) ? EnAgua{kX, "hydrolyses to the bismuthyl salt"}
                                          : EnAgua{kI, ""};
  if (c.Es("Hg", 1)) {
    if (f == "F") return EnAgua{kX, "Hg2F2 hydrolyses"};
    if (es({"NO3", "ClO4", "ClO3", "NO2"})) return EnAgua{kS, ""};
    if (es({"SO4", "BrO3", "CH3COO"})) return EnAgua{kP, ""};
    return EnAgua{kI, ""};
  }
  return std::nullopt;
}

// The solubility rules by anion for the ordinary cations.
EnAgua PorAnion(const Cation& c, const Anion& a) {
  const std::string_view f = a.formula;
  auto es = [&](std::initializer_list<std::string_view> l) { return En(f, l); };
  const bool alcalino = c.Alcalino(), terreo = c.AlcalinoTerreo();
  if (f == "H") return {kX, "ionic hydrides react with water to give hydrogen"};
  if (es({"N", "P", "As", "Sb", "C", "Si", "C2"}))
    return alcalino || terreo || c.Es("Be") || c.Es("Al")
               ? EnAgua{kX, "reacts with water to give the hydride of the non-metal"}
               : EnAgua{kI, ""};
  if (f == "O2") return {kX, "peroxides and superoxides react with water"};
  if (f == "O")
    return alcalino || En(c.m, {"Ca", "Sr", "Ba", "Ra"}) || c.Es("Tl", 1)
               ? EnAgua{kX, "reacts with water to give the hydroxide"}
               : EnAgua{kI, ""};
  if (f == "OH") {
    if (alcalino || En(c.m, {"Ba", "Ra"}) || c.Es("Tl", 1)) return {kS, ""};
    return {En(c.m, {"Ca", "Sr"}) ? kP : kI, ""};
  }
  if (es({"S", "Se", "Te"})) {
    if (alcalino)
      return f == "S" ? EnAgua{kS, ""}
                      : EnAgua{kX, "hydrolyses, and air oxidises it to the element"};
    if (terreo || c.Es("Be") || En(c.m, {"Al", "Cr", "Ga", "Sc"}))
      return {kX, "hydrolyses: the hydroxide and the hydrogen chalcogenide form"};
    return {kI, ""};
  }
  if (es({"HS", "HSe", "HTe"})) return {kS, ""};
  if (f == "S2") return {alcalino || c.Es("Ba") ? kS : kI, ""};
  if (f == "F") {
    if (En(c.m, {"Mg", "Ca", "Sr", "Cr", "Sc"}) || c.Es("Pb", 2)) return {kI, ""};
    if (En(c.m, {"Li", "Ba", "Al", "Zn", "Cu", "Co", "Mn", "Fe"})) return {kP, ""};
    return {kS, ""};
  }
  if (es({"Cl", "Br", "I"})) {
    if (c.Es("Ag")) return {kI, ""};
    if (c.Es("Tl", 1) || c.Es("Pb", 2))
      return {f == "I" || (c.Es("Tl") && f == "Br") ? kI : kP, ""};
    if (c.Es("Hg", 2)) return {f == "I" ? kI : (f == "Br" ? kP : kS), ""};
    return {kS, ""};
  }
  if (f == "SO4") {
    if (En(c.m, {"Ba", "Sr", "Ra"}) || c.Es("Pb", 2)) return {kI, ""};
    if (En(c.m, {"Ca", "Ag"})) return {kP, ""};
    if (c.Es("Hg", 2)) return {kX, "hydrolyses to a basic sulfate"};
    return {kS, ""};
  }
  if (f == "SeO4") {
    if (En(c.m, {"Ba", "Sr", "Pb"})) return {kI, ""};
    return {c.Es("Ag") ? kP : kS, ""};
  }
  if (f == "S2O7") return {kX, "hydrolyses to the hydrogensulfate"};
  if (f == "ClO4") return {En(c.m, {"K", "Rb", "Cs"}) ? kP : kS, ""};
  if (es({"CH3COO", "NO2"}) || (f == "MnO4" && a.carga == 1) || f == "Cr2O7")
    return {c.Es("Ag") ? kP : kS, ""};
  if (f == "MnO4") return {c.Es("Ba") ? kI : kS, ""};
  if (f == "FeO4") return {c.Es("Ba") ? kI : kX, "ferrate(VI) oxidises water"};
  if (f == "BrO3") return {En(c.m, {"Ag", "Ba", "Pb", "Hg"}) ? kP : kS, ""};
  if (f == "IO3") {
    if (alcalino || c.Es("Mg")) return {kS, ""};
    return {En(c.m, {"Ba", "Ag", "Pb", "Hg"}) ? kI : kP, ""};
  }
  if (f == "IO4") return {En(c.m, {"K", "Rb", "Cs"}) || !alcalino ? kP : kS, ""};
  if (f == "SCN") {
    if (En(c.m, {"Ag", "Hg"})) return {kI, ""};
    return {c.Es("Pb") ? kP : kS, ""};
  }
  if (f == "CN") {
    if (alcalino || terreo || c.Es("Hg", 2)) return {kS, ""};
    return {c.Es("Cd") ? kP : kI, ""};
  }
  if (es({"NO3",   "ClO3",  "ClO2",   "ClO",   "BrO",    "BrO2",  "BrO4",
          "HCO3",  "HSO3",  "HSO4",   "H2PO4", "H2PO3",  "H2PO2", "HCOO",
          "HSeO3", "HSeO4", "H2AsO4", "HC2O4", "H3P2O7", "S2O8"}))
    return {kS, ""};
  if (es({"HPO4", "HAsO4", "HP2O7", "H2P2O7", "H2P2O5", "HPO3"})) return {alcalino ? kS : kI, ""};
  if (f == "CrO4") {
    if (alcalino || c.Es("Mg")) return {kS, ""};
    return {En(c.m, {"Ca", "Sr"}) ? kP : kI, ""};
  }
  if (f == "SO3") return {alcalino ? kS : (c.Es("Mg") ? kP : kI), ""};
  if (f == "S2O3") {
    if (alcalino || En(c.m, {"Mg", "Ca", "Sr"})) return {kS, ""};
    if (c.Es("Ag")) return {kX, "silver thiosulfate decomposes to Ag2S"};
    return {c.Es("Ba") ? kP : kI, ""};
  }
  // Carbonates, phosphates, borates, silicates, arsenates, oxalates and
  // the rest: only the alkali metals' and ammonium's dissolve.
  if (alcalino) {
    if (c.Es("Li") && f == "CO3") return {kP, ""};
    if (c.Es("Li") && f == "PO4") return {kI, ""};
    if (es({"SbO3", "SbO4"})) return {kP, ""};
    return {kS, ""};
  }
  if (f == "BO2" && c.Es("Ba")) return {kP, ""};
  return {kI, ""};
}

// The behaviour worked out from the tables; Juzgar keeps it.
EnAgua JuzgarEnAgua(std::string_view metal, int estado, const Anion& a) {
  const Veredicto v = ConsultarCompuesto(metal, estado, a);
  if (v.existencia != Existencia::Existe && v.existencia != Existencia::EnDisolucion)
    return {Solubilidad::Desconocida,
            std::string("the compound ") + TextoExistencia(v.existencia) + ": " + v.motivo};
  if (metal == "H") return {kS, ""};
  const Cation c{metal, estado};
  if (std::optional<EnAgua> r = PorCation(c, a.formula)) return *r;
  return PorAnion(c, a);
}

EnAgua Juzgar(std::string_view metal, int estado, const Anion& a) {
  static Memoria<EnAgua> memoria;
  const std::optional<std::string> clave = ClaveSal(metal, estado, a);
  if (!clave) return JuzgarEnAgua(metal, estado, a);
  return memoria.Obtener(*clave, [&] { return JuzgarEnAgua(metal, estado, a); });
}

// The reading of a formula whose compound exists, if any, worked out from
// the tables; LecturaQueExiste keeps it.
std::optional<LecturaIonica> LeerLecturaQueExiste(std::string_view formula) {
  const std::optional<Formula> f = LeerFormula(formula);
  if (!f) return std::nullopt;
  const Existencia compuesto = ConsultarFormula(formula).existencia;
  if (compuesto != Existencia::Existe && compuesto != Existencia::EnDisolucion) return std::nullopt;
  for (const LecturaIonica& l : LecturasIonicas(*f)) {
    const Existencia e = ConsultarCompuesto(l.cation, l.estado, *l.anion).existencia;
    if (e == Existencia::Existe || e == Existencia::EnDisolucion) return l;
  }
  return std::nullopt;
}

// ---- What forms when the ions meet in water ----
// The ions of a compound that exists as a solid do not always give it in
// water (Vogel's Qualitative Inorganic Analysis, 7th ed., the reactions of
// each cation with sodium carbonate and with fluoride; Greenwood &
// Earnshaw, the chapter of each metal; solubility products from the CRC
// Handbook, 97th ed., "Solubility product constants"):
// - sodium carbonate brings down the normal carbonate of calcium,
//   strontium, barium, iron(II), manganese(II), cadmium, silver and
//   mercury(I), but a basic carbonate of copper(II), zinc, lead(II),
//   magnesium, cobalt(II), nickel(II) and mercury(II), giving off CO2;
//   aluminium, chromium(III) and iron(III) give their hydroxides (their
//   carbonates do not exist);
// - fluoride comes down only with magnesium, calcium, strontium, barium,
//   lead(II) and scandium (Ksp MgF2 5.2E-11, CaF2 3.5E-11, SrF2 4.3E-9,
//   PbF2 3.3E-8, BaF2 1.8E-7); aluminium, iron(III) and chromium(III) hold
//   it as their MF6 3- complexes (fluoride masks iron(III)); the other
//   fluorides stay dissolved at these strengths (ZnF2 Ksp 3.0E-2, CdF2
//   6.4E-3, LiF 1.8E-3), and no test of analysis brings them down.
struct CarbonatoBasico {
  const char* metal;
  int estado;
  const char* producto;
};
constexpr CarbonatoBasico kCarbonatosBasicos[] = {
    {"Cu", 2, "the basic carbonate Cu2(OH)2CO3"},      {"Zn", 2, "a basic zinc carbonate"},
    {"Pb", 2, "basic lead carbonate, 2PbCO3.Pb(OH)2"}, {"Mg", 2, "basic magnesium carbonate"},
    {"Co", 2, "a basic cobalt(II) carbonate"},         {"Ni", 2, "a basic nickel(II) carbonate"},
    {"Hg", 2, "a basic mercury(II) carbonate"},
};

bool FluoruroPrecipita(const Cation& c) {
  return En(c.m, {"Mg", "Ca", "Sr", "Ba", "Sc"}) || c.Es("Pb", 2);
}

bool FluoroComplejo(const Cation& c) {
  return c.Es("Al", 3) || c.Es("Fe", 3) || c.Es("Cr", 3);
}

// What the ions of a compound that exists give, from how the compound
// behaves in water (`j`, as Juzgar finds it).
IonesEnAgua SegunSolubilidad(std::string_view metal, int estado, const Anion& a, const EnAgua& j) {
  if (metal == "H") return {AlMezclar::Disueltos, "an acid"};
  if (j.solubilidad == kX) return {AlMezclar::OtroProducto, j.motivo};
  if (j.solubilidad == Solubilidad::Desconocida) return {AlMezclar::Desconocido, j.motivo};
  const Cation c{metal, estado};
  const std::string_view f = a.formula;
  if (f == "CO3") {
    for (const CarbonatoBasico& b : kCarbonatosBasicos) {
      if (c.Es(b.metal, b.estado))
        return {AlMezclar::OtroProducto, std::string(b.producto) + " and CO2 form"};
    }
  }
  if (f == "F" && !FluoruroPrecipita(c)) {
    if (FluoroComplejo(c))
      return {AlMezclar::Complejo,
              "the cation holds fluoride as the complex " + std::string(metal) + "F6 3-"};
    return {AlMezclar::Disueltos, "the fluoride stays dissolved"};
  }
  return {j.solubilidad == kS ? AlMezclar::Disueltos : AlMezclar::Precipita, ""};
}

IonesEnAgua Mezclar(std::string_view metal, int estado, const Anion& a) {
  const Veredicto v = ConsultarCompuesto(metal, estado, a);
  if (v.existencia == Existencia::Desconocida) return {AlMezclar::Desconocido, v.motivo};
  if (v.existencia != Existencia::Existe && v.existencia != Existencia::EnDisolucion)
    return {AlMezclar::OtroProducto,
            std::string("the compound ") + TextoExistencia(v.existencia) + ": " + v.motivo};
  return SegunSolubilidad(metal, estado, a, Juzgar(metal, estado, a));
}
// ---- end of what forms when the ions meet ----

std::optional<LecturaIonica> LecturaQueExiste(std::string_view formula) {
  static Memoria<std::optional<LecturaIonica>> memoria;
  return memoria.Obtener(formula, [formula] { return LeerLecturaQueExiste(formula); });
}

}  // namespace

EnAgua ComportamientoEnAgua(std::string_view metal, int estado, std::string_view anion,
                            int cargaAnion) {
  const Anion* a = BuscarAnion(anion, cargaAnion);
  if (!a) return {Solubilidad::Desconocida, "anion not in the tables"};
  return Juzgar(metal, estado, *a);
}

// The behaviour worked out from the tables; ComportamientoEnAguaFormula
// keeps it.
static EnAgua EnAguaDeFormula(std::string_view formula) {
  const std::optional<LecturaIonica> l = LecturaQueExiste(formula);
  if (!l) return {Solubilidad::Desconocida, "no ionic compound of the tables reads so"};
  return Juzgar(l->cation, l->estado, *l->anion);
}

EnAgua ComportamientoEnAguaFormula(std::string_view formula) {
  static Memoria<EnAgua> memoria;
  return memoria.Obtener(formula, [formula] { return EnAguaDeFormula(formula); });
}

namespace {

struct Anfotero {
  const char* metal;
  int estado;
};

constexpr Anfotero kAnfoteros[] = {
    {"Be", 2}, {"Al", 3}, {"Ga", 3}, {"Zn", 2}, {"Sn", 2}, {"Sn", 4}, {"Pb", 2}, {"Cr", 3},
};

}  // namespace

bool HidroxidoAnfotero(std::string_view metal, int estado) {
  for (const Anfotero& a : kAnfoteros)
    if (metal == a.metal && estado == a.estado) return true;
  return false;
}

bool HidroxidoAnfoteroFormula(std::string_view formula) {
  const std::optional<Formula> f = LeerFormula(formula);
  if (!f || f->carga != 0 || f->atomos.size() != 3) return false;
  const int oh = f->Atomos("O");
  if (oh == 0 || f->Atomos("H") != oh) return false;
  for (const auto& [simbolo, n] : f->atomos) {
    if (simbolo == "O" || simbolo == "H") continue;
    return oh % n == 0 && HidroxidoAnfotero(simbolo, oh / n);
  }
  return false;
}

const char* TextoSolubilidad(Solubilidad s) {
  switch (s) {
    case Solubilidad::Soluble:
      return "soluble";
    case Solubilidad::PocoSoluble:
      return "slightly soluble";
    case Solubilidad::Insoluble:
      return "insoluble";
    case Solubilidad::SeDescompone:
      return "decomposes";
    case Solubilidad::Desconocida:
      break;
  }
  return "unknown";
}

IonesEnAgua AlMezclarIones(std::string_view metal, int estado, std::string_view anion,
                           int cargaAnion) {
  if (const Anion* a = BuscarAnion(anion, cargaAnion)) return Mezclar(metal, estado, *a);
  return {AlMezclar::Desconocido, "anion not in the tables"};
}

IonesEnAgua AlMezclarIonesFormula(std::string_view formula) {
  if (const std::optional<LecturaIonica> l = LecturaQueExiste(formula))
    return Mezclar(l->cation, l->estado, *l->anion);
  // A compound that does not exist (Al2(CO3)3, Fe2S3): its first reading
  // says what its ions give instead.
  const std::optional<Formula> f = LeerFormula(formula);
  if (f) {
    for (const LecturaIonica& l : LecturasIonicas(*f)) return Mezclar(l.cation, l.estado, *l.anion);
  }
  return {AlMezclar::Desconocido, "no ionic compound of the tables reads so"};
}

namespace {

// The assay ranges of ACS Reagent Chemicals, 11th ed. (2015), and the
// technical grades below them: hydrochloric acid 32 to 38 % (it saturates
// near 38 % at 20 C), hydrobromic acid 47 to 49 % (the constant-boiling
// acid is 47.6 %), hydriodic acid 55 to 58 %, hydrofluoric acid 48 to
// 51 %, nitric acid 65 to 70 % (the fuming acids apart), perchloric acid
// 60 to 72 %, sulfuric acid 95 to 98 %, phosphoric acid 75 to 85 %, acetic
// acid 80 % to glacial (99.7 %), ammonia 25 to 32 % (the 35 % grade is
// sold cold: ammonia saturates near 34 % at 20 C), hydrogen peroxide 3 to
// 35 % (CRC Handbook, 97th ed., "Concentrative properties of aqueous
// solutions", for the strengths that can be made).
constexpr DisolucionComercial kDisolucionesComerciales[] = {
    {"HCl", 32, 38},       {"HBr", 47, 49},   {"HI", 55, 58},    {"HF", 48, 51},
    {"HNO3", 65, 70},      {"HClO4", 60, 72}, {"H2SO4", 95, 98}, {"H3PO4", 75, 85},
    {"CH3COOH", 80, 99.7}, {"NH3", 25, 32},   {"H2O2", 3, 35},
};

}  // namespace

const DisolucionComercial* DisolucionComercialDe(std::string_view formula) {
  static const std::vector<Composicion> composiciones = ComposicionesDe(
      kDisolucionesComerciales, [](const DisolucionComercial& d) { return d.soluto; });
  const std::optional<Formula> f = LeerFormula(formula);
  if (!f || f->carga != 0) return nullptr;
  const int i = BuscarComposicion(composiciones, f->atomos);
  return i < 0 ? nullptr : &kDisolucionesComerciales[static_cast<size_t>(i)];
}

namespace {

// Sodium hydroxide pellets assay 97 to 99 % (ACS Reagent Chemicals: at
// least 97.0 %); potassium hydroxide 85 to 90 %, for it holds water and
// carbonate (ACS: at least 85.0 %; Greenwood & Earnshaw, Chemistry of the
// Elements, 2nd ed. (1997), ch. 4).
constexpr SolidoComercial kSolidosComerciales[] = {{"NaOH", 97, 99}, {"KOH", 85, 90}};

}  // namespace

const SolidoComercial* SolidoComercialDe(std::string_view formula) {
  static const std::vector<Composicion> composiciones =
      ComposicionesDe(kSolidosComerciales, [](const SolidoComercial& s) { return s.soluto; });
  const std::optional<Formula> f = LeerFormula(formula);
  if (!f || f->carga != 0) return nullptr;
  const int i = BuscarComposicion(composiciones, f->atomos);
  return i < 0 ? nullptr : &kSolidosComerciales[static_cast<size_t>(i)];
}

namespace {

bool AnionFuerte(std::string_view f) {
  return En(f, {"Cl", "Br", "I", "NO3", "ClO4", "ClO3", "SO4", "BrO3", "BrO4", "SeO4", "HSO4"});
}

bool AnionDebil(std::string_view f) {
  return En(f, {"F", "CN", "CH3COO", "HCOO", "NO2", "ClO", "ClO2", "BrO", "PO4", "HPO4", "BO2",
                "BO3", "SiO3", "AsO4", "C2O4"});
}

// Sulfides that no dilute non-oxidising acid dissolves (their solubility
// products lie far below that of ZnS or FeS).
bool SulfuroInatacable(std::string_view m) {
  return En(m, {"Cu", "Ag", "Hg", "Pb", "Cd", "Sn", "Bi", "Au", "Pt", "Pd"});
}

struct Reactivo {
  LecturaIonica l;
  Solubilidad s;
  std::string texto;
};

// Oxides that dilute acids do not dissolve: chromium(III) oxide as it is
// sold (made by ignition), tin(IV) oxide and titanium(IV) oxide
// (Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed. (1997), ch.
// 23, 10 and 21; CRC Handbook, 97th ed., "Physical constants of inorganic
// compounds", insoluble in acids). Their hydroxides, freshly
// precipitated, dissolve.
bool OxidoInatacable(const LecturaIonica& l) {
  return l.anion->formula == std::string_view("O") &&
         ((l.cation == "Cr" && l.estado == 3) || (l.cation == "Sn" && l.estado == 4) ||
          (l.cation == "Ti" && l.estado == 4));
}

// The driving force of an acid HX on BY, if its ions give one.
std::optional<DobleDesplazamiento> AcidoSobre(const Reactivo& acido, const Reactivo& otro) {
  const std::string_view y = otro.l.anion->formula, x = acido.l.anion->formula;
  if (OxidoInatacable(otro.l))
    return DobleDesplazamiento{FuerzaImpulsora::Ninguna,
                               otro.texto + " does not dissolve in dilute acids"};
  if (En(y, {"OH", "O"})) return DobleDesplazamiento{FuerzaImpulsora::Agua, "neutralisation"};
  if (En(y, {"CO3", "HCO3"})) return DobleDesplazamiento{FuerzaImpulsora::Gas, "CO2 leaves"};
  if (En(y, {"SO3", "HSO3"})) return DobleDesplazamiento{FuerzaImpulsora::Gas, "SO2 leaves"};
  if (En(y, {"S", "HS"})) {
    if (otro.s == kI && SulfuroInatacable(otro.l.cation))
      return DobleDesplazamiento{FuerzaImpulsora::Ninguna,
                                 otro.texto + " does not dissolve in dilute acid"};
    return DobleDesplazamiento{FuerzaImpulsora::Gas, "H2S leaves"};
  }
  if (AnionDebil(y) && AnionFuerte(x))
    return DobleDesplazamiento{FuerzaImpulsora::ElectrolitoDebil, "a weak acid forms"};
  return std::nullopt;
}

// ---- Stoichiometry (double displacements): what forestalls the exchange ----
// Two further reasons why a pair of compounds does not exchange its ions
// in water as AX + BY -> AY + BX, found on the stoichiometry sheets.
//
// Redox first: an oxidising anion and a reducing one (hypochlorite and
// iodide, chlorite and sulfide) react with each other, and an oxidising
// acid (nitric, chloric) oxidises sulfide, sulfite or iodide instead of
// setting free H2S, SO2 or HI. In acid the oxo-anions of the halogens
// also oxidise chloride and bromide where the standard potentials say so
// (HClO/Cl2 1.611 V, ClO3-/Cl2 1.47 V, BrO3-/Br2 1.482 V, IO3-/I2 1.195 V
// against Cl2/Cl- 1.358 V and Br2/Br- 1.066 V: the potentials of the redox
// table, CRC Handbook, 97th ed., "Electrochemical series"); bleach and
// hydrochloric acid give chlorine.
//
// Then the acid: a weak acid (H3PO4, HF, H2S, H4P2O7) does not precipitate
// the salt of its anion from the salt of another acid, since the mixture
// stays acid and the acid dissolves it again (Zn3(PO4)2, Li3PO4 and ZnS
// dissolve in dilute acids); only the sulfides that no dilute acid attacks
// come down (CuSO4 + H2S gives CuS and H2SO4; Vogel's Qualitative
// Inorganic Analysis, 7th ed., the hydrogen sulfide group).

// The couple by which an oxo-anion of a halogen oxidises in acid, and the
// couple of a halide or sulfide it may oxidise.
struct ParRedox {
  const char* anion;
  const char* oxidada;
  const char* reducida;
};
constexpr ParRedox kOxidantesEnAcido[] = {{"ClO", "HClO", "Cl2"},
                                          {"ClO2", "HClO2", "HClO"},
                                          {"ClO3", "ClO3^-", "Cl2"},
                                          {"BrO3", "BrO3^-", "Br2"},
                                          {"IO3", "IO3^-", "I2"}};
// Nitrate and nitrite in acid, which oxidise the cations below but leave
// the halides be: a halide comes down with silver from a solution made
// acid with dilute nitric acid (Vogel's Qualitative Inorganic Analysis,
// 7th ed., the reactions of the halides).
constexpr ParRedox kOxidantesDelNitrogeno[] = {{"NO3", "NO3^-", "NO"}, {"NO2", "HNO2", "NO"}};
constexpr ParRedox kReductoresEnAcido[] = {
    {"Cl", "Cl2", "Cl^-"}, {"Br", "Br2", "Br^-"}, {"I", "I2", "I^-"}, {"S", "S", "H2S"}};

template <typename Tabla>
const ParRedox* ParDe(const Tabla& tabla, std::string_view anion) {
  for (const ParRedox& p : tabla)
    if (anion == p.anion) return &p;
  return nullptr;
}

// A cation in a lower state is oxidised to a higher one by the oxo-anions
// above in acid, where the potentials say so: nitric acid takes iron(II)
// to iron(III) (NO3-/NO 0.957 V against Fe3+/Fe2+ 0.771 V) and gives NO,
// and copper(I) and tin(II) go the same way (Cu2+/Cu+ 0.153 V, Sn4+/Sn2+
// 0.151 V; CRC Handbook, 97th ed., "Electrochemical series"). Hypochlorite
// and chlorite oxidise iron(II) in any medium (Greenwood & Earnshaw, ch.
// 17, the oxoacids of chlorine), and so, for a double displacement, does
// nitrate: the solutions of the salts it would meet (of iron(II), lead,
// silver) are acid by hydrolysis, and iron(II) nitrate is made only cold
// and dilute and does not keep (ibid., ch. 25). Nothing of the kind runs
// with cobalt(II) or manganese(II), whose higher states lie above every
// one of these couples. A cation oxidises another where its couple stands
// above the other's: silver(I) takes iron(II) to iron(III) (Ag+/Ag
// 0.7996 V), iron(III) and mercury(II) take tin(II) to tin(IV).
std::string Cation(std::string_view metal, int estado) {
  std::string ion(metal);
  ion += '^';
  if (estado > 1) ion += std::to_string(estado);
  return ion + '+';
}

using ParDeCationes = std::optional<std::pair<std::string, std::string>>;

// A cation's couple, worked out by `calcular` once per metal and state: the
// double displacements ask it of every pair they try.
template <typename Calcular>
ParDeCationes ParRecordado(Memoria<ParDeCationes>& memoria, const Reactivo& r,
                           Calcular calcular) {
  std::string clave(r.l.cation);
  clave += static_cast<char>('0' + r.l.estado);
  return memoria.Obtener(clave, calcular);
}

// The couple of the cation of `r` with its next higher state, if the
// tables hold one: "Fe^3+" over "Fe^2+".
ParDeCationes CationReductor(const Reactivo& r) {
  static Memoria<ParDeCationes> memoria;
  return ParRecordado(memoria, r, [&r]() -> ParDeCationes {
    const std::string_view m = r.l.cation;
    if (m == "H" || m == "NH4" || (m == "Hg" && r.l.estado == 1)) return std::nullopt;
    const std::string reducida = Cation(m, r.l.estado);
    for (int salto : {1, 2}) {
      std::string oxidada = Cation(m, r.l.estado + salto);
      if (PotencialEstandar(oxidada, reducida, Medio::Acido)) return std::pair{oxidada, reducida};
    }
    return std::nullopt;
  });
}

// The couple by which the cation of `r` is reduced: to its next lower
// state, or to the metal, where the tables hold one ("Ag^+" over "Ag").
ParDeCationes CationOxidante(const Reactivo& r) {
  static Memoria<ParDeCationes> memoria;
  return ParRecordado(memoria, r, [&r]() -> ParDeCationes {
    const std::string_view m = r.l.cation;
    if (m == "H" || m == "NH4") return std::nullopt;
    const std::string oxidada = Cation(m, r.l.estado);
    for (int salto : {1, 2}) {
      if (r.l.estado - salto < 1) break;
      std::string reducida = Cation(m, r.l.estado - salto);
      if (PotencialEstandar(oxidada, reducida, Medio::Acido)) return std::pair{oxidada, reducida};
    }
    if (PotencialEstandar(oxidada, m, Medio::Acido)) return std::pair{oxidada, std::string(m)};
    return std::nullopt;
  });
}

std::optional<DobleDesplazamiento> OxidaAlCation(const Reactivo& a, const Reactivo& b, bool acido) {
  // The anions first: most pairs hold no oxidant, and the potentials of
  // their cations are then never looked up.
  for (const Reactivo* o : {&a, &b}) {
    const std::string_view anion = o->l.anion->formula;
    const ParRedox* ox = ParDe(kOxidantesEnAcido, anion);
    if (!ox) ox = ParDe(kOxidantesDelNitrogeno, anion);
    if (!ox || !(acido || En(anion, {"ClO", "ClO2", "NO3"}))) continue;
    for (const Reactivo* r : {&a, &b}) {
      const auto cation = CationReductor(*r);
      if (!cation) continue;
      if (Oxida(ox->oxidada, ox->reducida, cation->second, cation->first).value_or(false) &&
          !NoReaccionaAunqueOxide(ox->oxidada, ox->reducida, cation->second, cation->first))
        return DobleDesplazamiento{
            FuerzaImpulsora::Ninguna,
            o->texto + " oxidises the " + cation->second + " of " + r->texto + " instead"};
    }
  }
  for (const auto& par : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    const auto reductor = CationReductor(*par.second);
    if (!reductor) continue;
    const auto oxidante = CationOxidante(*par.first);
    if (oxidante && Oxida(oxidante->first, oxidante->second, reductor->second, reductor->first)
                        .value_or(false))
      return DobleDesplazamiento{FuerzaImpulsora::Ninguna,
                                 "the " + oxidante->first + " of " + par.first->texto +
                                     " oxidises the " + reductor->second + " of " +
                                     par.second->texto + " instead"};
  }
  return std::nullopt;
}

std::optional<DobleDesplazamiento> RedoxEntreReactivos(const Reactivo& a, const Reactivo& b) {
  const bool acido = a.l.cation == "H" || b.l.cation == "H";
  if (std::optional<DobleDesplazamiento> r = OxidaAlCation(a, b, acido)) return r;
  for (const auto& par : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    const Reactivo* o = par.first;
    const Reactivo* r = par.second;
    // Written only for the answer that needs it: most pairs do not react so.
    const auto motivo = [&] { return o->texto + " oxidises " + r->texto + " instead"; };
    // Nitrite oxidises only in acid (as HNO2); it is oxidised in any medium.
    const CaracterRedox co = o->l.anion->redox;
    if ((co == CaracterRedox::Oxidante || (co == CaracterRedox::Ambos && acido)) &&
        Reductor(r->l.anion->redox))
      return DobleDesplazamiento{FuerzaImpulsora::Ninguna, motivo()};
    if (o->l.cation == "H" && AcidoOxidante(o->texto) && Reductor(r->l.anion->redox))
      return DobleDesplazamiento{FuerzaImpulsora::Ninguna, motivo()};
    const ParRedox* ox = ParDe(kOxidantesEnAcido, o->l.anion->formula);
    const ParRedox* red = ParDe(kReductoresEnAcido, r->l.anion->formula);
    if (acido && ox && red) {
      const std::optional<double> eOx = PotencialEstandar(ox->oxidada, ox->reducida);
      const std::optional<double> eRed = PotencialEstandar(red->oxidada, red->reducida);
      if (eOx && eRed && *eOx > *eRed)
        return DobleDesplazamiento{FuerzaImpulsora::Ninguna, motivo()};
    }
  }
  return std::nullopt;
}

// Hydrogen telluride is no reagent in water: an endothermic gas
// (ΔHf° +99.6 kJ/mol, NBS tables) whose solution air and light decompose
// at once, depositing tellurium (Greenwood & Earnshaw, ch. 16, the
// hydrides of the chalcogens). Tellurides are made from the elements.
constexpr const char* kTelururoDeHidrogeno =
    "hydrogen telluride decomposes in water and air: it sets no telluride free";

// Whether the precipitate of a weak acid and a salt is one the acid
// mixture dissolves again.
bool DisueltoPorElAcido(const Reactivo& a, const Reactivo& b) {
  const bool acidoA = a.l.cation == "H", acidoB = b.l.cation == "H";
  if (acidoA == acidoB) return false;
  const Reactivo& acido = acidoA ? a : b;
  const Reactivo& sal = acidoA ? b : a;
  const std::string_view debil = acido.l.anion->formula;
  if (AnionFuerte(debil)) return false;
  return !(En(debil, {"S", "HS"}) && SulfuroInatacable(sal.l.cation));
}

// A weak acid that sets a gas free from a carbonate, sulfite or sulfide
// leaves its cation in solution as an acid salt rather than precipitate
// the normal salt: H3PO4 on ZnS gives H2S and Zn(H2PO4)2, not Zn3(PO4)2.
bool SalQueElAcidoNoDeja(const Reactivo& acido, const EnAgua& sal) {
  return !AnionFuerte(acido.l.anion->formula) && sal.solubilidad == kI;
}
// ---- end of the stoichiometry block ----

}  // namespace

// The driving force worked out from the tables; DobleDesplazamientoEnAgua
// keeps it.
static DobleDesplazamiento Desplazamiento(std::string_view ax, std::string_view by) {
  const std::optional<LecturaIonica> la = LecturaQueExiste(ax), lb = LecturaQueExiste(by);
  if (!la || !lb) return {FuerzaImpulsora::Ninguna, "a reactant is not a compound that exists"};
  const Reactivo a{*la, Juzgar(la->cation, la->estado, *la->anion).solubilidad, std::string(ax)};
  const Reactivo b{*lb, Juzgar(lb->cation, lb->estado, *lb->anion).solubilidad, std::string(by)};
  if (a.l.cation == b.l.cation || a.l.anion == b.l.anion)
    return {FuerzaImpulsora::Ninguna, "the reactants share an ion"};
  // The products AY and BX; an acid's "salt" of a gas-forming anion is the
  // gas and water, so it need not exist as a compound.
  const EnAgua ay = Juzgar(a.l.cation, a.l.estado, *b.l.anion);
  const EnAgua bx = Juzgar(b.l.cation, b.l.estado, *a.l.anion);
  const bool acidoA = a.l.cation == "H", acidoB = b.l.cation == "H";
  // What the ions of each product give where they meet in water.
  const IonesEnAgua mezclaAY = SegunSolubilidad(a.l.cation, a.l.estado, *b.l.anion, ay);
  const IonesEnAgua mezclaBX = SegunSolubilidad(b.l.cation, b.l.estado, *a.l.anion, bx);
  for (const Reactivo* r : {&a, &b}) {
    if (r->l.anion->formula == std::string_view("F") && FluoroComplejo({r->l.cation, r->l.estado}))
      return {FuerzaImpulsora::Ninguna,
              r->texto + " holds its fluoride in a complex: it gives none up"};
  }
  if (std::optional<DobleDesplazamiento> r = RedoxEntreReactivos(a, b)) return *r;
  for (const Reactivo* r : {&a, &b}) {
    if (r->l.cation == "H" && r->l.anion->formula == std::string_view("Te"))
      return {FuerzaImpulsora::Ninguna, kTelururoDeHidrogeno};
  }
  if (acidoA != acidoB) {
    const Reactivo& acido = acidoA ? a : b;
    const Reactivo& otro = acidoA ? b : a;
    const EnAgua& sal = acidoA ? bx : ay;
    const IonesEnAgua& mezclaSal = acidoA ? mezclaBX : mezclaAY;
    if (std::optional<DobleDesplazamiento> r = AcidoSobre(acido, otro)) {
      if (r->fuerza != FuerzaImpulsora::Ninguna && sal.solubilidad == Solubilidad::Desconocida)
        return {FuerzaImpulsora::Ninguna, "the salt formed does not exist: " + sal.motivo};
      // Hydrogen sulfide and aluminium hydroxide give no Al2S3 in water.
      if (r->fuerza != FuerzaImpulsora::Ninguna && mezclaSal.resultado == AlMezclar::OtroProducto)
        return {FuerzaImpulsora::Ninguna, "the salt does not form in water: " + mezclaSal.motivo};
      if (r->fuerza == FuerzaImpulsora::Gas && SalQueElAcidoNoDeja(acido, sal))
        return {FuerzaImpulsora::Ninguna, "the acid does not let the salt of its anion come down"};
      return *r;
    }
  }
  const bool amonio = (a.l.cation == "NH4" && b.l.anion->formula == std::string_view("OH")) ||
                      (b.l.cation == "NH4" && a.l.anion->formula == std::string_view("OH"));
  if (amonio) return {FuerzaImpulsora::Gas, "NH3 leaves"};
  for (const Reactivo* r : {&a, &b}) {
    if (r->s == kI || r->s == kX || r->s == Solubilidad::Desconocida)
      return {FuerzaImpulsora::Ninguna,
              r->texto + " is " + TextoSolubilidad(r->s) + " in water: nothing attacks it"};
  }
  // Two salts exchange their ions in a solution of one of them at least:
  // two slightly soluble ones (FeF2 and PbBr2) give too few ions to react
  // as written.
  if (a.s != kS && b.s != kS)
    return {FuerzaImpulsora::Ninguna, "neither " + a.texto + " nor " + b.texto + " dissolves"};
  for (const EnAgua* p : {&ay, &bx}) {
    if (p->solubilidad == kX || p->solubilidad == Solubilidad::Desconocida)
      return {FuerzaImpulsora::Ninguna, "a product cannot form in water: " + p->motivo};
  }
  for (const IonesEnAgua* m : {&mezclaAY, &mezclaBX}) {
    if (m->resultado == AlMezclar::OtroProducto)
      return {FuerzaImpulsora::Ninguna, "a product does not come down as written: " + m->motivo};
  }
  const bool disueltos = a.s == kS && b.s == kS;
  for (const auto& [p, m] : {std::pair{&ay, &mezclaAY}, std::pair{&bx, &mezclaBX}}) {
    if (m->resultado != AlMezclar::Precipita) continue;
    if (p->solubilidad == kI || (p->solubilidad == kP && disueltos)) {
      if (DisueltoPorElAcido(a, b))
        return {FuerzaImpulsora::Ninguna, "the acid mixture dissolves the precipitate"};
      return {FuerzaImpulsora::Precipitado, "a product precipitates"};
    }
  }
  return {FuerzaImpulsora::Ninguna, "no precipitate, gas or water forms"};
}

DobleDesplazamiento DobleDesplazamientoEnAgua(std::string_view ax, std::string_view by) {
  // Pairs of compounds are many more than compounds.
  static Memoria<DobleDesplazamiento> memoria(16384);
  return memoria.Obtener(Clave({ax, by}), [=] { return Desplazamiento(ax, by); });
}

}  // namespace comun::quimica
