// Radioactive decay of an isotope: decay constant, mean life, half-life,
// the time for a mass to decay and the mass that remains.
#include <array>
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"

namespace comun {
namespace {

struct Isotopo {
  double a;
  const char* claveNombre;
  const char* simbolo;
  double semivida;  // in the unit of claveUnidad
  const char* claveUnidad;
};

constexpr std::array<Isotopo, 27> kIsotopos = {{
    {235, "N_U", "U", 7.038E8, "Anyos"},  {87, "N_Rb", "Rb", 4.88E10, "Anyos"},
    {226, "N_Ra", "Ra", 1602, "Anyos"},   {90, "N_Sr", "Sr", 28.9, "Anyos"},
    {131, "N_I", "I", 8.02, "Dias"},      {238, "N_U", "U", 4.468E9, "Anyos"},
    {41, "N_Ca", "Ca", 103000, "Anyos"},  {229, "N_Th", "Th", 7340, "Anyos"},
    {60, "N_Co", "Co", 5.2714, "Anyos"},  {222, "N_Rn", "Rn", 3.824, "Dias"},
    {40, "N_K", "K", 1.277E9, "Anyos"},   {14, "N_C", "C", 5730, "Anyos"},
    {207, "N_Bi", "Bi", 31.55, "Anyos"},  {109, "N_Cd", "Cd", 462.6, "Dias"},
    {15, "N_O", "O", 122, "Segundo"},     {8, "N_Be", "Be", 1E-16, "Segundo"},
    {213, "N_Po", "Po", 4E-6, "Segundo"}, {28, "N_Al", "Al", 2.25, "Minutos"},
    {210, "N_Pb", "Pb", 22.3, "Anyos"},   {221, "N_Fr", "Fr", 4.8, "Minutos"},
    {226, "N_Ac", "Ac", 29.37, "Horas"},  {137, "N_Cs", "Cs", 30.07, "Anyos"},
    {231, "N_Th", "Th", 25.5, "Horas"},   {22, "N_Na", "Na", 2.602, "Anyos"},
    {32, "N_Si", "Si", 170, "Anyos"},     {33, "N_P", "P", 25.3, "Dias"},
    {35, "N_S", "S", 87.32, "Dias"},
}};

enum class Magnitud { Lambda, Tau, Semivida, Tiempo, MasaRestante };

struct Variante {
  const char* claveEnunciado;
  const char* claves[3];
  Magnitud magnitudes[3];
};

const Variante kMitadPar = {"EAT_ISOT_T12_es",
                            {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_MR_de_T_M0"},
                            {Magnitud::Lambda, Magnitud::Tau, Magnitud::MasaRestante}};

const Variante& VarianteDe(int v) {
  static const Variante k1 = {"EAT_ISOT_T12_es",
                              {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_Tdesin_MD_M0"},
                              {Magnitud::Lambda, Magnitud::Tau, Magnitud::Tiempo}};
  static const Variante k3 = {"EAT_ISOT_M0_T_MR_es",
                              {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_T12"},
                              {Magnitud::Lambda, Magnitud::Tau, Magnitud::Semivida}};
  static const Variante k5 = {"EAT_ISOT_TAU_es",
                              {"EAT_Hallar_T12", "EAT_Hallar_KKdesint", "EAT_Hallar_Tdesin_MR_M0"},
                              {Magnitud::Semivida, Magnitud::Lambda, Magnitud::Tiempo}};
  static const Variante k7 = {"EAT_ISOT_M0_T_MD_es",
                              {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_T12"},
                              {Magnitud::Lambda, Magnitud::Tau, Magnitud::Semivida}};
  static const Variante k9 = {"EAT_ISOT_KKdesint_es",
                              {"EAT_Hallar_T12", "EAT_Hallar_TAU", "EAT_Hallar_Tdesin_MD_M0"},
                              {Magnitud::Semivida, Magnitud::Tau, Magnitud::Tiempo}};
  switch (v) {
    case 1:
      return k1;
    case 3:
    case 11:
      return k3;
    case 5:
      return k5;
    case 7:
      return k7;
    case 9:
      return k9;
    default:
      return kMitadPar;
  }
}

// The quantities of one problem. The statement shows some of them to four
// significant figures; every answer is worked out from the data as the
// statement prints them, so a pupil who starts from the sheet reaches the
// key's figures.
struct Decaimiento {
  double semivida = 0, lambda = 0, tau = 0, t = 0;
  double m0 = 0, mR = 0, mD = 0;
};

// The quantities as drawn, before the statement rounds any of them.
constexpr int kSinRedondeo = -1;

Decaimiento Calcular(double semivida, double p, double m0, int variante) {
  Decaimiento d;
  d.semivida = semivida;
  d.lambda = std::log(2.0) / semivida;
  d.tau = 1 / d.lambda;
  d.t = -std::log(p / 100) / d.lambda;
  d.m0 = m0;
  d.mR = p * m0 / 100;
  d.mD = m0 - d.mR;
  if (variante < 0) return d;

  // The data of the statement as printed.
  const double t = ComoImpreso(d.t, 4);
  const double mR = ComoImpreso(d.mR, 4);
  const double mD = ComoImpreso(d.mD, 4);
  switch (variante) {
    case 3:
    case 11:  // from m0, t and the mass that remains
      d.t = t;
      d.lambda = std::log(m0 / mR) / t;
      d.tau = 1 / d.lambda;
      d.semivida = std::log(2.0) / d.lambda;
      break;
    case 7:  // from m0, t and the mass that has decayed
      d.t = t;
      d.lambda = std::log(m0 / (m0 - mD)) / t;
      d.tau = 1 / d.lambda;
      d.semivida = std::log(2.0) / d.lambda;
      break;
    case 5:  // from the mean life, the time for m0 to fall to mR
      d.tau = ComoImpreso(d.tau, 4);
      d.lambda = 1 / d.tau;
      d.semivida = d.tau * std::log(2.0);
      d.t = std::log(m0 / mR) * d.tau;
      break;
    case 9:  // from the decay constant, the time for mD of m0 to decay
      d.lambda = ComoImpreso(d.lambda, 4);
      d.tau = 1 / d.lambda;
      d.semivida = std::log(2.0) / d.lambda;
      d.t = std::log(m0 / (m0 - mD)) / d.lambda;
      break;
    case 1:  // from the half-life, the time for mD of m0 to decay
      d.semivida = ComoImpreso(semivida, 4);
      d.lambda = std::log(2.0) / d.semivida;
      d.tau = 1 / d.lambda;
      d.t = std::log(m0 / (m0 - mD)) / d.lambda;
      break;
    default:  // from the half-life, the mass left after t
      d.semivida = ComoImpreso(semivida, 4);
      d.lambda = std::log(2.0) / d.semivida;
      d.tau = 1 / d.lambda;
      d.mR = m0 * std::exp(-d.lambda * t);
      break;
  }
  return d;
}

double Valor(const Decaimiento& d, Magnitud m) {
  switch (m) {
    case Magnitud::Lambda:
      return d.lambda;
    case Magnitud::Tau:
      return d.tau;
    case Magnitud::Semivida:
      return d.semivida;
    case Magnitud::Tiempo:
      return d.t;
    default:
      return d.mR;
  }
}

}  // namespace

void ProblemaDesintegracion() {
  ParametrosGenerador& g = Generador();
  const Isotopo& iso = kIsotopos[static_cast<size_t>(Resto(g.NumVariante, 27))];
  const std::string nombre = NombreNucleido(iso.claveNombre);
  const std::string unidad = "& " + GetL_QUI(iso.claveUnidad, -1);
  const std::string isotopo = RndMayorQue(0.5)
                                  ? nombre + "-" + FormatoNumero(iso.a)
                                  : "#SPB(R" + FormatoNumero(iso.a) + "#T)( #SPB)" + iso.simbolo;
  const double p = Aleatorio(15, 90, 1, 1);
  const double m0 = Aleatorio(50, 500, 1, 1);
  const int v = Resto(g.NumVariante, 13);
  const Variante& var = VarianteDe(v);
  const Decaimiento impreso = Calcular(iso.semivida, p, m0, v);
  const Decaimiento exacto = Calcular(iso.semivida, p, m0, kSinRedondeo);

  g.Enunciado = GetL_QUI(var.claveEnunciado, -1) + ". " + GetL_QUI("DCH", -1) + ":&LF";
  g.Solucion = "&SP=10:";
  for (int i = 0; i < 3; ++i) {
    const char letra = Letra(i + 1);
    g.Enunciado += std::string("    &+B") + letra + ")&-B " + GetL_QUI(var.claves[i], -1) + ".&LF";
    const Magnitud m = var.magnitudes[i];
    std::string cola;
    if (m == Magnitud::Lambda) {
      cola = unidad + "^–^1      ";
    } else if (m == Magnitud::MasaRestante) {
      cola = " g&LF";
    } else {
      cola = unidad + (i < 2 ? "      " : "&LF");
    }
    g.Solucion +=
        std::string("&+B") + letra + ")&-B& " + FormatoCientifico(Valor(impreso, m), 4) + cola;
  }

  // The statement gives the data unrounded by the answers' working.
  g.Enunciado =
      RellenarMarcadores(g.Enunciado, {{"%ISOT%", isotopo},
                                       {"%T12%", FormatoCientifico(exacto.semivida, 4)},
                                       {"%TAU%", FormatoCientifico(exacto.tau, 4)},
                                       {"%KK%", FormatoCientifico(exacto.lambda, 4)},
                                       {"%T%", FormatoCientifico(exacto.t, 4)},
                                       {"%UT%", unidad},
                                       {"%M0%", FormatoCientifico(m0, 4) + "& g"},
                                       {"%MD%", FormatoCientifico(exacto.mD, 4) + " g"},
                                       {"%MR%", FormatoCientifico(exacto.mR, 4) + "& g"}});
  g.Enunciado = SinPuntoTrasInterrogacion(g.Enunciado);
}

}  // namespace comun
