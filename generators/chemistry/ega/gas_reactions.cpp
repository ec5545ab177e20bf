#include "generators/chemistry/ega/gas_reactions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/common/vapour_pressure.h"
#include "platform/runtime.h"

namespace ega {
namespace {

struct Especie {
  int coef;             // signed; 0 empty column
  const char* formula;  // gases bare, solids with their "_(_s_)"
  const char* clave;    // language key of the name
};

// K1 of a solid over its own vapour (I2(s) <=> I2(g)), whose Kc is the
// solid's vapour pressure over RT.
constexpr double kDeLaPresionDeVapor = -1;

struct FilaReaccion {
  Especie especie[4];
  double k1, t1, k2, t2;  // Kc at t1 and t2 (°C); k2 = t2 = 0 where there is none
  double deltaH;          // kJ for the equation as written
};

// Rows 1-20 are all-gas, 21-24 have a solid. Each K1 stands at a
// temperature where every species is a gas at 1 atm (iodine over its solid
// apart), and every constant lies within a factor of 4, most within 2, of
// what the standard enthalpy and entropy of reaction (NIST-JANAF, CRC)
// give at its temperature; the enthalpies are the standard ones. The Kc of
// N2O4 <=> 2NO2 is Kp / RT of the tabulated 0.142 atm at 25 C and 0.32 atm
// at 35 C.
constexpr FilaReaccion kTabla[kNumReacciones] = {
    {{{-2, "NO_2", "N_NO2"}, {2, "NO", "N_NO_g"}, {1, "O_2", "N_O"}, {}}, 0.000142, 327, 0, 0, 113},
    {{{-1, "N_2O_4", "N_N2O4"}, {2, "NO_2", "N_NO2"}, {}, {}}, 0.0058, 25, 0.0127, 35, 58},
    {{{-2, "HI", "N_HI"}, {1, "I_2", "N_I"}, {1, "H_2", "N_H"}, {}},
     0.019,
     350,
     0.02172,
     490,
     10.5},
    {{{-1, "PCl_5", "N_PCl5"}, {1, "PCl_3", "N_PCl3"}, {1, "Cl_2", "N_Cl"}, {}},
     0.05,
     250,
     0,
     0,
     88},
    {{{-2, "NO", "N_NO_g"}, {1, "N_2", "N_N"}, {1, "O_2", "N_O"}, {}}, 718, 2000, 0, 0, -180.7},
    {{{-1, "CO_2", "N_CO2"}, {-1, "H_2", "N_H"}, {1, "CO", "N_CO_g"}, {1, "H_2O", "N_H2O"}},
     0.2,
     530,
     1.59,
     1000,
     41},
    {{{-2, "SO_3", "N_SO3"}, {2, "SO_2", "N_SO2"}, {1, "O_2", "N_O"}, {}},
     2.70e-5,
     550,
     0.0035842,
     727,
     197},
    {{{-2, "NH_3", "N_NH3"}, {1, "N_2", "N_N"}, {3, "H_2", "N_H"}, {}},
     0.01,
     257,
     0.0916,
     327,
     92.4},
    {{{-2, "H_2O", "N_H2O"}, {2, "H_2", "N_H"}, {1, "O_2", "N_O"}, {}}, 5.9e-18, 1000, 0, 0, 484},
    {{{-2, "HCl", "N_HCl"}, {1, "Cl_2", "N_Cl"}, {1, "H_2", "N_H"}, {}}, 2.4e-9, 1000, 0, 0, 185},
    {{{-4, "HCl", "N_HCl"}, {-1, "O_2", "N_O"}, {2, "Cl_2", "N_Cl"}, {2, "H_2O", "N_H2O"}},
     0.965,
     1000,
     0,
     0,
     -114},
    {{{-1, "COCl_2", "N_COCl2"}, {1, "CO", "N_CO_g"}, {1, "Cl_2", "N_Cl"}, {}},
     2.128e-5,
     300,
     0.00477,
     538,
     109},
    {{{-1, "CO_2", "N_CO2"}, {-1, "H_2S", "N_H2S"}, {1, "COS", "N_COS"}, {1, "H_2O", "N_H2O"}},
     1.42e-3,
     337,
     0,
     0,
     33.8},
    {{{-1, "SbCl_5", "N_SbCl5"}, {1, "SbCl_3", "N_SbCl3"}, {1, "Cl_2", "N_Cl"}, {}},
     0.0425,
     250,
     0,
     0,
     80.5},
    {{{-2, "H_2S", "N_H2S"}, {2, "H_2", "N_H"}, {1, "S_2", "N_S2"}, {}},
     4.95e-5,
     1130,
     0,
     0,
     169.6},
    {{{-2, "NOCl", "N_NOCl"}, {2, "NO", "N_NO_g"}, {1, "Cl_2", "N_Cl"}, {}},
     4.5e-4,
     227,
     0,
     0,
     77.4},
    {{{-1, "NO_2Cl", "N_NO2Cl"}, {-1, "NO", "N_NO_g"}, {1, "NO_2", "N_NO2"}, {1, "NOCl", "N_NOCl"}},
     425,
     300,
     0,
     0,
     -17.4},
    {{{-2, "NOBr", "N_NOBr"}, {2, "NO", "N_NO_g"}, {1, "Br_2", "N_Br"}, {}},
     0.0146,
     100,
     0,
     0,
     47.2},
    {{{-1, "SO_2Cl_2", "N_SO2Cl2"}, {1, "SO_2", "N_SO2"}, {1, "Cl_2", "N_Cl"}, {}},
     0.0526,
     100,
     0,
     0,
     58},
    {{{-2, "ICl", "N_ICl"}, {1, "I_2", "N_I"}, {1, "Cl_2", "N_Cl"}, {}}, 8.1e-4, 300, 0, 0, 27.4},
    {{{-1, "C_(_s_)", "N_C"}, {-1, "CO_2", "N_CO2"}, {2, "CO", "N_CO_g"}, {}},
     1.17,
     1000,
     0,
     0,
     172.5},
    {{{-1, "C_(_s_)", "N_C"}, {-1, "H_2O", "N_H2O"}, {1, "CO", "N_CO_g"}, {1, "H_2", "N_H"}},
     0.7314,
     1000,
     0,
     0,
     131.3},
    {{{-1, "CaCO_3_(_s_)", "N_CaCO3"}, {1, "CaO_(_s_)", "N_CaO"}, {1, "CO_2", "N_CO2"}, {}},
     0.00284,
     800,
     0,
     0,
     177.9},
    {{{-1, "I_2_(_s_)", "N_I2_s"}, {1, "I_2", "N_I2_g"}, {}, {}},
     kDeLaPresionDeVapor,
     25,
     0,
     0,
     62.3},
};

// Kc of K1: the table's, or for a solid over its own vapour the vapour
// pressure of the solid at t1 over RT, from the shared curves (4.07E-4 atm
// for iodine at 25 C, so Kc = 1.66E-5 mol/L).
double Kc1(const FilaReaccion& fila) {
  if (fila.k1 != kDeLaPresionDeVapor) return fila.k1;
  const double kp = comun::PresionVapor(fila.especie[1].formula, fila.t1);
  return kp / (kR * (fila.t1 + kCeroCelsius));
}

constexpr int kMaxSorteosReaccion = 10000;
const char* const kGas = "_(_g_)";

std::string Entero(double n) {
  return rt::NumTextTrim(n);
}

// The names of every row, looked up as the table is built.
std::array<std::array<std::string, 4>, kNumReacciones> NombresTabla() {
  std::array<std::array<std::string, 4>, kNumReacciones> nombres;
  for (int r = 0; r < kNumReacciones; ++r) {
    for (int i = 0; i < 4; ++i) {
      const Especie& e = kTabla[r].especie[i];
      if (e.coef != 0) nombres[r][i] = GetL_QUI(e.clave, -1);
    }
  }
  return nombres;
}

ReaccionGas Preparar(int numero, bool invertir, const std::array<std::string, 4>& nombres) {
  const FilaReaccion& fila = kTabla[numero - 1];
  ReaccionGas r;
  r.Numero = numero;
  r.Invertida = invertir;
  const double signo = invertir ? -1 : 1;
  const double k1 = Kc1(fila);
  r.K1 = invertir && k1 != 0 ? 1 / k1 : k1;
  r.K2 = invertir && fila.k2 != 0 ? 1 / fila.k2 : fila.k2;
  r.T1 = fila.t1;
  r.T2 = fila.t2;
  r.DeltaH = signo * fila.deltaH;
  std::string reactivos, productos;
  for (size_t i = 0; i < 4; ++i) {
    const Especie& e = fila.especie[i];
    const double c = signo * e.coef;
    r.Coef[i] = c;
    if (c == 0) continue;
    r.Nombre[i] = nombres[i];
    std::string f = e.formula;
    if (f.back() != ')') {
      f += kGas;
      r.CoefGas[i] = c;
    } else {
      r.Homogenea = false;
    }
    r.Formula[i] = f;
    std::string& lado = c < 0 ? reactivos : productos;
    if (!lado.empty()) lado += "  +  ";
    if (std::fabs(c) != 1) lado += Entero(std::fabs(c));
    lado += f;
  }
  r.Ecuacion = reactivos + "  &Q  " + productos;

  // The quotients: the gases only, products over reactants, in column order.
  std::string kcNum, kcDen, kpNum, kpDen;
  for (size_t i = 0; i < 4; ++i) {
    const double g = r.CoefGas[i];
    if (g == 0) continue;
    const std::string f = r.Formula[i].substr(0, r.Formula[i].size() - 6);
    const double n = std::fabs(g);
    std::string kc = "[" + f + "]";
    if (n != 1) kc += "^" + Entero(n);
    const std::string kp =
        "&+IP&-I#SPB(L" + (n != 1 ? " " + Entero(n) : std::string()) + "#T)(" + f + "#SPB)";
    auto unir = [](std::string& lista, const std::string& factor) {
      lista += (lista.empty() ? "" : " ") + factor;
    };
    unir(g > 0 ? kcNum : kcDen, kc);
    unir(g > 0 ? kpNum : kpDen, kp);
  }
  if (kcNum.empty()) kcNum = kpNum = "1";
  if (kcDen.empty()) {
    r.ExpresionKc = kcNum;
    r.ExpresionKp = kpNum;
  } else {
    r.ExpresionKc = "#COC(" + kcNum + "#N)(" + kcDen + "#COC)";
    r.ExpresionKp = "#COC(" + kpNum + "#N)(" + kpDen + "#COC)";
  }
  return r;
}

bool Cumple(const FilaReaccion& fila, int maxMolesGas, bool homogenea) {
  bool todoGas = true;
  for (const Especie& e : fila.especie) {
    if (e.coef != 0 && std::string(e.formula).back() == ')') todoGas = false;
  }
  if (todoGas != homogenea) return false;
  int reactivos = 0, productos = 0;
  for (const Especie& e : fila.especie) {
    if (e.coef == 0 || std::string(e.formula).back() == ')') continue;
    (e.coef < 0 ? reactivos : productos) += std::abs(e.coef);
  }
  return std::max(reactivos, productos) <= maxMolesGas;
}

}  // namespace

int ReaccionGas::MolesGasMayorLado() const {
  double reactivos = 0, productos = 0;
  for (double g : CoefGas) (g < 0 ? reactivos : productos) += std::fabs(g);
  return static_cast<int>(std::max(reactivos, productos));
}

double VariacionGasMoles(const ReaccionGas& r) {
  double dn = 0;
  for (double g : r.CoefGas) dn += g;
  return std::fabs(dn) < 0.01 ? 0 : dn;
}

int ReactivosGas(const ReaccionGas& r) {
  int n = 0;
  for (double g : r.CoefGas) n += g < 0 ? 1 : 0;
  return n;
}

ReaccionGas PrepararReaccion(int numero, bool invertir) {
  const auto nombres = NombresTabla();
  return Preparar(numero, invertir, nombres[static_cast<size_t>(numero - 1)]);
}

namespace {

// The key by which a problem on a row's reaction declares it (Variar of
// its equation), worked out once for each row and direction.
ClaveEntidad ClaveDeFila(int numero, bool invertir, const std::array<std::string, 4>& nombres) {
  thread_local std::array<std::array<ClaveEntidad, 2>, kNumReacciones> claves{};
  ClaveEntidad& k = claves[static_cast<size_t>(numero - 1)][invertir ? 1 : 0];
  if (k == 0) k = Reaccion(Preparar(numero, invertir, nombres).Ecuacion);
  return k;
}

}  // namespace

std::optional<ReaccionGas> DatosEquilibrioGas(int maxMolesGas, bool homogenea, bool invertir,
                                              int* sobradas) {
  const auto nombres = NombresTabla();
  if (std::none_of(std::begin(kTabla), std::end(kTabla),
                   [&](const FilaReaccion& f) { return Cumple(f, maxMolesGas, homogenea); }))
    return std::nullopt;
  const bool enHoja = sobradas && HojaActual();
  for (int sorteo = 0; sorteo < kMaxSorteosReaccion; ++sorteo) {
    const int r = static_cast<int>(rt::RoundHalfEven(Aleatorio(1, kNumReacciones, 1, 1)));
    if (r < 1 || r > kNumReacciones || !Cumple(kTabla[r - 1], maxMolesGas, homogenea)) continue;
    const auto& suyos = nombres[static_cast<size_t>(r - 1)];
    if (enHoja && *sobradas < kSorteosPorVariedad &&
        SobradaEnHoja(ClaveDeFila(r, invertir, suyos))) {
      ++*sobradas;
      continue;
    }
    return Preparar(r, invertir, suyos);
  }
  return std::nullopt;
}

}  // namespace ega
