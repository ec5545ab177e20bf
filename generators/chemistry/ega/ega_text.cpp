#include "generators/chemistry/ega/ega_text.h"

#include <cmath>

#include "core/generator_params.h"
#include "core/generator_services.h"
#include "core/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ega {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FC(double x, int cifras) {
  return FormatoCientifico(x, cifras);
}

double Impreso(double x, int cifras) {
  std::string t = rt::Replace(FC(x, cifras), "&.", ".");
  t = rt::Replace(t, "&E", "E");
  return rt::Val(t);
}

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > static_cast<float>(umbral);
}

int Forma(int numFormas) {
  const int resto = Generador().NumVariante % numFormas;
  return (resto < 0 ? resto + numFormas : resto) + 1;
}

bool RamaCatalogo(const char* numSubtema) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = "3";
  g.NombreAsignatura = T("Asig");
  g.NumTema = "810";
  g.ClaveTema = "T_Equilibrio_gas";
  g.NumSubtema = numSubtema;
  return true;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

std::string Lista(const std::vector<std::string>& elementos) {
  std::string lista;
  const size_t n = elementos.size();
  for (size_t k = 0; k < n; ++k) {
    lista += elementos[k];
    if (k + 2 == n) {
      lista += " " + T("and") + " ";
    } else if (k + 1 < n) {
      lista += ",  ";
    }
  }
  return lista;
}

std::string UnidadKc(double dn) {
  if (dn == 0) return "";
  const std::string n = rt::NumTextTrim(std::fabs(dn));
  const std::string potencia = std::fabs(dn) > 1 ? "^" + n : "";
  return dn > 0 ? "& mol" + potencia + "/L" + potencia : "& L" + potencia + "/mol" + potencia;
}

std::string UnidadKp(double dn) {
  if (dn == 0) return "";
  std::string u = "& atm";
  if (dn < 0) u += "^-";
  if (dn != 1) u += "^" + rt::NumTextTrim(std::fabs(dn));
  return u;
}

double KpDeKc(double kc, double dn, double t) {
  return kc * std::pow((t + kCeroCelsius) * kR, dn);
}

void FallaSorteo(const char* rutina) {
  if (!Generador().TextosOK) return;
  throw rt::RuntimeError(rt::kInvalidCall, std::string(rutina) +
                                               ": no usable equilibrium data after " +
                                               std::to_string(kMaxIntentos) + " draws");
}

}  // namespace ega
