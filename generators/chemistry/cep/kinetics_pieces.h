#pragma once
// Pieces shared by the rate-law problems (types 3 and 4 of ANEU_QUIM_CEP).

#include <string>

namespace cep {

// A rate constant from 1.5 to 9.0 in steps of 0.5, then four times made ten
// times larger at even odds: 1.5 to 90000.
double SortearConstanteVelocidad();

// An initial concentration from 0.02 to 0.90 mol/L.
double SortearConcentracion();

// The unit of the rate constant for an overall order p >= 1, after "& ":
// "& s^-^1", "& mol^-^1·L·s^-^1", "& mol^-^2·L^2·s^-^1", ...
std::string UnidadConstante(int p);

// The concentration part of a rate law: "[A]^2·[B]", "[B]", "[A]".
std::string LeyVelocidad(int m, int n);

// The orders of an answer, labelled: the text of "Cinet_Ordenes_sol" with
// %M%, %N% and %P% (orders in A and B, overall order) filled in.
std::string RespuestaOrdenes(int m, int n);

// The reaction A + B -> C, or one of its variants, by number 0 .. 3.
const char* ReaccionModelo(int variante);

}  // namespace cep
