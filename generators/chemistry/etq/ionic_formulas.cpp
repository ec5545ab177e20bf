/*
 * Builds the formula of an ionic compound from its two ions and their charges, and the text of a
 * double displacement equation whose four formulas come from it. Parte places parentheses and
 * subscripts, and Coeficiente leaves out a coefficient of 1.
 */
#include "generators/chemistry/etq/ionic_formulas.h"

#include <cctype>
#include <cmath>

#include "core/modules/generator_services.h"
#include "platform/runtime.h"

namespace etq {
namespace {

// An ion written with a subscript other than 1 takes parentheses unless it
// is a single element symbol ("O", "Fe").
std::string Parte(const std::string& ion, double subindice) {
  // An element symbol is one character, or two with a lowercase second.
  const bool simbolo =
      ion.size() == 1 || (ion.size() == 2 && std::islower(static_cast<unsigned char>(ion[1])));
  std::string t = subindice != 1 && !simbolo ? "(" + ion + ")" : ion;
  if (subindice != 1) t += "_" + rt::NumTextTrim(subindice);
  return t;
}

std::string Coeficiente(double c) {
  return c != 1 ? rt::NumTextTrim(c) : "";
}

}  // namespace

std::string FormulaCompuestoIonico(const std::string& cation, const std::string& anion, double q,
                                   double a, double masaCation, double masaAnion,
                                   double& masaMolar) {
  // Without this case the general path would write "HOH".
  if (cation == "H" && anion == "OH" && q == 1 && a == 1) {
    masaMolar = masaCation + masaAnion;
    return "H_2O";
  }
  const double d = MCD(q, a);
  // The cation takes the anion's charge over d and the anion the cation's, so charges 3 and 2 with
  // d = 1 give Al_2(SO_4)_3.
  const double i = rt::RoundHalfEven(a / d), j = rt::RoundHalfEven(q / d);
  masaMolar = i * masaCation + j * masaAnion;
  return Parte(cation, i) + Parte(anion, j);
}

std::string EcuacionQuimicaTexto(const std::string& a, const std::string& x, const std::string& b,
                                 const std::string& y, double qA, double aX, double qB, double aY,
                                 std::array<double, 4>& c) {
  const double g1 = rt::RoundHalfEven(MCD(qA, aX)), g2 = rt::RoundHalfEven(MCD(qB, aY));
  const double g3 = rt::RoundHalfEven(MCD(qA, aY)), g4 = rt::RoundHalfEven(MCD(qB, aX));
  c = {12, rt::RoundHalfEven(12 * aX * qA * g2 / (g1 * aY * qB)),
       rt::RoundHalfEven(12 * aX * g3 / (g1 * aY)), rt::RoundHalfEven(12 * qA * g4 / (g1 * qB))};
  // Only the largest divisor from 12 down that divides all four is applied, once.
  for (int d = 12; d >= 2; --d) {
    bool divide = true;
    for (double ci : c) divide = divide && std::fmod(ci, d) == 0;
    if (divide) {
      for (double& ci : c) ci = rt::RoundHalfEven(ci / d);
      break;
    }
  }
  // The molar masses passed are 0, so masa is only a required out-argument.
  double masa = 0;
  return Coeficiente(c[0]) + FormulaCompuestoIonico(a, x, qA, aX, 0, 0, masa) + "  +  " +
         Coeficiente(c[1]) + FormulaCompuestoIonico(b, y, qB, aY, 0, 0, masa) + "  &ars  " +
         Coeficiente(c[2]) + FormulaCompuestoIonico(a, y, qA, aY, 0, 0, masa) + "  +  " +
         Coeficiente(c[3]) + FormulaCompuestoIonico(b, x, qB, aX, 0, 0, masa);
}

}  // namespace etq
