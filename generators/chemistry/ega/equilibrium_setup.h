#pragma once
// What the two types that compute an equilibrium from initial amounts
// share: the varied constant and temperature, the vessel, the initial
// amounts of the reactants, and the lists that name the species.

#include <array>
#include <functional>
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

double VariacionGasMoles(const ReaccionGas& r);
int ReactivosGas(const ReaccionGas& r);

// Units and cleaned formulas; Kc varied by up to 40 %, the temperature
// likewise (to a multiple of 5 °C) and Kp at that temperature; the vessel
// (1 L when a draw exceeds `umbralUnLitro`); the initial amounts of the
// reactants (products start at 0).
void CompletarPlanteamiento(Planteamiento& p, double umbralUnLitro);

// Items over the slots (of a reaction) that pass `incluir`, in slot order, joined by Lista.
std::string ListaEspecies(const std::function<bool(size_t)>& incluir,
                          const std::function<std::string(size_t)>& elemento);

// The degree of dissociation as printed: three figures, four above 90 %,
// followed by `signo` and "%".
std::string TextoAlfa(double alfa, const char* signo);

}  // namespace ega
