// The photoelectric effect: light of a given wavelength on a metal of
// known work function; threshold, energies, electron speed and its de
// Broglie wavelength.
#include <array>
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace comun {
namespace {

constexpr double kJulioPorEv = 1.6022E-19;
constexpr double kPlanck = 6.6261E-34;       // J·s
constexpr double kLuz = 3E8;                 // m/s
constexpr double kMasaElectron = 9.109E-31;  // kg

struct Metal {
  const char* claveNombre;
  double w0;  // work function, eV
};

// By NumVariante mod 35: the common metals come up more often. Only
// metals: the texts speak of "the metal", and a teacher asks it of metal
// surfaces; silver and tungsten (CRC Handbook, "Electron work function of
// the elements", polycrystalline) take the rows of graphite and selenium.
constexpr std::array<Metal, 35> kMetales = {{
    {"N_Al", 4.08}, {"N_W", 4.55},  {"N_Be", 4.98}, {"N_Hg", 4.48}, {"N_Cd", 4.08}, {"N_Ca", 2.87},
    {"N_Mg", 3.66}, {"N_Na", 2.36}, {"N_Cs", 2.14}, {"N_K", 2.29},  {"N_Au", 5.1},  {"N_Co", 5.0},
    {"N_Cu", 4.7},  {"N_Pt", 5.93}, {"N_Fe", 4.81}, {"N_Pb", 4.25}, {"N_Ni", 5.35}, {"N_Ag", 4.26},
    {"N_Zn", 4.3},  {"N_Nb", 4.3},  {"N_Na", 2.36}, {"N_Al", 4.08}, {"N_Be", 4.98}, {"N_Ca", 2.87},
    {"N_Cs", 2.14}, {"N_K", 2.29},  {"N_Au", 5.1},  {"N_Cu", 4.7},  {"N_Na", 2.36}, {"N_Zn", 4.3},
    {"N_Cs", 2.14}, {"N_K", 2.29},  {"N_Au", 5.1},  {"N_Zn", 4.3},  {"N_Na", 2.36},
}};

enum Magnitud { kL0, kEc, kVel, kL, kEf, kW0, kLdB, kF0, kW0J };

struct Variante {
  const char* enunciado[2];
  const char* preguntas[3];
  Magnitud magnitudes[3];
};

constexpr std::array<Variante, 6> kVariantes = {{
    {{"EAT_ELE_W0_eV_es", "EAT_Londa_es"},
     {"Hallar_LONDAmax", "Hallar_Ecin_FotoElec_eV", "Hallar_Veloc_FotoElec"},
     {kL0, kEc, kVel}},
    {{"EAT_ELE_Ecin_es", "EAT_LONDAmax_es"},
     {"Hallar_LONDAindic", "Hallar_Ener_FotonIncid_eV", "Hallar_W0_eV"},
     {kL, kEf, kW0}},
    {{"EAT_W0_J_es", "EAT_DDP_frenado_es"},
     {"Hallar_LONDAmax", "Hallar_LONDAindic", "Hallar_LONDA_DeBroglie"},
     {kL0, kL, kLdB}},
    {{"EAT_Londa_ELE_es", "EAT_LONDAmax_es"},
     {"Hallar_FrecuUmbral", "Hallar_Veloc_FotoElec", "Hallar_LONDA_DeBroglie"},
     {kF0, kVel, kLdB}},
    {{"EAT_Veloc_Elec_es", "EAT_ELE_W0_eV_es"},
     {"Hallar_LONDAmax", "Hallar_FrecuUmbral", "Hallar_LONDAindic"},
     {kL0, kF0, kL}},
    {{"EAT_Londa_ELE_es", "EAT_Ecin_es"},
     {"Hallar_LONDAmax", "Hallar_W0_J", "Hallar_LONDA_DeBroglie"},
     {kL0, kW0J, kLdB}},
}};

std::string Entero(double x) {
  return FormatoNumero(rt::Int(x + 0.5));
}
std::string DosDecimales(double x) {
  return FormatoNumero(rt::Int(x * 100 + 0.5) / 100);
}

// A quantity as the sheet prints it, and its unit.
struct Impreso {
  std::string valor;
  const char* unidad;
};

double DeBroglie(double energiaJ) {
  const double v = std::sqrt(2 * energiaJ / kMasaElectron);
  return kPlanck / kMasaElectron / v * 1E9;
}

// The answers of the variant worked from its data as the statement prints
// them (the kinetic energy and the stopping voltage to two decimals, the
// threshold wavelength to the nanometre, the work function in joules and
// the speed to three figures), so that a pupil who starts from the sheet
// reaches the key's figures. `l` is the incident wavelength in nm, w0 the
// work function in eV; both are printed exactly.
std::array<Impreso, 9> DesdeLoImpreso(int variante, std::array<Impreso, 9> r, double l, double w0) {
  const double hc = kPlanck * kLuz;
  const double ec = ValorMarkup(r[kEc].valor) * kJulioPorEv;  // J
  const double l0 = ValorMarkup(r[kL0].valor) * 1E-9;         // m
  switch (variante) {
    case 1: {  // kinetic energy and threshold wavelength given
      const double trabajo = hc / l0;
      r[kW0].valor = DosDecimales(trabajo / kJulioPorEv);
      r[kEf].valor = DosDecimales((ec + trabajo) / kJulioPorEv);
      r[kL].valor = Entero(hc / (ec + trabajo) * 1E9);
      break;
    }
    case 2: {  // work function in joules and stopping voltage given
      const double trabajo = ValorMarkup(r[kW0J].valor);
      r[kL0].valor = Entero(hc / trabajo * 1E9);
      r[kL].valor = Entero(hc / (trabajo + ec) * 1E9);
      r[kLdB].valor = FormatoCientifico(DeBroglie(ec), 4);
      break;
    }
    case 3: {  // incident and threshold wavelengths given
      const double cinetica = hc / (l * 1E-9) - hc / l0;
      r[kF0].valor = FormatoCientifico(kLuz / l0, 3);
      r[kVel].valor = FormatoCientifico(std::sqrt(2 * cinetica / kMasaElectron), 3);
      r[kLdB].valor = FormatoCientifico(DeBroglie(cinetica), 4);
      break;
    }
    case 4: {  // electron speed and work function given
      const double v = ValorMarkup(r[kVel].valor);
      r[kL].valor = Entero(hc / (w0 * kJulioPorEv + 0.5 * kMasaElectron * v * v) * 1E9);
      break;
    }
    case 5: {  // incident wavelength and kinetic energy given
      const double trabajo = hc / (l * 1E-9) - ec;
      r[kL0].valor = Entero(hc / trabajo * 1E9);
      r[kW0J].valor = FormatoCientifico(trabajo, 3);
      r[kLdB].valor = FormatoCientifico(DeBroglie(ec), 4);
      break;
    }
    default:  // work function and incident wavelength given: both exact
      break;
  }
  return r;
}

}  // namespace

void ProblemaFotoelectrico() {
  ParametrosGenerador& g = Generador();
  const Metal& metal = kMetales[static_cast<size_t>(Resto(g.NumVariante, 35))];
  const std::string nombre = GetL_QUI(metal.claveNombre, -1);
  const double f0 = metal.w0 * kJulioPorEv / kPlanck;
  const double l0 = rt::Int(kLuz / f0 / 1E-9 + 0.5);
  const double l = Aleatorio(rt::Int(0.5 * l0), rt::Int(0.9 * l0), 1, 1);
  const double f = kLuz / (l * 1E-9);
  const double ec = (f - f0) * kPlanck / kJulioPorEv;
  const double v = std::sqrt(2 * ec * kJulioPorEv / kMasaElectron);
  const double ldb = kPlanck / kMasaElectron / v * 1E9;
  const double ef = f * kPlanck / kJulioPorEv;

  // Printed forms and units, by quantity.
  const std::array<Impreso, 9> impresos = {{
      {Entero(l0), "nm"},
      {DosDecimales(ec), "eV"},
      {FormatoCientifico(v, 3), "m/s"},
      {Entero(l), "nm"},
      {DosDecimales(ef), "eV"},
      {FormatoNumero(metal.w0), "eV"},
      {FormatoCientifico(ldb, 4), "nm"},
      {FormatoCientifico(f0, 3), "Hz"},
      {FormatoCientifico(metal.w0 * kJulioPorEv, 3), "J"},
  }};

  const int variante = Resto(g.NumVariante, 6);
  const std::array<Impreso, 9> respuestas = DesdeLoImpreso(variante, impresos, l, metal.w0);
  const Variante& var = kVariantes[static_cast<size_t>(variante)];
  g.Enunciado = GetL_QUI(var.enunciado[0], -1) + ". " + GetL_QUI(var.enunciado[1], -1) + ". " +
                GetL_QUI("DCH", -1) + ":&LF";
  g.Solucion = "&SP=10:";
  for (int i = 0; i < 3; ++i) {
    const char letra = Letra(i + 1);
    g.Enunciado +=
        std::string("   &+B") + letra + ")&-B " + GetL_QUI(var.preguntas[i], -1) + ".&LF";
    const Impreso& x = respuestas[var.magnitudes[i]];
    g.Solucion += std::string("&+B") + letra + ")&-B& " + x.valor + "& " + x.unidad +
                  (i < 2 ? ",   " : ".&LF");
  }
  g.Enunciado +=
      "&+I" + GetL_QUI("Datos", -1) + ": &+Ih&-I = " + FormatoCientifico(kPlanck, 5) +
      "& J·s,   &+Ic&-I = 3&E8& m/s,   &+Im_e&-I = " + FormatoCientifico(kMasaElectron, 4) +
      "& kg,   1 eV = " + FormatoCientifico(kJulioPorEv, 5) + "& J.&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%EL%", nombre},
                                                 {"%W0EV%", impresos[kW0].valor + "& eV"},
                                                 {"%W0J%", impresos[kW0J].valor + "& J"},
                                                 {"%L%", impresos[kL].valor + "& nm"},
                                                 {"%ECEV%", impresos[kEc].valor + "& eV"},
                                                 {"%L0%", impresos[kL0].valor + "& nm"},
                                                 {"%DDPF%", impresos[kEc].valor + "& V"},
                                                 {"%VEL%", impresos[kVel].valor + "& m/s"}});
  g.Enunciado = SinPuntoTrasInterrogacion(g.Enunciado);
}

}  // namespace comun
