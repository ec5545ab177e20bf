// The photoelectric effect: light of a given wavelength on a metal of
// known work function; threshold, energies, electron speed and its de
// Broglie wavelength.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "generators/common/atomic_constants.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace comun {
namespace {

struct Metal {
  const char* claveNombre;
  double w0;  // work function, eV
};

// The shortest wavelength (nm) of the incident light: air absorbs below it.
constexpr double kLambdaMinima = 200;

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

// The figures of the data the statement gives: the work function, the
// kinetic energy (and the stopping voltage that equals it) and the speed to
// three; the wavelengths are whole nanometres, three figures from 100 nm up.
constexpr int kCifrasDatos = 3;

// The data of one problem as the statement prints them, by quantity.
struct Datos {
  std::string l0, ec, vel, l, w0, w0J;
};

// The answers of the variant, worked from the data as printed and carrying
// the figures those data allow (the constants, of four figures, never
// limit them): a pupil who starts from the sheet reaches the key.
std::array<Medida, 9> Resolver(int variante, const Datos& d) {
  const Medida h = Constante(kPlanck), c = Constante(kLuz), ev = Constante(kJulioPorEv);
  const Medida me = Constante(kMasaElectron), hc = h * c, nm = Exacta(1E-9), dos = Exacta(2);
  const auto raiz = [](Medida x) { return Funcion(x, std::sqrt(x.valor)); };
  // The de Broglie wavelength (nm) of an electron of kinetic energy ecJ.
  const auto broglie = [&](Medida ecJ) { return h / raiz(dos * me * ecJ) / nm; };
  std::array<Medida, 9> r{};
  switch (variante) {
    case 0: {  // work function in eV and incident wavelength given
      const Medida w0 = Leida(d.w0), l = Leida(d.l);
      r[kL0] = hc / (w0 * ev) / nm;
      r[kEc] = hc / (l * nm) / ev - w0;
      r[kVel] = raiz(dos * r[kEc] * ev / me);
      break;
    }
    case 1: {  // kinetic energy and threshold wavelength given
      const Medida ec = Leida(d.ec), l0 = Leida(d.l0);
      r[kW0] = hc / (l0 * nm) / ev;
      r[kEf] = ec + r[kW0];
      r[kL] = hc / (r[kEf] * ev) / nm;
      break;
    }
    case 2: {  // work function in joules and stopping voltage given
      const Medida w0J = Leida(d.w0J), ecJ = Leida(d.ec) * ev;
      r[kL0] = hc / w0J / nm;
      r[kL] = hc / (w0J + ecJ) / nm;
      r[kLdB] = broglie(ecJ);
      break;
    }
    case 3: {  // incident and threshold wavelengths given
      const Medida l = Leida(d.l), l0 = Leida(d.l0);
      const Medida ecJ = hc / (l * nm) - hc / (l0 * nm);
      r[kF0] = c / (l0 * nm);
      r[kVel] = raiz(dos * ecJ / me);
      r[kLdB] = broglie(ecJ);
      break;
    }
    case 4: {  // electron speed and work function given
      const Medida v = Leida(d.vel), w0J = Leida(d.w0) * ev;
      r[kL0] = hc / w0J / nm;
      r[kF0] = w0J / h;
      r[kL] = hc / (w0J + Exacta(0.5) * me * v * v) / nm;
      break;
    }
    default: {  // incident wavelength and kinetic energy given
      const Medida l = Leida(d.l), ecJ = Leida(d.ec) * ev;
      r[kW0J] = hc / (l * nm) - ecJ;
      r[kL0] = hc / r[kW0J] / nm;
      r[kLdB] = broglie(ecJ);
      break;
    }
  }
  return r;
}

constexpr std::array<const char*, 9> kUnidades = {"nm", "eV", "m/s", "nm", "eV",
                                                  "eV", "nm", "Hz",  "J"};

// The metal's properties a variant gives (the work function, or the
// threshold wavelength) and asks (those of its three questions).
void DeclararAsuntos(int variante, const Metal& metal) {
  using namespace magnitud_comun;
  const ClaveEntidad m = Sustancia(std::string_view(metal.claveNombre).substr(2));
  AsuntosProblema& a = Generador().Asuntos;
  if (variante == 0 || variante == 2 || variante == 4) a.Dar(Asunto(kTrabajoExtraccion, m));
  if (variante == 1 || variante == 3) a.Dar(Asunto(kLongitudUmbral, m));
  for (Magnitud pedida : kVariantes[static_cast<size_t>(variante)].magnitudes) {
    if (pedida == kW0 || pedida == kW0J) a.Pedir(Asunto(kTrabajoExtraccion, m));
    if (pedida == kL0) a.Pedir(Asunto(kLongitudUmbral, m));
    if (pedida == kF0) a.Pedir(Asunto(kFrecuenciaUmbral, m));
  }
}

}  // namespace

void ProblemaFotoelectrico() {
  ParametrosGenerador& g = Generador();
  const Metal& metal = kMetales[static_cast<size_t>(Resto(g.NumVariante, 35))];
  const std::string nombre = GetL_QUI(metal.claveNombre, -1);
  const double f0 = metal.w0 * kJulioPorEv / kPlanck;
  const double l0 = rt::Int(kLuz / f0 / 1E-9 + 0.5);
  // The incident light, of a wavelength a school experiment has (from the
  // 200 nm that still cross air to the visible), from half the threshold
  // up to nine tenths of it; below 200 nm air absorbs it (the vacuum
  // ultraviolet). Platinum, whose threshold stands at 209 nm, takes light
  // from 200 nm to a few nanometres short of it.
  const double desde = std::max(rt::Int(0.5 * l0), kLambdaMinima);
  double hasta = rt::Int(0.9 * l0);
  if (hasta < desde) hasta = l0 - 4;
  const double l = Aleatorio(desde, hasta, 1, 1);
  const double ec = (kLuz / (l * 1E-9) - f0) * kPlanck / kJulioPorEv;
  const double v = std::sqrt(2 * ec * kJulioPorEv / kMasaElectron);

  const Datos datos = {FormatoNumero(l0),
                       FormatoDato(ec, kCifrasDatos),
                       FormatoDato(v, kCifrasDatos),
                       FormatoNumero(l),
                       FormatoDato(metal.w0, kCifrasDatos),
                       FormatoDato(metal.w0 * kJulioPorEv, kCifrasDatos)};

  const int variante = Resto(g.NumVariante, 6);
  const std::array<Medida, 9> respuestas = Resolver(variante, datos);
  const Variante& var = kVariantes[static_cast<size_t>(variante)];
  g.Enunciado = GetL_QUI(var.enunciado[0], -1) + ". " + GetL_QUI(var.enunciado[1], -1) + ". " +
                GetL_QUI("DCH", -1) + ":&LF";
  g.Solucion = "&SP=10:";
  for (int i = 0; i < 3; ++i) {
    const char letra = Letra(i + 1);
    g.Enunciado +=
        std::string("   &+B") + letra + ")&-B " + GetL_QUI(var.preguntas[i], -1) + ".&LF";
    const Magnitud m = var.magnitudes[i];
    g.Solucion += std::string("&+B") + letra + ")&-B& " + EscribirMedida(respuestas[m]) + "& " +
                  kUnidades[m] + (i < 2 ? "&,   " : ".&LF");
  }
  g.Enunciado += "&+I" + GetL_QUI("Datos", -1) + ": " + DatoPlanck() + "&,   " + DatoLuz() +
                 "&,   " + DatoMasaElectron() + "&,   " + DatoElectronvoltio() + ".&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%EL%", nombre},
                                                 {"%W0EV%", datos.w0 + "& eV"},
                                                 {"%W0J%", datos.w0J + "& J"},
                                                 {"%L%", datos.l + "& nm"},
                                                 {"%ECEV%", datos.ec + "& eV"},
                                                 {"%L0%", datos.l0 + "& nm"},
                                                 {"%DDPF%", datos.ec + "& V"},
                                                 {"%VEL%", datos.vel + "& m/s"}});
  g.Enunciado = SinPuntoTrasInterrogacion(g.Enunciado);
  DeclararAsuntos(variante, metal);
}

}  // namespace comun
