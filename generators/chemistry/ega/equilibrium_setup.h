#pragma once
// What the two types that compute an equilibrium from initial amounts
// share: the varied constant and temperature, the vessel, the initial
// amounts of the reactants, and the lists that name the species.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generators/chemistry/ega/gas_reactions.h"

namespace ega {

// One problem's reaction and data, in the unit of the form (mol/L or atm).
struct Planteamiento {
  ReaccionGas r;
  double dn = 0;                 // change in gas moles
  int nR = 0;                    // gaseous reactant species
  std::array<std::string, 4> f;  // formulas without the gas mark
  std::string unidadKc, unidadKp;
  double kc = 0, kp = 0;
  double t = 0;  // °C, a multiple of 5
  double v = 1;  // L
  std::array<double, 4> a0{};

  bool Usada(size_t i) const { return r.CoefGas[i] != 0; }
  bool Reactivo(size_t i) const { return r.CoefGas[i] < 0; }
  // The last gaseous reactant (the only one when nR is 1).
  size_t UltimoReactivo() const;
  // The amounts at extent x of the reaction from a0.
  std::array<double, 4> EnExtension(const std::array<double, 4>& inicial, double x) const;
};

// The temperature of the problem, the table's one varied by up to 40 % (to
// a multiple of 5 degrees C), and the constants there: Kc as
// KcATemperatura gives it, the one value every problem of the module
// states for the reaction at that temperature, and Kp from it.
void SortearTemperatura(Planteamiento& p);

// Whether Kc and Kp both lie within `decadas` powers of ten of 1.
bool ConstantesEnRango(const Planteamiento& p, double decadas);

// Units and cleaned formulas; the vessel (1 L when a draw exceeds
// `umbralUnLitro`); the initial amounts of the reactants (products start
// at 0).
void CompletarPlanteamiento(Planteamiento& p, double umbralUnLitro);

// The equilibrium with Kp from partial pressures (`presiones`) or with Kc
// from concentrations, the initial amounts first brought down by a power
// of ten where the mixture would otherwise exceed ordinary pressures or
// condense (a0 takes the amounts used); nothing when no scale serves.
std::optional<std::array<double, 4>> EquilibrioDelPlanteamiento(Planteamiento& p, bool presiones);

// Items over the slots (of a reaction) that pass `incluir`, in slot order, joined by Lista.
std::string ListaEspecies(const std::function<bool(size_t)>& incluir,
                          const std::function<std::string(size_t)>& elemento);

// The degree of dissociation as a datum: three figures, four above 90 %
// (where the amount left is the small difference a student works from),
// then "%".
std::string TextoAlfa(double alfa);

// The degree of dissociation as an answer, with `cifras` figures, then "%".
std::string TextoAlfa(double alfa, int cifras);

}  // namespace ega
