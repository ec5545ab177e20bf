#include "generators/common/facts/compounds.h"

#include <optional>

#include "generators/common/facts/elements.h"
#include "generators/common/facts/memo.h"

namespace comun::quimica {
namespace {

constexpr Existencia E = Existencia::Existe;
constexpr Existencia D = Existencia::EnDisolucion;
constexpr Existencia I = Existencia::Inestable;
constexpr Existencia N = Existencia::NoExiste;
constexpr Existencia U = Existencia::Desconocida;

// The metal states that form only the compounds listed (anion formulas as
// in the anion table; "~" in solution only): Greenwood & Earnshaw,
// Chemistry of the Elements, 2nd ed., the chapter of each metal; the CRC
// Handbook, 97th ed., "Physical constants of inorganic compounds".
struct EstadoRestringido {
  const char* metal;
  int estado;
  const char* aniones;
  const char* nota;
};

constexpr EstadoRestringido kRestringidos[] = {
    {"Cu", 1, "Cl Br I O S Se Te CN SCN H N SO4",
     "copper(I) forms its halides but the fluoride, Cu2O, its chalcogenides, CuCN, CuSCN, CuH, "
     "Cu3N and Cu2SO4; CuOH, CuNO3 and Cu2CO3 are unknown"},
    {"Hg", 1, "F Cl Br I SO4 NO3 NO2 CO3 CrO4 ClO4 ClO3 BrO3 IO3 CH3COO",
     "mercury(I) is Hg2 2+: Hg2O, Hg2S and the hydroxide are unknown (they give Hg and HgO or "
     "HgS)"},
    {"Au", 1, "Cl Br I S CN",
     "gold(I) forms AuCl, AuBr, AuI, Au2S and AuCN only; AuOH, AuNO3 and Au2SO4 are unknown"},
    {"Au", 3, "F Cl Br O OH",
     "gold(III) forms AuF3, AuCl3, AuBr3, Au2O3 and Au(OH)3 only: it oxidises iodide and forms "
     "no simple oxosalt"},
    {"Pb", 4, "F Cl O SO4 CH3COO",
     "lead(IV) forms PbF4, PbCl4, PbO2, Pb(SO4)2 and the acetate only: it oxidises bromide and "
     "iodide, and Pb(OH)4 and Pb(NO3)4 are unknown"},
    {"Sn", 4, "F Cl Br I O S Se OH SO4 NO3 CH3COO",
     "tin(IV) forms no telluride, no hydrogen salt and no salt of the rarer oxoanions"},
    {"Pt", 2, "Cl Br I O S CN", "platinum(II) forms PtCl2, PtBr2, PtI2, PtO, PtS and Pt(CN)2 only"},
    {"Pt", 4, "F Cl Br I O S Se Te",
     "platinum(IV) forms halides, PtO2 and chalcogenides only: no hydroxide and no oxosalt"},
    {"Co", 3, "F OH SO4 NO3 CH3COO",
     "cobalt(III) oxidises chloride, bromide, iodide and sulfide: CoF3 is its only halide; "
     "anhydrous Co2O3 is not a defined compound (cobalt(III) oxide is known as CoO(OH) and in "
     "Co3O4)"},
    {"Mn", 3, "F O SO4 PO4 CH3COO",
     "manganese(III) forms MnF3, Mn2O3, Mn2(SO4)3, MnPO4 and the acetate only; MnCl3 decomposes "
     "above -40 C, MnBr3, MnI3 and Mn2S3 are unknown"},
    {"Mn", 4, "F O", "manganese(IV) forms MnO2 and MnF4 only"},
    {"Mn", 7, "O", "manganese(VII) forms Mn2O7 only (and the permanganates)"},
    {"Cr", 4, "F O", "chromium(IV) forms CrO2 and CrF4 only"},
    {"Cr", 6, "O", "chromium(VI) forms CrO3 only (and the chromates)"},
    {"Ti", 2, "Cl Br I O", "titanium(II) forms TiCl2, TiBr2, TiI2 and TiO only"},
    {"Ti", 3, "F Cl Br I O SO4", "titanium(III) forms its halides, Ti2O3 and Ti2(SO4)3 only"},
    {"Ti", 4, "F Cl Br I O S SO4 NO3",
     "titanium(IV) forms its halides, TiO2, TiS2, Ti(SO4)2 and Ti(NO3)4 only"},
    {"V", 2, "F Cl Br I O SO4", "vanadium(II) forms its halides, VO and VSO4 only"},
    {"V", 3, "F Cl Br I O S SO4", "vanadium(III) forms its halides, V2O3, V2S3 and V2(SO4)3 only"},
    {"V", 4, "F Cl O", "vanadium(IV) forms VF4, VCl4 and VO2 (its salts hold VO2+)"},
    {"V", 5, "F O", "vanadium(V) forms VF5 and V2O5 only"},
    {"Bi", 3, "F Cl Br I O S Se Te OH NO3 SO4 PO4",
     "bismuth(III) forms its halides, Bi2O3, its chalcogenides, Bi(OH)3, the nitrate, the "
     "sulfate and the phosphate only"},
    {"Bi", 5, "F", "bismuth(V) forms BiF5 only (and the bismuthates)"},
    {"Tl", 3, "F Cl Br O NO3 SO4", "thallium(III) oxidises iodide; it forms no hydroxide"},
    {"In", 1, "Cl Br I", "indium(I) forms InCl, InBr and InI only"},
    {"Pd", 2, "F Cl Br I O S SO4 NO3 CN CH3COO",
     "palladium(II) forms its halides, PdO, PdS, PdSO4, Pd(NO3)2, Pd(CN)2 and the acetate only"},
    {"Sc", 3, "F Cl Br I O OH SO4 NO3 PO4", "scandium forms no salt of the rarer anions"},
    // Francium's longest-lived isotope, 223Fr, has a half-life of 22 min:
    // the element is known only in tracer amounts, and none of its
    // compounds has been made in a weighable amount. Radium (226Ra, 1600
    // years) has been handled in milligrams since the Curies: its halides,
    // hydroxide, sulfate, nitrate and carbonate are known, no salt of the
    // rarer anions (Greenwood & Earnshaw, ch. 4 and 5).
    {"Fr", 1, "",
     "francium is known only in tracer amounts (223Fr has a half-life of 22 min): none of its "
     "compounds has been weighed"},
    {"Ra", 2, "F Cl Br OH SO4 NO3 CO3",
     "radium forms its halides, hydroxide, sulfate, nitrate and carbonate only: no salt of the "
     "rarer anions has been made"},
};

// Pairs of an ordinary cation and an anion that form no compound (or not
// the one the formula says), beside the rules below.
struct Par {
  const char* metal;
  int estado;
  const char* anion;
  Existencia existencia;
  const char* nota;
  int carga = 0;  // of the anion, where its formula stands for two
};

constexpr Par kPares[] = {
    {"Ag", 1, "OH", N, "AgOH is unknown: silver(I) and hydroxide give Ag2O"},
    {"Hg", 2, "OH", N, "Hg(OH)2 is unknown: mercury(II) and hydroxide give HgO"},
    {"Cu", 2, "I", N, "copper(II) oxidises iodide: CuI and I2 form"},
    {"Cu", 2, "CN", N, "copper(II) oxidises cyanide: CuCN and (CN)2 form"},
    {"Cu", 2, "SO3", N, "copper(II) oxidises sulfite"},
    {"Cr", 2, "NO3", N, "nitrate oxidises chromium(II)"},
    // Salts no handbook lists (CRC Handbook, 97th ed., "Physical constants
    // of inorganic compounds"; Greenwood & Earnshaw, ch. 10, 23 and 29);
    // potentials of redox.cpp.
    {"Hg", 2, "CO3", N, "HgCO3 is unknown: carbonate gives basic carbonates (HgCO3.2HgO) or HgO"},
    {"Hg", 2, "SO3", N,
     "HgSO3 is unknown: mercury(II) oxidises sulfite (Hg2+/Hg2 2+ 0.920 V against SO4 2-/H2SO3 "
     "0.172 V); sulfite holds it in solution only as [Hg(SO3)2]2-"},
    {"Cr", 2, "SO3", N, "chromium(II) sulfite is unknown: chromium(II) (-0.407 V) reduces sulfite"},
    {"Sn", 2, "AsO4", N,
     "tin(II) arsenate is unknown: arsenate oxidises tin(II) (H3AsO4/HAsO2 0.560 V against "
     "Sn4+/Sn2+ 0.151 V)"},
    {"Cr", 2, "AsO4", N,
     "chromium(II) arsenate is unknown: arsenate oxidises chromium(II) (Cr3+/Cr2+ -0.407 V)"},
    {"Sn", 2, "SeO4", N,
     "tin(II) selenate is unknown: selenate oxidises tin(II) (SeO4 2-/H2SeO3 1.151 V)"},
    {"Cr", 2, "SeO4", N, "chromium(II) selenate is unknown: selenate oxidises chromium(II)"},
    {"Be", 2, "CO3", I, "BeCO3 is stable only under carbon dioxide"},
    {"NH4", 1, "O", N, "there is no ammonium oxide"},
    {"NH4", 1, "OH", D, "'ammonium hydroxide' is aqueous ammonia"},
    {"NH4", 1, "S", D, "ammonium sulfide is known in solution only"},
    {"NH4", 1, "ClO", N, "ammonium and hypochlorite give chloramines"},
    {"NH4", 1, "BrO", N, "ammonium and hypobromite give bromamines"},
    {"NH4", 1, "ClO2", I, "ammonium chlorite explodes"},
    {"NH4", 1, "ClO3", I, "ammonium chlorate decomposes explosively"},
    {"NH4", 1, "NO2", I, "ammonium nitrite decomposes to nitrogen and water"},
    {"NH4", 1, "MnO4", I, "ammonium permanganate decomposes explosively", 1},
    {"NH4", 1, "BrO3", I, "ammonium bromate decomposes explosively"},
    {"NH4", 1, "Se", N, "ammonium selenide is unknown"},
    {"NH4", 1, "Te", N, "ammonium telluride is unknown"},
    {"NH4", 1, "SiO3", N, "ammonium silicates are unknown"},
    {"NH4", 1, "SiO4", N, "ammonium silicates are unknown"},
    {"NH4", 1, "BO3", N, "ammonium orthoborate is unknown (ammonium borates are polyborates)"},
};

struct CationEstado {
  const char* metal;
  int estado;
};

// Cations that oxidise the reducing anions (iodide, sulfide, sulfite, ...):
// E(Fe3+/Fe2+) = 0.771 V lies above E(I2/I-) = 0.536 V and E(S/H2S) = 0.142 V.
constexpr CationEstado kCationesOxidantes[] = {{"Fe", 3}, {"Tl", 3}};

// Cations that the oxidising anions (hypohalites, halates, permanganate,
// chromate, ...) oxidise; manganese(II) and iron(II) not by the milder of
// them (below).
constexpr CationEstado kCationesReductores[] = {{"Fe", 2}, {"Sn", 2}, {"Cr", 2}, {"Ti", 2},
                                                {"Ti", 3}, {"V", 2},  {"V", 3},  {"Mn", 2}};

// Whether an oxidising anion leaves a reducing cation alone. Manganese(II)
// is oxidised only above MnO2/Mn2+ 1.224 V: not by iodate, chromate,
// dichromate (in neutral salts), nitrite, selenite or tellurite. Iron(II)
// is oxidised above Fe3+/Fe2+ 0.771 V: not by selenite (H2SeO3/Se 0.74 V)
// or tellurite (TeO2/Te 0.593 V); nitrite (HNO2/NO 0.983 V) oxidises it.
// Potentials of redox.cpp.
bool NoOxidaAlCation(const Anion& a, std::string_view metal, int estado) {
  const std::string_view f = a.formula;
  const bool selenitoTelurito = f == "SeO3" || f == "HSeO3" || f == "TeO3" || f == "HTeO3";
  if (metal == "Mn" && estado == 2)
    return selenitoTelurito || f == "IO3" || f == "CrO4" || f == "Cr2O7" || f == "NO2";
  if (metal == "Fe" && estado == 2) return selenitoTelurito;
  return false;
}

// Cations whose salts of weak-acid anions (carbonate, sulfite, nitrite,
// cyanide, hypohalites) hydrolyse to the hydroxide: no such salt exists.
constexpr CationEstado kCationesHidrolizables[] = {{"Al", 3}, {"Fe", 3}, {"Cr", 3}, {"Ga", 3},
                                                   {"In", 3}, {"Sc", 3}, {"Sn", 2}, {"Be", 2}};

bool Esta(std::span<const CationEstado> lista, std::string_view metal, int estado) {
  for (const CationEstado& x : lista)
    if (metal == x.metal && estado == x.estado) return true;
  return false;
}

const char* const kRomanos[] = {"0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"};

std::string Nombre(std::string_view metal, int estado) {
  std::string s(metal);
  if (estado >= 0 && estado <= 8) s += std::string("(") + kRomanos[estado] + ")";
  return s;
}

// The alkali metals whose salts of the rarer anions are known; lithium
// behaves more like magnesium and is named where it belongs.
bool Alcalino(std::string_view m) {
  for (const char* a : {"Na", "K", "Rb", "Cs", "Fr"})
    if (m == a) return true;
  return false;
}

bool AlcalinoTerreo(std::string_view m) {
  for (const char* a : {"Mg", "Ca", "Sr", "Ba", "Ra"})
    if (m == a) return true;
  return false;
}

// The verdict of the first entry of a blank-separated list that
// `coincide` accepts: Existe, or EnDisolucion after "~", Inestable after
// "!"; nothing when no entry is accepted.
template <typename Coincide>
std::optional<Existencia> EnLista(std::string_view lista, Coincide coincide) {
  size_t i = 0;
  while (i < lista.size()) {
    size_t f = lista.find(' ', i);
    if (f == std::string_view::npos) f = lista.size();
    std::string_view t = lista.substr(i, f - i);
    i = f + 1;
    Existencia e = E;
    if (!t.empty() && (t[0] == '~' || t[0] == '!')) {
      e = t[0] == '~' ? D : I;
      t.remove_prefix(1);
    }
    if (!t.empty() && coincide(t)) return e;
  }
  return std::nullopt;
}

// The verdict a list of cations (an anion's salts) gives for `metal`.
std::optional<Existencia> EnListaCationes(std::string_view lista, std::string_view metal) {
  const bool bloqueS = Alcalino(metal) || AlcalinoTerreo(metal) || metal == "Li" || metal == "NH4";
  return EnLista(lista, [&](std::string_view t) {
    return t == "*" || t == metal || (t == "A" && Alcalino(metal)) || (t == "S" && bloqueS);
  });
}

// The verdict of a restricted state's list of anions for `a`.
std::optional<Existencia> EnListaAniones(std::string_view lista, const Anion& a) {
  return EnLista(lista, [&](std::string_view t) { return t == a.formula; });
}

Veredicto Acido(int estado, const Anion& a) {
  if (estado != 1) return {N, "hydrogen takes state 1 in an acid"};
  std::string motivo = a.nota ? a.nota : "";
  if (motivo.empty() && a.acido == N) motivo = std::string("no acid of ") + a.nombre + " is known";
  return {a.acido, motivo};
}

// Salts of an anion whose salts are known with the listed cations only.
Veredicto SegunSales(std::string_view metal, int estado, const Anion& a) {
  if (std::optional<Existencia> e = EnListaCationes(a.sales, metal)) {
    const std::string motivo =
        *e == D ? "known in solution only" : (*e == I ? "an unstable solid" : "");
    return {*e, motivo};
  }
  return {N, std::string("no ") + a.nombre + " of " + Nombre(metal, estado) + " is known (" +
                 a.nombre + "s: " + (a.sales[0] ? a.sales : "none") + ")"};
}

Veredicto Sal(std::string_view metal, int estado, const Anion& a) {
  if (metal == "H") return Acido(estado, a);
  if (metal == "H3O") {
    const std::string_view f = a.formula;
    return f == "ClO4" || f == "NO3" ? Veredicto{E, ""}
                                     : Veredicto{N, "oxonium salts are acid hydrates"};
  }
  if (!MetalConocido(metal)) return {U, "metal not in the tables"};
  if (!EstadoEnSolidos(metal, estado))
    return {N, std::string(metal) + " forms no compounds in state " + std::to_string(estado)};
  if (a.sales[0] == '\0') {
    const Existencia e = a.ion == E ? N : a.ion;
    return {e, a.nota ? a.nota : std::string("no salt of ") + a.nombre + " is known"};
  }
  for (const EstadoRestringido& r : kRestringidos) {
    if (metal != r.metal || estado != r.estado) continue;
    const std::optional<Existencia> e = EnListaAniones(r.aniones, a);
    return e ? Veredicto{*e, ""} : Veredicto{N, r.nota};
  }
  for (const Par& p : kPares) {
    if (metal == p.metal && estado == p.estado && std::string_view(a.formula) == p.anion &&
        (p.carga == 0 || p.carga == a.carga))
      return {p.existencia, p.nota};
  }
  const std::string cation = Nombre(metal, estado);
  // Nitrite (Ambos) is oxidised by the strong oxidants only: iron(III)
  // (0.771 V) does not reach NO3-/HNO2 (0.934 V).
  if (a.redox == CaracterRedox::Reductor && Esta(kCationesOxidantes, metal, estado))
    return {N, cation + " oxidises " + a.nombre};
  if (Oxidante(a.redox) && Esta(kCationesReductores, metal, estado) &&
      !NoOxidaAlCation(a, metal, estado))
    return {N, std::string(a.nombre) + " oxidises " + cation};
  const std::string_view f = a.formula;
  const bool calcogenuro = f == "S" || f == "Se" || f == "Te";
  if (a.basico && !calcogenuro && Esta(kCationesHidrolizables, metal, estado))
    return {N, "the " + std::string(a.nombre) + " of " + cation + " hydrolyses to the hydroxide"};
  return SegunSales(metal, estado, a);
}

int Rango(Existencia e) {
  return static_cast<int>(e);
}

bool Metal(const std::string& simbolo) {
  return MetalConocido(simbolo);
}

// A cation of a formula, how many of it, and the parts [desde, hasta) that
// hold the anion: the cation stands first ("Fe_2(SO_4)_3", "NH_4Cl"), or
// last after an organic anion ("CH_3COONa").
struct Comienzo {
  std::string cation;
  int cuenta = 0;
  size_t desde = 0, hasta = 0;
};

std::vector<Comienzo> Comienzos(const Formula& f) {
  std::vector<Comienzo> c;
  const size_t n = f.partes.size();
  if (n < 2) return c;
  const ParteFormula& p = f.partes[0];
  if (!p.entreParentesis && (p.texto == "H" || Metal(p.texto)))
    c.push_back({p.texto, p.veces, 1, n});
  if (p.entreParentesis && (p.texto == "NH4" || p.texto == "H3O"))
    c.push_back({p.texto, p.veces, 1, n});
  if (!p.entreParentesis && p.texto == "N" && p.veces == 1 && f.partes[1].texto == "H" &&
      f.partes[1].veces == 4 && n > 2)
    c.push_back({"NH4", 1, 2, n});
  const ParteFormula& u = f.partes[n - 1];
  if (n > 2 && !u.entreParentesis && Metal(u.texto)) c.push_back({u.texto, u.veces, 0, n - 1});
  // ---- Stoichiometry (balancing lists): carboxylic acids ----
  // A carboxylic acid is written with its acidic hydrogen last
  // ("CH_3COOH"): the rest is its anion when the anion table holds it
  // (acetate; IUPAC Red Book, 2005, IR-8 and P-65 of the 2013
  // recommendations for the names and formulas of the acids).
  if (n > 2 && !u.entreParentesis && u.texto == "H" && u.veces == 1 && p.texto != "H")
    c.push_back({"H", 1, 0, n - 1});
  // ---- end of the stoichiometry block ----
  return c;
}

// The anions the parts [desde, hasta) may be, with how many of each.
std::vector<std::pair<Composicion, int>> Restos(const Formula& f, size_t desde, size_t hasta) {
  std::vector<std::pair<Composicion, int>> r;
  const ParteFormula& q = f.partes[desde];
  if (hasta - desde == 1 && q.entreParentesis) {
    r.push_back({q.atomos, q.veces});
  } else if (hasta - desde == 1) {
    // A lone element: one anion per atom, or groups of atoms (O_2 in Na2O2).
    for (int d = 1; d <= q.veces; ++d)
      if (q.veces % d == 0) r.push_back({{{q.texto, d}}, q.veces / d});
  } else {
    Composicion todo;
    for (size_t i = desde; i < hasta; ++i)
      for (const auto& [e, k] : f.partes[i].atomos) todo[e] += k * f.partes[i].veces;
    r.push_back({todo, 1});
  }
  return r;
}

bool SoloNoMetales(const Formula& f) {
  for (const auto& [e, n] : f.atomos) {
    const Elemento* x = BuscarElemento(e);
    if (!x || x->clase == ClaseElemento::Metal) return false;
  }
  return true;
}

const CompuestoConocido* BuscarConocido(const Composicion& atomos) {
  static const std::vector<Composicion> composiciones =
      ComposicionesDe(CompuestosConocidos(), [](const CompuestoConocido& c) { return c.formula; });
  const int i = BuscarComposicion(composiciones, atomos);
  return i < 0 ? nullptr : &CompuestosConocidos()[static_cast<size_t>(i)];
}

// The molecules in which the elements exist besides their atoms.
constexpr const char* kMoleculasElementos[] = {"H2", "N2", "O2",  "O3", "F2",  "Cl2", "Br2",
                                               "I2", "P4", "As4", "S8", "Se8", "C60"};

Veredicto Elemental(const Formula& f) {
  const std::string& e = f.atomos.begin()->first;
  if (f.partes.size() > 1)
    return {N, "one element written twice is no compound: " + f.Texto() + " is " + e};
  if (f.partes[0].veces == 1) return {E, ""};
  static const std::vector<Composicion> moleculas =
      ComposicionesDe(kMoleculasElementos, [](const char* m) { return m; });
  if (BuscarComposicion(moleculas, f.atomos) >= 0) return {E, ""};
  return {U, "molecule of the element not in the tables"};
}

Veredicto Ion(const Formula& f, std::string_view texto) {
  if (f.atomos.size() == 1 && f.partes.size() == 1 && f.partes[0].veces == 1) {
    const std::string& e = f.atomos.begin()->first;
    if (IonMonoatomicoExiste(e, f.carga)) return {E, ""};
    return {N, "no free " + f.Texto() + " ion exists"};
  }
  return ConsultarIonPoliatomico(texto);
}

}  // namespace

// The verdict worked out from the tables; ConsultarCompuesto keeps it.
static Veredicto JuzgarCompuesto(std::string_view metal, int estado, std::string_view anion,
                                 int cargaAnion) {
  const Anion* a = BuscarAnion(anion, cargaAnion);
  if (!a) return {U, "anion not in the tables"};
  return Sal(metal, estado, *a);
}

Veredicto ConsultarCompuesto(std::string_view metal, int estado, std::string_view anion,
                             int cargaAnion) {
  static Memoria<Veredicto> memoria;
  return memoria.Obtener(Clave({metal, std::to_string(estado), anion, std::to_string(cargaAnion)}),
                         [=] { return JuzgarCompuesto(metal, estado, anion, cargaAnion); });
}

Veredicto ConsultarCompuesto(std::string_view metal, int estado, const Anion& anion) {
  static Memoria<Veredicto> memoria;
  const std::optional<std::string> clave = ClaveSal(metal, estado, anion);
  if (!clave) return Sal(metal, estado, anion);
  return memoria.Obtener(*clave, [&] { return Sal(metal, estado, anion); });
}

std::vector<LecturaIonica> LecturasIonicas(const Formula& f) {
  std::vector<LecturaIonica> lecturas;
  if (f.carga != 0) return lecturas;
  for (const Comienzo& c : Comienzos(f)) {
    for (const auto& [atomos, cuenta] : Restos(f, c.desde, c.hasta)) {
      for (const Anion& a : Aniones()) {
        if (ComposicionAnion(a) != atomos) continue;
        const int carga = cuenta * a.carga;
        if (carga % c.cuenta != 0) continue;
        const int estado = carga / c.cuenta;
        const bool unitario = c.cation == "H" || c.cation == "NH4" || c.cation == "H3O";
        if (unitario && estado != 1) continue;
        lecturas.push_back({c.cation, estado, c.cuenta, &a, cuenta});
      }
    }
  }
  return lecturas;
}

// The verdict worked out from the tables; ConsultarFormula keeps it.
static Veredicto JuzgarFormula(std::string_view texto) {
  const std::optional<Formula> f = LeerFormula(texto);
  if (!f) return {U, "not a formula"};
  if (f->carga != 0) return Ion(*f, texto);
  if (f->atomos.size() == 1) return Elemental(*f);
  if (const CompuestoConocido* c = BuscarConocido(f->atomos))
    return {c->existencia, c->nota ? c->nota : ""};
  std::optional<Veredicto> mejor;
  for (const LecturaIonica& l : LecturasIonicas(*f)) {
    Veredicto v = Sal(l.cation, l.estado, *l.anion);
    if (l.cation == "Hg" && l.estado == 1 && l.cationes % 2 != 0)
      v = {N, "mercury(I) is Hg2 2+: its formulas hold Hg2 (Hg2Cl2, not HgCl)"};
    if (!mejor || Rango(v.existencia) < Rango(mejor->existencia)) mejor = v;
  }
  if (mejor && mejor->existencia != U) return *mejor;
  if (SoloNoMetales(*f)) {
    if (f->atomos.count("C") && f->atomos.count("H")) return {U, "an organic compound"};
    if (f->atomos.size() == 2)
      return {N, "no compound " + f->Texto() + " of these two non-metals is known"};
  }
  return mejor ? *mejor : Veredicto{U, "not in the tables"};
}

Veredicto ConsultarFormula(std::string_view texto) {
  static Memoria<Veredicto> memoria;
  return memoria.Obtener(texto, [texto] { return JuzgarFormula(texto); });
}

}  // namespace comun::quimica
