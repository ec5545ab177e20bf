// Type 5 of ANEU_QUIM_CEP: the Arrhenius equation. Rate constants at
// several temperatures, the activation energy and the pre-exponential
// factor.
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/cep/cep_text.h"

namespace cep {
namespace {

constexpr double kR = 8.314472;          // J/(mol·K), to draw the data
constexpr double kRImpreso = 8.3145;     // J/(mol·K), as the statement gives it
constexpr double kCeroCelsius = 273.15;  // K

// The rate constants and the activation energy are given to three figures,
// as the temperatures in kelvin have them; the answers carry three.
constexpr int kCifras = 3;

// Unit of the rate constant by overall order 0 .. 3.
const char* const kUnidades[4] = {"mol·L^-^1·s^-^1", "s^-^1", "mol^-^1·L·s^-^1",
                                  "mol^-^2·L^2·s^-^1"};

struct Arrhenius {
  double t[5] = {0, 0, 0, 0, 0};  // °C, t[1] .. t[4]
  double fk = 0;
  double a = 0;   // pre-exponential factor
  double ea = 0;  // J/mol
  double k[5] = {0, 0, 0, 0, 0};
  double Constante(double celsius) const {
    return a * std::exp(-ea / (kR * (celsius + kCeroCelsius)));
  }
};

// Form 1: the constant grows fk times from T1 to T2.
void DatosFactor(Arrhenius& d) {
  d.fk = Aleatorio(2, 7, 1, 1);
  d.t[1] = Aleatorio(15, 90, 1, 1);
  d.t[2] = d.t[1] + Aleatorio(6, 10, 1, 1) * (d.fk - 1);
  d.t[3] = d.t[1] - Aleatorio(5, 10, 1, 1);
  d.t[4] = d.t[2] + Aleatorio(10, 20, 1, 1);
  const double k1 = d.t[1] + kCeroCelsius;
  const double k2 = d.t[2] + kCeroCelsius;
  d.ea = std::log(d.fk) * kR * k1 * k2 / (d.t[2] - d.t[1]);
  d.a = Aleatorio(12, 95, 1, 1) * 1e9;
  for (int i = 0; i < 2; ++i) {
    if (RndMayorQue(0.6)) d.a *= 10;
  }
  d.k[3] = d.Constante(d.t[3]);
  d.k[4] = d.Constante(d.t[4]);
}

// Forms 2 and 3: a drawn factor and activation energy.
void DatosEnergia(int forma, Arrhenius& d) {
  d.t[1] = Aleatorio(15, 90, 1, 1);
  d.t[2] = d.t[1] + Aleatorio(15, 40, 1, 1);
  if (forma == 3) d.t[3] = d.t[2] + Aleatorio(15, 40, 1, 1);
  d.a = Aleatorio(12, 395, 1, 1) * 1e9;
  d.ea = Aleatorio(30, 130, 1, 1) * 1000;
  d.k[1] = d.Constante(d.t[1]);
  d.k[2] = d.Constante(d.t[2]);
  if (forma == 3) d.k[3] = d.Constante(d.t[3]);
}

// The answers, from the data as printed: temperatures, rate constants,
// the activation energy and R = 8.3145 J/(mol·K). Intermediate results
// keep every figure.
struct Respuestas {
  double ea = 0;  // J/mol
  double a = 0;
  double k = 0;  // the asked rate constant
};

double Kelvin(double celsius) {
  return ValorImpreso(celsius, 3) + kCeroCelsius;
}

// k at T from k0 at T0: ln(k/k0) = -Ea/R·(1/T - 1/T0).
double Extrapolar(double k0, double t0, double t, double ea) {
  return k0 * std::exp(-ea / kRImpreso * (1 / Kelvin(t) - 1 / Kelvin(t0)));
}

Respuestas Resolver(int forma, const Arrhenius& d) {
  Respuestas r;
  switch (forma) {
    case 1:
      r.ea = std::log(d.fk) * kRImpreso / (1 / Kelvin(d.t[1]) - 1 / Kelvin(d.t[2]));
      r.k = Extrapolar(ValorImpreso(d.k[4], kCifras), d.t[4], d.t[3], r.ea);
      break;
    case 2:
      r.ea = ValorImpreso(d.ea / 1000, kCifras) * 1000;
      r.k = Extrapolar(ValorImpreso(d.k[1], kCifras), d.t[1], d.t[2], r.ea);
      break;
    default: {
      const double k1 = ValorImpreso(d.k[1], kCifras);
      r.ea = kRImpreso * std::log(ValorImpreso(d.k[2], kCifras) / k1) /
             (1 / Kelvin(d.t[1]) - 1 / Kelvin(d.t[2]));
      r.a = k1 * std::exp(r.ea / (kRImpreso * Kelvin(d.t[1])));
      r.k = Extrapolar(k1, d.t[1], d.t[3], r.ea);
      break;
    }
  }
  return r;
}

}  // namespace

void ProblemaArrhenius() {
  if (RamaCatalogo("800", "T_Cinetica", "060")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(3);
  const int p = static_cast<int>(Aleatorio(1, 4, 1, 1)) - 1;
  const std::string u = kUnidades[p < 0 || p > 3 ? 1 : p];
  const std::string dato = "&+I" + T("Dato") + ": R = &-I8&.3145& J·mol^-^1·K^-^1";

  Arrhenius d;
  if (forma == 1) {
    DatosFactor(d);
  } else {
    DatosEnergia(forma, d);
  }
  const Respuestas r = Resolver(forma, d);
  const std::string ea = "&+IE&-I_a& =& " + FormatoDato(r.ea / 1000, kCifras) + "& kJ/mol";
  const std::string k = "&+Ik&-I& =& " + FormatoDato(r.k, kCifras) + "& " + u;
  switch (forma) {
    case 1:
      g.Enunciado = T("EA_de_K12_K3") + ".&LF";
      g.Solucion = "&SP=10: &+Ba)&-B& " + ea + ";    &+Bb)&-B& " + k + ".&LF";
      break;
    case 2:
      g.Enunciado = T("K_de_K1_EA") + ".&LF";
      g.Solucion = "&SP=10: " + k + ".&LF";
      break;
    default:
      g.Enunciado = T("EA_A_K3_de_K1_K2") + ".&LF";
      g.Solucion = "&SP=10: &+Ba)&-B& " + ea + ";    &+Bb)&-B& &+IA&-I& =& " +
                   FormatoDato(r.a, kCifras) + "& " + u + ";    &+Bc)&-B& " + k + ".&LF";
      break;
  }
  auto temperatura = [&](int i) { return FC(d.t[i], 3) + "& °C"; };
  auto constante = [&](int i) { return FormatoDato(d.k[i], kCifras) + "& " + u; };
  g.Enunciado =
      RellenarMarcadores(g.Enunciado, {
                                          {"%T1%", temperatura(1)},
                                          {"%T2%", temperatura(2)},
                                          {"%T3%", temperatura(3)},
                                          {"%T4%", temperatura(4)},
                                          {"%FK%", FormatoNumero(d.fk)},
                                          {"%K1%", constante(1)},
                                          {"%K2%", constante(2)},
                                          {"%K4%", constante(4)},
                                          {"%EA%", FormatoDato(d.ea / 1000, kCifras) + "& kJ/mol"},
                                          {"%R%", dato},
                                      });
}

}  // namespace cep
