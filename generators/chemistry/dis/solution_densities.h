#pragma once
// Densities of aqueous solutions as functions of the percentage by mass of
// the solute: empirical fits of tabulated data at 20 °C over the
// percentages the problems use (about 0 to 50 %). The result is in g/mL and
// is not rounded; the callers round it to what they print.

double DensidadH2SO4(double porcentaje);
double DensidadNH3(double porcentaje);
double DensidadHNO3(double porcentaje);
double DensidadHCl(double porcentaje);
double DensidadNaOH(double porcentaje);
double DensidadKOH(double porcentaje);

// Aqueous acetic acid (vinegar), fitted for 0 to about 20 % by mass; a
// negative percentage counts as its absolute value.
double DensidadVinagre(double porcentaje);

// Any other solute: 0.998 + 0.006·w + 0.00002·w².
double DensidadGeneral(double porcentaje);
