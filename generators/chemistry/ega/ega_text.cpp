#include "generators/chemistry/ega/ega_text.h"

#include <algorithm>
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ega {

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > static_cast<float>(umbral);
}

void DeclararConstante(const std::string& ecuacion, double dn, double t, bool kp, bool pedida) {
  const std::string_view magnitud = std::fabs(dn) < 0.01 ? magnitud::kConstanteEquilibrio
                                    : kp                 ? std::string_view("Kp")
                                                         : std::string_view("Kc");
  const ClaveAsunto k = Asunto(magnitud, Reaccion(ecuacion), CondicionTemperaturaC(t));
  AsuntosProblema& asuntos = Generador().Asuntos;
  if (!pedida) {
    asuntos.Dar(k);
  } else if (std::find(asuntos.Dados.begin(), asuntos.Dados.end(), k) == asuntos.Dados.end()) {
    asuntos.Pedir(k);
  }
}

bool RamaCatalogo(const char* numSubtema) {
  return comun::RamaCatalogo("3", "810", "T_Equilibrio_gas", numSubtema);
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
  comun::FallaSorteo(rutina, "usable equilibrium data", kMaxIntentos);
}

void GenerarConIntentos(bool (*intento)(int forma), int forma, const char* rutina) {
  ParametrosGenerador& g = Generador();
  for (int n = 0; n < kMaxIntentos; ++n) {
    g.Enunciado.clear();
    g.Solucion.clear();
    if (intento(forma)) return;
  }
  g.Enunciado.clear();
  g.Solucion.clear();
  FallaSorteo(rutina);
}

}  // namespace ega
