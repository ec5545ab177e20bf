#include "generators/chemistry/ega/ega_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ega {

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > static_cast<float>(umbral);
}

namespace {

// The change in moles of gas of an equation as printed
// ("2NO_(_g_)  &Q  N_2_(_g_)  +  O_2_(_g_)"), from its coefficients.
double MolesDeGas(std::string_view ecuacion) {
  const size_t flecha = ecuacion.find("&Q");
  if (flecha == std::string_view::npos) return 0;
  double dn = 0;
  for (int lado = 0; lado < 2; ++lado) {
    const std::string_view s = lado == 0 ? ecuacion.substr(0, flecha) : ecuacion.substr(flecha + 2);
    for (size_t desde = 0; desde < s.size();) {
      const size_t hasta = std::min(s.find(" + ", desde), s.size());
      std::string_view termino = s.substr(desde, hasta - desde);
      desde = hasta + 3;
      while (!termino.empty() && termino.front() == ' ') termino.remove_prefix(1);
      if (termino.find("_(_g_)") == std::string_view::npos) continue;
      double coeficiente = 1;
      size_t k = 0;
      while (k < termino.size() && (std::isdigit(static_cast<unsigned char>(termino[k])) || termino[k] == '/')) ++k;
      if (k > 0) {
        const std::string c(termino.substr(0, k));
        const size_t barra = c.find('/');
        coeficiente = barra == std::string::npos
                          ? std::atof(c.c_str())
                          : std::atof(c.substr(0, barra).c_str()) / std::atof(c.substr(barra + 1).c_str());
      }
      dn += lado == 0 ? -coeficiente : coeficiente;
    }
  }
  return dn;
}

// The constant of the equilibrium an equation prints: Kc or Kp, one
// constant K where the gas moles do not change (the two are one number).
ClaveEntidad Constante(std::string_view ecuacion, std::string_view clase) {
  return Compuesta(std::fabs(MolesDeGas(ecuacion)) < 0.01 ? magnitud::kConstanteEquilibrio : clase,
                   {Reaccion(ecuacion)});
}
ClaveEntidad ConstanteKp(std::string_view ecuacion) { return Constante(ecuacion, "Kp"); }
ClaveEntidad ConstanteKc(std::string_view ecuacion) { return Constante(ecuacion, "Kc"); }

// The first temperature a statement prints ("350& °C"), in °C.
std::optional<double> TemperaturaImpresa(std::string_view e) {
  const size_t grados = e.find("& °C");
  if (grados == std::string_view::npos) return std::nullopt;
  size_t desde = grados;
  while (desde > 0 && (std::isdigit(static_cast<unsigned char>(e[desde - 1])) || e[desde - 1] == '.' ||
                       e[desde - 1] == '&'))
    --desde;
  if (desde == grados) return std::nullopt;
  if (desde > 0 && e[desde - 1] == '-') --desde;
  return ValorDe(e.substr(desde, grados - desde));
}

// The constants a statement gives ("&+IK&-I_C& =& 68&.5") and those it
// asks (each other K_C or K_P it names), of the equilibrium it writes and
// at the first temperature it prints: read off the statement as printed,
// so that a problem read from a file has the constants it shows, whichever
// one it gives and whatever change of gas moles its equation has.
void LeerConstantes(std::string_view e, AsuntosProblema& asuntos) {
  const size_t flecha = e.find("&Q");
  const std::optional<double> t = TemperaturaImpresa(e);
  if (flecha == std::string_view::npos || !t) return;
  const size_t dosPuntos = e.rfind(':', flecha);
  size_t desde = dosPuntos == std::string_view::npos ? 0 : dosPuntos + 1;
  while (desde < flecha && e[desde] == ' ') ++desde;
  const size_t hasta = std::min(e.find("&LF", flecha), e.size());
  const std::string_view ecuacion = e.substr(desde, hasta - desde);
  const int64_t condicion = CondicionTemperaturaC(*t);
  constexpr std::string_view kIgual = "& =& ";
  for (const bool dadas : {true, false}) {
    for (const bool kp : {false, true}) {
      const std::string_view simbolo = std::string_view(kp ? kKpIgual : kKcIgual).substr(0, 9);
      for (size_t p = e.find(simbolo); p != std::string_view::npos; p = e.find(simbolo, p + 1)) {
        if ((e.compare(p + simbolo.size(), kIgual.size(), kIgual) == 0) != dadas) continue;
        const ClaveAsunto k =
            Asunto(magnitud::kConstanteEquilibrio, kp ? ConstanteKp(ecuacion) : ConstanteKc(ecuacion), condicion);
        if (dadas) {
          asuntos.Dar(k);
        } else if (std::find(asuntos.Dados.begin(), asuntos.Dados.end(), k) == asuntos.Dados.end()) {
          asuntos.Pedir(k);
        }
      }
    }
  }
}

}  // namespace

void DeclararConstantesLeidas(const std::string& enunciado) {
  DeclararLeyendo(&LeerConstantes, enunciado, Generador().Asuntos);
}

void DeclararConstante(const std::string& ecuacion, double /*dn*/, double t, bool kp, bool pedida) {
  // Worked out of the equation as printed, as a problem read from a file
  // has it (its change in gas moles is the one the caller gives).
  const ClaveAsunto k = Asunto(magnitud::kConstanteEquilibrio,
                               Derivada(kp ? &ConstanteKp : &ConstanteKc, ecuacion), CondicionTemperaturaC(t));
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
      lista += "&,  ";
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
