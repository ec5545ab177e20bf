#include "generators/chemistry/ega/gas_conditions.h"

#include <cmath>
#include <limits>

#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/equilibrium_solver.h"
#include "generators/common/vapour_pressure.h"

namespace ega {
namespace {

constexpr double kRkJ = 0.008314462618;  // kJ/(mol·K)

// The scales tried, largest first: the drawn amounts keep their digits.
constexpr double kEscalas[] = {1, 0.1, 0.01, 0.001};

// The formula without the state mark `estado` ("_(_g_)", "_(_s_)"); ""
// when it does not carry that mark.
std::string SinEstado(const std::string& formula, const std::string& estado) {
  if (formula.size() > estado.size() &&
      formula.compare(formula.size() - estado.size(), estado.size(), estado) == 0)
    return formula.substr(0, formula.size() - estado.size());
  return "";
}

// Whether the gas of column i stands beside its own solid (I2(s) <=> I2(g)):
// its pressure is then the vapour pressure the equilibrium sets.
bool SobreSuSolido(const ReaccionGas& r, size_t i) {
  const std::string gas = SinEstado(r.Formula[i], "_(_g_)");
  for (const std::string& otra : r.Formula) {
    if (SinEstado(otra, "_(_s_)") == gas) return true;
  }
  return false;
}

}  // namespace

double KcATemperatura(const ReaccionGas& r, double t) {
  const double dn = VariacionGasMoles(r);
  const double t1K = r.T1 + kCeroCelsius, tK = t + kCeroCelsius;
  const double lnKp1 = std::log(KpDeKc(r.K1, dn, r.T1));
  const double lnKp = lnKp1 - r.DeltaH / kRkJ * (1 / tK - 1 / t1K);
  return KpDeKc(std::exp(lnKp), -dn, t);
}

bool CondicionesOrdinarias(const ReaccionGas& r, double t, const std::array<double, 4>& cantidades,
                           bool presiones) {
  const double rt = presiones ? 1 : kR * (t + kCeroCelsius);
  double total = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (r.CoefGas[i] == 0) continue;
    const double p = cantidades[i] * rt;
    if (!(p >= 0)) return false;
    if (!SobreSuSolido(r, i) && !comun::SigueGas(SinEstado(r.Formula[i], "_(_g_)"), p, t))
      return false;
    total += p;
  }
  return total <= kPresionMaxima;
}

std::optional<MezclaOrdinaria> EquilibrioOrdinario(const ReaccionGas& r, double t, double k,
                                                   const std::array<double, 4>& inicial,
                                                   bool presiones) {
  for (double escala : kEscalas) {
    MezclaOrdinaria m;
    m.escala = escala;
    for (size_t i = 0; i < 4; ++i) m.inicial[i] = inicial[i] * escala;
    if (!CondicionesOrdinarias(r, t, m.inicial, presiones)) continue;
    const ResultadoEquilibrio eq = ResolverEquilibrio(k, r.CoefGas, m.inicial);
    if (eq.Estado != EstadoEquilibrio::Resuelto) continue;
    m.equilibrio = eq.Conc;
    if (CondicionesOrdinarias(r, t, m.equilibrio, presiones)) return m;
  }
  return std::nullopt;
}

}  // namespace ega
