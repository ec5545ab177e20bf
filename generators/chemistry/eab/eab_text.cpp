#include "generators/chemistry/eab/eab_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

double PHImpreso(double ph) {
  return RedondearPotencia(ph, -4);
}

std::string LineaRespuesta(const std::string& respuesta) {
  return "&SP=10:" + respuesta + ".&LF";
}

std::string TextoConcentracion(double c) {
  return (c < 0.02 ? FC(c, 3) : FormatoNumero(c)) + "& mol/L";
}

namespace {

// The percentage as the text writes it, before "& %".
std::string NumeroAlfa(double a) {
  if (a < 0.02) return FC(a, 3);
  if (a < 1) return FormatoNumero(RedondearPotencia(a, -5));
  return FormatoNumero(RedondearPotencia(a, -3));
}

}  // namespace

std::string TextoAlfa(double alfa) {
  return NumeroAlfa(100 * alfa) + "& %";
}

double AlfaImpreso(double alfa) {
  std::string t = rt::Replace(NumeroAlfa(100 * alfa), "&.", ".");
  t = rt::Replace(t, "&E", "E");
  return rt::Val(t) / 100;
}

std::string Entero(double x) {
  return rt::NumTextTrim(x);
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
