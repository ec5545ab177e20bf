// Type 5 of ANEU_QUIM_TER: Gibbs energy and spontaneity. ΔH° and ΔS° of a
// reaction of the data table, given or worked out from formation
// enthalpies and standard entropies; ΔG = ΔH - T·ΔS, and the temperature at
// which the sign of ΔG changes.
#include <algorithm>
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/measured_quantity.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "platform/runtime.h"

namespace ter {
namespace {

constexpr double kCeroCelsius = 273.15;
// The hottest a school problem takes a reaction (furnaces, flames): a
// change of spontaneity above it is no change a student could see, and
// ΔH° and ΔS° are far from constant over such a range.
constexpr double kTemperaturaPractica = 2000;  // °C
// The fallback when no suitable reaction came out: N2O4(g) -> 2 NO2(g),
// which suits every form.
constexpr int kReaccionFija = 24;

struct Balance {
  double dH = 0;  // kJ
  double dS = 0;  // J/K
  std::string entropias;
};

Balance Calcular(const ReaccionTermo& d) {
  Balance b;
  for (int k = 0; k < 4; ++k) {
    b.dH += d.entalpiaF[k] * d.coef[k];
    b.dS += d.entropia[k] * d.coef[k];
    if (d.coef[k] == 0) continue;
    if (!b.entropias.empty()) b.entropias += "&,    ";
    b.entropias += "&+IS&-I°(" + d.formula[k] + ")& =& " + FormatoTabulado(d.entropia[k]);
  }
  return b;
}

// The temperature (°C) at which ΔG° changes sign.
double TemperaturaCambio(double dH, double dS) {
  return dH * 1000 / dS - kCeroCelsius;
}

bool Rechazada(int forma, const ReaccionTermo& d, const Balance& b) {
  bool rechazo = false;
  if (forma >= 3 && (b.dH * b.dS <= 0 || b.dH * 1000 / b.dS > 10000)) rechazo = true;
  // The spontaneity must change where every substance has the state the
  // equation gives it, and at a temperature that can be reached.
  if (forma >= 3 && !rechazo) {
    const double tc = TemperaturaCambio(b.dH, b.dS);
    if (tc < d.tMinEstado || tc > d.tMaxEstado || tc > kTemperaturaPractica) rechazo = true;
  }
  int noNulas = 0;
  for (double h : d.entalpiaF) noNulas += h != 0 ? 1 : 0;
  if (noNulas < 2) rechazo = true;
  // A combustion survives three times in ten; the number is drawn on every pass.
  const bool descarteCombustion = RndMayorQue(0.3);
  if (d.tipoReaccion == "COM" && descarteCombustion) rechazo = true;
  return rechazo;
}

// The temperature of the Gibbs energy asked: 10 to 900 °C, not near 25 °C,
// and where the reaction's liquids and solids keep their states (liquid
// water only up to 100 °C).
double Temperatura(const ReaccionTermo& d) {
  const double desde = std::max(10.0, std::ceil(d.tMinEstado));
  const double hasta = std::min(900.0, std::floor(d.tMaxEstado));
  double t = Aleatorio(desde, hasta, 1, 1);
  if (std::abs(t - 25) < 5 && std::max(40.0, desde) <= hasta)
    t = Aleatorio(std::max(40.0, desde), hasta, 1, 1);
  return t;
}

// What each form prints whatever it draws: ΔH° and ΔS° given (odd forms)
// or asked from the data lines (even forms); ΔG° at 25 °C and at another
// temperature (forms 1, 2), or ΔG° at 25 °C with its spontaneity and the
// temperature at which that changes (forms 3, 4). A placeholder stands
// for what the form draws.
std::string TextoDeForma(int forma) {
  const bool datos = forma == 2 || forma == 4;
  std::string s = T(datos ? "dS_25C" : "dH_dS_es") + "%X%";
  if (forma <= 2) {
    s += T("dG_25C") + "%X%" + T(datos ? "dG_T" : "dG_T_constantes");
  } else {
    s += T("dG_25C_ESP_NOESP") + "%X%" +
         T(datos ? "Temp_Cambia_ESPONT" : "Temp_Cambia_ESPONT_constantes");
  }
  if (datos) s += "%X%" + T("Datos_Entrop_Jmol_25C_1atm");
  return s;
}

}  // namespace

void ProblemaEnergiaGibbs() {
  if (RamaCatalogo("100")) return;
  ParametrosGenerador& g = Generador();
  int forma = Resto(4) + 1;
  if (RndMayorQue(0.9)) forma = rt::CLng(Aleatorio(1, 4, 1, 1));
  // A problem read from a file is matched in the form it shows.
  forma = comun::FormaSeguida(forma, 4, &TextoDeForma);

  const TablaTermo tabla;
  ReaccionTermo d = tabla.Sortear();
  Balance b = Calcular(d);
  for (int intento = 1; Rechazada(forma, d, b); ++intento) {
    d = intento < kMaxSorteos ? tabla.Sortear() : tabla.Numero(kReaccionFija);
    b = Calcular(d);
    if (intento >= kMaxSorteos) break;
  }
  // ΔH° and ΔS° to the decimals of the data they are summed from (given or
  // printed); T·ΔS° with the figures of ΔS° (25 °C, the standard
  // temperature, and the temperature the question asks about are
  // conditions, exact as written), and ΔG° = ΔH° - T·ΔS° to the decimals of
  // the coarser term; the temperature of change,
  // ΔH°/ΔS°, with the figures of the two, less 273.15. Where ΔH° and ΔS°
  // are answers themselves, the rest is worked from their whole sums, not
  // from the answers as rounded.
  const bool datos = forma == 2 || forma == 4;
  const std::string textoDH = ConDecimales(b.dH, DecimalesEntalpias(d));
  const std::string textoDS = ConDecimales(b.dS, DecimalesEntropias(d));
  const Medida dH = datos ? ConocidaA(b.dH, DecimalesEntalpias(d)) : Leida(textoDH);
  const Medida dS = datos ? ConocidaA(b.dS, DecimalesEntropias(d)) : Leida(textoDS);
  const Medida kJ = Exacta(1.0 / 1000), ceroCelsius = Exacta(kCeroCelsius);
  const Medida dG25 = dH - Exacta(298.15) * dS * kJ;
  const std::string textoG25 = EscribirMedida(dG25);
  // The temperature is drawn for every form, as it always was.
  double t = Temperatura(d);
  std::string textoT = FormatoNumero(t);
  std::string textoGT, textoTC;
  if (forma <= 2) {
    // The temperature asked about is set by the question, as 25 °C is: T·ΔS°
    // there has the figures of ΔS° alone. Close to the temperature at
    // which the spontaneity changes, ΔG is the small difference of two
    // nearly equal quantities, of a figure or none ("0&.0 kJ"): the
    // temperature is drawn again, away from it.
    const auto gibbsA = [&](const std::string& celsius) {
      return dH - Exacta(ValorDe(celsius) + kCeroCelsius) * dS * kJ;
    };
    for (int intento = 1; gibbsA(textoT).cifras < 2 && intento < kMaxSorteos; ++intento) {
      t = Temperatura(d);
      textoT = FormatoNumero(t);
    }
    textoGT = EscribirMedida(gibbsA(textoT));
  } else {
    textoTC = EscribirMedida(dH / (dS * kJ) - ceroCelsius);
  }

  std::string s = T("Dada_reaccion");
  s += "&LF&SP=5:" + d.ecuacion + "&LF";
  if (!datos) {
    s += T("dH_dS_es");
    s += ".&LF";
  }
  // Where the statement has taken ΔH° and ΔS° as independent of
  // temperature already, the question does not say it again.
  s += T(forma <= 2 ? "DCH" : "DCH_Determinar");
  s += ":&LF";
  char letra = 'a';
  auto pregunta = [&](const char* clave) {
    s += std::string("&+B") + letra++ + ")&-B ";
    s += T(clave);
    s += ".&LF";
  };
  if (datos) {
    pregunta("dH_25C");
    pregunta("dS_25C");
  }
  if (forma <= 2) {
    pregunta("dG_25C");
    pregunta(datos ? "dG_T" : "dG_T_constantes");
  } else {
    pregunta("dG_25C_ESP_NOESP");
    pregunta(datos ? "Temp_Cambia_ESPONT" : "Temp_Cambia_ESPONT_constantes");
  }
  std::string datosEntalpias;
  if (datos) {
    s += T("Datos_dH_Formac_kJmol_25C_1atm");
    datosEntalpias = DatosEntalpiasFormacion(d);
    s += "&LF   " + datosEntalpias + "&LF";
    s += T("Datos_Entrop_Jmol_25C_1atm");
    s += "&LF   " + b.entropias + "&LF";
  }

  // ΔH° and ΔS° are given, or asked from the formation enthalpies and
  // entropies given; ΔG° is asked at 25 °C and at the temperature drawn.
  AsuntosProblema& asuntos = g.Asuntos;
  // The data lines first: the formation of a compound from its elements is
  // the key of its formation enthalpy too, and a problem read from a file
  // reads that key where it was made last, off the equation.
  if (datos) {
    DeclararEntalpiasFormacion(datosEntalpias);
    DeclararEntropiasMolares(b.entropias);
  }
  const ClaveEntidad reaccion = Reaccion(d.ecuacion);
  for (std::string_view m : {magnitud::kEntalpia, magnitud::kEntropia}) {
    if (datos) {
      asuntos.Pedir(Asunto(m, reaccion));
    } else {
      asuntos.Dar(Asunto(m, reaccion));
    }
  }
  asuntos.Pedir(Asunto(magnitud::kGibbs, reaccion, CondicionTemperaturaC(25)));
  if (forma <= 2) asuntos.Pedir(Asunto(magnitud::kGibbs, reaccion, CondicionTemperaturaC(t)));
  std::string sol = "&SP=10:";
  if (datos) {
    sol += "&+Ba)&-B " + comun::ConSigno(textoDH) + " kJ;    &+Bb)&-B " + comun::ConSigno(textoDS) +
           " J/K;    ";
  }
  const char a = datos ? 'c' : 'a';
  const char bl = datos ? 'd' : 'b';
  sol += std::string("&+B") + a + ")&-B " + comun::ConSigno(textoG25) + " kJ";
  if (forma <= 2) {
    sol += std::string(";    &+B") + bl + ")&-B " + comun::ConSigno(textoGT) + " kJ.&LF";
  } else {
    sol += " (";
    sol += T(dG25.valor < 0 ? "espontanea" : "no_espontanea");
    sol += std::string(");    &+B") + bl + ")&-B " + textoTC + " °C.&LF";
  }
  g.Enunciado = rt::Replace(RellenarMarcadores(s, {{"%DH%", comun::ConSigno(textoDH) + "& kJ"},
                                                   {"%DS%", comun::ConSigno(textoDS) + "& J/K"},
                                                   {"%T%", textoT + "& °C"}}),
                            "?.", "?");
  g.Solucion = sol;
}

}  // namespace ter
