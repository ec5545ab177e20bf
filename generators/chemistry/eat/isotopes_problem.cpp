// Type 11: the average atomic mass of an element from its isotopes, or the
// abundances of its two isotopes from the average mass.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {
namespace {

struct Isotopo {
  double masa;          // u
  Tabulado abundancia;  // %, to the decimals of its source
};

struct ElementoIsotopos {
  const char* simbolo;
  Isotopo isotopos[4];
};

// Masses and abundances of the isotopes of 27 elements (IUPAC, "Isotopic
// compositions of the elements 1997"), the abundances with every decimal
// IUPAC gives them (Re 37.40 and 62.60 %, V 0.250 and 99.750 %). Iridium
// and lead, whose natural abundances IUPAC gives to the tenth only (lead's
// vary from ore to ore), take the best measurement of a single terrestrial
// source of IUPAC's 2009 evaluation, to the hundredth (lead: the common
// lead reference NIST SRM 981), so that an average mass of theirs keeps the
// figures of the others.
constexpr ElementoIsotopos kIsotopos[27] = {
    {"Li", {{6.0151223, 7.59_tab}, {7.016004, 92.41_tab}}},
    {"Ne", {{19.9924401759, 90.48_tab}, {20.99384674, 0.27_tab}, {21.99138551, 9.25_tab}}},
    {"B", {{10.012937, 19.9_tab}, {11.0093055, 80.1_tab}}},
    {"Mg", {{23.9850419, 78.99_tab}, {24.98583702, 10.00_tab}, {25.98259304, 11.01_tab}}},
    {"Re", {{184.9529557, 37.40_tab}, {186.9557508, 62.60_tab}}},
    {"Br", {{78.9183376, 50.69_tab}, {80.916291, 49.31_tab}}},
    {"Si", {{27.9769265327, 92.2296_tab}, {28.97649472, 4.6832_tab}, {29.97377022, 3.0872_tab}}},
    {"C", {{12, 98.93_tab}, {13.0033548378, 1.07_tab}}},
    {"S", {{31.97207069, 94.93_tab}, {32.9714585, 0.76_tab}, {33.96786683, 4.29_tab}, {35.96708088, 0.02_tab}}},
    {"Cu", {{62.9296011, 69.15_tab}, {64.9277937, 30.85_tab}}},
    {"Cl", {{34.96885271, 75.78_tab}, {36.9659026, 24.22_tab}}},
    {"K", {{38.9637069, 93.2581_tab}, {39.96399867, 0.0117_tab}, {40.96182597, 6.7302_tab}}},
    {"Ir", {{190.960591, 37.27_tab}, {192.962924, 62.73_tab}}},
    {"V", {{49.9471628, 0.250_tab}, {50.9439637, 99.750_tab}}},
    {"Cr", {{49.9460496, 4.345_tab}, {51.9405119, 83.789_tab}, {52.9406538, 9.501_tab}, {53.9388849, 2.365_tab}}},
    {"Tl", {{202.972329, 29.524_tab}, {204.974412, 70.476_tab}}},
    {"Sb", {{120.903818, 57.21_tab}, {122.9042157, 42.79_tab}}},
    {"Fe", {{53.9396148, 5.845_tab}, {55.9349421, 91.754_tab}, {56.9353987, 2.119_tab}, {57.9332805, 0.282_tab}}},
    {"Ga", {{68.925581, 60.108_tab}, {70.924705, 39.892_tab}}},
    {"Rb", {{84.9117893, 72.17_tab}, {86.9091835, 27.83_tab}}},
    {"Sr", {{83.913425, 0.56_tab}, {85.9092624, 9.86_tab}, {86.9088793, 7.00_tab}, {87.9056143, 82.58_tab}}},
    {"Ag", {{106.905093, 51.839_tab}, {108.904756, 48.161_tab}}},
    {"In", {{112.904061, 4.29_tab}, {114.903878, 95.71_tab}}},
    {"Ce", {{135.90714, 0.185_tab}, {137.905986, 0.251_tab}, {139.905434, 88.450_tab}, {141.90924, 11.114_tab}}},
    {"Eu", {{150.919846, 47.81_tab}, {152.921226, 52.19_tab}}},
    {"Lu", {{174.9407679, 97.41_tab}, {175.9426824, 2.59_tab}}},
    {"Pb",
     {{203.973029, 1.43_tab}, {205.974449, 24.14_tab}, {206.975881, 22.08_tab}, {207.976636, 52.35_tab}}},
};

// The figures of the average mass the abundance problem gives (at least),
// and of the isotopic masses: nine, as the binding-energy problems print
// the same nuclides' masses.
constexpr int kCifrasMedia = 6;
constexpr int kCifrasMasa = 9;

// The power of ten of x's first figure.
int Orden(double x) {
  return static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

int NumeroMasico(double masa) {
  return static_cast<int>(rt::Int(masa + 0.5));
}

// x to `cifras` significant figures with its trailing zeros ("10&.8110"),
// so that every average mass shows the same figures.
std::string CifrasFijas(double x, int cifras) {
  const double r = ValorImpreso(x, cifras);
  const int exponente = static_cast<int>(std::floor(std::log10(std::fabs(r))));
  return FormatoFijo(r, cifras - 1 - exponente);
}

// The abundances of an element all shown to the decimals of the most
// precise one ("10&.00" beside "78&.99" and "11&.01").
int DecimalesAbundancia(const ElementoIsotopos& e) {
  int d = 0;
  for (const Isotopo& i : e.isotopos) {
    if (i.masa != 0) d = std::max(d, i.abundancia.decimales());
  }
  return d;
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
    media += i.abundancia * i.masa / 100;
  }
  int forma = 1;
  if (n == 2) {
    forma = Rnd() < 0.37 ? 1 : 2;
    // A problem read back from a file asks what it asked: the average
    // mass, or the abundances.
    if (const std::optional<int> mostrada =
            comun::ClaveMostrada({"Hallar_MAtom_media_X", "Abund_de_MIsot_Mmedia"}))
      forma = *mostrada + 1;
  }
  const std::string simbolo = e.simbolo;
  // "Li&hy6": the hyphen of a nuclide's name, not a minus sign.
  auto nuclido = [&](int i) {
    return simbolo + "&hy" + FormatoNumero(NumeroMasico(e.isotopos[i].masa));
  };
  auto masa = [&](int i) { return FormatoCientifico(e.isotopos[i].masa, kCifrasMasa); };
  // The average mass the abundance problem gives: six figures, and more
  // for a heavy element, so that its difference from an isotope's mass, and
  // the abundances worked from it, keep the figures of the abundances the
  // table holds, four at least (rhenium's 186.2067 u, not 186.207, gives
  // its 37.40 %; silver's 107.8682 u its 51.839 %).
  const int cifrasAbundancia =
      std::max(4, CifrasDe(FormatoTabulado(e.isotopos[0].abundancia)));
  const int cifrasMedia =
      n == 2 ? std::max(kCifrasMedia, Orden(media) + cifrasAbundancia -
                                          Orden(media - e.isotopos[1].masa))
             : kCifrasMedia;
  const std::string mediaImpresa = CifrasFijas(media, cifrasMedia);
  if (forma == 1) {
    // The average worked from the abundances and masses as printed: each
    // isotope's share takes the figures of its abundance, and their sum the
    // decimals of the least precise share.
    const int decimales = DecimalesAbundancia(e);
    g.Enunciado = T("Elem_X_tiene_N_isot") + " ";
    Medida suma = Exacta(0);
    for (int i = 0; i < n; ++i) {
      const std::string abundancia = FormatoFijo(e.isotopos[i].abundancia, decimales);
      g.Enunciado += abundancia + "& % " + nuclido(i) + " (" + masa(i) + "& u)";
      if (i == n - 2) g.Enunciado += " " + y + " ";
      if (i < n - 2) g.Enunciado += "&,  ";
      const Medida m = e.isotopos[i].masa == 12 ? Exacta(12) : Leida(masa(i));
      suma = suma + Leida(abundancia) * m / Exacta(100);
    }
    g.Enunciado += ". " + T("Hallar_MAtom_media_X") + ".&LF";
    g.Solucion = "&SP=10: " + EscribirMedida(suma) + " u.&LF";
  } else {
    g.Enunciado = T("Elem_X_tiene_2_isot") + " ";
    for (int i = 0; i < 2; ++i) {
      g.Enunciado += nuclido(i) + " (" + masa(i) + "_ u)";
      if (i == 0) g.Enunciado += " " + y + " ";
    }
    g.Enunciado += ". " + T("Abund_de_MIsot_Mmedia") + ".&LF";
    // The abundances a pupil finds from the average mass and the isotope
    // masses as printed, x1 = 100 (M - m2) / (m1 - m2), with the figures
    // those data allow; the two add up to 100 %.
    // Carbon-12's 12 u is exact, by the definition of the unit.
    const auto leida = [&](int i) {
      return e.isotopos[i].masa == 12 ? Exacta(12) : Leida(masa(i));
    };
    const Medida m1 = leida(0), m2 = leida(1);
    const Medida x1 = (Leida(mediaImpresa) - m2) / (m1 - m2) * Exacta(100);
    const Medida x2 = Exacta(100) - x1;
    g.Solucion = "&SP=10: " + EscribirMedida(x1) + "& % " + nuclido(0) + " " + y + " " +
                 EscribirMedida(x2) + "& % " + nuclido(1) + ".&LF";
  }
  g.Enunciado = Poner(g.Enunciado, "%NE%", nombre);
  g.Enunciado = Poner(g.Enunciado, "%NI%", FormatoNumero(n));
  g.Enunciado = Poner(g.Enunciado, "%MAT%", mediaImpresa + "& u");
  // The element: its abundances give its average atomic mass (form 1), and
  // its average mass gives the abundances (form 2).
  const ClaveEntidad elemento = Sustancia(simbolo);
  const ClaveAsunto abundancias = Asunto(magnitud::kAbundancia, elemento);
  const ClaveAsunto masaMedia = Asunto(magnitud::kMasaAtomica, elemento);
  g.Asuntos.TratarDe(elemento);
  // Each isotope's name prints its mass number.
  DeclararLeyendo(&comun::DarMasicosDeIsotopos, g.Enunciado, g.Asuntos);
  g.Asuntos.Dar(forma == 1 ? abundancias : masaMedia);
  g.Asuntos.Pedir(forma == 1 ? masaMedia : abundancias);
}

}  // namespace eat
