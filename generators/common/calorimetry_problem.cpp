// Calorimetry: a metal warmed, its final temperature or specific heat, a
// hot piece dropped into water, ice melted and warmed, water boiled into
// steam.
#include <array>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/calorimetry.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace comun {
namespace {

struct Metal {
  const char* claveNombre;
  double ce;  // specific heat, J/(kg·°C)
};

constexpr std::array<Metal, 8> kMetales = {{
    {"N_Ag", 233},
    {"N_Cu", 385},
    {"N_Zn", 387},
    {"N_Fe", 450},
    {"N_Pb", 127},
    {"N_Al", 897},
    {"N_W", 134},
    {"N_Au", 129},
}};

constexpr double kCeAgua = 4180;          // J/(kg·°C)
constexpr double kCeHielo = 2050;         // J/(kg·°C)
constexpr double kCeVapor = 2080;         // J/(kg·°C)
constexpr double kFusion = 334000;        // J/kg
constexpr double kVaporizacion = 2.26E6;  // J/kg

struct Calor {
  std::string metal;
  double ce = 0, m = 0, t0 = 0, tf = 0;
  double m1 = 0, m2 = 0, t01 = 0, t02 = 0;
  double q = 0;
};

double Mezcla(const Calor& c) {
  return (c.ce * c.m2 * c.t02 + c.m1 * kCeAgua * c.t01) / (c.ce * c.m2 + c.m1 * kCeAgua);
}

// Kind 4: a hot piece into water, redrawn until the water does not boil.
// Should the draws keep boiling it, a fixed piece and water that cannot
// stand in.
void PiezaEnAgua(Calor& c) {
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    c.t01 = Aleatorio(5, 60, 1, 1);
    c.t02 = Aleatorio(90, 250, 5, 1);
    c.m1 = Aleatorio(200, 600, 5, 1);
    c.m2 = Aleatorio(100, 400, 5, 1);
    c.tf = Mezcla(c);
    if (c.tf <= 100) break;
  }
  if (c.tf > 100) {
    c.t01 = 20;
    c.t02 = 90;
    c.m1 = 400;
    c.m2 = 100;
    c.tf = Mezcla(c);
  }
  c.q = c.m1 / 1000 * kCeAgua * (c.tf - c.t01);
}

struct Forma {
  std::vector<const char*> claves;
  const char* cierre;
};

const Forma& FormaDe(int kind) {
  static const std::array<Forma, 8> kFormas = {{
      {{"TER_Calentar_m_T0_TF", "TER_el_Cespec_es", "Hallar_Calor_necesario"}, ".&LF"},
      {{"TER_Calentar_m_T0_Q", "TER_el_Cespec_es", "Hallar_TempFinal"}, " °C.&LF"},
      {{"TER_Calentar_mDESCONO_T0_TF", "TER_el_Calor_es", "Hallar_Cespecif"}, " J/(kg·°C).&LF"},
      {{"TER_Pieza_m2_T02", "TER_Pieza_sumerje_H2O_T0", "TER_Cespec_CespeH2O", "Hallar_TF_Q"},
       ".&LF"},
      {{"TER_Hielo_m_T0", "TER_LFHielo_CEHielo_CEAgua_es", "Hallar_Calor_para_TF"}, ".&LF"},
      {{"TER_Hielo_m_T0", "TER_LFHielo_CEHielo_CEAgua_es", "Hallar_TempFinal_Qdado"}, "& °C.&LF"},
      {{"TER_Agua_m_T0", "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_Calor_para_TF"}, ".&LF"},
      {{"TER_Agua_m_T0", "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_TempFinal_Qdado"}, "& °C.&LF"},
  }};
  return kFormas[static_cast<size_t>(kind - 1)];
}

// The final temperature of kinds 6 and 8 worked from the heat as printed:
// given to four figures, the heat of a large sample can put the drawn
// temperature half a degree off what a pupil finds from the sheet.
double TemperaturaDesdeCalor(int kind, const Calor& c, const std::string& qt) {
  const double escala = qt.find("kJ") != std::string::npos ? 1000 : 1;
  const double porKg = ValorMarkup(qt) * escala / (c.m / 1000);
  if (kind == 6) return (porKg - kCeHielo * -c.t01 - kFusion) / kCeAgua;
  return 100 + (porKg - kCeAgua * (100 - c.t01) - kVaporizacion) / kCeVapor;
}

}  // namespace

double CalorHieloAAgua(double m, double tHielo, double tAgua) {
  const double q1 = m / 1000 * kCeHielo * (-tHielo);
  const double q2 = m / 1000 * kFusion;
  const double q3 = m / 1000 * kCeAgua * tAgua;
  return q2 + q1 + q3;
}

double CalorAguaAVapor(double m, double tAgua, double tVapor) {
  const double q1 = m / 1000 * kCeAgua * (100 - tAgua);
  const double q2 = m / 1000 * kVaporizacion;
  const double q3 = m / 1000 * kCeVapor * (tVapor - 100);
  return q2 + q1 + q3;
}

std::string TextoCalor(double q) {
  if (q >= 1000) return FormatoCientifico(q / 1000, 4) + "& kJ";
  return FormatoCientifico(q, 4) + "& J";
}

void ProblemaCalorimetria() {
  ParametrosGenerador& g = Generador();
  std::array<std::string, 8> nombres;
  for (size_t j = 0; j < kMetales.size(); ++j) nombres[j] = GetL_QUI(kMetales[j].claveNombre, -1);
  const int j = SorteoEntero(1, 8);
  Calor c;
  c.metal = nombres[static_cast<size_t>(j - 1)];
  c.ce = kMetales[static_cast<size_t>(j - 1)].ce;
  const int kind = Resto(g.NumVariante, 8) + 1;

  switch (kind) {
    case 1:
    case 2:
    case 3:
      c.t0 = Aleatorio(5, 40, 1, 1);
      c.tf = Aleatorio(90, 220, 5, 1);
      c.m = Aleatorio(10, 400, 5, 1);
      if (kind == 3) c.ce = Aleatorio(140, 890, 1, 1);
      c.q = c.m / 1000 * c.ce * (c.tf - c.t0);
      break;
    case 4:
      PiezaEnAgua(c);
      break;
    case 5:
    case 6:
      c.t01 = -Aleatorio(5, 60, 1, 1);
      c.t02 = Aleatorio(5, 95, 5, 1);
      c.m = Aleatorio(50, 900, 5, 1);
      c.q = c.m / 1000 * kFusion + c.m / 1000 * kCeHielo * (-c.t01) + c.m / 1000 * kCeAgua * c.t02;
      break;
    default:
      c.t01 = Aleatorio(5, 90, 1, 1);
      c.t02 = Aleatorio(105, 290, 1, 1);
      c.m = Aleatorio(50, 900, 5, 1);
      c.q = CalorAguaAVapor(c.m, c.t01, c.t02);
      break;
  }
  const std::string qt =
      c.q >= 1000 ? FormatoCientifico(c.q / 1000, 4) + "& kJ" : FormatoCientifico(c.q, 4) + "& J";

  const Forma& forma = FormaDe(kind);
  g.Enunciado.clear();
  for (size_t k = 0; k < forma.claves.size(); ++k) {
    g.Enunciado += GetL_QUI(forma.claves[k], -1) + (k + 1 < forma.claves.size() ? ". " : ".&LF");
  }
  std::string respuesta;
  switch (kind) {
    case 2:
      respuesta = FormatoNumero(c.tf);
      break;
    case 3:
      respuesta = FormatoCientifico(c.ce, 4);
      break;
    case 4:
      respuesta = FormatoCientifico(c.tf, 4) + "& °C,    " + qt;
      break;
    case 6:
    case 8:
      respuesta = FormatoNumero(rt::Int(TemperaturaDesdeCalor(kind, c, qt) + 0.5));
      break;
    default:
      respuesta = qt;
      break;
  }
  g.Solucion = "&SP=10: " + respuesta + forma.cierre;

  const std::string grados = "& °C";
  const std::string calorEspecifico = "& J/(kg·°C)";
  if (kind <= 3) {
    g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%T0%", FormatoNumero(c.t0) + grados},
                                                   {"%TF%", FormatoNumero(c.tf) + grados}});
  }
  g.Enunciado = RellenarMarcadores(
      g.Enunciado, {{"%SUS%", c.metal},
                    {"%CEA%", "4180" + calorEspecifico},
                    {"%CEH%", "2050" + calorEspecifico},
                    {"%CEV%", "2080" + calorEspecifico},
                    {"%LFH%", "334& kJ/kg"},
                    {"%LVA%", "2260& kJ/kg"},
                    {"%M%", FormatoNumero(c.m) + "& g"},
                    {"%M1%", FormatoNumero(c.m1) + "& g"},
                    {"%M2%", FormatoNumero(c.m2) + "& g"},
                    {"%T01%", FormatoNumero(c.t01) + grados},
                    {"%T02%", FormatoNumero(c.t02) + grados},
                    {"%CE%", FormatoCientifico(c.ce, 4) + calorEspecifico},
                    {"%Q%", qt},
                    {"%AAN_M%", ArticuloIngles(c.m, true) + FormatoNumero(c.m) + "&hyg"},
                    {"%LAAN_M%", ArticuloIngles(c.m, false) + FormatoNumero(c.m) + "&hyg"},
                    {"%AAN_M2%", ArticuloIngles(c.m2, true) + FormatoNumero(c.m2) + "&hyg"}});
  g.Enunciado = SinPuntoTrasInterrogacion(g.Enunciado);
}

}  // namespace comun
