#pragma once
// Pieces shared by the type routines of ANEU_QUIM_ETQ: text lookup, numbers
// as data and answers with their units, the value a printed number stands
// for, chance decisions, the form of a problem, the catalogue branch,
// placeholders and the bound on redraws.

#include <string>
#include <string_view>
#include <vector>

#include "core/modules/significant_figures.h"
#include "generators/common/gas_constant.h"

namespace etq {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
std::string T(std::string_view clave);

// Every datum of a statement is printed with three significant figures
// (its zeros written), save percentages, which are given as whole numbers
// or, for a commercial solution, to a tenth: the answers carry the figures
// of the least precise datum they use.
inline constexpr int kCifrasDato = 3;

// x as a datum of three figures, as markup ("54&.0", "0&.300", "1&.59&E3").
std::string FC(double x);

// The value of a number as FC prints it: what a student reads off the sheet.
double Impreso(double x);

// A mass in grams as a datum or answer of `cifras` figures with its unit: in
// grams below 1000 g, in kilograms from there on ("54&.0& g", "1&.59& kg")
// and from where the figures would need a power of ten ("0&.48& kg" for
// 480 g of two figures).
std::string TextoMasa(double g, int cifras = kCifrasDato);
// A volume in millilitres the same way: mL below 1000 mL, litres from there
// on, cubic metres from 1000 L ("815& mL", "1&.09& L", "1&.01& m^3").
std::string TextoVolumen(double mL, int cifras = kCifrasDato);
// An amount in mol ("0&.200& mol").
std::string TextoMoles(double n, int cifras = kCifrasDato);

// The figures of a printed datum (its number first).
using ::CifrasDe;

// One fresh random fraction, taken in single precision, greater than `umbral`.
bool RndMayorQue(double umbral);

// The problem's form, 1 .. numFormas, from NumVariante (a negative seed
// from a hand-edited collection counts from the end).
int Forma(int numFormas);

// The catalogue branch every type shares (topic 780): in catalogue mode it
// sets the kind, the subject and the topic fields and answers true.
bool RamaCatalogo(const char* numSubtema, const char* clase = "3");

struct Marcador {
  const char* nombre;
  std::string valor;
};
// Every occurrence of each placeholder replaced, in the order given.
std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores);

// The gas constant as the statement gives it, and the kelvin of 0 °C.
inline constexpr double kR = comun::kRGases;
inline constexpr double kCeroCelsius = 273.15;

// Redraws (a reaction row, a pair of ions, a list item) stop after this
// many attempts; a fitting draw turns up within a few.
inline constexpr int kMaxIntentos = 1000;

// Ends a generation whose redraws found nothing usable: a run-time failure,
// which the problem dispatch turns into an error statement; with a text
// missing it returns instead, leaving the statement empty so that the
// English module takes over.
void FallaSorteo(const char* rutina);

}  // namespace etq
