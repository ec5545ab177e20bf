// Nuclear reactions to complete, one term of each blanked. Every reaction
// is one that happens: a decay of a radioactive nuclide by one of its real
// modes (from the shared nuclide table), a transmutation that has been
// carried out, a fusion reaction of the stars measured in the laboratory,
// or the fission of a fissile nuclide by a slow neutron.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "generators/common/nuclide_table.h"
#include "platform/random_stream.h"

namespace comun {
namespace {

// An electron is written e when it is captured or knocked out and beta
// when a nucleus emits it in beta-minus decay. Every equation carries the
// neutrino its weak process involves: an electron capture gives off an
// electron neutrino, a beta-minus decay an electron antineutrino.
enum class Particula {
  Nucleo,
  Neutron,
  Proton,
  Alfa,
  Electron,
  Beta,
  Gamma,
  Neutrino,
  Antineutrino
};

struct Termino {
  Particula particula = Particula::Nucleo;
  int z = 0, a = 0;  // of a nucleus
  int veces = 1;     // several neutrons of a fission
};

struct Reaccion {
  std::vector<Termino> izquierda, derecha;
  double peso = 1;  // how often the draw takes it, against the others of its list
};

// How often a reaction comes up. A school course teaches the decays of the
// familiar nuclides, the classic transmutations (Rutherford's, Chadwick's,
// the Joliot-Curies', Cockcroft and Walton's), fusion of hydrogen isotopes
// and the fission of uranium-235 and plutonium-239: these come up most.
// Proton emitters, neutrino captures and the syntheses and decays of the
// heaviest elements are measured facts a school course leaves out: they
// come up seldom.
constexpr double kEscolar = 8, kOtra = 1, kRara = 0.05;

// ---- Reactions that have been carried out ------------------------------------
// Written as they read: "9Be + a > 12C + n" (particles n, p, a for the alpha
// particle, e for the electron, g for the gamma ray, v for the electron
// neutrino; "3n" for three neutrons); "*" before a reaction a school course
// teaches, "~" before one it leaves out. The nine kinds keep their shapes:
// kind 1 adds a neutron to a nucleus, 2 a proton, 3 an alpha particle; 4
// moves an electron; 5 to 9 join two nuclei into one nucleus and a neutron,
// a proton, an alpha particle, an electron or a gamma ray. The "direct"
// lists read that way; the "inverse" lists read the other way round, from
// the one nucleus to the two.

struct Lista {
  std::vector<const char*> directas, inversas;
};

const Lista& Transmutaciones(int tipo) {
  static const std::array<Lista, 10> kListas = {{
      {},
      // 1: neutron capture (the inverse, neutron emission, happens only from
      // unbound nuclei, which no problem shows).
      {{"*23Na + n > 24Na",  "27Al + n > 28Al",   "*31P + n > 32P",     "40Ar + n > 41Ar",
        "45Sc + n > 46Sc",   "50Cr + n > 51Cr",   "58Fe + n > 59Fe",    "63Cu + n > 64Cu",
        "64Zn + n > 65Zn",   "109Ag + n > 110Ag", "127I + n > 128I",    "130Te + n > 131Te",
        "133Cs + n > 134Cs", "151Eu + n > 152Eu", "164Dy + n > 165Dy",  "186W + n > 187W",
        "191Ir + n > 192Ir", "202Hg + n > 203Hg", "*232Th + n > 233Th", "*235U + n > 236U"},
       {}},
      // 2: proton capture, as in the CNO and neon-sodium cycles; the inverse,
      // proton emission, comes from the nuclide table.
      {{"6Li + p > 7Be", "11B + p > 12C", "13C + p > 14N", "15N + p > 16O", "16O + p > 17F",
        "17O + p > 18F", "18O + p > 19F", "20Ne + p > 21Na", "23Na + p > 24Mg", "24Mg + p > 25Al",
        "25Mg + p > 26Al", "26Mg + p > 27Al", "27Al + p > 28Si", "30Si + p > 31P", "31P + p > 32S"},
       {}},
      // 3: alpha capture, as in helium burning; the inverse, alpha decay,
      // comes from the nuclide table.
      {{"3H + a > 7Li", "6Li + a > 10B", "7Li + a > 11B", "14N + a > 18F", "15N + a > 19F",
        "18O + a > 22Ne", "20Ne + a > 24Mg", "22Ne + a > 26Mg", "24Mg + a > 28Si", "28Si + a > 32S",
        "32S + a > 36Ar", "36Ar + a > 40Ca", "40Ca + a > 44Ti"},
       {}},
      // 4: electron capture and beta-minus decay, both from the nuclide table.
      {},
      // 5: (p,n), (d,n), deuterium and tritium fusion and the discoveries of
      // technetium and of elements 106 to 113 (GSI, RIKEN); inverse: (n,p)
      // reactions and the slow-neutron fission of uranium-233, uranium-235
      // and plutonium-239 into fragment pairs that are observed.
      {{"*2H + 2H > 3He + n", "*2H + 3H > 4He + n", "3H + p > 3He + n", "7Li + p > 7Be + n",
        "11B + p > 11C + n", "18O + p > 18F + n", "9Be + 2H > 10B + n", "12C + 2H > 13N + n",
        "14N + 2H > 15O + n", "96Mo + 2H > 97Tc + n", "~208Pb + 54Cr > 261Sg + n",
        "~209Bi + 54Cr > 262Bh + n", "~208Pb + 58Fe > 265Hs + n", "~209Bi + 58Fe > 266Mt + n",
        "~208Pb + 62Ni > 269Ds + n", "~209Bi + 64Ni > 272Rg + n", "~208Pb + 70Zn > 277Cn + n",
        "~209Bi + 70Zn > 278Nh + n"},
       {"3He + n > 3H + p",
        "*14N + n > 14C + p",
        "16O + n > 16N + p",
        "27Al + n > 27Mg + p",
        "32S + n > 32P + p",
        "33S + n > 33P + p",
        "35Cl + n > 35S + p",
        "54Fe + n > 54Mn + p",
        "58Ni + n > 58Co + p",
        "64Zn + n > 64Cu + p",
        "*235U + n > 141Ba + 92Kr + 3n",
        "*235U + n > 144Ba + 89Kr + 3n",
        "*235U + n > 140Xe + 94Sr + 2n",
        "*235U + n > 139Xe + 95Sr + 2n",
        "*235U + n > 137Te + 97Zr + 2n",
        "*235U + n > 140Cs + 93Rb + 3n",
        "*235U + n > 132Sn + 101Mo + 3n",
        "*235U + n > 138I + 95Y + 3n",
        "*239Pu + n > 134Xe + 103Zr + 3n",
        "*239Pu + n > 137Xe + 100Zr + 3n",
        "*239Pu + n > 144Ba + 93Sr + 3n",
        "*239Pu + n > 146Ba + 91Sr + 3n",
        "233U + n > 138Xe + 93Sr + 3n",
        "233U + n > 142Ba + 89Kr + 3n",
        "233U + n > 135Te + 97Zr + 2n"}},
      // 6: (d,p) and deuterium-helium-3 fusion; inverse: (p,alpha), with the
      // splitting of lithium-7 by Cockcroft and Walton.
      {{"*2H + 2H > 3H + p", "3He + 2H > 4He + p", "6Li + 2H > 7Li + p", "9Be + 2H > 10Be + p",
        "12C + 2H > 13C + p", "13C + 2H > 14C + p", "23Na + 2H > 24Na + p", "27Al + 2H > 28Al + p",
        "31P + 2H > 32P + p", "*59Co + 2H > 60Co + p", "98Mo + 2H > 99Mo + p"},
       {"*7Li + p > 4He + a", "6Li + p > 3He + a", "9Be + p > 6Li + a", "14N + p > 11C + a",
        "15N + p > 12C + a", "17O + p > 14N + a", "18O + p > 15N + a", "19F + p > 16O + a",
        "23Na + p > 20Ne + a", "27Al + p > 24Mg + a"}},
      // 7: (n,alpha), (d,alpha) and carbon and oxygen burning; inverse:
      // (alpha,n) and (alpha,p), with Rutherford's transmutation of nitrogen,
      // Chadwick's neutron, the Joliot-Curies' artificial radioactivity and
      // the discoveries of curium, californium and mendelevium.
      {{"*6Li + n > 3H + a", "*10B + n > 7Li + a", "14N + n > 11B + a", "16O + n > 13C + a",
        "27Al + n > 24Na + a", "59Co + n > 56Mn + a", "6Li + 2H > 4He + a", "9Be + 2H > 7Li + a",
        "12C + 12C > 20Ne + a", "12C + 16O > 24Mg + a", "16O + 16O > 28Si + a"},
       {"4He + a > 7Li + p", "7Li + a > 10B + n", "*9Be + a > 12C + n", "10B + a > 13N + n",
        "10B + a > 13C + p", "11B + a > 14N + n", "*14N + a > 17O + p", "19F + a > 22Na + n",
        "19F + a > 22Ne + p", "23Na + a > 26Mg + p", "*27Al + a > 30P + n", "27Al + a > 30Si + p",
        "209Bi + a > 212At + n", "239Pu + a > 242Cm + n", "~242Cm + a > 245Cf + n",
        "~253Es + a > 256Md + n"}},
      // 8: neutrino capture of the chlorine and gallium solar-neutrino
      // detectors, written neutrino first as such reactions are; inverse:
      // electron capture with its neutrino, from the nuclide table.
      {{"~v + 37Cl > 37Ar + e", "~v + 71Ga > 71Ge + e"}, {}},
      // 9: radiative capture (the proton-proton chain, the CNO cycle, helium
      // burning, reactor activation); inverse: photodisintegration.
      {{"*1H + n > 2H + g", "2H + n > 3H + g", "*2H + p > 3He + g", "3H + p > 4He + g",
        "3He + a > 7Be + g", "7Be + p > 8B + g", "12C + p > 13N + g", "14N + p > 15O + g",
        "12C + a > 16O + g", "16O + a > 20Ne + g", "*59Co + n > 60Co + g", "*98Mo + n > 99Mo + g",
        "197Au + n > 198Au + g", "*238U + n > 239U + g"},
       {"2H + g > 1H + n", "7Li + g > 4He + 3H", "12C + g > 11C + n", "14N + g > 13N + n",
        "16O + g > 15O + n", "20Ne + g > 16O + a", "63Cu + g > 62Cu + n", "65Cu + g > 64Cu + n",
        "181Ta + g > 180Ta + n", "197Au + g > 196Au + n", "238U + g > 237U + n"}},
  }};
  return kListas[static_cast<size_t>(tipo)];
}

Termino LeerTermino(std::string_view t) {
  if (t == "n") return {Particula::Neutron, 0, 1};
  if (t == "p") return {Particula::Proton, 1, 1};
  if (t == "a") return {Particula::Alfa, 2, 4};
  if (t == "e") return {Particula::Electron, -1, 0};
  if (t == "g") return {Particula::Gamma, 0, 0};
  if (t == "v") return {Particula::Neutrino, 0, 0};
  size_t i = 0;
  int numero = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') numero = numero * 10 + (t[i++] - '0');
  if (t.substr(i) == "n" && numero > 1) return {Particula::Neutron, 0, 1, numero};
  const int z = NumeroAtomico(t.substr(i));
  if (z < 1 || numero < z || BuscarNucleido(z, numero) == nullptr)
    throw std::logic_error("no such nuclide in a nuclear reaction: " + std::string(t));
  return {Particula::Nucleo, z, numero};
}

std::vector<Termino> LeerLado(std::string_view lado) {
  std::vector<Termino> terminos;
  for (size_t inicio = 0;;) {
    const size_t mas = lado.find(" + ", inicio);
    terminos.push_back(LeerTermino(lado.substr(inicio, mas - inicio)));
    if (mas == std::string_view::npos) return terminos;
    inicio = mas + 3;
  }
}

ZA Suma(const std::vector<Termino>& lado) {
  ZA s{0, 0};
  for (const Termino& t : lado) {
    s.z += t.z * t.veces;
    s.a += t.a * t.veces;
  }
  return s;
}

Reaccion LeerReaccion(std::string_view r) {
  double peso = kOtra;
  if (r.front() == '*' || r.front() == '~') {
    peso = r.front() == '*' ? kEscolar : kRara;
    r.remove_prefix(1);
  }
  const size_t flecha = r.find(" > ");
  Reaccion reaccion{LeerLado(r.substr(0, flecha)), LeerLado(r.substr(flecha + 3)), peso};
  const ZA izquierda = Suma(reaccion.izquierda), derecha = Suma(reaccion.derecha);
  if (izquierda.z != derecha.z || izquierda.a != derecha.a)
    throw std::logic_error("unbalanced nuclear reaction: " + std::string(r));
  return reaccion;
}

Termino Nucleo(ZA za) {
  return {Particula::Nucleo, za.z, za.a};
}

// The radioactive nuclides a school course names: the natural decay series
// of uranium and thorium, the tracers and sources of medicine and industry,
// radiocarbon and potassium-40, the fission products of fallout, the
// nuclides of a reactor's fuel (Z, A).
constexpr ZA kNucleidosEscolares[] = {
    {1, 3},    {4, 7},    {6, 14},   {11, 22},  {11, 24},  {15, 32},  {16, 35},  {18, 37},
    {19, 40},  {20, 45},  {24, 51},  {26, 55},  {26, 59},  {27, 57},  {27, 60},  {30, 65},
    {36, 85},  {38, 90},  {39, 90},  {42, 99},  {43, 99},  {48, 109}, {53, 123}, {53, 125},
    {53, 131}, {54, 133}, {55, 137}, {77, 192}, {79, 198}, {81, 201}, {82, 210}, {82, 212},
    {82, 214}, {83, 210}, {83, 212}, {83, 214}, {84, 210}, {84, 212}, {84, 214}, {84, 216},
    {84, 218}, {86, 220}, {86, 222}, {88, 224}, {88, 226}, {88, 228}, {89, 228}, {90, 228},
    {90, 230}, {90, 232}, {90, 234}, {91, 234}, {92, 234}, {92, 235}, {92, 238}, {92, 239},
    {93, 237}, {93, 239}, {94, 238}, {94, 239}, {94, 241}, {95, 241}};

double PesoDesintegracion(const Nucleido& n, ModoDesintegracion modo) {
  if (modo == kEmisionProton || n.z > 100) return kRara;
  for (const ZA& e : kNucleidosEscolares) {
    if (e.z == n.z && e.a == n.a) return kEscolar;
  }
  return kOtra;
}

// Every decay of the nuclide table in mode `modo` whose daughter the table
// holds, written by `escribir`.
template <typename F>
void Desintegraciones(ModoDesintegracion modo, std::vector<Reaccion>& lista, F escribir) {
  for (const Nucleido& n : Nucleidos()) {
    if (!(n.modos & modo)) continue;
    const ZA hija = Hija(n, modo);
    if (BuscarNucleido(hija.z, hija.a) == nullptr) continue;
    Reaccion r = escribir(Nucleo({n.z, n.a}), Nucleo(hija));
    r.peso = PesoDesintegracion(n, modo);
    lista.push_back(r);
  }
}

// The reactions of a kind read one way and the other, with the running
// sums of their weights, and the fraction a draw must pass to read them
// the inverse way.
struct Reservas {
  std::vector<Reaccion> directas, inversas;
  std::vector<double> pesosDirectas, pesosInversas;
  double umbral = 0.4;
};

std::vector<double> Acumulados(const std::vector<Reaccion>& lista) {
  std::vector<double> acumulados;
  double suma = 0;
  for (const Reaccion& r : lista) acumulados.push_back(suma += r.peso);
  return acumulados;
}

// The fraction a draw must pass for a reaction of a kind to read the
// inverse way: 0.4, so that it reads inverted six times in ten, when both
// lists hold reactions a school course teaches; each list weighed by the
// most taught reaction it holds, so that a list that holds none (the
// proton emitters, the neutrino captures) is seldom the one read.
double UmbralInversa(const Reservas& r) {
  const auto mayor = [](const std::vector<Reaccion>& lista) {
    double m = 0;
    for (const Reaccion& x : lista) m = std::max(m, x.peso);
    return m;
  };
  const double directa = 0.4 * mayor(r.directas), inversa = 0.6 * mayor(r.inversas);
  return directa + inversa > 0 ? directa / (directa + inversa) : 0.4;
}

std::array<Reservas, 10> ConstruirReservas() {
  std::array<Reservas, 10> r;
  for (int k = 1; k <= 9; ++k) {
    for (const char* s : Transmutaciones(k).directas) r[k].directas.push_back(LeerReaccion(s));
    for (const char* s : Transmutaciones(k).inversas) r[k].inversas.push_back(LeerReaccion(s));
  }
  const Termino p = LeerTermino("p"), a = LeerTermino("a"), e = LeerTermino("e"),
                v = LeerTermino("v"), beta = {Particula::Beta, -1, 0},
                antineutrino = {Particula::Antineutrino, 0, 0};
  Desintegraciones(kEmisionProton, r[2].inversas, [&](Termino madre, Termino hija) {
    return Reaccion{{madre}, {hija, p}};
  });
  Desintegraciones(kAlfa, r[3].inversas, [&](Termino madre, Termino hija) {
    return Reaccion{{madre}, {hija, a}};
  });
  // Electron capture is written alike wherever it stands: the captured
  // electron on the left, the neutrino that carries the energy away on
  // the right.
  const auto captura = [&](Termino madre, Termino hija) { return Reaccion{{madre, e}, {hija, v}}; };
  Desintegraciones(kCapturaElectronica, r[4].directas, captura);
  Desintegraciones(kBetaMenos, r[4].inversas, [&](Termino madre, Termino hija) {
    return Reaccion{{madre}, {hija, beta, antineutrino}};
  });
  Desintegraciones(kCapturaElectronica, r[8].inversas, captura);
  for (Reservas& x : r) {
    x.pesosDirectas = Acumulados(x.directas);
    x.pesosInversas = Acumulados(x.inversas);
    x.umbral = UmbralInversa(x);
  }
  return r;
}

const Reservas& ReservaDe(int tipo) {
  static const std::array<Reservas, 10> kReservas = ConstruirReservas();
  return kReservas[static_cast<size_t>(tipo)];
}

// The reaction of a list that the fraction `cual` falls on, the reactions
// taking their weights (`acumulados`, their running sums).
const Reaccion& Elegida(const std::vector<Reaccion>& lista, const std::vector<double>& acumulados,
                        double cual) {
  const auto it = std::upper_bound(acumulados.begin(), acumulados.end(), cual * acumulados.back());
  return lista[std::min(static_cast<size_t>(it - acumulados.begin()), lista.size() - 1)];
}

// ---- Writing ---------------------------------------------------------------

// The markup of a term. A nucleus from Z = 21 on carries a "*" before its
// symbol: it keeps the symbol when it is the blanked term.
std::string Texto(const Termino& t) {
  switch (t.particula) {
    case Particula::Neutron:
      return (t.veces > 1 ? std::to_string(t.veces) + "& " : "") + "#SPB(R1#T)(0#SPB)n";
    case Particula::Proton:
      return "#SPB(R1#T)(1#SPB)H";
    case Particula::Alfa:
      return "#SPB(R4#T)(2#SPB)He";
    case Particula::Electron:
      return "#SPB(R0#T)(-1#SPB)e";
    case Particula::Beta:
      return "#SPB(R0#T)(-1#SPB)&beta";
    case Particula::Gamma:
      return "&gamma";
    case Particula::Neutrino:
      return "&nu_e";
    case Particula::Antineutrino:
      // The bar over the nu of the antineutrino.
      return "#SEG(&nu#SEG)_e";
    default:
      // Whole numbers, as the number services would write them.
      return "#SPB(R" + std::to_string(t.a) + "#T)(" + std::to_string(t.z) + "#SPB)" +
             (t.z >= 21 ? "*" : "") + std::string(SimboloElemento(t.z));
  }
}

// The four places of a reaction (left first, left second, right first,
// right second), which of them hold a nucleus, and the third term on the
// right that follows them: the neutrons of a fission or the antineutrino of
// a beta-minus decay, never blanked.
struct Escrita {
  std::string t[4];
  bool nucleo[4] = {};
  bool neutrino = false;
  std::string tercero;
  int terminos = 0;
};

Escrita Escribir(const Reaccion& r) {
  Escrita e;
  const auto poner = [&e](size_t i, const Termino& t) {
    e.t[i] = Texto(t);
    e.nucleo[i] = t.particula == Particula::Nucleo;
    e.neutrino = e.neutrino || t.particula == Particula::Neutrino;
  };
  for (size_t i = 0; i < r.izquierda.size(); ++i) poner(i, r.izquierda[i]);
  for (size_t i = 0; i < r.derecha.size() && i < 2; ++i) poner(2 + i, r.derecha[i]);
  if (r.derecha.size() > 2) e.tercero = Texto(r.derecha[2]);
  e.terminos = static_cast<int>(r.izquierda.size() + r.derecha.size());
  return e;
}

// The place blanked on the left (`izquierda`) or on the right: the side's
// second term when it has one, else its first. A neutrino balances no mass
// number or charge that a pupil could find it by: in a reaction that holds
// one, the nucleus of the side is blanked.
int Oculto(const Escrita& r, bool izquierda) {
  const int primero = izquierda ? 0 : 2;
  if (r.neutrino) return r.nucleo[primero] ? primero : primero + 1;
  return r.t[primero + 1].empty() ? primero : primero + 1;
}

// A fission, with five terms, takes two blanks on each side of its signs
// instead of three, so that it fits its column.
std::string Texto(const Escrita& r) {
  const std::string_view blancos = r.terminos < 5 ? "   " : "  ";
  std::string s;
  s.reserve(r.t[0].size() + r.t[1].size() + r.t[2].size() + r.t[3].size() + r.tercero.size() + 40);
  const auto poner = [&](std::string_view entre, const std::string& termino) {
    s.append(blancos).append(entre).append(blancos).append(termino);
  };
  s = r.t[0];
  if (!r.t[1].empty()) poner("+", r.t[1]);
  poner("&ars", r.t[2]);
  if (!r.t[3].empty()) poner("+", r.t[3]);
  if (!r.tercero.empty()) poner("+", r.tercero);
  return s;
}

// One reaction of kind k: which reaction is drawn first, then whether it
// reads inverted. A kind with no reaction that reads one way reads the
// other.
Escrita Sortear(int k) {
  const double cual = Rnd();
  const Reservas& reservas = ReservaDe(k);
  bool inversa = RndMayorQue(reservas.umbral);
  if ((inversa ? reservas.inversas : reservas.directas).empty()) inversa = !inversa;
  return inversa ? Escribir(Elegida(reservas.inversas, reservas.pesosInversas, cual))
                 : Escribir(Elegida(reservas.directas, reservas.pesosDirectas, cual));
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

std::string SinEstrellas(std::string s) {
  std::erase(s, '*');
  return s;
}

}  // namespace

void ProblemaReaccionesNucleares() {
  ParametrosGenerador& g = Generador();
  const int n = NumeroApartados();
  g.Enunciado = GetL_FIS("CompletarReacNucleares", -1) + ":&LF";
  std::array<std::string, 28> respuestas;
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  for (int i = 1; i <= n; ++i) {
    int k = Resto(static_cast<long long>(g.NumVariante) + i, 9) + 1;
    if (RndMayorQue(0.9)) k = SorteoEntero(1, 9);

    std::string respuesta, enunciado, guardada, guardado;
    // A repeated reaction is drawn again; should the draws keep repeating,
    // the last one stands rather than the sheet never coming. On a sheet,
    // so is a reaction another list of the sheet holds, until the draws
    // for it run out and the one that repeats least stands.
    for (int intento = 0; intento < kMaxIntentos; ++intento) {
      Escrita r = Sortear(k);
      respuesta = Texto(r);
      const int oculto = Oculto(r, RndMayorQue(0.5));
      r.t[oculto] = EnBlanco(r.t[oculto]);
      enunciado = Texto(r);
      bool repetida = false;
      for (int j = 1; j < i; ++j)
        repetida = repetida || respuestas[static_cast<size_t>(j)] == respuesta;
      if (repetida) continue;
      if (!lista.HayHoja()) break;
      // The nuclides the equation prints and the one its blank asks.
      const std::string impresa = SinEstrellas(enunciado);
      asuntos.Vaciar();
      NucleosDeEcuacion(impresa, asuntos);
      const ItemsSinRepetir::Peso peso = lista.Pesar(impresa, SinEstrellas(respuesta), asuntos);
      if (peso == ItemsSinRepetir::Peso::Libre) break;
      if (peso == ItemsSinRepetir::Peso::Mejor) {
        guardada = respuesta;
        guardado = enunciado;
      }
      if (lista.Agotado()) {
        respuesta = guardada;
        enunciado = guardado;
        break;
      }
    }
    lista.Anotar();
    respuestas[static_cast<size_t>(i)] = respuesta;

    const bool par = i % 2 == 0;
    const bool finLinea = par || i == n;
    const std::string letra = std::string("&+B") + Letra(i) + ")&-B  ";
    // The nuclides each equation prints and asks, as it is written.
    const std::string impresa = SinEstrellas(enunciado);
    NucleosDeEcuacion(impresa, g.Asuntos);
    g.Enunciado += (par ? "&SP=52:" : "&SP=3:") + letra + impresa;
    g.Solucion += (par ? "&SP=55:" : "&SP=10:") + letra + SinEstrellas(respuesta);
    if (finLinea) {
      g.Enunciado += "&LF";
      g.Solucion += "&LF";
    }
  }
  DeclararLeido(&NucleosDeEcuaciones, g.Enunciado, g.Asuntos);
}

}  // namespace comun
