// Type 4 of ANEU_QUIM_ETQ: a double displacement AX + BY -> AY + BX between
// two ionic compounds (an acid with a hydroxide or an oxide, an acid with a
// salt, or two salts). A mass of AX is given; the balanced equation, and
// the mass and amount of BY that react and of BX that form are asked for.
#include <array>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/chemistry/etq/ionic_formulas.h"
#include "generators/common/facts/facts.h"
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

Ion Cation() {
  const int k = rt::CLng(Aleatorio(1, 20, 1, 1));
  return kCationes[k >= 16 ? 15 : k - 1];
}

Ion Anion() {
  const int k = rt::CLng(Aleatorio(1, 55, 1, 1));
  for (const Rango& r : kAniones) {
    if (k <= r.hasta) return r.ion;
  }
  return kAniones[15].ion;
}

bool Igual(const Ion& p, const Ion& q) {
  return std::string(p.simbolo) == q.simbolo;
}

bool Hidroxido(const Ion& x) {
  const std::string s = x.simbolo;
  return s == "OH" || s == "O";
}

namespace q = comun::quimica;

// Whether the draw makes a double displacement that goes in water, as the
// shared facts see it: the compound given, the one that reacts and the one
// whose mass is asked exist as substances; the other product exists too,
// or is water, or a weak acid left in solution (HClO, HNO2); and a
// precipitate, a gas, water or a weak acid drives the reaction.
bool Ocurre(const std::string& fAX, const std::string& fBY, const std::string& fAY,
            const std::string& fBX) {
  for (const std::string* f : {&fAX, &fBY, &fBX}) {
    if (!q::ConsultarFormula(*f).Existe()) return false;
  }
  const q::DobleDesplazamiento d = q::DobleDesplazamientoEnAgua(fAX, fBY);
  if (d.fuerza == q::FuerzaImpulsora::Ninguna) return false;
  const q::Existencia ay = q::ConsultarFormula(fAY).existencia;
  return fAY == "H_2O" || ay == q::Existencia::Existe ||
         (ay == q::Existencia::EnDisolucion && d.fuerza == q::FuerzaImpulsora::ElectrolitoDebil);
}

// Masses below 100 g with two decimals, others with one; amounts below
// 1 mol with four, others with three; the decimals decided before the
// rounding, and all of them written.
std::string TextoMasa(double m) {
  const int decimales = m < 100 ? 2 : 1;
  return ConUnidad(Decimales(RedondearPotencia(m, -1 - decimales), decimales), "g");
}
std::string TextoMoles(double n) {
  const int decimales = n < 1 ? 4 : 3;
  return ConUnidad(Decimales(RedondearPotencia(n, -1 - decimales), decimales), "mol");
}

}  // namespace

void ProblemaDobleDesplazamiento() {
  if (RamaCatalogo("040")) return;
  ParametrosGenerador& g = Generador();
  (void)Forma(1);

  Ion a{}, b{}, x{}, y{};
  std::array<double, 4> c{};
  std::string ecuacion, fAX, fBY, fAY, fBX;
  double mAX = 0, mBY = 0, mAY = 0, mBX = 0;
  bool hallada = false;
  for (int intento = 0; intento < kMaxIntentos && !hallada; ++intento) {
    for (int k = 0; k < kMaxIntentos; ++k) {
      a = Cation();
      b = Cation();
      if (!Igual(a, b)) break;
    }
    for (int k = 0; k < kMaxIntentos; ++k) {
      x = Anion();
      y = Anion();
      if (!Igual(x, y)) break;
    }
    if (Igual(a, b) || Igual(x, y)) continue;
    fAX = FormulaCompuestoIonico(a.simbolo, x.simbolo, a.carga, x.carga, a.masa, x.masa, mAX);
    fBY = FormulaCompuestoIonico(b.simbolo, y.simbolo, b.carga, y.carga, b.masa, y.masa, mBY);
    fAY = FormulaCompuestoIonico(a.simbolo, y.simbolo, a.carga, y.carga, a.masa, y.masa, mAY);
    fBX = FormulaCompuestoIonico(b.simbolo, x.simbolo, b.carga, x.carga, b.masa, x.masa, mBX);
    // Neither reactant nor the product BX may be water; AY may.
    const bool aH = std::string(a.simbolo) == "H", bH = std::string(b.simbolo) == "H";
    hallada = !(aH && Hidroxido(x)) && !(bH && (Hidroxido(x) || Hidroxido(y))) &&
              Ocurre(fAX, fBY, fAY, fBX);
  }
  if (!hallada) return FallaSorteo("ProblemaDobleDesplazamiento");
  // Written for the pair taken only: it draws nothing.
  ecuacion = EcuacionQuimicaTexto(a.simbolo, x.simbolo, b.simbolo, y.simbolo, a.carga, x.carga,
                                  b.carga, y.carga, c);

  const double m = Aleatorio(20, 100, 1, 1);
  const double nAX = m / mAX;
  const double nBY = nAX * c[1] / c[0];
  const double nBX = nAX * c[3] / c[0];

  g.Enunciado = T("Reaccionan_ma_con_B") + ". " + T("DCH") + ":&LF";
  g.Enunciado += "    &+Ba)&-B " + T("Hallar_ec_quim_ajus") + ".&LF";
  g.Enunciado += "    &+Bb)&-B " + T("Hallar_masaB_molB") + ".&LF";
  g.Enunciado += "    &+Bc)&-B " + T("Hallar_masaA_molA") + ".&LF";
  g.Solucion = "&SP=10:&+Ba)&-B& " + ecuacion + "&LF";
  g.Solucion += "&SP=10:&+Bb)&-B& " + TextoMasa(nBY * mBY) + ",  " + TextoMoles(nBY) + ",   " +
                "&+Bc)&-B& " + TextoMasa(nBX * mBX) + ",  " + TextoMoles(nBX) + ".&LF";
  g.Enunciado = RellenarMarcadores(
      g.Enunciado,
      {{"%GMA%", FormatoNumero(m) + "& g"}, {"%MA%", fAX}, {"%NA%", fBX}, {"%NB%", fBY}});
}

}  // namespace etq
