#pragma once
// The combustion problems of type 2: standard combustion and formation
// enthalpies of 28 organic fuels, heat per mole, per gram and per mass.

#include <string_view>

namespace ter {

inline constexpr int kNumCombustibles = 28;

// A fuel of the combustion problems.
struct Combustible {
  const char* clave;    // name key
  const char* formula;  // markup with its state at 25 °C and 1 atm
  double entalpiaF;     // kJ/mol
  double c, h, o;       // atoms per molecule
};

// The fuel of the table with name key `clave`; nullptr when it has none.
const Combustible* CombustiblePorClave(std::string_view clave);

// Its standard combustion enthalpy (kJ/mol), the water formed liquid.
double EntalpiaCombustion(const Combustible& f);

// Kind 2: ΔHc° from ΔHf°. 4: ΔHf° from the heat of one mole. 6: ΔHc° and
// ΔHf° from the heat of one gram. 8: the same from the heat of a drawn
// mass. 10: ΔHc° and the heat of one kilogram from ΔHf°. Draws the fuel
// and the mass and writes Enunciado and Solucion; any other kind writes
// neither.
void DatosCombustion(int tipo);

// The same with fuel `entrada` (1 .. 28) and a mass of g grams.
void EscribirCombustion(int tipo, int entrada, double g);

}  // namespace ter
