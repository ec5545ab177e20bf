// Type 3 of ANEU_QUIM_CEP: a given rate law (orders, rate constant, rate),
// or the relations between the rates of the species of a reaction.
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/cep/cep_text.h"
#include "generators/chemistry/cep/kinetics_pieces.h"

namespace cep {
namespace {

// What the statement's placeholders show; a form leaves alone what it does
// not draw (0).
struct Valores {
  std::string reaccion;
  std::string velocidad;  // the rate law, or the relation between the rates
  double x = 0;           // [A]_0 in form 1, the rate of A in form 3
  double y = 0;           // [B]_0 in form 1, the rate of B in form 3
  double vD = 0;
};

// Orders of A and B of form 1, by NumVariante mod 5: school rate laws go to
// an overall order of three.
constexpr int kOrdenes[5][2] = {{2, 0}, {2, 1}, {1, 1}, {1, 0}, {1, 2}};

// The rate constant (1.5 to 9.0 times a power of ten) and the
// concentrations (0.02 to 0.90 mol/L) are given to two figures, the rates
// of a species to three; the answers carry the figures of their data.
constexpr int kCifrasLey = 2;
constexpr int kCifrasVelocidad = 3;

std::string LeyDada(Valores& val) {
  int resto = Generador().NumVariante % 5;
  if (resto < 0) resto += 5;
  const int m = kOrdenes[resto][0];
  const int n = kOrdenes[resto][1];
  const int p = m + n;
  const double k = SortearConstanteVelocidad();
  val.x = SortearConcentracion();
  val.y = SortearConcentracion();

  val.reaccion = ReaccionModelo(0);
  if (RndMayorQue(0.6)) val.reaccion = ReaccionModelo(1);
  if (RndMayorQue(0.6)) val.reaccion = ReaccionModelo(2);
  if (RndMayorQue(0.6)) val.reaccion = ReaccionModelo(3);
  // The rate law's constant carries the units of its order; the statement
  // says in which units the rate and the concentrations go into it.
  val.velocidad =
      T("Cinet_Veloc_SIMB") + "& =& " + FormatoDato(k, kCifrasLey) + "·" + LeyVelocidad(m, n);

  Generador().Enunciado = T("Sea_la_reaccion_cinetica") + ".&LF" + T("Cinet_EcVeloc_es") + ". " +
                          T("DCH_Determinar") + ":&LF" + "    &+Ba)&-B " + T("Cinet_Orden_A_B_Glob") + ".&LF" +
                          "    &+Bb)&-B " + T("Cinet_K") + ".&LF" + "    &+Bc)&-B " +
                          T("Cinet_Veloc_AB_dados") + ".&LF";
  // The rate from k and the concentrations as printed.
  const double v = ValorImpreso(k, kCifrasLey) * std::pow(ValorImpreso(val.x, kCifrasLey), m) *
                   std::pow(ValorImpreso(val.y, kCifrasLey), n);
  return "&SP=10: &+Ba)&-B& " + RespuestaOrdenes(m, n) + ";    &+Bb)&-B& &+Ik&-I& =& " +
         FormatoDato(k, kCifrasLey) + UnidadConstante(p) + ";    &+Bc)&-B& &+Iv&-I& =& " +
         FormatoDato(v, kCifrasLey) + "& mol/(L·s).&LF";
}

// The coefficient as written before a formula: nothing for 1.
std::string Coeficiente(double c) {
  return c == 1 ? "" : FormatoNumero(c);
}

// "1/c " before a derivative, nothing for 1.
std::string Factor(double c) {
  return c == 1 ? "" : FormatoFraccion(1, c) + " ";
}

std::string Derivada(const char* especie) {
  return std::string("#COC(&+Id&-I[") + especie + "]#N)(&+Idt&-I#COC)";
}

std::string VelocidadesEspecies(int forma, Valores& val) {
  double a = Aleatorio(1, 6, 1, 1);
  double b = Aleatorio(1, 6, 1, 1);
  double c = Aleatorio(1, 6, 1, 1);
  double d = Aleatorio(1, 6, 1, 1);
  if (b == a) b += 1;
  if (d == c) d += 1;
  const double g = MCD(MCD(MCD(a, b), c), d);
  a /= g;
  b /= g;
  c /= g;
  d /= g;
  val.reaccion = Coeficiente(a) + "A  +  " + Coeficiente(b) + "B  &ars  " + Coeficiente(c) +
                 "C  +  " + Coeficiente(d) + "D";
  val.velocidad = T("Cinet_Veloc_SIMB") + " = - " + Factor(a) + Derivada("A") + " = - " +
                  Factor(b) + Derivada("B") + " = " + Factor(c) + Derivada("C") + " = " +
                  Factor(d) + Derivada("D");
  std::string& enunciado = Generador().Enunciado;
  enunciado = T("Sea_la_reaccion_cinetica") + ".&LF";
  if (forma == 2) {
    enunciado += T("VRec_dGas/dt") + ".&LF";
    return "&SP=10: " + val.velocidad + ".&LF";
  }
  const double vA = Aleatorio(2, 140, 1, 1) / 100;
  const double vB = vA / a * b;
  val.vD = vA / a * d;
  val.x = vA;
  val.y = vB;
  const std::string w = T("Cinet_Velocidad");
  // The asked rates follow from the given one as printed.
  if (RndMayorQue(0.5)) {
    enunciado += T("VC_VD_de_VA") + ".&LF";
    const double dada = ValorImpreso(vA, kCifrasVelocidad);
    return "&SP=10: " + w + "(C)& =& " + FormatoDato(dada / a * c, kCifrasVelocidad) +
           "& mol/(L·s)&,    " + w + "(D)& =& " + FormatoDato(dada / a * d, kCifrasVelocidad) +
           "& mol/(L·s).&LF";
  }
  enunciado += T("VA_VB_de_VD") + ".&LF";
  const double dada = ValorImpreso(val.vD, kCifrasVelocidad);
  return "&SP=10: " + w + "(A)& =& " + FormatoDato(dada / d * a, kCifrasVelocidad) +
         "& mol/(L·s)&,    " + w + "(B)& =& " + FormatoDato(dada / d * b, kCifrasVelocidad) +
         "& mol/(L·s).&LF";
}

}  // namespace

void ProblemaVelocidadReaccion() {
  if (RamaCatalogo("800", "T_Cinetica", "020")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(3);
  Valores val;
  g.Solucion = forma == 1 ? LeyDada(val) : VelocidadesEspecies(forma, val);
  g.Enunciado = RellenarMarcadores(
      g.Enunciado, {
                       {"%R%", val.reaccion},
                       {"%VEL%", val.velocidad},
                       {"%VA%", FormatoDato(val.x, kCifrasVelocidad) + "& mol/(L·s)"},
                       {"%VD%", FormatoDato(val.vD, kCifrasVelocidad) + "& mol/(L·s)"},
                       {"%A%", "[A]_0 = " + FormatoDato(val.x, kCifrasLey) + "& mol/L"},
                       {"%B%", "[B]_0 = " + FormatoDato(val.y, kCifrasLey) + "& mol/L"},
                   });
}

}  // namespace cep
