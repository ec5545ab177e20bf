#include "tests/generators/chemistry/ega/ega_test_support.h"

#include <cmath>
#include <limits>
#include <regex>
#include <set>

#include "core/modules/generator_module.h"
#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/ega/ega_module.h"
#include "platform/runtime.h"

namespace ega_test {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Escapar(const std::string& s) {
  static const std::regex especiales(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(s, especiales, R"(\$&)");
}
}  // namespace

Problema Generar(int tipo, int variante, uint64_t semilla) {
  return generator_test::GenerarCon(ModuloEGA(), generator_test::Codigo(tipo, variante), semilla);
}

std::vector<Especie> LeerEcuacion(const std::string& texto) {
  std::vector<Especie> especies;
  const size_t flecha = texto.find("  &Q  ");
  if (flecha == std::string::npos) return especies;
  size_t inicio = texto.rfind(':', flecha);
  inicio = inicio == std::string::npos ? 0 : inicio + 1;
  size_t fin = std::min(texto.find("&LF", flecha), texto.find("      ", flecha));
  auto lado = [&](std::string s, double signo) {
    s = rt::Trim(s);
    for (const std::string& termino : rt::Split(s, "  +  ")) {
      Especie e;
      size_t i = 0;
      while (i < termino.size() && std::isdigit(static_cast<unsigned char>(termino[i]))) ++i;
      e.coef = signo * (i == 0 ? 1 : std::stod(termino.substr(0, i)));
      std::string f = termino.substr(i);
      if (f.size() > 6 && f.compare(f.size() - 6, 6, "_(_g_)") == 0) {
        f.resize(f.size() - 6);
      } else if (f.size() > 6 && f.compare(f.size() - 6, 6, "_(_s_)") == 0) {
        f.resize(f.size() - 6);
        e.gas = false;
      }
      e.formula = f;
      especies.push_back(e);
    }
  };
  lado(texto.substr(inicio, flecha - inicio), -1);
  lado(texto.substr(flecha + 6, fin - flecha - 6), +1);
  return especies;
}

double DeltaN(const std::vector<Especie>& ecuacion) {
  double dn = 0;
  for (const Especie& e : ecuacion) dn += e.gas ? e.coef : 0;
  return dn;
}

double ValorEspecie(const std::string& texto, const std::string& formula, Forma forma) {
  const std::string numero = R"((-?[0-9]+(?:&\.[0-9]+)?(?:&E-?[0-9]+)?))";
  const std::string f = Escapar(formula);
  const std::string limite = "(?![A-Za-z0-9_])";
  std::string patron;
  switch (forma) {
    case Forma::Concentracion:
      patron = R"(\[)" + f + R"(\](?:=|& =& ))" + numero;
      break;
    case Forma::Presion:
      patron = R"(&\+IP&-I\()" + f + R"(\)(?:=|& =& ))" + numero;
      break;
    case Forma::Moles:
      patron = numero + "(?:& | )mol(?:& | )" + f + limite;
      break;
    case Forma::MolarF:
      patron = numero + "& mol/L " + f + limite;
      break;
  }
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex(patron))) return kNaN;
  return generator_test::LeerNumero(m[1].str());
}

std::vector<std::string> Redacciones(const std::string& clave) {
  std::set<std::string> vistas;
  std::vector<std::string> todas;
  for (int k = 0; k < 8; ++k) {
    const std::string t = GetL_QUI(clave, k);
    if (vistas.insert(t).second) todas.push_back(t);
  }
  return todas;
}

bool Contiene(const std::string& texto, const std::string& clave) {
  for (const std::string& r : Redacciones(clave)) {
    // Placeholders stand for what the generator put in: compare the text
    // before the first one.
    const std::string fijo = r.substr(0, r.find('%'));
    if (!fijo.empty() && texto.find(fijo) != std::string::npos) return true;
  }
  return false;
}

std::optional<double> ExtensionPorBiseccion(double k, const std::vector<double>& coef,
                                            const std::vector<double>& a0) {
  // Extents from lo to hi keep every amount positive.
  double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
  for (size_t i = 0; i < coef.size(); ++i) {
    if (coef[i] > 0) lo = std::max(lo, -a0[i] / coef[i]);
    if (coef[i] < 0) hi = std::min(hi, a0[i] / -coef[i]);
  }
  if (!std::isfinite(lo)) lo = 0;
  if (!std::isfinite(hi)) hi = lo + 1e15;  // nothing is used up
  if (!(lo < hi)) return std::nullopt;
  auto f = [&](double x) {
    double lq = 0;
    for (size_t i = 0; i < coef.size(); ++i) {
      if (coef[i] != 0) lq += coef[i] * std::log(a0[i] + coef[i] * x);
    }
    return lq - std::log(k);
  };
  for (int paso = 0; paso < 400; ++paso) {
    const double medio = lo + (hi - lo) / 2;
    if (medio <= lo || medio >= hi) break;
    (f(medio) < 0 ? lo : hi) = medio;
  }
  return lo + (hi - lo) / 2;
}

double Tolerancia(double x, int cifras, double relativo) {
  return generator_test::MedioUlp(x, cifras) * 1.0001 + relativo * std::fabs(x) + 1e-300;
}

}  // namespace ega_test
