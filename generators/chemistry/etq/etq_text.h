#pragma once
// Pieces shared by the type routines of ANEU_QUIM_ETQ: text lookup, number
// formatting and the value a printed number stands for, chance decisions,
// the form of a problem, the catalogue branch, placeholders and the bound on
// redraws.

#include <string>
#include <string_view>
#include <vector>

namespace etq {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
std::string T(std::string_view clave);

// x with 4 significant figures, as markup ("1&.420&E-4" or "12&.5").
std::string FC(double x);

// The value of a number as FC prints it: what a student reads off the sheet.
double Impreso(double x);

// An answer with 4 significant figures, its trailing zeros kept ("38&.00",
// "0&.3062", "4749", "1&.420&E-4"), so that every answer of a sheet shows
// the figures it carries.
std::string Cifras4(double x);

// x, already rounded to `decimales` decimals, written with all of them
// ("0&.4480").
std::string Decimales(double x, int decimales);

// An answer with its unit, as the statements write their data: "38&.00& g".
std::string ConUnidad(const std::string& numero, const char* unidad);
// The same with 4 significant figures.
std::string Respuesta(double x, const char* unidad);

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

// The gas constant in atm·L/(mol·K) and the kelvin of 0 °C.
inline constexpr double kR = 0.082057;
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
