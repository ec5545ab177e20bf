#pragma once
// Formulas of ionic compounds from their ions, and the balanced equation of
// a double displacement AX + BY -> AY + BX.

#include <array>
#include <string>

namespace etq {

// The neutral compound of cation `cation` (charge q) and anion `anion`
// (charge a, a magnitude): "NaCl", "Ca(OH)_2", "Al_2(SO_4)_3"; H with OH of
// charges 1 gives "H_2O". `masaMolar` receives the mass of one formula
// unit from the ions' molar masses.
std::string FormulaCompuestoIonico(const std::string& cation, const std::string& anion, double q,
                                   double a, double masaCation, double masaAnion,
                                   double& masaMolar);

// AX + BY -> AY + BX with the whole coefficients c (of AX, BY, AY, BX),
// reduced by their common divisor: "Al_4(P_2O_7)_3  +  Pb_3(PO_4)_4  &ars
// 4AlPO_4  +  3PbP_2O_7".
std::string EcuacionQuimicaTexto(const std::string& a, const std::string& x, const std::string& b,
                                 const std::string& y, double qA, double aX, double qB, double aY,
                                 std::array<double, 4>& c);

}  // namespace etq
