#include "generators/chemistry/etq/etq_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace etq {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FC(double x) {
  return FormatoDato(x, kCifrasDato);
}

double Impreso(double x) {
  return ValorImpreso(x, kCifrasDato);
}

namespace {

// x with its unit, or with the unit a thousand times larger from 1000 on,
// and from where its figures would need a power of ten (a mass of two
// figures is "0&.48& kg", not "4&.8&E2& g").
std::string ConUnidad(double x, int cifras, const char* unidad, const char* mil) {
  const double a = std::fabs(x);
  const double r = a > 0 ? RedondearPotencia(a, std::floor(std::log10(a)) - cifras) : 0;
  if (r >= std::min(1000.0, std::pow(10.0, cifras)))
    return FormatoDato(x / 1000, cifras) + "& " + mil;
  return FormatoDato(x, cifras) + "& " + unidad;
}

}  // namespace

std::string TextoMasa(double g, int cifras) {
  return ConUnidad(g, cifras, "g", "kg");
}

std::string TextoVolumen(double mL, int cifras) {
  // A thousand litres and more (a gas on an industrial scale) in cubic
  // metres, and so on as for a mass.
  const std::string litros = ConUnidad(mL / 1000, cifras, "L", "m^3");
  if (litros.find("m^3") != std::string::npos) return litros;
  return ConUnidad(mL, cifras, "mL", "L");
}

std::string TextoMoles(double n, int cifras) {
  return FormatoDato(n, cifras) + "& mol";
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
