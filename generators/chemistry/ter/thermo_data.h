#pragma once
// The thermochemical data table: 36 substances with their standard data at
// 25 °C and 35 reactions written with them, the source of the first-law,
// Gibbs-energy and reaction-enthalpy problems.

#include <array>
#include <string>
#include <string_view>

#include "core/modules/significant_figures.h"

namespace ter {

// One reaction in four slots (reactants first, then products, empty slots
// last), each slot with its substance's data.
struct ReaccionTermo {
  int numero = 0;            // 1 .. 35
  double coef[4] = {};       // signed: negative reactant, positive product, 0 empty
  std::string formula[4];    // markup with its state, "H_2O_ _(_l_)"
  std::string nombre[4];     // name text
  // The standard formation enthalpy (kJ/mol) and molar entropy
  // (J/(mol·K)) with the decimals of their source, and the standard
  // formation Gibbs energy (kJ/mol).
  Tabulado entalpiaF[4] = {};
  double gibbsF[4] = {};
  Tabulado entropia[4] = {};
  double masaMolar[4] = {};  // g/mol
  std::string ecuacion;      // "reactants  &ars  products"
  std::string tipoReaccion;  // "COM", "SIN", "FOR", "VAP", "HID" or ""
  double deltaNGas = 0;      // change in moles of gas
  // The temperatures (°C, 1 atm) between which every substance keeps the
  // state the equation gives it: the melting and boiling points of its
  // liquids and solids (gases set no limit).
  double tMinEstado = -1e9, tMaxEstado = 1e9;
};

inline constexpr int kNumReaccionesTermo = 35;
inline constexpr int kNumSustanciasTermo = 36;

// The table with the names of its 36 substances, all looked up when it is
// made (a missing one clears TextosOK whichever reaction comes out). A
// problem that draws again until a reaction suits it draws from the one
// table: looking the names up for every draw would only repeat the same
// lookups.
class TablaTermo {
 public:
  TablaTermo();
  // A reaction drawn at random (1 and 35 half as often as the others).
  ReaccionTermo Sortear() const;
  // Reaction number r (1 .. 35).
  ReaccionTermo Numero(int r) const;

 private:
  std::array<std::string, kNumSustanciasTermo> nombres_;
};

// A reaction drawn at random, from a table made for it.
ReaccionTermo DatosTermoquimicos();

// Reaction number r (1 .. 35) of the table.
ReaccionTermo ReaccionTermoNumero(int r);

// Reaction number r with its data but without the names of its substances
// (no text is looked up), for choosing among the reactions.
ReaccionTermo ReaccionTermoSinNombres(int r);

// The figures a molar mass is printed with.
inline constexpr int kCifrasMasaMolar = 4;

// The name of the first reactant with the molar mass the answers take for
// it: "ethanol (&+IM&-I = 46&.07 g/mol)", "ethyne (acetylene, &+IM&-I = ...)".
std::string NombreConMasaMolar(const ReaccionTermo& d);

// The fewest decimals among the formation enthalpies (or entropies) of the
// reaction's substances as their sources give them and a statement prints
// them: those a sum of them is known to. Elements, whose formation enthalpy
// is 0 by definition, do not count.
int DecimalesEntalpias(const ReaccionTermo& d);
int DecimalesEntropias(const ReaccionTermo& d);

// x rounded to `decimales` decimals, and written with them ("-566&.00").
double ADecimales(double x, int decimales);
// x rounded to `cifras` significant figures: the value FormatoDato prints.
double Impreso(double x, int cifras = 4);
std::string ConDecimales(double x, int decimales);

// The energy (kJ, without sign) when m grams of the first reactant react
// as the equation says, the reaction's enthalpy (or internal-energy)
// change being dH for the equation as written.
double EnergiaParaMasa(const ReaccionTermo& d, double m, double dH);

// The coefficient of a term as an equation writes it: "2_ ", "3/2_ ", or ""
// for 1 (or for one that no fraction with a denominator up to 20 writes).
std::string PrefijoCoeficiente(double c);

// Whether a formula in markup is that of a gas ("..._ _(_g_)").
bool EsGas(const std::string& formula);

// The formation-enthalpy data of a statement: "&Delta&+IH&-I_f°(formula)& =& value"
// for every substance whose formation enthalpy is not 0, separated by
// "&,    ".
std::string DatosEntalpiasFormacion(const ReaccionTermo& d);
// Declares the formation enthalpies of such a data line, as printed, as
// data of the problem: a problem read from a file reads them off its own
// data line, whatever its equation.
void DeclararEntalpiasFormacion(std::string_view linea);
// The same for a line of standard entropies, "&+IS&-I°(formula)& =& value".
void DeclararEntropiasMolares(std::string_view linea);

}  // namespace ter
