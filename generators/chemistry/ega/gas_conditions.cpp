#include "generators/chemistry/ega/gas_conditions.h"

#include <cmath>
#include <limits>

#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/equilibrium_solver.h"

namespace ega {
namespace {

constexpr double kRkJ = 0.008314462618;  // kJ/(mol·K)

// The condensed form a gas of the table turns into: its normal boiling
// point (sublimation point for PCl5 and CO2) and its enthalpy of
// vaporization (or sublimation), CRC Handbook of Chemistry and Physics.
// NO2 condenses as N2O4; S2 as liquid sulfur. For NOBr, NO2Cl and ICl,
// whose enthalpy is not tabulated, Trouton's rule (88 J/(mol·K) times the
// boiling point) stands in.
struct Condensacion {
  const char* formula;
  double tEbullicionK;
  double entalpiaKJ;
};
constexpr Condensacion kCondensables[] = {
    {"H_2O", 373.12, 40.65},  {"N_2O_4", 294.3, 38.1}, {"NO_2", 294.3, 38.1},
    {"Br_2", 331.9, 29.96},   {"I_2", 457.6, 41.57},   {"ICl", 370.6, 32.6},
    {"PCl_3", 349.3, 30.5},   {"PCl_5", 433, 64.9},    {"SbCl_5", 413, 48.0},
    {"SbCl_3", 493.5, 45.19}, {"SO_3", 318, 40.69},    {"SO_2Cl_2", 342.6, 31.4},
    {"COCl_2", 281.5, 24.4},  {"SO_2", 263.1, 24.94},  {"NOCl", 267.6, 25.8},
    {"NOBr", 273, 24.0},      {"NO_2Cl", 258, 22.7},   {"HI", 237.6, 19.76},
    {"NH_3", 239.8, 23.33},   {"Cl_2", 239.1, 20.41},  {"H_2S", 212.9, 18.67},
    {"COS", 223, 18.5},       {"HCl", 188, 16.15},     {"S_2", 717.8, 45},
    {"CO_2", 194.7, 25.2},
};

// A gas keeps clear of condensing: at most this fraction of its vapour pressure.
constexpr double kMargenVapor = 0.8;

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

double PresionVapor(const std::string& formula, double t) {
  for (const Condensacion& c : kCondensables) {
    if (formula != c.formula) continue;
    const double tK = t + kCeroCelsius;
    return std::exp(-c.entalpiaKJ / kRkJ * (1 / tK - 1 / c.tEbullicionK));
  }
  return std::numeric_limits<double>::infinity();
}

bool CondicionesOrdinarias(const ReaccionGas& r, double t, const std::array<double, 4>& cantidades,
                           bool presiones) {
  const double rt = presiones ? 1 : kR * (t + kCeroCelsius);
  double total = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (r.CoefGas[i] == 0) continue;
    const double p = cantidades[i] * rt;
    if (!(p >= 0)) return false;
    if (!SobreSuSolido(r, i) &&
        p > kMargenVapor * PresionVapor(SinEstado(r.Formula[i], "_(_g_)"), t))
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
