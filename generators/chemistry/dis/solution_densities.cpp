#include "generators/chemistry/dis/solution_densities.h"

#include <cmath>
#include <initializer_list>

namespace {

// c0 + c1·x + c2·x² + ..., the terms added in ascending order of degree.
double Polinomio(double x, std::initializer_list<double> coeficientes) {
  double suma = 0;
  double potencia = 1;
  for (double c : coeficientes) {
    suma += c * potencia;
    potencia *= x;
  }
  return suma;
}

}  // namespace

double DensidadH2SO4(double w) {
  return Polinomio(std::fabs(w), {0.99954556, 0.0060719588, 6.4933996E-05, -1.0153265E-06,
                                  1.3057147E-09, 2.6190742E-10, -2.1616657E-12});
}

double DensidadVinagre(double porcentaje) {
  const double w = std::fabs(porcentaje);
  return 0.99803978 +
         w * (0.0015761929 +
              w * (-1.5437619e-5 +
                   w * (5.600677e-7 +
                        w * (-1.4475738e-8 + w * (1.6077118e-10 + w * -6.7119567e-13)))));
}

double DensidadHCl(double w) {
  return Polinomio(std::fabs(w), {0.99817571, 0.0050904345, -3.9367082E-05, 3.1033707E-06,
                                  -8.320007E-08, 7.1842642E-10});
}

double DensidadNaOH(double w) {
  return Polinomio(std::fabs(w), {0.99920017, 0.011311651, -9.4965617E-06, -8.6727784E-07,
                                  8.8583819E-08, -2.6770693E-09, 2.4445895E-11});
}

double DensidadKOH(double w) {
  return Polinomio(w, {0.99941695, 0.0082913603, 6.3527613E-05, -6.3031749E-07, 2.1630295E-09});
}

double DensidadNH3(double w) {
  const double d = w + 160.84916;
  return 1.3277754 * std::exp(-(d * d) / (2 * 212.94902 * 212.94902));
}

// A cubic in w, which holds for dilute nitric acid too, where a saturating
// curve fitted to the concentrated acid drifts high.
double DensidadHNO3(double w) {
  return Polinomio(w, {0.99853, 0.0051973, 3.9837e-05, -3.8206e-07});
}

double DensidadH3PO4(double w) {
  return Polinomio(w, {0.99824, 0.0052154, 2.577e-05, 9.2593e-08});
}

double DensidadHBr(double w) {
  return Polinomio(w, {0.99823, 0.00694, 4.0706e-05, 5.6296e-07});
}

double DensidadHClO4(double w) {
  return Polinomio(w, {0.99817, 0.0059629, 1.3397e-05, 6.4352e-07});
}

double DensidadNaCl(double w) {
  return Polinomio(w, {0.99821, 0.0070966, 1.1268e-05, 3.9073e-07});
}

double DensidadSacarosa(double w) {
  return Polinomio(w, {0.99822, 0.0038327, 1.5286e-05});
}

double DensidadGlucosa(double w) {
  return Polinomio(w, {0.99818, 0.0037823, 1.47e-05});
}
