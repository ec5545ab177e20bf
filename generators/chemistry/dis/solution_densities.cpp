#include "generators/chemistry/dis/solution_densities.h"

#include <cmath>

double DensidadVinagre(double porcentaje) {
  const double w = std::fabs(porcentaje);
  return 0.99803978 +
         w * (0.0015761929 +
              w * (-1.5437619e-5 +
                   w * (5.600677e-7 +
                        w * (-1.4475738e-8 + w * (1.6077118e-10 + w * -6.7119567e-13)))));
}
