#pragma once
// How many numbers a solution prints as answers, counted from its text
// alone: the number a test expects the check of printed keys to read and
// work again (RespuestasComprobadas), so that a check which silently reads
// nothing of a problem shows.

#include <string>

namespace generator_test {

// The numbers of `solucion` that stand on their own as answers: after the
// start, a blank or a colon, and before a unit ("& "), a percentage sign
// ("_ %"), a stop, a comma, a semicolon, a blank or the end of a line. The
// digits of formulas, coefficients of equations and markup codes are not
// counted ("3Pb(NO_3)_2", "&SP=10:").
int RespuestasImpresas(const std::string& solucion);

}  // namespace generator_test
