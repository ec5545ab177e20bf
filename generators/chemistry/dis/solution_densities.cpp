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

// Sodium and potassium hydroxide: quintics least-squares fitted to the
// handbook's table, 0 to 50 %, within 0.02 % of each tabulated density.
double DensidadNaOH(double w) {
  return Polinomio(std::fabs(w), {0.99823245, 0.011287623, -4.5229209E-05, 3.0398871E-06,
                                  -8.2680201E-08, 6.8002871E-10});
}

double DensidadKOH(double w) {
  return Polinomio(
      w, {0.99808006, 0.0091722693, -2.0960223E-05, 3.4044808E-06, -8.9384336E-08, 7.8010036E-10});
}

// Ammonia: a cubic fitted to the handbook's table, 0 to 30 %, within 0.01 %;
// the density falls all the way.
double DensidadNH3(double w) {
  return Polinomio(w, {0.99824275, -0.0044465187, 4.1173547E-05, -3.6688471E-07});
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
