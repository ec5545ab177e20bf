// Types 4 and 9: a fixed amount of gas changing state (the combined gas law
// and its special cases), and the ideal-gas equation with amount, mass,
// molar mass, density and a mixture of two gases.
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/chemistry/dis/gas_table.h"
#include "generators/common/gas_constant.h"

namespace dis {
namespace {

// Data and answers carry three figures (kCifras); temperatures in °C are
// whole degrees, three figures in kelvin; a density datum has four.

// A mass of gas as the statement gives it.
double RedondearMasa(double m) {
  return Dato(m);
}

// 0 °C in kelvins: every gas problem of a sheet works T = t + 273.15.
constexpr double kCeroCelsius = 273.15;

// The state of a gas that the problems of type 4 reach: pressures within
// what their data hold (0.5 to 40 atm), temperatures at which a gas with no
// name (air, nitrogen, oxygen ...) is a gas and a vessel can be heated.
bool PresionPosible(double atm) {
  return atm >= 0.5 && atm <= kPresionMaxima;
}
bool TemperaturaPosible(double celsius) {
  return celsius >= -50 && celsius <= 300;
}

// Whether the final state is further than `minimo` from the initial one; a
// difference of exactly `minimo`, however the grid's sums round, is not.
bool Separados(double inicial, double final, double minimo) {
  return std::fabs(final - inicial) > minimo + 1e-9;
}

// One drawing of the data of a gas-law problem.
struct LeyesGases {
  double P1 = 0, V1 = 0, T1 = 0, P2 = 0, V2 = 0, T2 = 0, respuesta = 0;
};

// Draws variant v in its order until the final state is far enough from the
// initial one and can be; false when the draws never give one.
bool SortearLeyesGases(int v, LeyesGases& d) {
  for (int n = 0; n < kMaxSorteos; ++n) {
    d = {};
    switch (v) {
      case 1:
        d.P1 = A(0.5, 40, 0.5);
        d.T1 = A0(0, 150, 5);
        d.V1 = A(1.5, 45, 0.5);
        if (Suceso(0.2)) d.P1 = 1;
        if (Suceso(0.2)) d.T1 = 25;
        d.T2 = A0(0, 150, 5);
        d.V2 = A(1.5, 45, 0.5);
        d.respuesta = d.P1 * d.V1 / (d.T1 + kCeroCelsius) * (d.T2 + kCeroCelsius) / d.V2;
        if (Separados(d.T1, d.T2, 30) && Separados(d.V1, d.V2, 4) && PresionPosible(d.respuesta))
          return true;
        break;
      case 2:
        d.P1 = A(0.5, 40, 0.5);
        d.V1 = A(1.1, 15, 0.1);
        if (Suceso(0.2)) d.P1 = 1;
        d.V2 = A(1.1, 15, 0.1);
        d.respuesta = d.P1 * d.V1 / d.V2;
        if (Separados(d.V1, d.V2, 4) && PresionPosible(d.respuesta)) return true;
        break;
      case 3:
        d.P1 = A(0.5, 40, 0.5);
        d.T1 = A0(0, 150, 5);
        d.P2 = A(0.5, 40, 0.5);
        d.respuesta = (d.T1 + kCeroCelsius) * d.P2 / d.P1 - kCeroCelsius;
        if (Separados(d.P1, d.P2, 8) && TemperaturaPosible(d.respuesta)) return true;
        break;
      default:
        d.V1 = A(4, 40, 0.5);
        d.T1 = A0(0, 150, 5);
        for (int m = 0; m == 0 || (m < kMaxSorteos && !Separados(d.T1, d.T2, 30)); ++m)
          d.T2 = A(0, 150, 0.5);
        d.respuesta = d.V1 * (d.T2 + kCeroCelsius) / (d.T1 + kCeroCelsius);
        if (Separados(d.T1, d.T2, 30)) return true;
        break;
    }
  }
  return false;
}

// One drawing of the data of an ideal-gas problem.
struct GasIdeal {
  int g1 = 0, g2 = 0;  // rows 1 to 12
  double n = 0, P = 0, Tc = 0, V = 0, m1 = 0, m2 = 0, d = 0;
  std::string solucion;
};

// The gas constant as every gas problem gives it, and works with.
constexpr double kR = comun::kRGases;

// A pressure as the sheet gives it where the wording asks for mmHg: in
// mmHg near one atmosphere, what a mercury manometer or barometer reads
// (up to 1000 mmHg), and in atm above, where nobody reads mercury.
constexpr double kMmHgMaximo = 1000;
std::string PresionEnMmHg(double atm) {
  const double mmHg = atm * 760;
  return mmHg <= kMmHgMaximo ? TextoDato(mmHg) + "& mmHg" : TextoDato(atm) + "& atm";
}

// Draws two different gases (that do not react, for the mixture) and the
// data of variant v, in their order.
void SortearGasIdeal(int v, GasIdeal& d) {
  d = {};
  for (int n = 0; n < kMaxSorteos && (d.g1 == d.g2 || (v == 9 && Reaccionan(d.g1, d.g2))); ++n) {
    d.g1 = AEntero(1, 12);
    d.g2 = AEntero(1, 12);
  }
  const double M1 = MasaMolar(kGases[d.g1 - 1]), M2 = MasaMolar(kGases[d.g2 - 1]);
  switch (v) {
    case 1:
      d.n = A(0.5, 7, 0.5);
      d.P = A(0.7, 15, 0.1);
      if (Suceso(0.2)) d.P = 1;
      d.Tc = A0(0, 150, 5);
      d.V = d.n * kR * (d.Tc + kCeroCelsius) / d.P;
      d.solucion = TextoDato(d.V) + "& L.&LF";
      break;
    case 2: {
      d.m1 = A(1.5, 60, 0.1);
      d.P = A(1.5, 15, 0.1);
      d.Tc = A0(30, 150, 5);
      d.V = d.m1 / M1 * kR * (d.Tc + kCeroCelsius) / d.P;
      const double V0 = d.m1 / M1 * kR * kCeroCelsius / 1;
      d.solucion = Cantidad("V", "", TextoDato(d.V) + "& L") + kEntreCantidades +
                   Cantidad("V", "STP", TextoDato(V0) + "& L") + ".&LF";
      break;
    }
    case 3:
      d.P = A(0.7, 2.5, 0.1);
      if (Suceso(0.2)) d.P = 1;
      d.Tc = A0(0, 150, 5);
      d.d = M1 * d.P / kR / (d.Tc + kCeroCelsius);
      d.solucion = TextoDato(d.d) + "& g/L.&LF";
      break;
    case 4:
      d.P = A(0.7, 3, 0.1);
      d.V = A(8, 80, 1);
      d.Tc = A0(0, 150, 5);
      if (Suceso(0.2)) d.P = 1;
      d.m1 = RedondearMasa(M1 * (d.V * d.P / kR / (d.Tc + kCeroCelsius)));
      d.d = d.m1 / d.V;
      // The molar mass worked back from the printed mass, not the table's.
      d.solucion = TextoDato(d.m1 * kR * (d.Tc + kCeroCelsius) / (d.P * d.V)) + "& g/mol;  " +
                   TextoDato(d.d) + "& g/L.&LF";
      break;
    case 5:
      d.P = A(0.7, 40, 0.1);
      d.Tc = A0(0, 150, 5);
      if (Suceso(0.2)) d.P = 1;
      // The density is the datum here, to four figures.
      d.d = ValorImpreso(M1 * d.P / kR / (d.Tc + kCeroCelsius), kCifrasDensidad);
      d.solucion = TextoDato(d.d * kR * (d.Tc + kCeroCelsius) / d.P) + "& g/mol.&LF";
      break;
    case 6:
      d.n = A(1.5, 7, 0.5);
      d.V = A(5, 90, 0.2);
      d.Tc = A(0, 150, 5);
      d.P = d.n * kR * (d.Tc + kCeroCelsius) / d.V;
      d.solucion = TextoDato(d.P) + "& atm.&LF";
      break;
    case 7:
      d.P = A(0.7, 15, 0.1);
      d.V = A(8, 40, 1);
      d.Tc = A0(0, 150, 5);
      d.m1 = RedondearMasa(M1 * (d.V * d.P / kR / (d.Tc + kCeroCelsius)));
      d.solucion = TextoDato(d.m1 / M1 * kR * (d.Tc + kCeroCelsius) / d.V) + "& atm.&LF";
      break;
    case 8:
      d.m1 = A(1.5, 60, 0.1);
      d.P = A(0.7, 2.5, 0.1);
      if (Suceso(0.2)) d.P = 1;
      d.Tc = A0(0, 150, 5);
      if (Suceso(0.2)) d.Tc = 25;
      d.V = Dato(d.m1 / M1 * kR * (d.Tc + kCeroCelsius) / d.P);
      d.solucion = TextoMasa(TextoDato(d.V * d.P / (kR * (d.Tc + kCeroCelsius)) * M1)) + ".&LF";
      break;
    case 9:
      d.m1 = A(20, 100, 1);
      d.m2 = A(20, 100, 1);
      d.Tc = A0(0, 150, 5);
      d.V = A(0.7, 15, 0.1);
      if (Suceso(0.2)) d.Tc = 25;
      d.P = (d.m2 / M2 + d.m1 / M1) * kR * (d.Tc + kCeroCelsius) / d.V;
      d.solucion = TextoDato(d.P) + "& atm.&LF";
      break;
    default:
      d.n = A(1.5, 4, 0.1);
      d.P = A(0.7, 2, 0.1);
      if (Suceso(0.1)) d.P = 1;
      d.Tc = A0(0, 150, 5);
      if (Suceso(0.1)) d.Tc = 25;
      d.V = Dato(d.n * kR * (d.Tc + kCeroCelsius) / d.P);
      d.solucion = TextoDato(d.V * d.P / (kR * (d.Tc + kCeroCelsius))) + "& mol.&LF";
      break;
  }
}

// Whether the problem can be: the gases apart, every pressure within what a
// vessel holds, and each gas of the table a gas at its partial pressure
// (the gas of forms 4 and 5 is one of the table too, though not named; in
// form 2 also at 0 °C and 1 atm). Forms 1, 6 and 10 concern a gas of no
// kind.
bool GasIdealPosible(int v, const GasIdeal& d) {
  const Gas& gas1 = kGases[d.g1 - 1];
  const Gas& gas2 = kGases[d.g2 - 1];
  if (d.g1 == d.g2 || (v == 9 && Reaccionan(d.g1, d.g2))) return false;
  if (d.P > kPresionMaxima) return false;
  switch (v) {
    case 1:
    case 6:
    case 10:
      return true;
    case 2:
      return EsGas(gas1, d.P, d.Tc) && EsGas(gas1, 1, 0);
    case 9: {
      const double porMol = kR * (d.Tc + kCeroCelsius) / d.V;
      return EsGas(gas1, d.m1 / MasaMolar(gas1) * porMol, d.Tc) &&
             EsGas(gas2, d.m2 / MasaMolar(gas2) * porMol, d.Tc);
    }
    default:
      return EsGas(gas1, d.P, d.Tc);
  }
}

}  // namespace

void ProblemaLeyesGases() {
  if (RamaCatalogo("3", "760", "T_Gases", "010")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(4);
  static constexpr const char* kClaves[5] = {"", "P2_de_P_V_T_V2_T2", "P2_de_P_V_V2",
                                             "T2_de_P_T_P2", "V2_de_V_T_T2"};
  static constexpr const char* kUnidades[5] = {"", "& atm.&LF", "& atm.&LF", "& °C.&LF", "& L.&LF"};
  LeyesGases d;
  if (!SortearLeyesGases(v, d))
    return comun::FallaSorteo("ProblemaLeyesGases", "final state a gas can take", kMaxSorteos);
  g.Enunciado = T(kClaves[v]) + ".&LF";
  g.Enunciado = RellenarUsados(g.Enunciado, {{"%V%", [&] { return TextoDato(d.V1) + "& L"; }},
                                             {"%V2%", [&] { return TextoDato(d.V2) + "& L"; }},
                                             {"%T%", [&] { return FN(d.T1) + "& °C"; }},
                                             {"%T2%", [&] { return FN(d.T2) + "& °C"; }},
                                             {"%P%", [&] { return TextoDato(d.P1) + "& atm"; }},
                                             {"%P2%", [&] { return TextoDato(d.P2) + "& atm"; }}});
  // A temperature found is known to the place of the kelvin value's third
  // figure (whole degrees), and rounded there once, in degrees Celsius.
  const std::string respuesta =
      v == 3 ? FormatoSuma(d.respuesta, {TextoDato(d.respuesta + kCeroCelsius), "273&.15"})
             : TextoDato(d.respuesta);
  g.Solucion = "&SP=10:" + respuesta + kUnidades[v];
}

void ProblemaGasIdeal() {
  if (RamaCatalogo("3", "760", "T_Gases", "020")) return;
  ParametrosGenerador& g = Generador();
  std::string nombres[12];
  for (int i = 0; i < 12; ++i) nombres[i] = T(kGases[i].clave);
  const int v = Forma(10);
  GasIdeal d;
  bool posible = false;
  for (int n = 0; n < kMaxSorteos && !posible; ++n) {
    SortearGasIdeal(v, d);
    posible = GasIdealPosible(v, d);
  }
  if (!posible)
    return comun::FallaSorteo("ProblemaGasIdeal", "conditions at which the gases are gases",
                              kMaxSorteos);
  const Gas& gas1 = kGases[d.g1 - 1];
  const Gas& gas2 = kGases[d.g2 - 1];
  // The atomic masses of the gases the statement names: both in the
  // mixture, none where the molar mass is asked for or not needed.
  static constexpr const char* kClaves[11] = {"",
                                              "V_de_n_P_T",
                                              "V_de_m_MM_P_T",
                                              "d_de_MM_P_T",
                                              "MM_m_P_T_V",
                                              "MM_de_d_P_T",
                                              "P_de_n_T_V",
                                              "P_de_m_MM_T_V",
                                              "m_de_P_T_V_MM",
                                              "P_de_m1_m2_T_V_MM1_MM2",
                                              "n_de_P_T_V"};
  const bool conDatos = v == 2 || v == 3 || v == 7 || v == 8 || v == 9;
  // Every problem of the type needs R, and gives it the way the other gas
  // problems do: in brackets at the end of the sentence.
  g.Enunciado = comun::ConDatoR(T(kClaves[v])) + ".&LF";
  if (conDatos) g.Enunciado += LineaMasas(v == 9 ? std::vector{&gas1, &gas2} : std::vector{&gas1});
  g.Enunciado = RellenarUsados(
      g.Enunciado, {{"%V%", [&] { return TextoDato(d.V) + "& L"; }},
                    {"%N%", [&] { return TextoDato(d.n) + "& mol"; }},
                    {"%NOM1%", [&] { return nombres[d.g1 - 1]; }},
                    {"%NOM2%", [&] { return nombres[d.g2 - 1]; }},
                    {"%deNOM1%", [&] { return PreposicionDe(nombres[d.g1 - 1], false); }},
                    {"%deNOM2%", [&] { return PreposicionDe(nombres[d.g2 - 1], false); }},
                    {"%PATM%", [&] { return TextoDato(d.P) + "& atm"; }},
                    {"%TC%", [&] { return FN(d.Tc) + "& °C"; }},
                    {"%MG1%", [&] { return TextoMasa(TextoDato(d.m1)); }},
                    {"%MG2%", [&] { return TextoMasa(TextoDato(d.m2)); }},
                    {"%FOR1%", [&] { return gas1.formula; }},
                    {"%FOR2%", [&] { return gas2.formula; }},
                    {"%PMMHG%", [&] { return PresionEnMmHg(d.P); }},
                    {"%DEN%", [&] { return FormatoDato(d.d, kCifrasDensidad) + "& g/L"; }},
                    {"?.", [] { return "?"; }}});
  g.Solucion = "&SP=10:" + d.solucion;
}

}  // namespace dis
