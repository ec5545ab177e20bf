#include "generators/common/vapour_pressure.h"

#include <cmath>
#include <limits>

namespace comun {
namespace {

constexpr double kRkJ = 0.008314462618;  // kJ/(mol·K)
constexpr double kCeroCelsius = 273.15;

// The condensed form a gas turns into: its normal boiling point
// (sublimation point for PCl5 and CO2) and its enthalpy of vaporization
// (or sublimation), CRC Handbook of Chemistry and Physics. NO2 condenses
// as N2O4; S2 as liquid sulfur. For NOBr, NO2Cl and ICl, whose enthalpy is
// not tabulated, Trouton's rule (88 J/(mol·K) times the boiling point)
// stands in.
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
    {"CO_2", 194.7, 25.2},    {"C_3H_8", 231.1, 19.04},
};

// Below its triple point a substance that the problems hold beside its
// solid has the vapour pressure of the solid: the sublimation curve
// through a measured point, with the enthalpy of sublimation. Iodine:
// 0.309 mmHg = 4.07E-4 atm at 25 C and 62.42 kJ/mol (CRC Handbook,
// "Vapor pressure of the elements" and "Standard thermodynamic
// properties"), up to its triple point, 386.75 K; the liquid's curve above.
struct Sublimacion {
  const char* formula;
  double tTripleK;
  double tReferenciaK;
  double presionReferenciaAtm;
  double entalpiaKJ;
};
constexpr Sublimacion kSublimables[] = {
    {"I_2", 386.75, 298.15, 4.07e-4, 62.42},
};

}  // namespace

double PresionVaporClausius(double ebullicionK, double entalpiaKJ, double celsius) {
  const double tK = celsius + kCeroCelsius;
  return std::exp(-entalpiaKJ / kRkJ * (1 / tK - 1 / ebullicionK));
}

double PresionVapor(std::string_view formula, double celsius) {
  const double tK = celsius + kCeroCelsius;
  for (const Sublimacion& s : kSublimables) {
    if (formula == s.formula && tK < s.tTripleK)
      return s.presionReferenciaAtm *
             std::exp(-s.entalpiaKJ / kRkJ * (1 / tK - 1 / s.tReferenciaK));
  }
  for (const Condensacion& c : kCondensables) {
    if (formula == c.formula) return PresionVaporClausius(c.tEbullicionK, c.entalpiaKJ, celsius);
  }
  return std::numeric_limits<double>::infinity();
}

bool SigueGas(std::string_view formula, double atm, double celsius) {
  return atm <= kMargenVapor * PresionVapor(formula, celsius);
}

}  // namespace comun
