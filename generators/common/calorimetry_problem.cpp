// Calorimetry: a metal warmed, its final temperature or specific heat, a
// hot piece dropped into water, ice melted and warmed, water boiled into
// steam.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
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
// The latent heats of water from its molar enthalpies of fusion, 6.01
// kJ/mol, and of vaporisation at 100 °C, 40.65 kJ/mol (CRC Handbook), to
// four figures, so that the heat of melting or boiling a sample weighed to
// four figures does not swamp the warming that follows it.
constexpr double kFusion = 333600;         // J/kg
constexpr double kVaporizacion = 2.257E6;  // J/kg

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
};

const Forma& FormaDe(int kind) {
  static const std::array<Forma, 8> kFormas = {{
      {{"TER_Calentar_m_T0_TF", "TER_el_Cespec_es", "Hallar_Calor_necesario"}},
      {{"TER_Calentar_m_T0_Q", "TER_el_Cespec_es", "Hallar_TempFinal"}},
      {{"TER_Calentar_mDESCONO_T0_TF", "TER_el_Calor_es", "Hallar_Cespecif"}},
      {{"TER_Pieza_m2_T02", "TER_Pieza_sumerje_H2O_T0", "TER_Cespec_CespeH2O", "Hallar_TF_Q"}},
      {{"TER_Hielo_m_T0", "TER_LFHielo_CEHielo_CEAgua_es", "Hallar_Calor_para_TF"}},
      {{"TER_Hielo_m_T0", "TER_LFHielo_CEHielo_CEAgua_es", "Hallar_TempFinal_Qdado"}},
      {{"TER_Agua_m_T0", "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_Calor_para_TF"}},
      {{"TER_Agua_m_T0", "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_TempFinal_Qdado"}},
  }};
  return kFormas[static_cast<size_t>(kind - 1)];
}

// The data as the statement prints them: masses weighed to four figures
// ("10&.00" g), temperatures to the tenth of a degree, as a calorimetry
// thermometer reads them, the heat to four figures, the metals' specific
// heats to three; the handbook constants as written.
constexpr int kCifrasMasa = 4;
constexpr int kCifrasCalorEspecifico = 3;
constexpr int kDecimalesTemperatura = 1;
constexpr int kCifrasCalor = 4;
const char* const kTextoCeAgua = "4180";
const char* const kTextoCeHielo = "2050";
const char* const kTextoCeVapor = "2080";
const char* const kTextoFusion = "333&.6";      // kJ/kg
const char* const kTextoVaporizacion = "2257";  // kJ/kg

std::string Masa(double m) {
  return FormatoDato(m, kCifrasMasa);
}

std::string Temperatura(double t) {
  return FormatoFijo(t, kDecimalesTemperatura);
}

// A heat worked out from the data, in kJ from 1000 J on.
std::string Calorias(Medida q) {
  if (std::fabs(q.valor) >= 1000) return EscribirMedida(q / Exacta(1000)) + "& kJ";
  return EscribirMedida(q) + "& J";
}

// The data of one problem as the statement prints them.
struct Impresos {
  std::string m, m1, m2, t0, tf, t01, t02, ce, q;
};

// The answer of the kind, worked from the data as printed and carrying the
// figures those data allow: a pupil who starts from the sheet reaches the
// key's value and figures.
std::string Resolver(int kind, const Impresos& d) {
  static const Medida cAgua = Leida(kTextoCeAgua), cHielo = Leida(kTextoCeHielo),
                      cVapor = Leida(kTextoCeVapor), fusion = Leida(kTextoFusion) * Exacta(1000),
                      vaporizacion = Leida(kTextoVaporizacion) * Exacta(1000);
  const Medida kg = Exacta(1.0 / 1000), m = Leida(d.m) * kg;
  const Medida cero = Exacta(0), cien = Exacta(100);
  const auto calor = [&] {
    return Leida(d.q) * Exacta(d.q.find("kJ") != std::string::npos ? 1000 : 1);
  };
  const auto grados = [](Medida t) { return EscribirMedida(t) + "& °C"; };
  switch (kind) {
    case 1:
      return Calorias(m * Leida(d.ce) * (Leida(d.tf) - Leida(d.t0)));
    case 2:
      return grados(Leida(d.t0) + calor() / (m * Leida(d.ce)));
    case 3:
      return EscribirMedida(calor() / (m * (Leida(d.tf) - Leida(d.t0)))) + "& J/(kg·°C)";
    case 4: {
      // The metal gives up what the water takes in:
      // tf = t01 + C_metal (t02 - t01) / (C_metal + C_water).
      const Medida t01 = Leida(d.t01), t02 = Leida(d.t02);
      const Medida cMetal = Leida(d.m2) * kg * Leida(d.ce);
      const Medida cAguaTotal = Leida(d.m1) * kg * cAgua;
      const Medida subida = cMetal * (t02 - t01) / (cMetal + cAguaTotal);
      // The heat the water takes in is its heat capacity times its rise in
      // temperature, a product of the data: not the difference of the final
      // and the first temperature, which two temperatures to the tenth of a
      // degree would leave with a figure or none ("1E3 J" for 963 J).
      return EscribirMedida(t01 + subida) + "& °C&,    " + Calorias(cAguaTotal * subida);
    }
    case 5:
    case 6: {
      const Medida t01 = Leida(d.t01);
      const Medida hielo = m * cHielo * (cero - t01), fusionTotal = m * fusion;
      if (kind == 5) return Calorias(hielo + fusionTotal + m * cAgua * (Leida(d.t02) - cero));
      return grados(cero + (calor() - hielo - fusionTotal) / (m * cAgua));
    }
    default: {
      const Medida t01 = Leida(d.t01);
      const Medida agua = m * cAgua * (cien - t01), vaporTotal = m * vaporizacion;
      if (kind == 7) return Calorias(agua + vaporTotal + m * cVapor * (Leida(d.t02) - cien));
      return grados(cien + (calor() - agua - vaporTotal) / (m * cVapor));
    }
  }
}


// The data of one problem of the kind as the statement prints them, each
// written once.
Impresos Imprimir(int kind, const Calor& c) {
  Impresos d;
  if (kind == 4) {
    d.m1 = Masa(c.m1);
    d.m2 = Masa(c.m2);
  } else {
    d.m = Masa(c.m);
  }
  if (kind <= 3) {
    d.t0 = Temperatura(c.t0);
    d.tf = Temperatura(c.tf);
  } else {
    d.t01 = Temperatura(c.t01);
    d.t02 = Temperatura(c.t02);
  }
  if (kind <= 4) d.ce = FormatoDato(c.ce, kCifrasCalorEspecifico);
  if (kind == 2 || kind == 3) d.q = TextoCalor(c.q);
  if (kind == 6 || kind == 8) {
    // The heat that melts or boils the sample and takes it on to the final
    // temperature, to four figures or to the decimals the heat of those
    // steps is known to from the data (kinds 5 and 7), whichever shows
    // more: what is left for the last warming keeps figures comparable to
    // the data's.
    d.q = TextoCalor(c.q);
    const std::string pasos = Resolver(kind - 1, d);
    if (DecimalesDe(pasos) > DecimalesDe(d.q)) d.q = pasos;
  }
  return d;
}

// Kinds 5 to 8: ice at t01 melted and warmed to t02, or water at t01
// boiled and the steam heated to t02, and the heat that takes.
void SortearCambioDeEstado(int kind, Calor& c) {
  if (kind <= 6) {
    c.t01 = -Aleatorio(5, 60, 1, 1);
    c.t02 = Aleatorio(5, 95, 5, 1);
  } else {
    c.t01 = Aleatorio(5, 90, 1, 1);
    c.t02 = Aleatorio(105, 290, 1, 1);
  }
  c.m = Aleatorio(50, 900, 5, 1);
  c.q = kind <= 6 ? CalorHieloAAgua(c.m, c.t01, c.t02) : CalorAguaAVapor(c.m, c.t01, c.t02);
}

// 100 g of ice at -10 °C taken to 20 °C, of water at 20 °C boiled and the
// steam taken to 150 °C.
void MuestraFija(int kind, Calor& c) {
  c.m = 100;
  c.t01 = kind <= 6 ? -10 : 20;
  c.t02 = kind <= 6 ? 20 : 150;
  c.q = kind <= 6 ? CalorHieloAAgua(c.m, c.t01, c.t02) : CalorAguaAVapor(c.m, c.t01, c.t02);
}

// Whether the final temperature answered (kinds 6 and 8) is written
// without a power of ten and lies in the state the question is about:
// liquid water above 0 °C and below 100 °C, steam above 100 °C.
bool AcabaEnSuEstado(int kind, const std::string& respuesta) {
  if (respuesta.find("&E") != std::string::npos) return false;
  const double t = ValorDe(respuesta);
  return kind == 6 ? t > 0 && t < 100 : t > 100;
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
  if (q >= 1000) return FormatoDato(q / 1000, kCifrasCalor) + "& kJ";
  return FormatoDato(q, kCifrasCalor) + "& J";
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
    default:
      SortearCambioDeEstado(kind, c);
      break;
  }
  Impresos d = Imprimir(kind, c);
  std::string respuesta = Resolver(kind, d);
  // A final temperature known only to the tens (the little heat left for
  // the last warming known to few figures) would be written with a power
  // of ten, and one outside the state asked about (the heat run out while
  // the ice melts or the water boils) would answer a question the sheet
  // does not ask: the sample, its temperatures and the heat they take are
  // drawn again, and a fixed sample stands in should none come out.
  for (int intento = 1; (kind == 6 || kind == 8) && !AcabaEnSuEstado(kind, respuesta); ++intento) {
    if (intento < kMaxIntentos) {
      SortearCambioDeEstado(kind, c);
    } else {
      MuestraFija(kind, c);
    }
    d = Imprimir(kind, c);
    respuesta = Resolver(kind, d);
    if (intento >= kMaxIntentos) break;
  }

  const Forma& forma = FormaDe(kind);
  g.Enunciado.clear();
  for (size_t k = 0; k < forma.claves.size(); ++k) {
    g.Enunciado += GetL_QUI(forma.claves[k], -1) + (k + 1 < forma.claves.size() ? ". " : ".&LF");
  }
  g.Solucion = "&SP=10: " + respuesta + ".&LF";

  // Each placeholder the texts hold, replaced by its datum with its unit.
  const std::string grados = "& °C";
  const std::string calorEspecifico = "& J/(kg·°C)";
  const auto poner = [&g](const char* marcador, auto valor) {
    if (g.Enunciado.find(marcador) != std::string::npos)
      g.Enunciado = rt::Replace(g.Enunciado, marcador, valor());
  };
  poner("%T0%", [&] { return d.t0 + grados; });
  poner("%TF%", [&] { return d.tf + grados; });
  poner("%SUS%", [&] { return c.metal; });
  poner("%CEA%", [&] { return kTextoCeAgua + calorEspecifico; });
  poner("%CEH%", [&] { return kTextoCeHielo + calorEspecifico; });
  poner("%CEV%", [&] { return kTextoCeVapor + calorEspecifico; });
  poner("%LFH%", [&] { return std::string(kTextoFusion) + "& kJ/kg"; });
  poner("%LVA%", [&] { return std::string(kTextoVaporizacion) + "& kJ/kg"; });
  poner("%M%", [&] { return d.m + "& g"; });
  poner("%M1%", [&] { return d.m1 + "& g"; });
  poner("%M2%", [&] { return d.m2 + "& g"; });
  poner("%T01%", [&] { return d.t01 + grados; });
  poner("%T02%", [&] { return d.t02 + grados; });
  poner("%CE%", [&] { return d.ce + calorEspecifico; });
  poner("%Q%", [&] { return d.q; });
  poner("%AAN_M%", [&] { return ArticuloIngles(c.m, true) + d.m + "&hyg"; });
  poner("%LAAN_M%", [&] { return ArticuloIngles(c.m, false) + d.m + "&hyg"; });
  poner("%AAN_M2%", [&] { return ArticuloIngles(c.m2, true) + d.m2 + "&hyg"; });
  g.Enunciado = SinPuntoTrasInterrogacion(g.Enunciado);
}

}  // namespace comun
