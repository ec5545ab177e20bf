// Type 11: the average atomic mass of an element from its isotopes, or the
// abundances of its two isotopes from the average mass.
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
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

// A value as the statement prints it, read back.
double Impreso(double x, int cifras) {
  std::string texto = rt::Replace(FormatoCientifico(x, cifras), "&.", ".");
  return rt::Val(texto);
}

int NumeroMasico(double masa) {
  return static_cast<int>(rt::Int(masa + 0.5));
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
    media += Impreso(i.abundancia, 6) * Impreso(i.masa, 8) / 100;
  }
  int forma = 1;
  if (n == 2) forma = Rnd() < 0.37 ? 1 : 2;
  const std::string simbolo = e.simbolo;
  auto nuclido = [&](int i) {
    return simbolo + "-" + FormatoNumero(NumeroMasico(e.isotopos[i].masa));
  };
  if (forma == 1) {
    g.Enunciado = T("Elem_X_tiene_N_isot") + " ";
    for (int i = 0; i < n; ++i) {
      const Isotopo& x = e.isotopos[i];
      g.Enunciado += FormatoCientifico(x.abundancia, 6) + "& % " + nuclido(i) + " (" +
                     FormatoCientifico(x.masa, 8) + "& u)";
      if (i == n - 2) g.Enunciado += " " + y + " ";
      if (i < n - 2) g.Enunciado += ",  ";
    }
    g.Enunciado += ". " + T("Hallar_MAtom_media_X") + ".&LF";
    g.Solucion = "&SP=10: " + FormatoCientifico(media, 6) + " u.&LF";
  } else {
    g.Enunciado = T("Elem_X_tiene_2_isot") + " ";
    for (int i = 0; i < 2; ++i) {
      g.Enunciado += nuclido(i) + " (" + FormatoCientifico(e.isotopos[i].masa, 8) + "_ u)";
      if (i == 0) g.Enunciado += " " + y + " ";
    }
    g.Enunciado += ". " + T("Abund_de_MIsot_Mmedia") + ".&LF";
    // The abundances a pupil finds from the average mass and the isotope
    // masses as printed, to four figures.
    const double m1 = Impreso(e.isotopos[0].masa, 8), m2 = Impreso(e.isotopos[1].masa, 8);
    const double x1 = 100 * (Impreso(media, 6) - m2) / (m1 - m2);
    g.Solucion = "&SP=10: " + FormatoCientifico(x1, 4) + "& % " + nuclido(0) + " " + y + " " +
                 FormatoCientifico(100 - x1, 4) + "& % " + nuclido(1) + ".&LF";
  }
  g.Enunciado = Poner(g.Enunciado, "%NE%", nombre);
  g.Enunciado = Poner(g.Enunciado, "%NI%", FormatoNumero(n));
  g.Enunciado = Poner(g.Enunciado, "%MAT%", FormatoCientifico(media, 6) + "& u");
}

}  // namespace eat
