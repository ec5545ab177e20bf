#pragma once
// The Born-Haber cycle of an ionic solid MX, MX2 or MX3 of a metal and a
// halogen or hydrogen.

#include <string>

namespace ter {

inline constexpr int kNumCompuestosBornHaber = 96;

struct CicloBornHaber {
  std::string formula;               // markup, "CoI_2_(_s_)"
  int carga = 1;                     // n, the number of X in the formula
  double entalpiaF = 0;              // standard formation enthalpy, kJ/mol
  double reticular = 0;              // lattice energy, kJ/mol
  std::string lineasMetal, lineasX;  // data lines of the cycle's steps
  // The fewest decimals among the steps' energies as the lines print them:
  // those a sum of them is known to.
  int decimales = 3;
};

// The cycle of compound c (1 .. 96).
CicloBornHaber CicloCompuesto(int c);

}  // namespace ter
