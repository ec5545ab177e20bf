#include "generators/chemistry/etq/etq_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace etq {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FC(double x) {
  return FormatoCientifico(x, 4);
}

double Impreso(double x) {
  std::string t = rt::Replace(FC(x), "&.", ".");
  t = rt::Replace(t, "&E", "E");
  return rt::Val(t);
}

std::string Decimales(double x, int decimales) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", decimales, std::fabs(x));
  std::string t = rt::Replace(texto, ".", "&.");
  return x < 0 && std::atof(texto) != 0 ? "-" + t : t;
}

std::string Cifras4(double x) {
  const double a = std::fabs(x);
  if (a < 0.01 || a >= 100000) return FC(x);
  // The rounding FC makes, then the decimals that leave 4 figures (9.9996
  // rounds to 10.00).
  const double r = RedondearPotencia(a, std::floor(std::log10(a)) - 4);
  const int e = static_cast<int>(std::floor(std::log10(r)));
  const std::string t = Decimales(r, std::max(0, 3 - e));
  return x < 0 ? "-" + t : t;
}

std::string ConUnidad(const std::string& numero, const char* unidad) {
  return numero + "& " + unidad;
}

std::string Respuesta(double x, const char* unidad) {
  return ConUnidad(Cifras4(x), unidad);
}

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > static_cast<float>(umbral);
}

int Forma(int numFormas) {
  const int resto = Generador().NumVariante % numFormas;
  return (resto < 0 ? resto + numFormas : resto) + 1;
}

bool RamaCatalogo(const char* numSubtema, const char* clase) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = clase;
  g.NombreAsignatura = T("Asig");
  g.NumTema = "780";
  g.ClaveTema = "T_Estequiometria";
  g.NumSubtema = numSubtema;
  return true;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

void FallaSorteo(const char* rutina) {
  if (!Generador().TextosOK) return;
  throw rt::RuntimeError(rt::kInvalidCall, std::string(rutina) + ": no usable data after " +
                                               std::to_string(kMaxIntentos) + " draws");
}

}  // namespace etq
