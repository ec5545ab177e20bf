// Type 11: the average atomic mass of an element from its isotopes, or the
// abundances of its two isotopes from the average mass.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {
namespace {

struct Isotopo {
  double masa;        // u
  double abundancia;  // %
};

struct ElementoIsotopos {
  const char* simbolo;
  Isotopo isotopos[4];
};

constexpr ElementoIsotopos kIsotopos[27] = {
    {"Li", {{6.0151223, 7.59}, {7.016004, 92.41}}},
    {"Ne", {{19.9924401759, 90.48}, {20.99384674, 0.27}, {21.99138551, 9.25}}},
    {"B", {{10.012937, 19.9}, {11.0093054, 80.1}}},
    {"Mg", {{23.9850419, 78.99}, {24.98583702, 10}, {25.98259304, 11.01}}},
    {"Re", {{184.9529557, 37.4}, {186.9557508, 62.6}}},
    {"Br", {{78.9183376, 50.69}, {80.916291, 49.31}}},
    {"Si", {{27.9769265327, 92.2296}, {28.97649472, 4.6832}, {29.97377022, 3.0872}}},
    {"C", {{12, 98.93}, {13.0033548378, 1.07}}},
    {"S", {{31.97207069, 94.93}, {32.9714585, 0.76}, {33.96786683, 4.29}, {35.96708088, 0.02}}},
    {"Cu", {{62.9296011, 69.15}, {64.9277937, 30.85}}},
    {"Cl", {{34.96885271, 75.78}, {36.9659026, 24.22}}},
    {"K", {{38.9637069, 93.2581}, {39.96399867, 0.0117}, {40.96182597, 6.7302}}},
    {"Ir", {{190.960591, 37.3}, {192.962924, 62.7}}},
    {"V", {{49.9471628, 0.25}, {50.9439637, 99.75}}},
    {"Cr", {{49.9460496, 4.345}, {51.9405119, 83.789}, {52.9406538, 9.501}, {53.9388849, 2.365}}},
    {"Tl", {{202.972329, 29.524}, {204.974412, 70.476}}},
    {"Sb", {{120.903818, 57.21}, {122.9042157, 42.79}}},
    {"Fe", {{53.9396148, 5.845}, {55.9349421, 91.754}, {56.9353987, 2.119}, {57.9332805, 0.282}}},
    {"Ga", {{68.925581, 60.108}, {70.924705, 39.892}}},
    {"Rb", {{84.9117893, 72.17}, {86.9091835, 27.83}}},
    {"Sr", {{83.913425, 0.56}, {85.9092624, 9.86}, {86.9088793, 7}, {87.9056143, 82.58}}},
    {"Ag", {{106.905093, 51.839}, {108.904756, 48.161}}},
    {"In", {{112.904061, 4.29}, {114.903878, 95.71}}},
    {"Ce", {{135.90714, 0.185}, {137.905986, 0.251}, {139.905434, 88.45}, {141.90924, 11.114}}},
    {"Eu", {{150.919846, 47.81}, {152.921226, 52.19}}},
    {"Lu", {{174.9407679, 97.41}, {175.9426824, 2.59}}},
    {"Pb", {{203.973029, 1.4}, {205.974449, 24.1}, {206.975881, 22.1}, {207.976636, 52.4}}},
};

using comun::ComoImpreso;

// The figures of the average mass, in the statement and in the answer.
constexpr int kCifrasMedia = 6;

int NumeroMasico(double masa) {
  return static_cast<int>(rt::Int(masa + 0.5));
}

// x with exactly `decimales` decimals, trailing zeros kept, as markup.
std::string ConDecimales(double x, int decimales) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", std::max(decimales, 0), x);
  return rt::Replace(texto, ".", "&.");
}

// The decimals of a number as FormatoCientifico writes it with `cifras`
// figures (no trailing zeros).
int DecimalesImpresos(double x, int cifras) {
  const std::string texto = FormatoCientifico(x, cifras);
  const size_t punto = texto.find("&.");
  return punto == std::string::npos ? 0 : static_cast<int>(texto.size() - punto - 2);
}

// x to `cifras` significant figures with its trailing zeros ("10&.8110"),
// so that every average mass shows the same figures.
std::string CifrasFijas(double x, int cifras) {
  const double r = ComoImpreso(x, cifras);
  const int exponente = static_cast<int>(std::floor(std::log10(std::fabs(r))));
  return ConDecimales(r, cifras - 1 - exponente);
}

// The abundances of an element all shown to the decimals of the most
// precise one ("10&.00" beside "78&.99" and "11&.01").
int DecimalesAbundancia(const ElementoIsotopos& e) {
  int d = 0;
  for (const Isotopo& i : e.isotopos) {
    if (i.masa != 0) d = std::max(d, DecimalesImpresos(i.abundancia, 6));
  }
  return d;
}

// The decimals the abundances found from the average mass carry: the
// mass is printed to its last decimal, and half a unit there moves the
// abundance by 100 x that / (m1 - m2) %.
int DecimalesDeAbundanciaHallada(double media, double m1, double m2) {
  const double ultimo = kCifrasMedia - 1 - std::floor(std::log10(media));
  const double medio = 0.5 * std::pow(10.0, -ultimo);
  const double error = 100 * medio / std::fabs(m1 - m2);
  return std::clamp(static_cast<int>(std::floor(-std::log10(error))), 0, 4);
}

}  // namespace

void ProblemaMasaAtomicaMedia() {
  if (RamaCatalogo("3", "150", nullptr)) return;
  ParametrosGenerador& g = Generador();
  std::string nombres[27];
  for (int i = 0; i < 27; ++i) nombres[i] = T(std::string("N_") + kIsotopos[i].simbolo);
  const std::string y = T("and");

  const ElementoIsotopos& e = kIsotopos[Resto(27)];
  // The element name without a remark in brackets ("carbon (graphite)"
  // names the solid, not the element).
  std::string nombre = nombres[Resto(27)];
  if (const size_t p = nombre.find(" ("); p != std::string::npos) nombre.resize(p);
  int n = 0;
  double media = 0;
  for (const Isotopo& i : e.isotopos) {
    if (i.masa == 0) continue;
    ++n;
    // The average worked from the masses and abundances as printed.
    media += ComoImpreso(i.abundancia, 6) * ComoImpreso(i.masa, 8) / 100;
  }
  int forma = 1;
  if (n == 2) forma = Rnd() < 0.37 ? 1 : 2;
  const std::string simbolo = e.simbolo;
  // "Li&hy6": the hyphen of a nuclide's name, not a minus sign.
  auto nuclido = [&](int i) {
    return simbolo + "&hy" + FormatoNumero(NumeroMasico(e.isotopos[i].masa));
  };
  const std::string mediaImpresa = CifrasFijas(media, kCifrasMedia);
  if (forma == 1) {
    const int decimales = DecimalesAbundancia(e);
    g.Enunciado = T("Elem_X_tiene_N_isot") + " ";
    for (int i = 0; i < n; ++i) {
      const Isotopo& x = e.isotopos[i];
      g.Enunciado += ConDecimales(x.abundancia, decimales) + "& % " + nuclido(i) + " (" +
                     FormatoCientifico(x.masa, 8) + "& u)";
      if (i == n - 2) g.Enunciado += " " + y + " ";
      if (i < n - 2) g.Enunciado += ",  ";
    }
    g.Enunciado += ". " + T("Hallar_MAtom_media_X") + ".&LF";
    g.Solucion = "&SP=10: " + mediaImpresa + " u.&LF";
  } else {
    g.Enunciado = T("Elem_X_tiene_2_isot") + " ";
    for (int i = 0; i < 2; ++i) {
      g.Enunciado += nuclido(i) + " (" + FormatoCientifico(e.isotopos[i].masa, 8) + "_ u)";
      if (i == 0) g.Enunciado += " " + y + " ";
    }
    g.Enunciado += ". " + T("Abund_de_MIsot_Mmedia") + ".&LF";
    // The abundances a pupil finds from the average mass and the isotope
    // masses as printed, to the decimals those data fix; the two add up to
    // 100 %.
    const double m1 = ComoImpreso(e.isotopos[0].masa, 8), m2 = ComoImpreso(e.isotopos[1].masa, 8);
    const double x1 = 100 * (ComoImpreso(media, kCifrasMedia) - m2) / (m1 - m2);
    const int d = DecimalesDeAbundanciaHallada(media, m1, m2);
    const double escala = std::pow(10.0, d);
    const double x1Impreso = std::round(x1 * escala) / escala;
    g.Solucion = "&SP=10: " + ConDecimales(x1Impreso, d) + "& % " + nuclido(0) + " " + y + " " +
                 ConDecimales(100 - x1Impreso, d) + "& % " + nuclido(1) + ".&LF";
  }
  g.Enunciado = Poner(g.Enunciado, "%NE%", nombre);
  g.Enunciado = Poner(g.Enunciado, "%NI%", FormatoNumero(n));
  g.Enunciado = Poner(g.Enunciado, "%MAT%", mediaImpresa + "& u");
}

}  // namespace eat
