// Radioactive decay of an isotope: decay constant, mean life, half-life,
// the time for a mass to decay and the mass that remains.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "generators/common/nuclide_table.h"

namespace comun {
namespace {

// The isotopes of the problems, by atomic and mass number; their half-lives
// and units come from the shared nuclide table.
struct Isotopo {
  int z, a;
  const char* claveNombre;
};

constexpr std::array<Isotopo, 27> kIsotopos = {{
    {92, 235, "N_U"},  {37, 87, "N_Rb"},  {88, 226, "N_Ra"}, {38, 90, "N_Sr"},  {53, 131, "N_I"},
    {92, 238, "N_U"},  {20, 41, "N_Ca"},  {90, 229, "N_Th"}, {27, 60, "N_Co"},  {86, 222, "N_Rn"},
    {19, 40, "N_K"},   {6, 14, "N_C"},    {83, 207, "N_Bi"}, {48, 109, "N_Cd"}, {8, 15, "N_O"},
    {7, 16, "N_N"},    {86, 220, "N_Rn"}, {13, 28, "N_Al"},  {82, 210, "N_Pb"}, {87, 221, "N_Fr"},
    {89, 226, "N_Ac"}, {55, 137, "N_Cs"}, {90, 231, "N_Th"}, {11, 22, "N_Na"},  {14, 32, "N_Si"},
    {15, 33, "N_P"},   {16, 35, "N_S"},
}};

const char* ClaveUnidad(UnidadTiempo unidad) {
  switch (unidad) {
    case UnidadTiempo::Segundo:
      return "Segundo";
    case UnidadTiempo::Minuto:
      return "Minutos";
    case UnidadTiempo::Hora:
      return "Horas";
    case UnidadTiempo::Dia:
      return "Dias";
    default:
      return "Anyos";
  }
}

// The unit of the sample's mass: the largest in which a sample of the
// largest size drawn (500 units) stays below 1E13 Bq (about 270 Ci, a large
// sealed source), so that every sample could exist, and in which a
// laboratory could hold it: grams only of a nuclide held by the gram. A
// nuclide of a few seconds' half-life comes in picograms, uranium-238 in
// grams, thorium-229 in milligrams.
std::string UnidadMasa(const Nucleido& n) {
  static const struct {
    const char* texto;
    double gramos;
  } kUnidades[] = {{"g", 1}, {"mg", 1E-3}, {"\xB5g", 1E-6}, {"ng", 1E-9}, {"pg", 1E-12}};
  const double bqPorGramo = std::log(2.0) / SemividaEnSegundos(n) * 6.02214076E23 / n.a;
  const double maximo = SeTieneAGramos(n.z, n.a) ? 1 : 1E-3;
  for (const auto& u : kUnidades) {
    if (u.gramos <= maximo && 500 * u.gramos * bqPorGramo <= 1E13) return u.texto;
  }
  return "pg";
}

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

// The quantities of one problem as drawn, before the statement prints any
// of them.
struct Decaimiento {
  double semivida = 0, lambda = 0, tau = 0, t = 0;
  double m0 = 0, mR = 0, mD = 0;
};

Decaimiento Calcular(double semivida, double p, double m0) {
  Decaimiento d;
  d.semivida = semivida;
  d.lambda = std::log(2.0) / semivida;
  d.tau = 1 / d.lambda;
  d.t = -std::log(p / 100) / d.lambda;
  d.m0 = m0;
  d.mR = p * m0 / 100;
  d.mD = m0 - d.mR;
  return d;
}

// The figures of the statement's data: the half-life, mean life, decay
// constant, time and masses, each to four figures, zeros shown ("467&.0").
constexpr int kCifrasDatos = 4;

struct Datos {
  std::string semivida, tau, lambda, t, m0, mD, mR;
};

Datos Imprimir(const Decaimiento& d) {
  const auto dato = [](double x) { return FormatoDato(x, kCifrasDatos); };
  return {dato(d.semivida), dato(d.tau), dato(d.lambda), dato(d.t),
          dato(d.m0),       dato(d.mD),  dato(d.mR)};
}

// The three answers of the variant, worked from the data as the statement
// prints them and carrying the figures those data allow: a pupil who starts
// from the sheet reaches the key's values and figures.
struct Respuestas {
  Medida semivida, lambda, tau, t, mR;
};

Respuestas Resolver(const Datos& impresos, int variante) {
  const Medida ln2 = Exacta(std::log(2.0)), uno = Exacta(1);
  const Medida m0 = Leida(impresos.m0);
  Respuestas r;
  switch (variante) {
    case 3:
    case 11:  // from m0, t and the mass that remains
    case 7: {  // from m0, t and the mass that has decayed
      const Medida mR = variante == 7 ? m0 - Leida(impresos.mD) : Leida(impresos.mR);
      r.t = Leida(impresos.t);
      r.lambda = Ln(m0 / mR) / r.t;
      r.tau = uno / r.lambda;
      r.semivida = ln2 / r.lambda;
      break;
    }
    case 5:  // from the mean life, the time for m0 to fall to mR
      r.tau = Leida(impresos.tau);
      r.lambda = uno / r.tau;
      r.semivida = r.tau * ln2;
      r.t = r.tau * Ln(m0 / Leida(impresos.mR));
      break;
    case 9:  // from the decay constant, the time for mD of m0 to decay
      r.lambda = Leida(impresos.lambda);
      r.tau = uno / r.lambda;
      r.semivida = ln2 / r.lambda;
      r.t = Ln(m0 / (m0 - Leida(impresos.mD))) / r.lambda;
      break;
    case 1:  // from the half-life, the time for mD of m0 to decay
      r.semivida = Leida(impresos.semivida);
      r.lambda = ln2 / r.semivida;
      r.tau = uno / r.lambda;
      r.t = Ln(m0 / (m0 - Leida(impresos.mD))) / r.lambda;
      break;
    default: {  // from the half-life, the mass left after t
      r.semivida = Leida(impresos.semivida);
      r.lambda = ln2 / r.semivida;
      r.tau = uno / r.lambda;
      const Medida exponente = r.lambda * Leida(impresos.t);
      r.mR = m0 * Funcion(exponente, std::exp(-exponente.valor));
      break;
    }
  }
  return r;
}

Medida Valor(const Respuestas& r, Magnitud m) {
  switch (m) {
    case Magnitud::Lambda:
      return r.lambda;
    case Magnitud::Tau:
      return r.tau;
    case Magnitud::Semivida:
      return r.semivida;
    case Magnitud::Tiempo:
      return r.t;
    default:
      return r.mR;
  }
}

// The nuclide of the decay table that a statement names: "cobalt&hy60" or
// its symbol with the mass number above.
ClaveEntidad IsotopoImpreso(std::string_view isotopo) {
  if (const ClaveEntidad k = NucleidoImpreso(isotopo)) return k;
  for (const Isotopo& iso : kIsotopos) {
    if (isotopo == NombreNucleido(iso.claveNombre) + "&hy" + FormatoNumero(iso.a))
      return ClaveNucleido(iso.z, iso.a);
  }
  return 0;
}

}  // namespace

void ProblemaDesintegracion() {
  ParametrosGenerador& g = Generador();
  const Isotopo& iso = kIsotopos[static_cast<size_t>(Resto(g.NumVariante, 27))];
  const Nucleido* nucleido = BuscarNucleido(iso.z, iso.a);
  if (nucleido == nullptr || EsEstable(*nucleido))
    throw std::logic_error("no half-life for a decay problem's isotope");
  const double semivida = nucleido->semivida;
  const std::string nombre = NombreNucleido(iso.claveNombre);
  const std::string unidad = "& " + GetL_QUI(ClaveUnidad(nucleido->unidad), -1);
  // A decay constant takes the reciprocal of the unit's symbol ("d^-1", not
  // "days^-1").
  const std::string unidadInversa =
      "& " + GetL_QUI(std::string("SIMB_") + ClaveUnidad(nucleido->unidad), -1) + "^–^1";
  const std::string masa = UnidadMasa(*nucleido);
  const std::string isotopo = RndMayorQue(0.5) ? nombre + "&hy" + FormatoNumero(iso.a)
                                               : "#SPB(R" + FormatoNumero(iso.a) + "#T)( #SPB)" +
                                                     std::string(SimboloElemento(iso.z));
  const double p = Aleatorio(15, 90, 1, 1);
  const double m0 = Aleatorio(50, 500, 1, 1);
  const int v = Resto(g.NumVariante, 13);
  const Variante& var = VarianteDe(v);
  const Datos datos = Imprimir(Calcular(semivida, p, m0));
  const Respuestas respuestas = Resolver(datos, v);

  g.Enunciado = GetL_QUI(var.claveEnunciado, -1) + ". " + GetL_QUI("DCH", -1) + ":&LF";
  g.Solucion = "&SP=10:";
  for (int i = 0; i < 3; ++i) {
    const char letra = Letra(i + 1);
    g.Enunciado += std::string("    &+B") + letra + ")&-B " + GetL_QUI(var.claves[i], -1) + ".&LF";
    const Magnitud m = var.magnitudes[i];
    std::string cola;
    if (m == Magnitud::Lambda) {
      cola = unidadInversa + "      ";
    } else if (m == Magnitud::MasaRestante) {
      cola = " " + masa + "&LF";
    } else {
      cola = unidad + (i < 2 ? "      " : "&LF");
    }
    g.Solucion +=
        std::string("&+B") + letra + ")&-B& " + EscribirMedida(Valor(respuestas, m)) + cola;
  }

  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%ISOT%", isotopo},
                                                 {"%T12%", datos.semivida},
                                                 {"%TAU%", datos.tau},
                                                 {"%KK%", datos.lambda},
                                                 {"%T%", datos.t},
                                                 {"%UTI%", unidadInversa},
                                                 {"%UT%", unidad},
                                                 {"%M0%", datos.m0 + "& " + masa},
                                                 {"%MD%", datos.mD + " " + masa},
                                                 {"%MR%", datos.mR + "& " + masa}});
  g.Enunciado = SinPuntoTrasInterrogacion(g.Enunciado);
  // The nuclide's half-life, mean life or decay constant: the one the
  // statement gives, and those its questions ask.
  using namespace magnitud_comun;
  const ClaveEntidad nuclido = Derivada(&IsotopoImpreso, isotopo);
  const std::string_view enunciado = var.claveEnunciado;
  if (enunciado == "EAT_ISOT_T12_es") g.Asuntos.Dar(Asunto(kSemivida, nuclido));
  if (enunciado == "EAT_ISOT_TAU_es") g.Asuntos.Dar(Asunto(kVidaMedia, nuclido));
  if (enunciado == "EAT_ISOT_KKdesint_es") g.Asuntos.Dar(Asunto(kConstanteDesintegracion, nuclido));
  for (Magnitud m : var.magnitudes) {
    if (m == Magnitud::Semivida) g.Asuntos.Pedir(Asunto(kSemivida, nuclido));
    if (m == Magnitud::Tau) g.Asuntos.Pedir(Asunto(kVidaMedia, nuclido));
    if (m == Magnitud::Lambda) g.Asuntos.Pedir(Asunto(kConstanteDesintegracion, nuclido));
  }
}

}  // namespace comun
