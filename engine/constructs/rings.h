#pragma once
// Ring formulas: the skeleton of a ring of 3 to 9 atoms drawn as a regular
// polygon in the line, with substituent texts beside chosen corners joined
// by single or double bonds, double or triple bonds along chosen edges and,
// for the benzene ring, a circle inside the hexagon.
//
//   "#BCV(" "#BCH("        benzene ring, a corner or an edge at the top
//   "#A3V(" ... "#A9D("    ring of n atoms (the digit) in four orientations:
//                          V corner 1 up, L an edge at the top, I corner 1
//                          left, D corner 1 right
// Body: n corner bond letters (S single, D double to the substituent),
// optionally "&EC=" and n edge letters (D double, T triple), and the
// substituents "#R1(" ... "#R1)" to "#R9(" ... "#R9)" in any order.

#include "engine/construct.h"

// The thirty opening tags.
const std::vector<std::string>& EtiquetasAnillo();

std::unique_ptr<Construccion> HTFC_Anillo(const std::string& bloque, std::string_view etiqueta,
                                          Contexto& ctx);

// What the body of a ring says (pure text work).
struct CuerpoAnillo {
  std::string esquinas;                    // letter k-1: bond of corner k to its substituent
  std::string aristas;                     // letter k-1: edge from corner k to k+1
  std::vector<std::string> sustituyentes;  // index k-1: text of corner k, "" when none
};
CuerpoAnillo LeerCuerpoAnillo(const std::string& bloque, int n);
