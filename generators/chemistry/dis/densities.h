#pragma once
// Density (g/mL) of aqueous solutions from the percentage by mass of the
// solute: empirical fits over the percentages the problems use (about 0 to
// 50 %). None rounds its result.

namespace dis {

double DensidadH2SO4(double w);
double DensidadNH3(double w);
double DensidadHNO3(double w);
double DensidadHCl(double w);
double DensidadNaOH(double w);
double DensidadKOH(double w);
// Vinegar (acetic acid), for the vinegar titrations of the acid-base module.
double DensidadVinagre(double w);
// Any other solute: 0.998 + 0.006·w + 0.00002·w².
double DensidadGeneral(double w);

}  // namespace dis
