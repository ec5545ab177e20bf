#pragma once
// Densities of aqueous solutions at 20 °C as functions of the percentage by
// mass of the solute: polynomial fits of handbook densities over 0 to 50 %
// (sodium chloride, sucrose and glucose: 0 to 26 %), within 0.1 % of the
// tabulated values. The result is in g/mL and is not rounded; the callers
// round it to what they print.

double DensidadH2SO4(double porcentaje);
double DensidadNH3(double porcentaje);
double DensidadHNO3(double porcentaje);
double DensidadHCl(double porcentaje);
double DensidadNaOH(double porcentaje);
double DensidadKOH(double porcentaje);
double DensidadH3PO4(double porcentaje);
double DensidadHBr(double porcentaje);
double DensidadHClO4(double porcentaje);
double DensidadNaCl(double porcentaje);
double DensidadSacarosa(double porcentaje);
double DensidadGlucosa(double porcentaje);

// Aqueous acetic acid (also vinegar), 0 to 50 % by mass; a negative
// percentage counts as its absolute value.
double DensidadVinagre(double porcentaje);
