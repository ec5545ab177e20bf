/*
 * Small helpers that the type routines share: chemistry text lookup, chance draws, the form index
 * taken from NumVariante, the catalogue fields of topic 840, placeholder filling, rounding and
 * printing numbers, and the key of a redox couple.
 */
#include "generators/chemistry/rdx/rdx_text.h"

#include <cctype>
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace rdx {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

namespace {

ClaveEntidad Par(std::span<const std::string_view> especies) {
  // Each form is made canonical and loses its trailing state marks, so "Zn" and "Zn(s)" name the
  // same couple. The size check keeps a bare mark such as "(s)" from being cut down to nothing.
  auto forma = [](std::string_view f) {
    std::string c = FormulaCanonica(f);
    for (std::string_view estado : {"(s)", "(l)", "(g)", "(aq)"}) {
      if (c.size() > estado.size() && c.ends_with(estado)) c.resize(c.size() - estado.size());
    }
    return c;
  };
  return EntidadNombrada("couple " + forma(especies[0]) + "/" + forma(especies[1]));
}

}  // namespace

ClaveEntidad ClavePar(std::string_view oxidada, std::string_view reducida) {
  return Derivada(&Par, {oxidada, reducida});
}

bool RndMayorQue(double umbral) {
  // Both sides are compared in single precision, so a draw that rounds to the threshold in float
  // counts as not greater.
  return static_cast<float>(Rnd()) > static_cast<float>(umbral);
}

int Resto(int n) {
  // A code never holds a negative seed, but a hand-made one could.
  const int resto = Generador().NumVariante % n;
  // Example: NumVariante -7 with n 3 gives -1 in C++, which is lifted to 2.
  return resto < 0 ? resto + n : resto;
}

bool RamaCatalogo(const char* numSubtema, const char* clase) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = clase;
  g.NombreAsignatura = T("Asig");
  g.NumTema = "840";
  g.ClaveTema = "T_Redox";
  g.NumSubtema = numSubtema;
  return true;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

double Impreso(double x, int cifras) {
  // Zero, infinities and NaN come back unchanged and are never rounded.
  if (x == 0 || !std::isfinite(x)) return x;
  return ValorImpreso(x, cifras);
}

std::string CuatroCifras(double x) {
  return FormatoDato(x, 4);
}

std::string Entero(double x) {
  // The charges and coefficients of a formula are small whole numbers,
  // which need none of the general number text's work.
  if (x == std::floor(x) && std::abs(x) < 1e15) return std::to_string(static_cast<long long>(x));
  return rt::NumTextTrim(x);
}

}  // namespace rdx
