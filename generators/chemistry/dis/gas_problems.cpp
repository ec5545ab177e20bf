// Types 4 and 9: a fixed amount of gas changing state (the combined gas law
// and its special cases), and the ideal-gas equation with amount, mass,
// molar mass, density and a mixture of two gases.
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"

namespace dis {
namespace {

struct Gas {
  const char* formula;
  const char* clave;
  double masaMolar;
  const char* masas;  // the atomic masses the statement gives
};

// Twelve gases; the names are all looked up on every generation.
constexpr Gas kGases[12] = {
    {"H_2", "N_H", 2, "H = 1"},
    {"He", "N_He", 4, "He = 4"},
    {"N_2", "N_N", 28, "N = 14"},
    {"O_2", "N_O", 32, "O = 16"},
    {"F_2", "N_F", 38, "F = 19"},
    {"Cl_2", "N_Cl", 71, "Cl = 35&.5"},
    {"NO", "N_NO_g", 30, "N = 14,  O=16"},
    {"CO_2", "N_CO2", 44, "C = 12,  O=16"},
    {"SO_2", "N_SO2", 64, "O = 16,  S=32"},
    {"SO_3", "N_SO3", 80, "O = 16,  S=32"},
    {"Ar", "N_Ar", 40, "Ar = 40"},
    {"CH_4", "N_CH4", 16, "H = 1,  C=12"},
};

// A mass of gas: hundredths up to 100 g, tenths above.
double RedondearMasa(double m) {
  return m <= 100 ? R(m, -3) : R(m, -2);
}

}  // namespace

void ProblemaLeyesGases() {
  if (RamaCatalogo("3", "760", "T_Gases", "010")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(4);
  double P1 = 0, V1 = 0, T1 = 0, P2 = 0, V2 = 0, T2 = 0;
  std::string clave, unidad;
  double respuesta = 0;
  switch (v) {
    case 1: {
      clave = "P2_de_P_V_T_V2_T2";
      P1 = A(0.5, 40, 0.5);
      T1 = A0(0, 150, 5);
      V1 = A(1.5, 45, 0.5);
      if (Suceso(0.2)) P1 = 1;
      if (Suceso(0.2)) T1 = 25;
      int n = 0;
      do {
        T2 = A0(0, 150, 5);
        V2 = A(1.5, 45, 0.5);
      } while ((std::fabs(T2 - T1) <= 30 || std::fabs(V2 - V1) <= 4) && ++n < kMaxSorteos);
      if (n == kMaxSorteos) {
        T2 = T1 > 75 ? T1 - 50 : T1 + 50;
        V2 = V1 > 20 ? V1 - 10 : V1 + 10;
      }
      respuesta = R(P1 * V1 / (T1 + 273) * (T2 + 273) / V2, -3);
      unidad = "& atm.&LF";
      break;
    }
    case 2: {
      clave = "P2_de_P_V_V2";
      P1 = A(0.5, 40, 0.5);
      V1 = A(1.1, 15, 0.1);
      if (Suceso(0.2)) P1 = 1;
      int n = 0;
      do V2 = A(1.1, 15, 0.1);
      while (std::fabs(V2 - V1) <= 4 && ++n < kMaxSorteos);
      if (n == kMaxSorteos) V2 = V1 > 8 ? V1 - 5 : V1 + 5;
      respuesta = R(P1 * V1 / V2, -3);
      unidad = "& atm.&LF";
      break;
    }
    case 3: {
      clave = "T2_de_P_T_P2";
      P1 = A(0.5, 40, 0.5);
      T1 = A0(0, 150, 5);
      int n = 0;
      do P2 = A(0.5, 40, 0.5);
      while (std::fabs(P2 - P1) <= 8 && ++n < kMaxSorteos);
      if (n == kMaxSorteos) P2 = P1 > 20 ? P1 - 10 : P1 + 10;
      respuesta = R((T1 + 273) * P2 / P1 - 273, -2);
      unidad = "& °C.&LF";
      break;
    }
    default: {
      clave = "V2_de_V_T_T2";
      V1 = A(4, 40, 0.5);
      T1 = A0(0, 150, 5);
      int n = 0;
      do T2 = A(0, 150, 0.5);
      while (std::fabs(T2 - T1) <= 30 && ++n < kMaxSorteos);
      if (n == kMaxSorteos) T2 = T1 > 75 ? T1 - 50 : T1 + 50;
      respuesta = R(V1 * (T2 + 273) / (T1 + 273), -3);
      unidad = "& L.&LF";
      break;
    }
  }
  g.Enunciado = T(clave) + ".&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%V%", FN(V1) + "& L"},
                                                 {"%V2%", FN(V2) + "& L"},
                                                 {"%T%", FN(T1) + "& °C"},
                                                 {"%T2%", FN(T2) + "& °C"},
                                                 {"%P%", FN(P1) + "& atm"},
                                                 {"%P2%", FN(P2) + "& atm"}});
  g.Solucion = "&SP=10:" + FN(respuesta) + unidad;
}

void ProblemaGasIdeal() {
  if (RamaCatalogo("3", "760", "T_Gases", "020")) return;
  ParametrosGenerador& g = Generador();
  std::string nombres[12];
  for (int i = 0; i < 12; ++i) nombres[i] = T(kGases[i].clave);

  int g1 = 0, g2 = 0, n = 0;
  do {
    g1 = AEntero(1, 12);
    g2 = AEntero(1, 12);
  } while (g1 == g2 && ++n < kMaxSorteos);
  if (g1 == g2) g2 = g1 % 12 + 1;
  const Gas& gas1 = kGases[g1 - 1];
  const Gas& gas2 = kGases[g2 - 1];
  const double M1 = gas1.masaMolar, M2 = gas2.masaMolar;
  const std::string datos =
      "&+I" + T("Masas_Atomicas") + " &-I(g/mol)" + ": " + gas1.masas + ".&LF";

  const int v = Forma(10);
  constexpr double kR = 0.082;
  double nMol = 0, P = 0, Tc = 0, V = 0, m1 = 0, m2 = 0, d = 0;
  std::string clave, solucion;
  bool conDatos = false;
  switch (v) {
    case 1:
      clave = "V_de_n_P_T";
      nMol = A(0.5, 7, 0.5);
      P = A(0.7, 15, 0.1);
      if (Suceso(0.2)) P = 1;
      Tc = A0(0, 150, 5);
      V = R(nMol * kR * (Tc + 273) / P, -3);
      solucion = FN(V) + " L.&LF";
      break;
    case 2: {
      clave = "V_de_m_MM_P_T";
      conDatos = true;
      m1 = A(1.5, 60, 0.1);
      P = A(1.5, 15, 0.1);
      Tc = A0(30, 150, 5);
      V = R(m1 / M1 * kR * (Tc + 273) / P, -3);
      const double V0 = R(m1 / M1 * 22.4, -3);
      solucion = FN(V) + " L,   " + FN(V0) + " L.&LF";
      break;
    }
    case 3:
      clave = "d_de_MM_P_T";
      conDatos = true;
      P = A(0.7, 2.5, 0.1);
      if (Suceso(0.2)) P = 1;
      Tc = A0(0, 150, 5);
      // Four figures: a light gas is well under 1 g/L.
      d = Impreso(M1 * P / kR / (Tc + 273), 4);
      solucion = FN(d) + " g/L.&LF";
      break;
    case 4: {
      clave = "MM_m_P_T_V";
      P = A(0.7, 3, 0.1);
      V = A(8, 80, 1);
      Tc = A0(0, 150, 5);
      if (Suceso(0.2)) P = 1;
      nMol = V * P / kR / (Tc + 273);
      m1 = RedondearMasa(M1 * nMol);
      d = Impreso(m1 / V, 4);
      nMol = 0;
      solucion = FN(M1) + " g/mol;  " + FN(d) + " g/L.&LF";
      break;
    }
    case 5:
      clave = "MM_de_d_P_T";
      P = A(0.7, 40, 0.1);
      Tc = A0(0, 150, 5);
      if (Suceso(0.2)) P = 1;
      // The density is the datum here: four figures keep the molar mass
      // that follows from it within half a unit.
      d = Impreso(M1 * P / kR / (Tc + 273), 4);
      solucion = FN(M1) + " g/mol.&LF";
      break;
    case 6:
      clave = "P_de_n_T_V";
      nMol = A(1.5, 7, 0.5);
      V = A(5, 90, 0.2);
      Tc = A(0, 150, 5);
      P = R(nMol * kR * (Tc + 273) / V, -3);
      solucion = FN(P) + " atm.&LF";
      break;
    case 7:
      clave = "P_de_m_MM_T_V";
      conDatos = true;
      P = A(0.7, 15, 0.1);
      V = A(8, 40, 1);
      Tc = A0(0, 150, 5);
      m1 = RedondearMasa(M1 * (V * P / kR / (Tc + 273)));
      solucion = FN(P) + " atm.&LF";
      break;
    case 8:
      clave = "m_de_P_T_V_MM";
      conDatos = true;
      m1 = A(1.5, 60, 0.1);
      P = A(0.7, 2.5, 0.1);
      if (Suceso(0.2)) P = 1;
      Tc = A0(0, 150, 5);
      if (Suceso(0.2)) Tc = 25;
      V = R(m1 / M1 * kR * (Tc + 273) / P, -3);
      solucion = FN(m1) + " g.&LF";
      break;
    case 9:
      clave = "P_de_m1_m2_T_V_MM1_MM2";
      m1 = A(20, 100, 1);
      m2 = A(20, 100, 1);
      Tc = A0(0, 150, 5);
      V = A(0.7, 15, 0.1);
      if (Suceso(0.2)) Tc = 25;
      P = R((m2 / M2 + m1 / M1) * kR * (Tc + 273) / V, -3);
      solucion = FN(P) + " atm.&LF";
      break;
    default:
      clave = "n_de_P_T_V";
      nMol = A(1.5, 4, 0.1);
      P = A(0.7, 2, 0.1);
      if (Suceso(0.1)) P = 1;
      Tc = A0(0, 150, 5);
      if (Suceso(0.1)) Tc = 25;
      V = R(nMol * kR * (Tc + 273) / P, -3);
      solucion = FN(nMol) + " mol.&LF";
      break;
  }
  g.Enunciado = T(clave) + ".&LF";
  if (conDatos) g.Enunciado += datos;
  g.Solucion = solucion;
  g.Enunciado =
      RellenarMarcadores(g.Enunciado, {{"%V%", FN(V) + "& L"},
                                       {"%N%", FN(nMol) + "& mol"},
                                       {"%NOM1%", nombres[g1 - 1]},
                                       {"%NOM2%", nombres[g2 - 1]},
                                       {"%deNOM1%", PreposicionDe(nombres[g1 - 1], false)},
                                       {"%deNOM2%", PreposicionDe(nombres[g2 - 1], false)},
                                       {"%PATM%", FN(P) + "& atm"},
                                       {"%TC%", FN(Tc) + "& °C"},
                                       {"%MG1%", FN(m1) + "& g"},
                                       {"%MG2%", FN(m2) + "& g"},
                                       {"%FOR1%", gas1.formula},
                                       {"%FOR2%", gas2.formula},
                                       {"%PMMHG%", FN(P * 760) + "& mmHg"},
                                       {"%DEN%", FN(d) + "& g/L"},
                                       {"?.", "?"}});
  g.Solucion = "&SP=10:" + g.Solucion;
}

}  // namespace dis
