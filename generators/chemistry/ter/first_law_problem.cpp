// Type 1 of ANEU_QUIM_TER: the first law. Internal-energy and enthalpy
// changes of a reaction, and heat and work with the sign convention
// ΔU = Q + W (what the system receives counts positive).
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/combustion.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ter {
namespace {

// The gas constant as the statement prints it, 8.314 J/(mol·K), in kJ.
constexpr double kR = 0.008314;  // kJ/(mol·K)
constexpr double kT = 298.15;       // K

const char* const kCombustibles[8] = {"N_gasolina", "N_H",    "N_CH4",   "N_C2H6",
                                      "N_C2H2",     "N_C3H8", "N_C4H10", "N_CH3OH"};

// A heat or a work without its sign, with the figures it is given to.
std::string Kj(double x, int cifras) {
  return FormatoCifras(std::abs(x), cifras) + "& kJ";
}

// Forms 1 and 3: a reaction of the table with ΔH° (form 1) or ΔU° (form 3)
// given; the other one and the energy for a mass of the first reactant asked.
// The datum is known to the decimals of the formation enthalpies it comes
// from; the work Δn·R·T to the four figures of R (25 °C, the standard
// temperature, is exact), and ΔU° = ΔH° - Δn·R·T to the decimals of the
// coarser of the two. The energy carries the figures of the mass (four),
// the molar mass (four) and the enthalpy change.
void ReaccionDada(int forma, const ReaccionTermo& d) {
  ParametrosGenerador& g = Generador();
  double dH = 0;
  for (int k = 0; k < 4; ++k) dH += d.coef[k] * d.entalpiaF[k];
  const int decimales = DecimalesEntalpias(d);
  const double trabajo = d.deltaNGas * kR * kT;
  const std::string textoTrabajo = d.deltaNGas == 0 ? std::string() : FormatoDato(trabajo, 4);
  std::string textoDatoH, textoDatoU;
  if (forma == 3) {
    // ΔU° given: ΔH° is worked back from it as printed, and the energy from
    // that ΔH° whole, not as rounded for the answer.
    textoDatoU = ConDecimales(dH - trabajo, decimales);
    const double dU = ADecimales(dH - trabajo, decimales);
    textoDatoH = FormatoSuma(dU + trabajo, {textoDatoU, textoTrabajo});
    dH = dU + trabajo;
  } else {
    textoDatoH = ConDecimales(dH, decimales);
    dH = ADecimales(dH, decimales);
    textoDatoU = FormatoSuma(dH - trabajo, {textoDatoH, textoTrabajo});
  }
  const std::string porMol = d.tipoReaccion == "COM" || d.tipoReaccion == "FOR" ? "/mol" : "";
  const std::string textoH = "&Delta&+IH&-I° = " + comun::ConSigno(textoDatoH) + " kJ" + porMol;
  const std::string textoU = "&Delta&+IU&-I° = " + comun::ConSigno(textoDatoU) + " kJ" + porMol;

  const double m = Aleatorio(30, 300, 5, 1);
  const std::string textoM = FormatoDato(m, 4);
  const double e = EnergiaParaMasa(d, m, dH);
  const int cifras = CifrasResultado({CifrasDe(textoM), kCifrasMasaMolar, CifrasDe(textoDatoH)});

  std::string s = T("Dada_reaccion25C");
  s += "&LF&SP=5:" + d.ecuacion + "     " + (forma == 1 ? textoH : textoU) + "&LF";
  s += T("DCH");
  s += ": &+Ba)&-B& ";
  s += T(forma == 1 ? "dU_25C" : "dH_25C");
  s += ". &+Bb)&-B& ";
  // A change of state is named as what it is: water vaporises.
  s += T(dH < 0                      ? "Ener_Liberada_Pcte_masa_dada"
         : d.tipoReaccion == "VAP" ? "Ener_Necesari_Vaporizar"
                                   : "Ener_Necesari_Pcte_masa_dada");
  s += ".&LF";
  g.Enunciado =
      RellenarMarcadores(s, {{"%M%", textoM + "& g"}, {"%N%", NombreConMasaMolar(d)}});
  // ΔU° (or ΔH°) in the unit of the one given; the energy as a quantity
  // whose direction the question has given (released, absorbed).
  const ClaveEntidad reaccion = Reaccion(d.ecuacion);
  const ClaveAsunto entalpia = Asunto(magnitud::kEntalpia, reaccion);
  const ClaveAsunto energiaInterna = Asunto(magnitud::kEnergiaInterna, reaccion);
  g.Asuntos.Dar(forma == 1 ? entalpia : energiaInterna);
  g.Asuntos.Pedir(forma == 1 ? energiaInterna : entalpia);
  g.Solucion = "&SP=10:&+Ba)&-B " + comun::ConSigno(forma == 1 ? textoDatoU : textoDatoH) + " kJ" + porMol +
               ";    ";
  g.Solucion += "&+Bb)&-B " + FormatoDato(e, cifras) + " kJ.&LF";
}

// Gases of the table that condense at 25 °C and 1 atm: water (it boils at
// 100 °C), sulfur trioxide (45 °C), phosphorus trichloride (76 °C) and
// bromine (59 °C); iodine and phosphorus pentachloride are solids.
constexpr const char* kCondensanA25[] = {"H_2O_", "SO_3_", "PCl_3_", "PCl_5_", "Br_2_", "I_2_"};

// Form 4 needs a reaction between gases at 25 °C that changes the amount
// of gas, so that there is work, and that runs at that temperature (its
// standard Gibbs energy change at most a few kJ): carbon monoxide burning,
// ammonia made, dinitrogen tetroxide dissociating, ethyne hydrogenated.
bool EntreGasesA25(const ReaccionTermo& d) {
  if (d.deltaNGas == 0) return false;
  double dG = 0;
  for (int k = 0; k < 4; ++k) {
    if (d.coef[k] == 0) continue;
    const std::string& f = d.formula[k];
    if (!EsGas(f)) return false;
    for (const char* c : kCondensanA25) {
      if (f.rfind(c, 0) == 0) return false;
    }
    dG += d.coef[k] * d.gibbsF[k];
  }
  return dG < 10;
}

// The reactions of the table that form 4 may take, in table order.
const std::vector<int>& ReaccionesEntreGases() {
  static const std::vector<int> aptas = [] {
    std::vector<int> r;
    for (int n = 1; n <= kNumReaccionesTermo; ++n) {
      if (EntreGasesA25(ReaccionTermoSinNombres(n))) r.push_back(n);
    }
    return r;
  }();
  return aptas;
}

constexpr double kCelsius = 25;

// x rounded to `cifras` significant figures, and the decimals that leaves.
double ACifras(double x, int cifras) {
  const double a = std::abs(x);
  return std::copysign(RedondearPotencia(a, std::floor(std::log10(a)) - cifras), x);
}
int Decimales(double x, int cifras) {
  const int d = cifras - 1 - static_cast<int>(std::floor(std::log10(std::abs(x))));
  return d < 0 ? 0 : d;
}

// The heat to four figures, the work to three, and ΔU = Q + W from both as
// printed, to the decimals of the coarser.
struct PrimerPrincipioImpreso {
  double q, w, dU;
};
PrimerPrincipioImpreso CalorYTrabajo(double calor, double trabajo) {
  const double q = ACifras(calor, 4);
  const double w = ACifras(trabajo, 3);
  const int decimales = std::min(Decimales(q, 4), Decimales(w, 3));
  return {q, w, RedondearPotencia(q + w, -1 - decimales)};
}

// The fuels of form 2 as their combustion takes them: petrol as octane, its
// main component, and hydrogen, which burns to water alone.
constexpr Combustible kHidrogeno = {"N_H", "H_2_ _(_g_)", 0, 0, 2, 0};
const Combustible& CombustibleDe(const char* clave) {
  if (clave == std::string_view("N_H")) return kHidrogeno;
  const Combustible* f =
      CombustiblePorClave(clave == std::string_view("N_gasolina") ? "N_nC8H18" : clave);
  return f != nullptr ? *f : kHidrogeno;
}

// The combustion of a fuel with its water liquid, and its change in moles
// of gas.
struct Ecuacion {
  std::string texto;
  double deltaNGas;
};
Ecuacion EcuacionCombustion(const Combustible& f) {
  const double o2 = f.c + f.h / 4 - f.o / 2;
  std::string e = std::string(f.formula) + "  +  " + PrefijoCoeficiente(o2) + "O_2_ _(_g_)  &ars  ";
  if (f.c > 0) e += PrefijoCoeficiente(f.c) + "CO_2_ _(_g_)  +  ";
  e += PrefijoCoeficiente(f.h / 2) + "H_2O_ _(_l_)";
  return {e, f.c - o2 - (EsGas(f.formula) ? 1 : 0)};
}

// Form 2: a fuel burns at constant pressure and 25 °C in a cylinder closed
// by a piston. The heat is what the amount burnt gives out, and the work
// the one the change in the amount of gas does, W = -Δn·R·T: with the
// water condensed the gases shrink, and the surroundings push the piston
// in with a few kJ against the hundreds or thousands of the heat.
void Combustion(const char* clave, const std::string& combustible) {
  ParametrosGenerador& g = Generador();
  const Combustible& f = CombustibleDe(clave);
  const Ecuacion ec = EcuacionCombustion(f);
  // 0.10 to 1.50 mol: the heat of the richest fuel stays below 10000 kJ,
  // four figures without a power of ten.
  const double n = Aleatorio(10, 150, 5, 1) / 100;
  const PrimerPrincipioImpreso x =
      CalorYTrabajo(-n * std::abs(EntalpiaCombustion(f)), -ec.deltaNGas * n * kR * kT);
  std::string nombre = combustible;
  if (f.clave != std::string_view(clave)) {
    nombre += " (";
    nombre += T(f.clave);
    nombre += ")";
  }
  std::string s = T("Dadas_Q_W");
  s += ". ";
  s += T(x.w > 0 ? "Trabajo_Posit_es" : "Trabajo_Negat_es");
  s += ". ";
  s += T("Hallar_dU_sistema");
  s += ".&LF";
  g.Enunciado = RellenarMarcadores(s, {{"%COMB%", nombre},
                                       {"%EC%", ec.texto},
                                       {"%T%", FormatoNumero(kCelsius) + "& °C"},
                                       {"%N%", FormatoDato(n, 3) + "& mol"},
                                       {"%Q%", Kj(x.q, 4)},
                                       {"%W%", Kj(x.w, 3)}});
  g.Solucion = "&SP=10:" +
               comun::ConSigno(FormatoSuma(x.dU, {FormatoCifras(x.q, 4), FormatoCifras(x.w, 3)})) +
               " kJ.&LF";
  // The heat the amount burnt gives out is the enthalpy of combustion, n
  // times over: a problem that asks it finds it here.
  g.Asuntos.Dar(Asunto(magnitud::kEntalpia, Reaccion(ec.texto)));
}

// Form 4: a reaction between gases at constant pressure and 25 °C. The heat
// is the enthalpy change of the amount that reacts, and the work the one
// the change in the amount of gas does at that pressure, W = -Δn·R·T:
// compressed gases take work in, expanding ones give it out.
void ReaccionEntreGases(const ReaccionTermo& d) {
  ParametrosGenerador& g = Generador();
  const double n = Aleatorio(50, 500, 5, 1) / 100;  // mol of the first reactant
  const double avance = n / std::abs(d.coef[0]);
  double dH = 0;
  for (int k = 0; k < 4; ++k) dH += d.coef[k] * d.entalpiaF[k];
  const PrimerPrincipioImpreso x =
      CalorYTrabajo(avance * dH, -d.deltaNGas * avance * kR * (kCelsius + 273.15));
  const double q = x.q, w = x.w, dU = x.dU;
  std::string s = T(q < 0 ? "Reac_2gases_Q_liberado_es" : "Reac_2gases_Q_absorbid_es");
  s += ". ";
  s += T(w > 0 ? "Trabajo_Posit_es" : "Trabajo_Negat_es");
  s += ". &+Ba)&-B& ";
  s += T("Hallar_dH_sistema");
  s += ". &+Bb)&-B& ";
  s += T("Hallar_dU_sistema");
  s += ".&LF";
  g.Enunciado = RellenarMarcadores(s, {{"%EC%", d.ecuacion},
                                       {"%T%", FormatoNumero(kCelsius) + "& °C"},
                                       {"%N%", FormatoDato(n, 3) + "& mol"},
                                       {"%NOM%", d.nombre[0]},
                                       {"%Q%", Kj(q, 4)},
                                       {"%W%", Kj(w, 3)}});
  g.Solucion = "&SP=10:&+Ba)&-B " + comun::ConSigno(FormatoCifras(q, 4)) + " kJ;    &+Bb)&-B " +
               comun::ConSigno(FormatoSuma(dU, {FormatoCifras(q, 4), FormatoCifras(w, 3)})) +
               " kJ.&LF";
  // The heat for a known amount that reacts gives the reaction's enthalpy.
  g.Asuntos.Dar(Asunto(magnitud::kEntalpia, Reaccion(d.ecuacion)));
}

// What each form prints whatever it draws: the reaction given with ΔH°
// (form 1) or ΔU° (form 3) and the other one asked, a fuel burnt in a
// cylinder (form 2), a reaction between gases whose ΔH and ΔU are asked
// (form 4). A placeholder stands for what the form draws.
std::string TextoDeForma(int forma) {
  switch (forma) {
    case 1:
      return T("Dada_reaccion25C") + "%X%" + T("dU_25C");
    case 2:
      return T("Dadas_Q_W");
    case 3:
      return T("Dada_reaccion25C") + "%X%" + T("dH_25C");
    default:
      return T("Hallar_dH_sistema") + "%X%" + T("Hallar_dU_sistema");
  }
}

}  // namespace

void ProblemaPrimerPrincipio() {
  if (RamaCatalogo("020")) return;
  const char* const clave = kCombustibles[Resto(8)];
  const std::string combustible = T(clave);
  int forma = Resto(4) + 1;
  if (RndMayorQue(0.9)) forma = rt::CLng(Aleatorio(1, 4, 1, 1));
  // A problem read from a file is matched in the form it shows.
  forma = comun::FormaSeguida(forma, 4, &TextoDeForma);
  // Every form draws a reaction; forms 1 and 3 keep one without change in
  // gas moles (ΔU = ΔH) only one time in ten, form 4 only one between gases
  // at 25 °C, drawn among them when the first is not one.
  const bool conReaccion = forma == 1 || forma == 3;
  const TablaTermo tabla;
  ReaccionTermo d = tabla.Sortear();
  for (int intento = 1;
       RndMayorQue(0.1) && conReaccion && d.deltaNGas == 0 && intento < kMaxSorteos; ++intento)
    d = tabla.Sortear();
  if (forma == 4 && !EntreGasesA25(d)) {
    const std::vector<int>& aptas = ReaccionesEntreGases();
    const size_t i = static_cast<size_t>(Rnd() * static_cast<double>(aptas.size()));
    d = tabla.Numero(aptas[std::min(i, aptas.size() - 1)]);
  }
  switch (forma) {
    case 2:
      Combustion(clave, combustible);
      break;
    case 4:
      ReaccionEntreGases(d);
      break;
    default:
      ReaccionDada(forma == 3 ? 3 : 1, d);
      break;
  }
}

}  // namespace ter
