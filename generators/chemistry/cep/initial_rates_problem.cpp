// Type 4 of ANEU_QUIM_CEP: the method of initial rates. A table of three
// experiments gives the orders, the rate law and the rate constant.
#include <cmath>
#include <utility>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/cep/cep_text.h"
#include "generators/chemistry/cep/kinetics_pieces.h"
#include "platform/runtime.h"

namespace cep {
namespace {

// Orders of A and B by form: school rate laws go to an overall order of
// three.
constexpr int kOrdenes[6][2] = {{0, 1}, {2, 1}, {1, 1}, {1, 0}, {1, 2}, {2, 0}};

// Concentrations and rates are measured to three figures, and the constant
// and the rate worked out from them carry three.
constexpr int kCifras = 3;

// The rules across the table: text written in white under a single or a
// double rule, 64 characters long.
const std::string kRelleno(64, '*');
const std::string kRayaDoble = "&SP=5:&FC=BLANCO:#DOL(" + kRelleno + "#DOL)&FC=NEGRO:&LF";
const std::string kRaya = "&SP=5:&FC=BLANCO:#SEG(" + kRelleno + "#SEG)&FC=NEGRO:&LF";

// One experiment of the table.
struct Experiencia {
  double a, b, r;  // [A]_0, [B]_0 in mol/L, v_0 in mol/(L·s)
};

std::string Fila(const Experiencia& x) {
  return "&SP=20:" + FormatoDato(x.a, kCifras) + "&SP=35:" + FormatoDato(x.b, kCifras) +
         "&SP=50:" + FormatoDato(x.r, kCifras) + "&LF";
}

// The rate constant that an experiment of the table gives, from its
// printed values.
double ConstanteDeFila(const Experiencia& x, int m, int n) {
  return ValorImpreso(x.r, kCifras) /
         (std::pow(ValorImpreso(x.a, kCifras), m) * std::pow(ValorImpreso(x.b, kCifras), n));
}

}  // namespace

void ProblemaVelocidadesIniciales() {
  if (RamaCatalogo("800", "T_Cinetica", "040")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(6);
  const int m = kOrdenes[forma - 1][0];
  const int n = kOrdenes[forma - 1][1];
  const int p = m + n;

  const double fA = RndMayorQue(0.6) ? 3 : 2;
  const double fB = RndMayorQue(0.6) ? 3 : 2;
  const double k = SortearConstanteVelocidad();
  const double a1 = SortearConcentracion();
  const double a2 = fA * a1;
  const double b1 = SortearConcentracion();
  const double b3 = fB * b1;

  // Measured rates, each off the law by up to 2 %.
  auto medida = [&](double a, double b) {
    const double w = Aleatorio(98, 102, 1, 1);
    return k * std::pow(a, m) * std::pow(b, n) * w / 100;
  };
  const double r11 = medida(a1, b1);
  const double r13 = medida(a1, b3);
  const double r23 = medida(a2, b3);
  const double r21 = medida(a2, b1);

  Experiencia filas[3] = {{a1, b1, r11}, {a1, b3, r13}, {a2, b3, r23}};
  if (RndMayorQue(0.5)) filas[2] = {a2, b1, r21};
  if (RndMayorQue(0.5)) std::swap(filas[0], filas[1]);
  if (RndMayorQue(0.5)) std::swap(filas[0], filas[2]);
  if (RndMayorQue(0.5)) std::swap(filas[1], filas[2]);

  const std::string unidad = UnidadConstante(p);
  const double cA = Aleatorio(35, 50, 5, 1) * a1 / 10;
  const double cB = Aleatorio(35, 50, 5, 1) * b1 / 10;
  const char* reaccion = ReaccionModelo(static_cast<int>((Aleatorio(1, 12, 1, 1) - 1) / 3));
  // The measured rates stray from the law: the constant is the mean of
  // what the three printed experiments give, and the rate asked for
  // follows from it and the printed concentrations.
  double kMedia = 0;
  for (const Experiencia& fila : filas) kMedia += ConstanteDeFila(fila, m, n) / 3;
  const double vd =
      kMedia * std::pow(ValorImpreso(cA, kCifras), m) * std::pow(ValorImpreso(cB, kCifras), n);

  std::string e = rt::Replace(T("Sea_la_reaccion_cinetica"), "%R%", reaccion) + ". " +
                  T("Veloc_reac_tabla") + ".&LF";
  e += kRayaDoble;
  e += "&SP=5:" + T("Cinet_experiencia") +
       "&SP=20:[A]_0 (mol/L)&SP=35:[B]_0 (mol/L)&SP=50:" + T("Cinet_veloc_inic") +
       " &+Iv&-I_0 (mol/(L·s))&LF";
  e += kRaya;
  for (int i = 0; i < 3; ++i) {
    e += "&SP=10: " + std::to_string(i + 1) + Fila(filas[i]);
  }
  e += kRaya;
  e += T("DCH_Determinar") + ":&LF";
  e += "    &+Ba)&-B " + T("Cinet_Orden_A_B_Glob") + ".&LF";
  e += "    &+Bb)&-B " + T("Cinet_Veloc_conc") + ".&LF";
  e += "    &+Bc)&-B " + T("Cinet_K_media") + ".&LF";
  e += "    &+Bd)&-B " + T("Cinet_Veloc_AB_dados") + ".&LF";
  e = rt::Replace(e, "%A%", "[A] = " + FormatoDato(cA, kCifras) + "& mol/L");
  g.Enunciado = rt::Replace(e, "%B%", "[B] = " + FormatoDato(cB, kCifras) + "& mol/L");

  g.Solucion = "&SP=10: &+Ba)&-B& " + RespuestaOrdenes(m, n) + ";    " + "&+Bb)&-B& &+Iv = k&-I·" +
               LeyVelocidad(m, n) + ";    &+Bc)&-B& &+Ik&-I& =& " + FormatoDato(kMedia, kCifras) +
               unidad + ";    &+Bd)&-B& &+Iv&-I& =& " + FormatoDato(vd, kCifras) +
               "& mol/(L·s).&LF";
}

}  // namespace cep
