#pragma once
// The equilibrium composition of a reaction of up to four species from its
// constant, its signed coefficients and a starting composition. It only
// sees numbers: concentrations with Kc, partial pressures with Kp.

#include <array>

namespace ega {

enum class EstadoEquilibrio {
  Resuelto,           // the composition meets the constant
  ConstanteNoValida,  // the constant is not a positive number
  FaltanCantidades,   // a reactant and a product both start at 0
  SinConvergencia,    // the search stopped before meeting the constant
};

struct ResultadoEquilibrio {
  EstadoEquilibrio Estado = EstadoEquilibrio::ConstanteNoValida;
  // The equilibrium amounts, in the unit of the starting ones; a species
  // with coefficient 0 keeps its starting amount. Meaningful only when
  // Estado is Resuelto.
  std::array<double, 4> Conc{};
};

// keq: the constant of the equation as written; coef: signed coefficients
// (negative reactant, positive product, 0 no part); inicial: starting
// amounts. The reaction runs to its equilibrium in whichever direction the
// start asks for. The search scans the extent of reaction with a step ten
// times finer in every pass, and stops once the quotient is within 1E-4 of
// the constant (relative).
ResultadoEquilibrio ResolverEquilibrio(double keq, const std::array<double, 4>& coef,
                                       const std::array<double, 4>& inicial);

}  // namespace ega
