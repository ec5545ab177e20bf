#pragma once
// The key of a problem worked again from what the sheet prints, whichever
// module wrote it: its data, the atomic masses it gives (or the molar mass
// it gives as a datum), the constants it states (R, the Avogadro constant,
// Kb, Kf) and the handbook values a student takes for granted (0 °C is
// 273.15 K; R = 0.082057 atm·L/(mol·K) where the sheet states none), with
// the textbook formula of each kind of problem, nothing rounded on the way.
// Every answer the check can read must be that value rounded once, at the
// last figure it prints, a half of that figure going up (away from zero):
// a student who works from the sheet, or from its atomic masses, gets the
// key's last figure. A problem that gives or asks a mass of a substance
// prints the atomic masses its molar masses come from, or the molar mass.

#include <map>
#include <string>

namespace generator_test {

// The faults of a problem's key against its printed data, one line each;
// empty when there are none (and for a problem of no kind the check reads).
std::string FallosDeClave(const std::string& enunciado, const std::string& solucion);

// How many of the problem's printed answers the check reads and works
// again from its printed data (0 for a problem of no kind it reads).
int RespuestasComprobadas(const std::string& enunciado, const std::string& solucion);

// The atomic masses the statement prints on its line of atomic masses,
// g/mol, by symbol.
std::map<std::string, double> MasasImpresas(const std::string& enunciado);

// The molar mass of a formula (markup or plain) summed from the atomic
// masses the statement prints; NaN when one of its elements is not given,
// which `fallos` then notes.
double MasaMolarImpresa(const std::string& formula, const std::string& enunciado,
                        std::string& fallos);

// Why `impreso` (a printed number, markup or plain) is not `exacto` rounded
// once at its last printed figure, a half of it going up (away from zero);
// empty when it is.
// A value within a few parts in 10^10 of such a half counts as the half:
// 2.135 is 2.135, whatever its double.
std::string FalloDeUltimaCifra(const std::string& impreso, double exacto);

}  // namespace generator_test
