#include "generators/chemistry/dis/gas_table.h"

#include <cmath>
#include <limits>

#include "generators/chemistry/dis/dis_text.h"
#include "generators/common/atomic_masses.h"

namespace dis {

// Boiling, triple and critical points: CRC Handbook of Chemistry and
// Physics, "Critical constants" and "Properties of the elements and
// inorganic compounds" (pressures in atm).
const Gas kGases[12] = {
    {"H_2", "N_H", 20.28, 1, 33.19, 12.8},      {"He", "N_He", 4.22, 1, 5.19, 2.24},
    {"N_2", "N_N", 77.36, 1, 126.2, 33.5},      {"O_2", "N_O", 90.19, 1, 154.58, 49.8},
    {"F_2", "N_F", 85.03, 1, 144.4, 51.5},      {"Cl_2", "N_Cl", 239.11, 1, 416.9, 78.7},
    {"NO", "N_NO_g", 121.4, 1, 180, 64},        {"CO_2", "N_CO2", 216.58, 5.11, 304.13, 72.8},
    {"SO_2", "N_SO2", 263.13, 1, 430.64, 77.8}, {"SO_3", "N_SO3", 317.9, 1, 490.85, 81},
    {"Ar", "N_Ar", 87.3, 1, 150.69, 48},        {"CH_4", "N_CH4", 111.67, 1, 190.56, 45.4},
};

double MasaMolar(const Gas& gas) {
  return comun::MasaMolarDeFila(kGases, gas);
}

double PresionVapor(const Gas& gas, double kelvin) {
  if (kelvin >= gas.tc) return std::numeric_limits<double>::infinity();
  const double pendiente = std::log(gas.pc / gas.p0) / (1 / gas.t0 - 1 / gas.tc);
  return gas.p0 * std::exp(pendiente * (1 / gas.t0 - 1 / kelvin));
}

bool EsGas(const Gas& gas, double atm, double celsius) {
  return atm <= 0.8 * PresionVapor(gas, celsius + 273.15);
}

bool Reaccionan(int fila1, int fila2) {
  // Fluorine mixes only with the noble gases, nitrogen, oxygen and carbon
  // dioxide: it attacks hydrogen, nitrogen monoxide, methane and sulfur
  // dioxide outright, chlorine and sulfur trioxide when warmed. Chlorine
  // takes hydrogen and methane in light and joins nitrogen monoxide and
  // sulfur dioxide; nitrogen monoxide turns brown in oxygen.
  static constexpr int kPares[][2] = {{1, 5}, {5, 7},  {5, 12}, {5, 9}, {5, 10}, {5, 6},
                                      {1, 6}, {6, 12}, {6, 7},  {6, 9}, {4, 7}};
  for (const auto& par : kPares)
    if ((par[0] == fila1 && par[1] == fila2) || (par[0] == fila2 && par[1] == fila1)) return true;
  return false;
}

std::string LineaMasas(const std::vector<const Gas*>& gases) {
  std::vector<std::string_view> formulas;
  for (const Gas* gas : gases) formulas.push_back(gas->formula);
  return comun::LineaMasasAtomicas(formulas);
}

}  // namespace dis
