/*
 * Gathers the module's shared helpers: pH, volume and percentage text, the printed value and
 * figures of a datum, pH and concentration conversions, chance decisions, item counts and the
 * catalogue branch. Several helpers round at the leading digit's power less the figures wanted.
 * RamaCatalogo and NumeroDeApartados read the shared Generador() block.
 */
#include "generators/chemistry/eab/eab_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eab {

std::string TextoPH(double ph) {
  return FormatoLogaritmo(ph, 3);
}

double PHImpreso(double ph) {
  return RedondearPotencia(ph, -4);
}

std::string LineaRespuesta(const std::string& respuesta) {
  return "&SP=10:" + respuesta + ".&LF";
}

std::string TextoVolumen(double mL, int cifras) {
  // Chooses the unit from the volume as rounded for printing, not from the raw one, so the unit
  // follows the digits shown.
  if (RedondearPotencia(mL, std::floor(std::log10(std::fabs(mL))) - cifras) >= 1000)
    return FormatoDato(mL / 1000, cifras) + "& L";
  return FormatoDato(mL, cifras) + "& mL";
}

namespace {

bool EnLitros(const std::string& texto) {
  return texto.size() >= 3 && texto.compare(texto.size() - 3, 3, "& L") == 0;
}

}  // namespace

double MLDe(const std::string& texto) {
  return ValorDe(texto) * (EnLitros(texto) ? 1000 : 1);
}

Medida VolumenDato(double mL, int cifras) {
  // Uses the same unit test as TextoVolumen, so the Medida matches the text; a litre value is
  // rounded in litres and scaled back by an exact 1000.
  if (RedondearPotencia(mL, std::floor(std::log10(std::fabs(mL))) - cifras) >= 1000) {
    const Medida litros = Dato(mL / 1000, cifras);
    return {litros.valor * 1000, cifras};
  }
  return Dato(mL, cifras);
}

int CifrasConDecimales(double x, int decimales) {
  // The leading digit's power plus one, plus the decimals: 12.3 to one decimal has 1 + 1 + 1 = 3
  // figures.
  return static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1 + decimales;
}

Medida DatoConDecimales(double x, int decimales) {
  return Dato(x, CifrasConDecimales(x, decimales));
}

Medida ConcentracionDelPH(double ph, bool base) {
  return {ConcentracionDePH(PHImpreso(ph), base), 3};
}

std::string PHDe(Medida x, bool base) {
  return FormatoLogaritmo(PHDeConcentracion(x.valor, base), x.cifras);
}

std::string TextoPorcentaje(double x, int cifras) {
  if (x == 0) return "0";
  // The decimals of the value once rounded: 0.9996 to two figures is 1.0.
  const double r = RedondearPotencia(x, std::floor(std::log10(std::fabs(x))) - cifras);
  const int decimales = DecimalesDeCifras(r, cifras);
  if (decimales < 0) return FormatoDato(x, cifras);
  return FormatoFijo(r, decimales);
}

int CifrasConstante(double k) {
  // Tries 1 to 14 figures and takes the first at which rounding leaves k unchanged to a relative
  // 1e-12, never fewer than 2.
  for (int cifras = 1; cifras < 15; ++cifras) {
    if (std::fabs(RedondearPotencia(k, std::floor(std::log10(std::fabs(k))) - cifras) - k) <=
        1e-12 * std::fabs(k))
      return std::max(2, cifras);
  }
  return 15;
}

int DecimalesDeCifras(double x, int cifras) {
  if (x == 0) return cifras - 1;
  // For 0.0456 with two figures, floor(log10) is -2, so the result is 2 - 1 + 2 = 3 decimals.
  return cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

double ConcentracionDePH(double ph, bool base) {
  return base ? std::pow(10.0, ph - 14) : std::pow(10.0, -ph);
}

double PHDeConcentracion(double x, bool base) {
  return base ? 14 + std::log10(x) : -std::log10(x);
}

bool RndMayorQue(double umbral) {
  // Each call takes one draw, so adding or dropping a call shifts every later draw.
  return static_cast<double>(static_cast<float>(Rnd())) > static_cast<float>(umbral);
}

int Sorteo(int minimo, int maximo) {
  return static_cast<int>(rt::RoundHalfEven(Aleatorio(minimo, maximo, 1, 1)));
}

bool RamaCatalogo(const char* clase, const char* numSubtema, const char* maxApartados) {
  ParametrosGenerador& g = Generador();
  // Set in both modes, so that no type's record carries the item count of
  // the type described before it.
  g.MaxApartados = maxApartados;
  return comun::RamaCatalogo(clase, "820", "T_Equilibrio_AB", numSubtema);
}

char Letra(int i) {
  return static_cast<char>('a' + i - 1);
}

int NumeroDeApartados(int maximo) {
  int n = Generador().NumApartados;
  // With NumApartados 30 and maximo 10 the result is 10; with 0 it is 2, provided maximo is at
  // least 2.
  n = std::clamp(n, 2, 26);
  return std::min(n, maximo);
}

void FallaSorteo(const char* rutina) {
  comun::FallaSorteo(rutina, "usable data", kMaxIntentos);
}

}  // namespace eab
