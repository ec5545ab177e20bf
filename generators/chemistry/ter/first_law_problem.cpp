// Type 1 of ANEU_QUIM_TER: the first law. Internal-energy and enthalpy
// changes of a reaction, and heat and work with the sign convention
// ΔU = Q + W (what the system receives counts positive).
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "platform/runtime.h"

namespace ter {
namespace {

// The gas constant as the statement prints it, 8.314 J/(mol·K), in kJ.
constexpr double kR = 0.008314;  // kJ/(mol·K)
constexpr double kT = 298.15;       // K

const char* const kCombustibles[8] = {"N_gasolina", "N_H",    "N_CH4",   "N_C2H6",
                                      "N_C2H2",     "N_C3H8", "N_C4H10", "N_CH3OH"};

std::string Kj(double x) {
  return FormatoNumero(std::abs(x)) + "& kJ";
}

// A heat or a work: 200 to 1000 kJ, or 1000 to 6000 kJ one time in two.
double Energia() {
  double e = Aleatorio(200, 1000, 1, 1);
  if (RndMayorQue(0.5)) e = Aleatorio(1000, 6000, 5, 1);
  return e;
}

// Forms 1 and 3: a reaction of the table with ΔH° (form 1) or ΔU° (form 3)
// given; the other one and the energy for a mass of the first reactant asked.
void ReaccionDada(int forma, const ReaccionTermo& d) {
  ParametrosGenerador& g = Generador();
  double dH = 0;
  for (int k = 0; k < 4; ++k) dH += d.coef[k] * d.entalpiaF[k];
  dH = RedondearPotencia(dH, -3);
  const double trabajo = d.deltaNGas * kR * kT;
  const double dU = RedondearPotencia(dH - trabajo, -3);
  // Form 3 prints ΔU° to hundredths: ΔH° is worked back from it as printed.
  if (forma == 3) dH = RedondearPotencia(dU + trabajo, -3);
  const std::string porMol = d.tipoReaccion == "COM" || d.tipoReaccion == "FOR" ? "/mol" : "";
  const std::string textoH = "&Delta&+IH&-I° = " + FormatoNumero(dH) + " kJ" + porMol;
  const std::string textoU = "&Delta&+IU&-I° = " + FormatoNumero(dU) + " kJ" + porMol;

  const double m = Aleatorio(30, 300, 5, 1);
  const double e = EnergiaParaMasa(d, m, dH);

  std::string s = T("Dada_reaccion25C");
  s += "&LF&SP=5:" + d.ecuacion + "     " + (forma == 1 ? textoH : textoU) + "&LF";
  s += T("DCH");
  s += ": &+Ba)&-B& ";
  s += T(forma == 1 ? "dU_25C" : "dH_25C");
  s += ". &+Bb)&-B& ";
  s += T(dH < 0 ? "Ener_Liberada_Pcte_masa_dada" : "Ener_Necesari_Pcte_masa_dada");
  s += ".&LF";
  g.Enunciado = RellenarMarcadores(
      s, {{"%M%", FormatoNumero(m) + "& g"}, {"%N%", NombreConMasaMolar(d)}});
  // ΔU° (or ΔH°) in the unit of the one given; the energy with the four
  // figures the mass and the molar mass justify.
  g.Solucion = "&SP=10:&+Ba)&-B " + FormatoNumero(forma == 1 ? dU : dH) + " kJ" + porMol + ";    ";
  g.Solucion += "&+Bb)&-B " + FormatoCientifico(e, 4) + " kJ.&LF";
}

// Form 2: a fuel burns; the heat and the work both leave the system.
void Combustion(const std::string& combustible) {
  ParametrosGenerador& g = Generador();
  const double q = -Energia();
  const double w = -Energia();
  std::string s = T("Dadas_Q_W");
  s += ". ";
  s += T("Hallar_dU_sistema");
  s += ".&LF";
  g.Enunciado = RellenarMarcadores(s, {{"%COMB%", combustible}, {"%Q%", Kj(q)}, {"%W%", Kj(w)}});
  g.Solucion = "&SP=10:" + FormatoNumero(q + w) + " kJ.&LF";
}

// Form 4: a reaction between gases at constant pressure, heat and work
// with drawn signs; ΔH is the heat at constant pressure.
void GasesConSignos() {
  ParametrosGenerador& g = Generador();
  double q = Energia();
  double w = Energia();
  if (RndMayorQue(0.5)) q = -q;
  if (RndMayorQue(0.5)) w = -w;
  std::string s = T(q < 0 ? "Reac_2gases_Q_liberado_es" : "Reac_2gases_Q_absorbid_es");
  s += ". ";
  s += T(w > 0 ? "Trabajo_Posit_es" : "Trabajo_Negat_es");
  s += ". &+Ba)&-B& ";
  s += T("Hallar_dH_sistema");
  s += ". &+Bb)&-B& ";
  s += T("Hallar_dU_sistema");
  s += ".&LF";
  g.Enunciado = RellenarMarcadores(s, {{"%Q%", Kj(q)}, {"%W%", Kj(w)}});
  g.Solucion = "&SP=10:&+Ba)&-B " + FormatoNumero(q) + " kJ;    &+Bb)&-B " + FormatoNumero(q + w) +
               " kJ.&LF";
}

}  // namespace

void ProblemaPrimerPrincipio() {
  if (RamaCatalogo("020")) return;
  const std::string combustible = T(kCombustibles[Resto(8)]);
  int forma = Resto(4) + 1;
  if (RndMayorQue(0.9)) forma = rt::CLng(Aleatorio(1, 4, 1, 1));
  // Every form draws a reaction; forms 1 and 3 keep one without change in
  // gas moles (ΔU = ΔH) only one time in ten.
  const bool conReaccion = forma == 1 || forma == 3;
  ReaccionTermo d = DatosTermoquimicos();
  for (int intento = 1;
       RndMayorQue(0.1) && conReaccion && d.deltaNGas == 0 && intento < kMaxSorteos; ++intento)
    d = DatosTermoquimicos();
  switch (forma) {
    case 2:
      Combustion(combustible);
      break;
    case 4:
      GasesConSignos();
      break;
    default:
      ReaccionDada(forma == 3 ? 3 : 1, d);
      break;
  }
}

}  // namespace ter
