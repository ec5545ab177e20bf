#include "generators/chemistry/eab/eab_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eab {

std::string TextoPH(double ph) {
  double valor = PHImpreso(ph);
  if (valor == 0) valor = 0;  // no "-0.000"
  char texto[32];
  const auto fin =
      std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 3).ptr;
  return rt::Replace(std::string(texto, fin), ".", "&.");
}

namespace {

// x, already rounded to `decimales` decimals, written with all of them.
std::string Fijo(double x, int decimales) {
  if (x == 0) x = 0;  // no "-0"
  char texto[48];
  const auto fin =
      std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, decimales).ptr;
  std::string t(texto, fin);
  const size_t punto = t.find('.');
  if (punto != std::string::npos) t.replace(punto, 1, "&.");
  return t;
}

}  // namespace

std::string FormatoDato(double x, int cifras) {
  const double a = std::fabs(x);
  if (a >= 0.01 && a < 1000 && cifras >= 1) {
    const int e = static_cast<int>(std::floor(std::log10(a)));
    const double r = RedondearPotencia(a, e - cifras);
    // Where the rounding reaches the next power of ten, or the figures
    // would need one, the rule's own writer.
    if (r < std::pow(10.0, e + 1) && e < cifras) return Fijo(x < 0 ? -r : r, cifras - 1 - e);
  }
  return ::FormatoDato(x, cifras);
}

std::string FormatoLogaritmo(double x, int cifrasArgumento) {
  const int decimales = std::max(0, cifrasArgumento);
  if (std::fabs(x) < 1000) return Fijo(RedondearPotencia(x, -decimales - 1.0), decimales);
  return ::FormatoLogaritmo(x, cifrasArgumento);
}

double PHImpreso(double ph) {
  return RedondearPotencia(ph, -4);
}

std::string LineaRespuesta(const std::string& respuesta) {
  return "&SP=10:" + respuesta + ".&LF";
}

std::string TextoVolumen(double mL, int cifras) {
  if (RedondearPotencia(mL, std::floor(std::log10(std::fabs(mL))) - cifras) >= 1000)
    return FormatoDato(mL / 1000, cifras) + "& L";
  return FormatoDato(mL, cifras) + "& mL";
}

namespace {

bool EnLitros(const std::string& texto) {
  return texto.size() >= 3 && texto.compare(texto.size() - 3, 3, "& L") == 0;
}

int Decimales(Medida m) {
  return m.cifras >= kExacta ? kExacta : DecimalesDeCifras(m.valor, m.cifras);
}

Medida Suma(double valor, Medida a, Medida b) {
  const int decimales = std::min(Decimales(a), Decimales(b));
  if (decimales >= kExacta) return Exacta(valor);
  const double r = RedondearPotencia(valor, -decimales - 1.0);
  if (r == 0) return {valor, 0};
  return {valor, static_cast<int>(std::floor(std::log10(std::fabs(r)))) + 1 + decimales};
}

}  // namespace

double MLDe(const std::string& texto) {
  return ValorDe(texto) * (EnLitros(texto) ? 1000 : 1);
}

Medida operator*(Medida a, Medida b) {
  return {a.valor * b.valor, std::min(a.cifras, b.cifras)};
}
Medida operator/(Medida a, Medida b) {
  return {a.valor / b.valor, std::min(a.cifras, b.cifras)};
}
Medida operator+(Medida a, Medida b) {
  return Suma(a.valor + b.valor, a, b);
}
Medida operator-(Medida a, Medida b) {
  return Suma(a.valor - b.valor, a, b);
}

Medida Dato(double x, int cifras) {
  if (x == 0) return {0, cifras};
  return {RedondearPotencia(x, std::floor(std::log10(std::fabs(x))) - cifras), cifras};
}

Medida VolumenDato(double mL, int cifras) {
  if (RedondearPotencia(mL, std::floor(std::log10(std::fabs(mL))) - cifras) >= 1000) {
    const Medida litros = Dato(mL / 1000, cifras);
    return {litros.valor * 1000, cifras};
  }
  return Dato(mL, cifras);
}

int CifrasConDecimales(double x, int decimales) {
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
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", decimales, r);
  return rt::Replace(texto, ".", "&.");
}

int CifrasConstante(double k) {
  for (int cifras = 1; cifras < 15; ++cifras) {
    if (std::fabs(RedondearPotencia(k, std::floor(std::log10(std::fabs(k))) - cifras) - k) <=
        1e-12 * std::fabs(k))
      return std::max(2, cifras);
  }
  return 15;
}

int DecimalesDeCifras(double x, int cifras) {
  if (x == 0) return cifras - 1;
  return cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

double ConcentracionDePH(double ph, bool base) {
  return base ? std::pow(10.0, ph - 14) : std::pow(10.0, -ph);
}

double PHDeConcentracion(double x, bool base) {
  return base ? 14 + std::log10(x) : -std::log10(x);
}

bool RndMayorQue(double umbral) {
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
  n = std::clamp(n, 2, 26);
  return std::min(n, maximo);
}

void FallaSorteo(const char* rutina) {
  comun::FallaSorteo(rutina, "usable data", kMaxIntentos);
}

}  // namespace eab
