// Nuclear reactions to complete: captures, emissions, beta decay and
// fusions of two nuclides, one term of each blanked.
#include <array>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "core/modules/swaps.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace comun {
namespace {

// Symbol and mass number of the most common nuclide of each element, by
// atomic number; Z = 0 is the neutron. From Z = 21 on the symbol carries a
// "*": such a nuclide keeps its symbol when it is the blanked term.
struct Nucleido {
  const char* simbolo;
  double a;
};
constexpr std::array<Nucleido, 104> kElementos = {{
    {"n", 1},     {"H", 1},     {"He", 4},    {"Li", 7},    {"Be", 9},    {"B", 11},
    {"C", 12},    {"N", 14},    {"O", 16},    {"F", 19},    {"Ne", 20},   {"Na", 23},
    {"Mg", 24},   {"Al", 27},   {"Si", 28},   {"P", 31},    {"S", 32},    {"Cl", 35},
    {"Ar", 40},   {"K", 39},    {"Ca", 40},   {"*Sc", 45},  {"*Ti", 48},  {"*V", 51},
    {"*Cr", 52},  {"*Mn", 55},  {"*Fe", 56},  {"*Co", 59},  {"*Ni", 59},  {"*Cu", 64},
    {"*Zn", 65},  {"*Ga", 70},  {"*Ge", 73},  {"*As", 75},  {"*Se", 79},  {"*Br", 80},
    {"*Kr", 84},  {"*Rb", 85},  {"*Sr", 88},  {"*Y", 89},   {"*Zr", 91},  {"*Nb", 93},
    {"*Mo", 96},  {"*Tc", 98},  {"*Ru", 101}, {"*Rh", 103}, {"*Pd", 106}, {"*Ag", 108},
    {"*Cd", 112}, {"*In", 115}, {"*Sn", 119}, {"*Sb", 122}, {"*Te", 128}, {"*I", 129},
    {"*Xe", 131}, {"*Cs", 133}, {"*Ba", 137}, {"*La", 139}, {"*Ce", 140}, {"*Pr", 141},
    {"*Nd", 144}, {"*Pm", 145}, {"*Sm", 150}, {"*Eu", 152}, {"*Gd", 157}, {"*Tb", 159},
    {"*Dy", 163}, {"*Ho", 165}, {"*Er", 167}, {"*Tm", 169}, {"*Yb", 173}, {"*Lu", 175},
    {"*Hf", 178}, {"*Ta", 181}, {"*W", 184},  {"*Re", 186}, {"*Os", 190}, {"*Ir", 192},
    {"*Pt", 195}, {"*Au", 197}, {"*Hg", 201}, {"*Tl", 204}, {"*Pb", 207}, {"*Bi", 209},
    {"*Po", 209}, {"*At", 210}, {"*Rn", 222}, {"*Fr", 223}, {"*Ra", 226}, {"*Ac", 227},
    {"*Th", 232}, {"*Pa", 231}, {"*U", 238},  {"*Np", 237}, {"*Pu", 244}, {"*Am", 243},
    {"*Cm", 247}, {"*Bk", 247}, {"*Cf", 251}, {"*Es", 252}, {"*Fm", 257}, {"*Md", 258},
    {"*No", 259}, {"*Lr", 262},
}};

const char* const kNeutron = "#SPB(R1#T)(0#SPB)n";
const char* const kProton = "#SPB(R1#T)(1#SPB)H";
const char* const kAlfa = "#SPB(R4#T)(2#SPB)He";
const char* const kElectron = "#SPB(R0#T)(-1#SPB)&beta";
const char* const kGamma = "&gamma";

// A nuclide of mass number a with the symbol of atomic number z.
std::string Termino(double a, int z) {
  return "#SPB(R" + FormatoNumero(a) + "#T)(" + FormatoNumero(z) + "#SPB)" +
         kElementos[static_cast<size_t>(z)].simbolo;
}

std::string Nucleo(int z) {
  return Termino(kElementos[static_cast<size_t>(z)].a, z);
}

double MasaDe(int z) {
  return kElementos[static_cast<size_t>(z)].a;
}

struct Reaccion {
  std::string t[4];  // left first, left second, right first, right second
};

std::string Texto(const Reaccion& r) {
  std::string s = r.t[0];
  if (!r.t[1].empty()) s += "   +   " + r.t[1];
  s += "   &ars   " + r.t[2];
  if (!r.t[3].empty()) s += "   +   " + r.t[3];
  return s;
}

// The reaction of kind k with freshly drawn atomic numbers.
Reaccion Sortear(int k) {
  Reaccion r;
  if (k <= 4) {
    const int z = SorteoEntero(k == 3 ? 3 : 2, 40);
    const double a = MasaDe(z);
    r.t[0] = Nucleo(z);
    switch (k) {
      case 1:
        r.t[1] = kNeutron;
        r.t[2] = Termino(a + 1, z);
        break;
      case 2:
        r.t[1] = kProton;
        r.t[2] = Termino(a + 1, z + 1);
        break;
      case 3:
        r.t[1] = kAlfa;
        r.t[2] = Termino(a + 4, z + 2);
        break;
      default:
        r.t[1] = kElectron;
        r.t[2] = Termino(a, z - 1);
        break;
    }
    return r;
  }
  const int minimo = k <= 6 ? 2 : 3;
  const int z1 = SorteoEntero(minimo, 50);
  const int z2 = SorteoEntero(minimo, 50);
  const double a = MasaDe(z1) + MasaDe(z2);
  r.t[0] = Nucleo(z1);
  r.t[1] = Nucleo(z2);
  switch (k) {
    case 5:
      r.t[2] = Termino(a - 1, z1 + z2);
      r.t[3] = kNeutron;
      break;
    case 6:
      r.t[2] = Termino(a - 1, z1 + z2 - 1);
      r.t[3] = kProton;
      break;
    case 7:
      r.t[2] = Termino(a - 4, z1 + z2 - 2);
      r.t[3] = kAlfa;
      break;
    case 8:
      r.t[2] = Termino(a, z1 + z2 + 1);
      r.t[3] = kElectron;
      break;
    default:
      r.t[2] = Termino(a, z1 + z2);
      r.t[3] = kGamma;
      break;
  }
  return r;
}

// A heavy nuclide keeps its symbol under the blank; anything else is
// blanked whole.
std::string EnBlanco(const std::string& termino) {
  const size_t estrella = termino.find('*');
  if (estrella != std::string::npos) {
    return "#SPB(R.....#T)(.....#SPB)" + termino.substr(estrella + 1);
  }
  return "......";
}

std::string SinEstrellas(const std::string& s) {
  return rt::Replace(s, "*", "");
}

}  // namespace

void ProblemaReaccionesNucleares() {
  ParametrosGenerador& g = Generador();
  const int n = NumeroApartados();
  g.Enunciado = GetL_FIS("CompletarReacNucleares", -1) + ":&LF";
  std::array<std::string, 28> respuestas;
  for (int i = 1; i <= n; ++i) {
    int k = Resto(static_cast<long long>(g.NumVariante) + i, 9) + 1;
    if (RndMayorQue(0.9)) k = SorteoEntero(1, 9);

    std::string respuesta, enunciado;
    // A repeated reaction is drawn again; should the draws keep repeating,
    // the last one stands rather than the sheet never coming.
    for (int intento = 0; intento < kMaxIntentos; ++intento) {
      Reaccion r = Sortear(k);
      if (RndMayorQue(0.4)) {
        IntercambiarCadena(r.t[0], r.t[2]);
        IntercambiarCadena(r.t[1], r.t[3]);
      }
      respuesta = Texto(r);
      int oculto;
      if (RndMayorQue(0.5)) {
        oculto = r.t[1].empty() ? 0 : 1;
      } else {
        oculto = r.t[3].empty() ? 2 : 3;
      }
      r.t[oculto] = EnBlanco(r.t[oculto]);
      enunciado = Texto(r);
      bool repetida = false;
      for (int j = 1; j < i; ++j)
        repetida = repetida || respuestas[static_cast<size_t>(j)] == respuesta;
      if (!repetida) break;
    }
    respuestas[static_cast<size_t>(i)] = respuesta;

    const bool par = i % 2 == 0;
    const bool finLinea = par || i == n;
    const std::string letra = std::string("&+B") + Letra(i) + ")&-B  ";
    g.Enunciado += (par ? "&SP=52:" : "&SP=3:") + letra + SinEstrellas(enunciado);
    g.Solucion += (par ? "&SP=55:" : "&SP=10:") + letra + SinEstrellas(respuesta);
    if (finLinea) {
      g.Enunciado += "&LF";
      g.Solucion += "&LF";
    }
  }
}

}  // namespace comun
