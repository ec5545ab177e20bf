#pragma once
// Densities of aqueous solutions as functions of the percentage by mass of
// the solute: polynomial fits of tabulated data at 20 °C. The result is in
// g/mL and is not rounded; the callers round it to what they print.

// Aqueous acetic acid (vinegar), fitted for 0 to about 20 % by mass; a
// negative percentage counts as its absolute value.
double DensidadVinagre(double porcentaje);
