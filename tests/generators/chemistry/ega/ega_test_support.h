#pragma once
// Helpers of the ANEU_QUIM_EGA tests: one generation with a fixed seed,
// the equation read back from a statement, the amounts a text gives for a
// species, and an equilibrium solved by bisection, apart from the module's
// own solver.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"

namespace ega_test {

using generator_test::Problema;

// The chemistry texts of the built program folder, freshly loaded.
class EgaTest : public generator_test::GeneratorTest {};

// One problem of ANEU_QUIM_EGA through the shared dispatcher.
Problema Generar(int tipo, int variante, uint64_t semilla);

// A species of an equation as printed.
struct Especie {
  std::string formula;  // without its state mark
  double coef = 0;      // signed: reactant < 0
  bool gas = true;
};

// The equation of a statement: the text around its "&Q" arrow, from the
// last ":" before it to the next "&LF" or blank run after it.
std::vector<Especie> LeerEcuacion(const std::string& texto);

// Change in gas moles of an equation.
double DeltaN(const std::vector<Especie>& ecuacion);

// The number of the species in a text, by the form it takes:
// "[F]=x" or "[F]& =& x" (concentration), "&+IP&-I(F)=x" or with "& =& "
// (pressure), "x& mol& F", "x& mol F" or "x mol F" (moles), "x& mol/L F",
// "&+In&-I(F)& =& x" (moles as an answer gives them). NaN when the text
// has none; and the number as printed ("" where there is none).
enum class Forma { Concentracion, Presion, Moles, MolarF, Cantidad };
double ValorEspecie(const std::string& texto, const std::string& formula, Forma forma);
std::string TextoEspecie(const std::string& texto, const std::string& formula, Forma forma);

// Every wording of a chemistry text (its "@@" alternatives).
std::vector<std::string> Redacciones(const std::string& clave);
// Whether the text holds one of the wordings of the key.
bool Contiene(const std::string& texto, const std::string& clave);

// The extent at which the quotient of the amounts a0 + coef·x reaches k,
// by bisection on the logarithm of the quotient over the extents allowed
// by the amounts; nothing when the start has no room to move.
std::optional<double> ExtensionPorBiseccion(double k, const std::vector<double>& coef,
                                            const std::vector<double>& a0);

// ---- Handbook data, apart from the module's tables ----------------------

// The standard reaction enthalpy (kJ) of an equation from the standard
// enthalpies of formation of its species (NIST-JANAF, CRC); NaN when a
// species is missing from the test's data.
double EntalpiaReaccion(const std::vector<Especie>& ecuacion);

// Kc (mol/L units) and Kp (atm units) of an equation at t degrees C from
// ln K = -dH/RT + dS/R with the standard enthalpies of formation and
// entropies at 298.15 K (1 bar, taken to atm).
struct Constantes {
  double kc, kp;
};
Constantes ConstantesVantHoff(const std::vector<Especie>& ecuacion, double t);

// The vapour (or sublimation) pressure in atm at t degrees C of what a gas
// condenses to, by Clausius-Clapeyron from its normal boiling point and
// enthalpy of vaporization (CRC); infinite for a permanent gas.
double PresionVaporManual(const std::string& formula, double t);

// The gases whose partial pressure, presion(gas) in atm, exceeds their
// vapour pressure at t degrees C, one message each ("" when none). A gas
// shown beside its own solid is exempt: its pressure is the vapour
// pressure itself.
std::string GasesQueCondensan(const std::vector<Especie>& ecuacion,
                              const std::function<double(const Especie&)>& presion, double t);

// ---- One constant per reaction and temperature ---------------------------

// The temperature a statement gives, in degrees C (NaN when none).
double Temperatura(const std::string& enunciado);

// A constant a problem prints (given or asked), brought to one form for
// comparing problems: the reaction written one way, whichever way the
// problem writes it, and its Kp in atm for that writing.
struct ConstanteImpresa {
  std::string reaccion;  // the species and coefficients of the one writing
  double t = 0;          // degrees C
  double lnKp = 0;
  double deltaH = 0;  // handbook standard enthalpy (kJ) of the one writing
};

// Every KC and KP a problem prints as a value ("K_C = 0.0385"), Kc carried
// to Kp at the temperature of the statement; none for a problem without a
// temperature or an equation.
std::vector<ConstanteImpresa> ConstantesImpresas(const std::string& enunciado,
                                                 const std::string& solucion);

// The constants of many problems against one another: two at one
// temperature agree, and between two temperatures ln K changes as the
// van 't Hoff equation says with the handbook enthalpy (within 5 kJ), so
// that K rises with T exactly when the reaction is endothermic. Values
// worked out from measured data are allowed the 2 % their printed figures
// leave.
class RegistroConstantes {
 public:
  // Adds one constant; the clashes with those already in ("" when none).
  std::string Anadir(const ConstanteImpresa& c);
  // How many constants were compared with one at the same temperature and
  // with one at another.
  int MismaTemperatura() const { return mismaT_; }
  int OtraTemperatura() const { return otraT_; }

 private:
  // Per reaction, per temperature: the first ln Kp seen.
  std::map<std::string, std::map<double, double>> puntos_;
  int mismaT_ = 0, otraT_ = 0;
};

using generator_test::Concuerda;
using generator_test::Dato;
using generator_test::DatoImpreso;

// Relative half unit of the last of `cifras` figures of x plus `relativo`·|x|.
double Tolerancia(double x, int cifras, double relativo = 0);

}  // namespace ega_test
