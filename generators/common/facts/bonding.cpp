#include "generators/common/facts/bonding.h"

#include <map>
#include <string>
#include <vector>

#include "generators/common/facts/compounds.h"
#include "generators/common/facts/elements.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/memo.h"

namespace comun::quimica {
namespace {

constexpr TipoEnlace kIonico = TipoEnlace::Ionico;
constexpr TipoEnlace kRed = TipoEnlace::CovalenteRed;
constexpr TipoEnlace kMolecular = TipoEnlace::CovalenteMolecular;

struct EnlaceConocido {
  const char* formula;
  TipoEnlace tipo;
};

// Compounds whose bonding the simple rules would not give (Greenwood &
// Earnshaw, the structures in the chapter of each element; Housecroft &
// Sharpe, ch. 6): the halides that are molecular solids or liquids, the
// covalent networks, and the ionic acetylides and silver halides. The last
// row, for the periodic-properties problem: orpiment As2S3 and As2Se3 are
// layer lattices of AsX3 pyramids (section 13.3.6), not molecules.
constexpr EnlaceConocido kConocidos[] = {
    {"Al2Cl6", kMolecular}, {"Al2Br6", kMolecular}, {"Al2I6", kMolecular}, {"Ga2Cl6", kMolecular},
    {"SnCl4", kMolecular},  {"SnBr4", kMolecular},  {"SnI4", kMolecular},  {"TiCl4", kMolecular},
    {"TiBr4", kMolecular},  {"HgCl2", kMolecular},  {"HgBr2", kMolecular}, {"Hg2Cl2", kMolecular},
    {"PbCl4", kMolecular},  {"Mn2O7", kMolecular},  {"OsO4", kMolecular},  {"SiO2", kRed},
    {"SiC", kRed},          {"Si3N4", kRed},        {"BN", kRed},          {"BP", kRed},
    {"BAs", kRed},          {"B2O3", kRed},         {"GeO2", kRed},        {"SiS2", kRed},
    {"SiSe2", kRed},        {"SiTe2", kRed},        {"B4C", kRed},         {"P3N5", kRed},
    {"Ge3N4", kRed},        {"ZnS", kRed},          {"ZnSe", kRed},        {"CdS", kRed},
    {"GaN", kRed},          {"GaP", kRed},          {"GaAs", kRed},        {"InP", kRed},
    {"InAs", kRed},         {"InSb", kRed},         {"AgF", kIonico},      {"AgCl", kIonico},
    {"AgBr", kIonico},      {"Li2C2", kIonico},     {"Na2C2", kIonico},    {"K2C2", kIonico},
    {"MgC2", kIonico},      {"CaC2", kIonico},      {"SrC2", kIonico},     {"BaC2", kIonico},
    {"As2S3", kRed},        {"As2Se3", kRed},
};

// ---- Chalcogen networks and formulas that are not the molecule --------
// Beside orpiment and As2Se3 above, arsenic telluride and the chalcogenides
// of antimony are layer or ribbon networks (stibnite Sb2S3, the
// semiconducting Sb2Se3 and Sb2Te3) and alpha-TeO2 a three-dimensional
// network, not molecules (Greenwood & Earnshaw, Chemistry of the Elements,
// 2nd ed. (1997), ch. 13 and ch. 16).
constexpr EnlaceConocido kRedesCalcogenuros[] = {
    {"As2Te3", kRed}, {"Sb2S3", kRed}, {"Sb2Se3", kRed}, {"Sb2Te3", kRed}, {"TeO2", kRed},
};

// Compounds whose usual formula names no molecule of its own although the
// rules read them as molecular: the oxides whose molecules are twice the
// formula (P4O6, P4O10, As4O6, Sb4O6), and the solids that are covalent
// chains, rings of mixed composition or polymers (SeO2 chains, SeS2 a
// mixture of SenS8-n rings, (HPO3)n, (H2TeO4)n, polymeric As2O5).
// Amounts of them are counted in formula units (Greenwood & Earnshaw,
// ch. 12, 13 and 16).
constexpr const char* kFormulasSinMolecula[] = {"P2O3", "P2O5", "As2O3", "As2O5", "Sb2O3",
                                                "SeO2", "SeS2", "HPO3",  "H2TeO4"};

bool SinMoleculaPropia(const Composicion& atomos) {
  static const std::vector<Composicion> composiciones =
      ComposicionesDe(kFormulasSinMolecula, [](const char* f) { return f; });
  return BuscarComposicion(composiciones, atomos) >= 0;
}
// ---- end of the chalcogen networks and formulas that are not the molecule

const EnlaceConocido* Conocido(const Composicion& atomos) {
  static const std::vector<Composicion> composiciones =
      ComposicionesDe(kConocidos, [](const EnlaceConocido& c) { return c.formula; });
  static const std::vector<Composicion> redes =
      ComposicionesDe(kRedesCalcogenuros, [](const EnlaceConocido& c) { return c.formula; });
  if (const int i = BuscarComposicion(composiciones, atomos); i >= 0) return &kConocidos[i];
  const int j = BuscarComposicion(redes, atomos);
  return j < 0 ? nullptr : &kRedesCalcogenuros[j];
}

TipoEnlace Elemental(const Elemento& e) {
  switch (e.clase) {
    case ClaseElemento::Metal:
      return TipoEnlace::Metalico;
    case ClaseElemento::Metaloide:
      return kRed;
    case ClaseElemento::GasNoble:
      return TipoEnlace::Desconocido;
    case ClaseElemento::NoMetal:
      break;
  }
  return std::string_view(e.simbolo) == "C" ? kRed : kMolecular;
}

bool SalinoConGrupo16o17(const Elemento& m) {
  return m.grupo == 1 || (m.grupo == 2 && std::string_view(m.simbolo) != "Be");
}

// The salt-like compounds of the electropositive metals with the lighter
// elements of groups 14 and 15: the carbides, silicides, nitrides,
// phosphides and arsenides of the alkali and alkaline-earth metals (Li3N,
// Be3N2, Na3P, Ca3P2, Ca3As2, Mg2Si, the methanide Be2C) and aluminium's
// methanide Al4C3. They are ionic lattices, which water hydrolyses to the
// hydride of the anion's element (CH4, SiH4, NH3, PH3, AsH3), whatever
// their Pauling difference (Greenwood & Earnshaw, Chemistry of the
// Elements, 2nd ed. (1997): the carbides in ch. 8, the silicides in ch. 9,
// the nitrides in ch. 11, the phosphides and arsenides in ch. 12 and 13).
// Aluminium's nitride, phosphide and arsenide stay covalent networks.
bool Salino(const Elemento& m, const Elemento& x) {
  const std::string_view s = x.simbolo;
  if (m.grupo == 1 || m.grupo == 2)
    return s == "C" || s == "Si" || s == "N" || s == "P" || s == "As";
  return std::string_view(m.simbolo) == "Al" && s == "C";
}

TipoEnlace Binario(const Elemento& m, const Elemento& x) {
  if (m.electronegatividad <= 0 || x.electronegatividad <= 0) return TipoEnlace::Desconocido;
  const double diferencia = x.electronegatividad - m.electronegatividad;
  if (diferencia >= 1.7) return kIonico;
  const bool hidrogeno = std::string_view(x.simbolo) == "H";
  if (SalinoConGrupo16o17(m) && (x.grupo == 16 || x.grupo == 17 || hidrogeno)) return kIonico;
  if (Salino(m, x)) return kIonico;
  if (m.grupo == 1 || m.grupo == 2 || m.grupo == 13) return x.grupo == 17 ? kMolecular : kRed;
  return TipoEnlace::Desconocido;
}

}  // namespace

// The bonding worked out from the tables and rules; EnlaceCompuesto keeps it.
static TipoEnlace EnlaceDeFormula(std::string_view texto) {
  const std::optional<Formula> f = LeerFormula(texto);
  if (!f || f->carga != 0) return TipoEnlace::Desconocido;
  if (f->atomos.size() == 1) return Elemental(*BuscarElemento(f->atomos.begin()->first));
  if (const EnlaceConocido* c = Conocido(f->atomos)) return c->tipo;
  std::vector<const Elemento*> metales, otros;
  for (const auto& [simbolo, n] : f->atomos) {
    const Elemento* e = BuscarElemento(simbolo);
    (e->clase == ClaseElemento::Metal ? metales : otros).push_back(e);
  }
  if (otros.empty()) return TipoEnlace::Metalico;
  bool lecturaIonica = false, acido = false;
  for (const LecturaIonica& l : LecturasIonicas(*f)) {
    lecturaIonica |= l.cation != "H";
    acido |= l.cation == "H";
  }
  // An acid is molecular, whatever its central atom (HMnO4, H2CrO4).
  if (metales.empty() || (acido && !lecturaIonica)) return lecturaIonica ? kIonico : kMolecular;
  if (metales.size() == 1 && otros.size() == 1) {
    // The compound of a metal with a non-metal; an oxide, halide or the
    // like written with two metals (an alloy) is left open.
    const TipoEnlace t = Binario(*metales[0], *otros[0]);
    if (t != TipoEnlace::Desconocido) return t;
  }
  return lecturaIonica && f->atomos.size() > 2 ? kIonico : TipoEnlace::Desconocido;
}

TipoEnlace EnlaceCompuesto(std::string_view texto) {
  static Memoria<TipoEnlace> memoria;
  return memoria.Obtener(texto, [texto] { return EnlaceDeFormula(texto); });
}

// The answer worked out from the tables; SeCuentaEnUnidadesFormula keeps it.
static bool EnUnidadesFormula(std::string_view formula) {
  const std::optional<Formula> f = LeerFormula(formula);
  if (!f) return false;
  if (SinMoleculaPropia(f->atomos)) return true;
  const TipoEnlace t = EnlaceCompuesto(formula);
  if (t == TipoEnlace::CovalenteMolecular) return false;
  if (t != TipoEnlace::Desconocido) return true;
  for (const auto& [simbolo, n] : f->atomos)
    if (EsMetal(simbolo)) return true;
  return false;
}

bool SeCuentaEnUnidadesFormula(std::string_view formula) {
  static Memoria<bool> memoria;
  return memoria.Obtener(formula, [formula] { return EnUnidadesFormula(formula); });
}

const char* TextoEnlace(TipoEnlace tipo) {
  switch (tipo) {
    case TipoEnlace::Ionico:
      return "ionic";
    case TipoEnlace::CovalenteRed:
      return "covalent network";
    case TipoEnlace::CovalenteMolecular:
      return "covalent molecular";
    case TipoEnlace::Metalico:
      return "metallic";
    case TipoEnlace::Desconocido:
      break;
  }
  return "unknown";
}

}  // namespace comun::quimica
