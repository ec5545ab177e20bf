// Type 4 of ANEU_QUIM_ETQ: a double displacement AX + BY -> AY + BX between
// two ionic compounds (an acid with a hydroxide or an oxide, an acid with a
// salt, or two salts). A mass of AX is given; the balanced equation, and
// the mass and amount of BY that react and of BX that form are asked for.
#include <array>
#include <mutex>
#include <string>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/chemistry/etq/ionic_formulas.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/facts.h"
#include "generators/common/facts/memo.h"
#include "platform/runtime.h"

namespace etq {
namespace {

struct Ion {
  const char* simbolo;
  double carga;
  double masa;
};

// Drawn by k = 1 .. 20; H stands for k = 16 to 20. Lead is lead(II): almost
// none of the salts lead(IV) would form with these anions exists.
constexpr Ion kCationes[16] = {
    {"Na", 1, 23.0}, {"Zn", 2, 65.4}, {"Al", 3, 27.0},  {"Pb", 2, 207.2},
    {"Li", 1, 6.9},  {"Ca", 2, 40.1}, {"Fe", 2, 55.8},  {"Fe", 3, 55.8},
    {"Cu", 1, 63.5}, {"Cu", 2, 63.5}, {"Cd", 2, 112.4}, {"Ag", 1, 107.9},
    {"Cr", 3, 52.0}, {"K", 1, 39.1},  {"Mg", 2, 24.3},  {"H", 1, 1.0},
};

// Drawn by k = 1 .. 55; the ranges weight the common anions.
struct Rango {
  int hasta;
  Ion ion;
};
constexpr Rango kAniones[16] = {
    {1, {"F", 1, 19.0}},        {8, {"Cl", 1, 35.5}},     {9, {"Br", 1, 79.9}},
    {10, {"I", 1, 126.9}},      {16, {"SO_4", 2, 96.0}},  {22, {"NO_3", 1, 62.0}},
    {23, {"P_2O_7", 4, 174.0}}, {24, {"PO_4", 3, 95.0}},  {30, {"S", 2, 32.0}},
    {38, {"OH", 1, 17.0}},      {46, {"O", 2, 16.0}},     {47, {"ClO", 1, 51.5}},
    {48, {"ClO_2", 1, 67.5}},   {49, {"ClO_3", 1, 83.5}}, {50, {"ClO_4", 1, 99.5}},
    {55, {"CO_3", 2, 60.0}},
};

// The first and the last pKa at 25 °C of the acid of each anion row, H_nX
// (CRC Handbook, "Dissociation constants of inorganic acids and bases";
// the strong acids at -2 or below; H2CO3 as CO2(aq); for the hydroxide and
// oxide rows, water). An acid sets a weaker one free from its salt only
// when its own anion takes no hydrogen ion back: phosphate (pKa3 12.3)
// cannot stay fully deprotonated beside H2S (pKa1 7.0), so H3PO4 and Na2S
// give no Na3PO4.
struct Acidez {
  double primero, ultimo;
};
constexpr Acidez kAcidez[16] = {
    {3.17, 3.17},  {-7, -7},       {-9, -9},     {-10, -10},   {-3, 1.99},   {-1.4, -1.4},
    {0.85, 9.41},  {2.15, 12.35},  {7.0, 12.9},  {15.7, 15.7}, {15.7, 15.7}, {7.53, 7.53},
    {1.96, 1.96},  {-1, -1},       {-10, -10},   {6.35, 10.33},
};
static_assert(std::size(kAcidez) == std::size(kAniones));

// Rows of kCationes and kAniones as the type draws them.
int FilaCation() {
  const int k = rt::CLng(Aleatorio(1, 20, 1, 1));
  return k >= 16 ? 15 : k - 1;
}

int FilaAnion() {
  const int k = rt::CLng(Aleatorio(1, 55, 1, 1));
  for (int i = 0; i < 16; ++i) {
    if (k <= kAniones[i].hasta) return i;
  }
  return 15;
}

bool Igual(const Ion& p, const Ion& q) {
  return std::string_view(p.simbolo) == q.simbolo;
}

bool Hidroxido(const Ion& x) {
  const std::string_view s = x.simbolo;
  return s == "OH" || s == "O";
}

namespace q = comun::quimica;

// The compound of a cation row and an anion row: its formula, its molar
// mass and what the facts say of its existence. Worked out the first time
// a draw meets it and kept: the 256 compounds come up again and again.
struct Compuesto {
  std::string formula;
  double masa = 0;
  q::Existencia existencia = q::Existencia::Desconocida;
};

Compuesto CompuestoCalculado(int cation, int anion) {
  const Ion &c = kCationes[cation], &a = kAniones[anion].ion;
  Compuesto k;
  double masaIones = 0;
  k.formula =
      FormulaCompuestoIonico(c.simbolo, a.simbolo, c.carga, a.carga, c.masa, a.masa, masaIones);
  // Summed from the atomic masses every sheet gives, as a student works it
  // out, not from the rounded masses of the ions.
  k.masa = comun::MasaMolar(k.formula);
  k.existencia = q::ConsultarFormula(k.formula).existencia;
  return k;
}

const Compuesto& CompuestoDe(int cation, int anion) {
  static std::array<std::once_flag, 16 * 16> hechos;
  static std::array<Compuesto, 16 * 16> compuestos;
  const size_t i = static_cast<size_t>(cation * 16 + anion);
  std::call_once(hechos[i], [&] { compuestos[i] = CompuestoCalculado(cation, anion); });
  return compuestos[i];
}

// Whether the draw makes a double displacement that goes in water, as the
// shared facts see it: the compound given, the one that reacts and the one
// whose mass is asked exist as substances; the other product exists too,
// or is water, or a weak acid left in solution (HClO, HNO2); and a
// precipitate, a gas, water or a weak acid drives the reaction.
bool Ocurre(const Compuesto& AX, const Compuesto& BY, const Compuesto& AY, const Compuesto& BX) {
  for (const Compuesto* k : {&AX, &BY, &BX}) {
    if (k->existencia != q::Existencia::Existe) return false;
  }
  // AY first, which needs no question about the pair: a pair whose AY
  // does not exist is settled without one.
  const bool agua = AY.formula == "H_2O";
  if (!agua && AY.existencia != q::Existencia::Existe &&
      AY.existencia != q::Existencia::EnDisolucion)
    return false;
  const q::DobleDesplazamiento d = q::DobleDesplazamientoEnAgua(AX.formula, BY.formula);
  if (d.fuerza == q::FuerzaImpulsora::Ninguna) return false;
  return agua || AY.existencia == q::Existencia::Existe ||
         d.fuerza == q::FuerzaImpulsora::ElectrolitoDebil;
}

// The test of a drawn pair by its rows, with the compounds of the rows as
// `compuesto` gives them.
// Whether the acid reactant, of anion row `dado`, leaves the acid formed,
// of anion row `formado`, free with its own anion fully deprotonated: its
// last pKa below the first of the acid formed. Water formed is always
// free.
bool AcidoLibre(int dado, int formado) {
  if (Hidroxido(kAniones[formado].ion)) return true;
  return kAcidez[dado].ultimo < kAcidez[formado].primero;
}

template <typename DeFilas>
bool Admitido(int a, int x, int b, int y, DeFilas compuesto) {
  const Ion &ca = kCationes[a], &cb = kCationes[b], &ax = kAniones[x].ion, &ay = kAniones[y].ion;
  // Neither reactant nor the product BX may be water; AY may.
  const bool aH = std::string_view(ca.simbolo) == "H", bH = std::string_view(cb.simbolo) == "H";
  if ((aH && !AcidoLibre(x, y)) || (bH && !AcidoLibre(y, x))) return false;
  return !(aH && Hidroxido(ax)) && !(bH && (Hidroxido(ax) || Hidroxido(ay))) &&
         Ocurre(compuesto(a, x), compuesto(b, y), compuesto(a, y), compuesto(b, x));
}

bool EnLasTablas(int a, int x, int b, int y) {
  for (int fila : {a, x, b, y}) {
    if (fila < 0 || fila >= 16) return false;
  }
  return true;
}

}  // namespace

bool DobleDesplazamientoAdmitido(int a, int x, int b, int y) {
  return EnLasTablas(a, x, b, y) && Admitido(a, x, b, y, CompuestoCalculado);
}

bool DobleDesplazamientoAdmitidoGuardado(int a, int x, int b, int y) {
  static q::Veredictos<16 * 16 * 16 * 16> veredictos;
  if (!EnLasTablas(a, x, b, y)) return false;
  return veredictos.Obtener(static_cast<size_t>(((a * 16 + x) * 16 + b) * 16 + y),
                            [=] { return Admitido(a, x, b, y, CompuestoDe); });
}

void ProblemaDobleDesplazamiento() {
  if (RamaCatalogo("040")) return;
  ParametrosGenerador& g = Generador();
  (void)Forma(1);

  int ia = 0, ib = 0, ix = 0, iy = 0;
  bool hallada = false;
  for (int intento = 0; intento < kMaxIntentos && !hallada; ++intento) {
    for (int k = 0; k < kMaxIntentos; ++k) {
      ia = FilaCation();
      ib = FilaCation();
      if (!Igual(kCationes[ia], kCationes[ib])) break;
    }
    for (int k = 0; k < kMaxIntentos; ++k) {
      ix = FilaAnion();
      iy = FilaAnion();
      if (!Igual(kAniones[ix].ion, kAniones[iy].ion)) break;
    }
    if (Igual(kCationes[ia], kCationes[ib]) || Igual(kAniones[ix].ion, kAniones[iy].ion)) continue;
    hallada = DobleDesplazamientoAdmitidoGuardado(ia, ix, ib, iy);
  }
  if (!hallada) return FallaSorteo("ProblemaDobleDesplazamiento");
  const Ion &a = kCationes[ia], &b = kCationes[ib], &x = kAniones[ix].ion, &y = kAniones[iy].ion;
  const Compuesto &AX = CompuestoDe(ia, ix), &BY = CompuestoDe(ib, iy), &BX = CompuestoDe(ib, ix);
  // Written for the pair taken only: it draws nothing.
  std::array<double, 4> c{};
  const std::string ecuacion = EcuacionQuimicaTexto(a.simbolo, x.simbolo, b.simbolo, y.simbolo,
                                                    a.carga, x.carga, b.carga, y.carga, c);

  // The mass, a whole number of grams, given with three figures, and the
  // answers with as many.
  const double m = Aleatorio(20, 100, 1, 1);
  const double nAX = m / AX.masa;
  const double nBY = nAX * c[1] / c[0];
  const double nBX = nAX * c[3] / c[0];

  // About its precipitation, gas or water, whatever the spectator ions.
  g.Asuntos.TratarDe(comun::ReaccionIonica(ecuacion));
  g.Enunciado = T("Reaccionan_ma_con_B") + ". " + T("DCH_Determinar") + ":&LF";
  g.Enunciado += "    &+Ba)&-B " + T("Hallar_ec_quim_ajus") + ".&LF";
  g.Enunciado += "    &+Bb)&-B " + T("Hallar_masaB_molB") + ".&LF";
  g.Enunciado += "    &+Bc)&-B " + T("Hallar_masaA_molA") + ".&LF";
  g.Solucion = "&SP=10:&+Ba)&-B& " + ecuacion + "&LF";
  g.Solucion += "&SP=10:&+Bb)&-B& " + TextoMasa(nBY * BY.masa) + "&,  " + TextoMoles(nBY) +
                "&,   " + "&+Bc)&-B& " + TextoMasa(nBX * BX.masa) + "&,  " + TextoMoles(nBX) +
                ".&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%GMA%", TextoMasa(m)},
                                                 {"%MA%", AX.formula},
                                                 {"%NA%", BX.formula},
                                                 {"%NB%", BY.formula}});
  // The molar masses of the answers follow from the atomic masses given.
  g.Enunciado += comun::LineaMasasAtomicas({AX.formula, BX.formula, BY.formula});
}

}  // namespace etq
