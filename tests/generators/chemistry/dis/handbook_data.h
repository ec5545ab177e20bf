#pragma once
// Handbook data the gases-and-solutions checks hold of their own: densities
// of aqueous solutions, how concentrated a solution can be, vapour
// pressures of the gases that liquefy, and the gases that react when mixed.

#include <string>
#include <vector>

namespace dis_test {

struct PuntoDensidad {
  double porcentaje;  // by mass
  double densidad;    // g/mL at 20 °C
};

struct Disolucion {
  const char* nombre;  // as the statements name the solute
  std::vector<PuntoDensidad> densidades;
  // The greatest percentage by mass a solution of it (or a commercial
  // sample) reaches at 20 °C: saturation, or the azeotrope sold.
  double maximo;
};

// Every solute of the concentration problems.
const std::vector<Disolucion>& Disoluciones();

// The solute the text names (the longest name found); nullptr when none.
const Disolucion* DisolucionEn(const std::string& texto);

// The handbook density at `porcentaje`, linear between the tabulated
// points; NaN outside them.
double DensidadManual(const Disolucion& d, double porcentaje);

// Vapour pressure (atm) at `celsius` of a gas of the ideal-gas problems by
// its formula in markup, interpolating ln P against 1/T between tabulated
// points (the first segment carried below the first point); infinite above
// the critical temperature and for gases that do not liquefy above 0 °C.
double PresionVaporManual(const std::string& formula, double celsius);

// Whether two gases (formulas in markup) react when mixed at 0 to 150 °C.
bool ReaccionanManual(const std::string& formula1, const std::string& formula2);

}  // namespace dis_test
