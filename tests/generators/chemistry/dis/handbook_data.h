#pragma once
// Handbook data the gases-and-solutions checks hold of their own: densities
// of aqueous solutions, how concentrated a solution can be, vapour
// pressures of the gases that liquefy, the gases that react when mixed,
// standard atomic weights, and the compounds the formula-unit lists may
// print with the unit they are counted in.

#include <map>
#include <optional>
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
  // The other name a hydracid goes by: the gas weighed out is hydrogen
  // chloride, its solution hydrochloric acid.
  const char* otroNombre = nullptr;
};

// Every solute of the concentration problems.
const std::vector<Disolucion>& Disoluciones();

// The solute the text names, by either of its names (the longest name
// found); nullptr when none.
const Disolucion* DisolucionEn(const std::string& texto);

// The handbook density at `porcentaje`, linear between the tabulated
// points; NaN outside them.
double DensidadManual(const Disolucion& d, double porcentaje);

// The handbook density at `porcentaje` read closely: a parabola through the
// three tabulated points nearest, where the two around it are at most 10 %
// apart; NaN elsewhere (outside the table, or in a wide gap of it).
double DensidadManualFina(const Disolucion& d, double porcentaje);

// Vapour pressure (atm) at `celsius` of a gas of the ideal-gas problems by
// its formula in markup, interpolating ln P against 1/T between tabulated
// points (the first segment carried below the first point); infinite above
// the critical temperature and for gases that do not liquefy above 0 °C.
double PresionVaporManual(const std::string& formula, double celsius);

// The normal boiling point (°C) of the most volatile compound known of the
// molecular formula CcHhOo; nothing when the handbook knows none of it
// that boils below about 130 °C (C8H18O6, or C3H8O3, which is glycerol).
std::optional<double> EbullicionMasVolatil(int c, int h, int o);

// Whether two gases (formulas in markup) react when mixed at 0 to 150 °C.
bool ReaccionanManual(const std::string& formula1, const std::string& formula2);

// Standard atomic weights (g/mol) of the elements of the formula-unit lists.
const std::map<std::string, double>& MasasAtomicasManual();

// How amounts of a compound are counted.
enum class Cuenta { Moleculas, UnidadesFormula };

// A compound of the formula-unit lists (formula in markup: "K_2Cr_2O_7",
// "SCl_2") as the handbooks know it: a substance that can be isolated and
// the unit it is counted in; nothing for any other formula (one that does
// not exist, exists only in solution or only briefly, or is written in an
// order chemists do not use).
std::optional<Cuenta> CompuestoDeListaManual(const std::string& formula);

}  // namespace dis_test
