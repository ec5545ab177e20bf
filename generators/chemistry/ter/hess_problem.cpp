// Type 3 of ANEU_QUIM_TER: Hess's law. All equations of a set but one are
// given with their enthalpies; the enthalpy of the remaining one follows
// from them exactly, since every set is consistent.
#include "generators/chemistry/ter/hess_problem.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"

namespace ter {
namespace {

// The tab of each set clears its longest given equation, so that the
// enthalpies stand in one column after a gap.
constexpr std::array<ConjuntoHess, kNumConjuntosHess> kConjuntos = {{
    // The enthalpies follow from the formation enthalpies the other types
    // give ethyne (227.48) and benzene (49.08 kJ/mol).
    {54,
     {{{"3_ C_2H_2_ _(_g_)  &ars  C_6H_6_ _(_l_)", -633.36},
       {"C_6H_6_ _(_l_)  +  15/2_ O_2_ _(_g_)  &ars  6_ CO_2_ _(_g_)  +  3_ H_2O_ _(_l_)",
        -3267.63},
       {"C_2H_2_ _(_g_)  +  5/2_ O_2_ _(_g_)  &ars  2_ CO_2_ _(_g_)  +  H_2O_ _(_l_)", -1300.33},
       {nullptr, 0}}}},
    // Standard formation enthalpies: ZnO(s) -350.46, ZnSO4(aq) -1063.15,
    // H2SO4(aq) -909.27 kJ/mol.
    {54,
     {{{"Zn_ _(_s_)  +  1/2_ O_2_ _(_g_)  &ars  ZnO_ _(_s_)", -350.46},
       {"H_2SO_4_ _(_a_q_)  +  Zn_ _(_s_)  &ars  ZnSO_4_ _(_a_q_)  +  H_2_ _(_g_)", -153.88},
       {"2_ H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  2_ H_2O_ _(_l_)", -571.66},
       {"H_2SO_4_ _(_a_q_)  +  ZnO_ _(_s_)  &ars  ZnSO_4_ _(_a_q_)  +  H_2O_ _(_l_)", -89.25}}}},
    {50,
     {{{"2_ N_2_ _(_g_)  +  5_ O_2_ _(_g_)  &ars  2_ N_2O_5_ _(_g_)", 26.6},
       {"N_2_ _(_g_)  +  3_ O_2_ _(_g_)  +  H_2_ _(_g_)  &ars  2_ HNO_3_ _(_a_q_)", -414.8},
       {"N_2O_5_ _(_g_)  +  H_2O_ _(_l_)  &ars  2_ HNO_3_ _(_a_q_)", -142.27},
       {"2_ H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  2_ H_2O_ _(_l_)", -571.66}}}},
    {40,
     {{{"H_2O_2_ _(_l_)  &ars  H_2O_ _(_l_)  +  1/2_ O_2_ _(_g_)", -98.05},
       {"2_ H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  2_ H_2O_ _(_l_)", -571.66},
       {"H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  H_2O_2_ _(_l_)", -187.78},
       {nullptr, 0}}}},
    {52,
     {{{"6_ C_ _(_s_)  +  3_ H_2_ _(_g_)  &ars  C_6H_6_ _(_l_)", 49.08},
       {"C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)", -393.51},
       {"H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_l_)", -285.83},
       {"2_ C_6H_6_ _(_l_)  +  15_ O_2_ _(_g_)  &ars  12_ CO_2_ _(_g_)  +  6_ H_2O_ _(_l_)",
        -6535.26}}}},
    // Methanol's formation enthalpy is -238.66 kJ/mol.
    {54,
     {{{"CH_3OH_ _(_l_)  +  3/2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)  +  2_ H_2O_ _(_l_)", -726.51},
       {"CO_ _(_g_)  +  2_ H_2_ _(_g_)  &ars  CH_3OH_ _(_l_)", -128.13},
       {"H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_l_)", -285.83},
       {"CO_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)", -282.98}}}},
    {35,
     {{{"H_2O_ _(_l_)  &ars  H_2O_ _(_g_)", 44.01},
       {"H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_g_)", -241.82},
       {"H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_l_)", -285.83},
       {nullptr, 0}}}},
    {48,
     {{{"C_ _(_s_)  +  2_ S_ _(_s_)  &ars  CS_2_ _(_l_)", 89.63},
       {"C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)", -393.51},
       {"SO_2_ _(_g_)  &ars  S_ _(_s_)  +  O_2_ _(_g_)", 296.83},
       {"CS_2_ _(_l_)  +  3_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)  +  2_ SO_2_ _(_g_)", -1076.8}}}},
    // Ethanal's formation enthalpy is -192.3 kJ/mol, as in the combustion
    // problems.
    {54,
     {{{"2_ C_ _(_s_)  +  2_ H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  CH_3CHO_ _(_l_)", -192.3},
       {"CH_3CHO_ _(_l_)  +  5/2_ O_2_ _(_g_)  &ars  2_ CO_2_ _(_g_)  +  2_ H_2O_ _(_l_)",
        -1166.38},
       {"H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_l_)", -285.83},
       {"C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)", -393.51}}}},
    // Formaldehyde is a gas at 25 °C and carbonic acid exists only in
    // solution; the enthalpies follow from their standard formation
    // enthalpies (-108.57 and -699.65 kJ/mol).
    {48,
     {{{"H_2O_ _(_l_)  +  CO_2_ _(_g_)  &ars  H_2CO_ _(_g_)  +  O_2_ _(_g_)", 570.77},
       {"H_2CO_3_ _(_a_q_)  &ars  CO_2_ _(_g_)  +  H_2O_ _(_l_)", 20.31},
       {"H_2CO_3_ _(_a_q_)  &ars  H_2CO_ _(_g_)  +  O_2_ _(_g_)", 591.08},
       {nullptr, 0}}}},
    {50,
     {{{"2_ NH_3_ _(_g_)  +  4_ H_2O_ _(_l_)  &ars  2_ NO_2_ _(_g_)  +  7_ H_2_ _(_g_)", 1301.9},
       {"2_ NH_3_ _(_g_)  &ars  N_2_ _(_g_)  +  3_ H_2_ _(_g_)", 92.22},
       {"2_ NO_2_ _(_g_)  &ars  N_2_ _(_g_)  +  2_ O_2_ _(_g_)", -66.36},
       {"H_2O_ _(_l_)  &ars  H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)", 285.83}}}},
    // The oxidation of hydrogen sulfide to sulfur gives out heat; the
    // enthalpies follow from the standard formation enthalpies of H2S(g)
    // (-20.63) and H2SO3(aq) (-608.81 kJ/mol).
    {46,
     {{{"H_2S_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  S_ _(_s_)  +  H_2O_ _(_l_)", -265.2},
       {"H_2SO_3_ _(_a_q_)  &ars  H_2S_ _(_g_)  +  3/2_ O_2_ _(_g_)", 588.18},
       {"H_2O_ _(_l_)  +  SO_2_ _(_g_)  &ars  H_2SO_3_ _(_a_q_)", -26.15},
       {"S_ _(_s_)  +  O_2_ _(_g_)  &ars  SO_2_ _(_g_)", -296.83}}}},
    {38,
     {{{"CO_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)", -282.98},
       {"C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)", -393.51},
       {"C_ _(_s_)  +  1/2_ O_2_ _(_g_)  &ars  CO_ _(_g_)", -110.53},
       {nullptr, 0}}}},
}};

int Ecuaciones(const ConjuntoHess& c) {
  return c.ecuaciones[3].ecuacion == nullptr ? 3 : 4;
}

// ΔH° of equation i (1 to 4) of set s, as a subject.
ClaveAsunto EntalpiaDe(int s, int i) {
  static const std::array<std::array<ClaveAsunto, 4>, kNumConjuntosHess> claves = [] {
    std::array<std::array<ClaveAsunto, 4>, kNumConjuntosHess> k{};
    for (size_t c = 0; c < kNumConjuntosHess; ++c)
      for (size_t e = 0; e < 4; ++e)
        if (const char* ecuacion = kConjuntos[c].ecuaciones[e].ecuacion)
          k[c][e] = Asunto(magnitud::kEntalpia, Reaccion(ecuacion));
    return k;
  }();
  return claves[static_cast<size_t>(s - 1)][static_cast<size_t>(i - 1)];
}

// What a problem on set s is about: the set as a whole, by its reactions.
ClaveEntidad SistemaDe(int s) {
  static const std::array<ClaveEntidad, kNumConjuntosHess> claves = [] {
    std::array<ClaveEntidad, kNumConjuntosHess> k{};
    for (size_t c = 0; c < kNumConjuntosHess; ++c) {
      std::string texto = "Hess's law set";
      for (const EcuacionHess& e : kConjuntos[c].ecuaciones)
        if (e.ecuacion) texto += "; " + ReaccionCanonica(e.ecuacion);
      k[c] = EntidadNombrada(texto);
    }
    return k;
  }();
  return claves[static_cast<size_t>(s - 1)];
}

std::vector<std::string_view> EcuacionesDe(int s) {
  std::vector<std::string_view> v;
  for (const EcuacionHess& e : kConjuntos[static_cast<size_t>(s - 1)].ecuaciones)
    if (e.ecuacion) v.emplace_back(e.ecuacion);
  return v;
}

// The set of a problem, from the equations it prints (the one it asks
// and those it gives): the set of just those equations, or else the first
// that holds them all. Two equations alone may stand in several sets
// (the formations of CO2 and of water).
ClaveEntidad SistemaDeLasEcuaciones(std::span<const std::string_view> textos) {
  std::vector<std::string> impresas;
  for (std::string_view t : textos) impresas.push_back(ReaccionCanonica(t));
  int contiene = 0;
  for (int s = 1; s <= static_cast<int>(kNumConjuntosHess); ++s) {
    const std::vector<std::string_view> e = EcuacionesDe(s);
    std::vector<std::string> propias;
    for (std::string_view x : e) propias.push_back(ReaccionCanonica(x));
    const bool todas = std::all_of(impresas.begin(), impresas.end(), [&propias](const std::string& x) {
      return std::find(propias.begin(), propias.end(), x) != propias.end();
    });
    if (!todas) continue;
    if (propias.size() == impresas.size()) return SistemaDe(s);
    if (contiene == 0) contiene = s;
  }
  if (contiene != 0) return SistemaDe(contiene);
  std::string texto = "Hess's law set";
  for (const std::string& x : impresas) texto += "; " + x;
  return EntidadNombrada(texto);
}

// The keys the tables keep, made again from the equations the problem
// prints while their recipes are noted: a problem read from a file is
// known by the equations it shows.
void AnotarRecetas(int s) {
  if (Recetario::Abierto() == nullptr) return;
  const std::vector<std::string_view> e = EcuacionesDe(s);
  if (e.size() == 3) {
    Derivada(&SistemaDeLasEcuaciones, {e[0], e[1], e[2]});
  } else if (e.size() == 4) {
    Derivada(&SistemaDeLasEcuaciones, {e[0], e[1], e[2], e[3]});
  }
  for (std::string_view x : e) Asunto(magnitud::kEntalpia, Reaccion(x));
}

// The subjects of the problem that asks equation u of set s.
void DeclararAsuntos(int s, int u, AsuntosProblema& asuntos) {
  asuntos.TratarDe(SistemaDe(s));
  for (int i = 1; i <= Ecuaciones(ConjuntoHessNumero(s)); ++i) {
    if (i == u) {
      asuntos.Pedir(EntalpiaDe(s, i));
    } else {
      asuntos.Dar(EntalpiaDe(s, i));
    }
  }
}

// How many other sets give equation u of set s: a problem that asks it
// leaves those sets no problem of their own on the sheet.
int OtrosQueLaDan(int s, int u) {
  int n = 0;
  for (int t = 1; t <= kNumConjuntosHess; ++t) {
    if (t == s) continue;
    for (int i = 1; i <= Ecuaciones(ConjuntoHessNumero(t)); ++i)
      n += EntalpiaDe(t, i) == EntalpiaDe(s, u);
  }
  return n;
}

// Set and equation for a problem of a sheet: the ones drawn while the
// sheet holds none of their subjects, else the free choice found going
// through all of them from a random place. With more Hess problems still
// to come, a choice asks an equation no other set gives (every set has
// one), so that the sets left stay free for them. No free choice: the
// one with the fewest repeats.
void ElegirEnHoja(const HojaDeGeneracion& hoja, int& s, int& u) {
  const bool reservar = hoja.Pendientes() > 0;
  AsuntosProblema asuntos;
  HuellaDeItem huella;
  const auto peso = [&](int conjunto, int pedida) {
    asuntos.Vaciar();
    DeclararAsuntos(conjunto, pedida, asuntos);
    hoja.Huella({}, {}, asuntos, huella);
    // A repeat outweighs any number of sets left without a choice.
    return hoja.Choques(huella) * 100 + (reservar ? OtrosQueLaDan(conjunto, pedida) : 0);
  };
  int mejor = peso(s, u);
  if (mejor == 0) return;
  constexpr int kElecciones = kNumConjuntosHess * 4;
  const int desde = Resto(kElecciones);
  for (int k = 0; k < kElecciones && mejor > 0; ++k) {
    const int e = (desde + k) % kElecciones;
    const int conjunto = e / 4 + 1, pedida = e % 4 + 1;
    if (pedida > Ecuaciones(ConjuntoHessNumero(conjunto))) continue;
    const int p = peso(conjunto, pedida);
    if (p < mejor) {
      mejor = p;
      s = conjunto;
      u = pedida;
    }
  }
}

}  // namespace

const ConjuntoHess& ConjuntoHessNumero(int s) {
  return kConjuntos.at(static_cast<size_t>(s - 1));
}

void ProblemaLeyHess() {
  if (RamaCatalogo("060")) return;
  ParametrosGenerador& g = Generador();
  int conjunto = Resto(kNumConjuntosHess) + 1;
  int u = Resto(4) + 1;
  if (u == 4 && ConjuntoHessNumero(conjunto).ecuaciones[3].ecuacion == nullptr) u = 2;
  if (const HojaDeGeneracion* hoja = HojaActual()) ElegirEnHoja(*hoja, conjunto, u);
  const ConjuntoHess& c = ConjuntoHessNumero(conjunto);

  std::string s = T("DadasReacc_dH25C");
  s += ":&LF";
  const bool alReves = RndMayorQue(0.5);
  int letra = 0;
  // The enthalpy asked is a sum of the given ones (each times a whole or
  // half number): it is known to the decimals of the coarsest of them.
  int decimales = 3;
  for (int n = 0; n < 4; ++n) {
    const int i = alReves ? 4 - n : n + 1;
    const EcuacionHess& e = c.ecuaciones[static_cast<size_t>(i - 1)];
    if (e.ecuacion == nullptr || i == u) continue;
    s += std::string("  ") + static_cast<char>('a' + letra++) + ") " + e.ecuacion;
    const std::string dato = FormatoNumero(e.entalpia);
    decimales = std::min(decimales, DecimalesDe(dato));
    s += "&SP=" + std::to_string(c.tabulador) + ":&Delta&+IH&-I° = " + comun::ConSigno(dato) + " kJ&LF";
  }
  // The enthalpies given are data; the one asked is the answer (a
  // formation reaction is its compound's formation enthalpy).
  DeclararAsuntos(conjunto, u, g.Asuntos);
  s += T("Hallar_dH_Hess");
  const EcuacionHess& pedida = c.ecuaciones[static_cast<size_t>(u - 1)];
  s += std::string(":&LF      ") + pedida.ecuacion + "&LF";
  g.Enunciado = s;
  g.Solucion = "&SP=10:" + comun::ConSigno(ConDecimales(pedida.entalpia, decimales)) + " kJ.&LF";
  AnotarRecetas(conjunto);
}

}  // namespace ter
