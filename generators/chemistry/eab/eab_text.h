#pragma once
// Helpers shared by the type routines of ANEU_QUIM_EAB: text lookup, number
// formatting and the values the printed numbers stand for, chance
// decisions, the form of a problem, the catalogue branch, placeholders and
// the bound on redraw loops.

#include <string>
#include <string_view>
#include <vector>

#include "generators/common/common_helpers.h"

namespace eab {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
using comun::T;

// x with `cifras` significant figures, as markup ("1&.80&E-5").
using comun::FC;
// The value FC(x, cifras) shows: what a student reads off the sheet.
inline double Impreso(double x, int cifras) {
  return comun::ComoImpreso(x, cifras);
}

// A pH (or a change of pH) to three decimals, trailing zeros kept so
// that every pH of a sheet carries the same figures ("7&.000",
// "-0&.050"), and the value that text shows.
std::string TextoPH(double ph);
double PHImpreso(double ph);

// An answer line: the tab, the answer and its full stop.
std::string LineaRespuesta(const std::string& respuesta);

// A concentration as a datum: three significant figures below 0.02 mol/L,
// as it stands from there on; with "& mol/L".
std::string TextoConcentracion(double c);

// A degree of dissociation or hydrolysis (a fraction) as a percentage:
// three significant figures below 0.02 %, four decimals below 1 %, two
// from there on; with "& %". AlfaImpreso is the fraction the text shows.
std::string TextoAlfa(double alfa);
double AlfaImpreso(double alfa);

// A whole number as plain text, without blanks ("250").
std::string Entero(double x);

// The concentration of H3O+ (or of OH-, for a base) that a pH stands for.
double ConcentracionDePH(double ph, bool base);
// The pH of a solution whose [H3O+] (or [OH-], for a base) is x.
double PHDeConcentracion(double x, bool base);

// One fresh random fraction, taken in single precision, greater than `umbral`.
bool RndMayorQue(double umbral);

// A whole number drawn from minimo to maximo (both ends half as likely).
int Sorteo(int minimo, int maximo);

// The problem's form, 1 .. numFormas, from NumVariante.
inline int Forma(int numFormas) {
  return comun::FormaDeVariante(numFormas);
}

// Sets the catalogue's maximum items ("000" for a problem without items)
// and, in catalogue mode, the kind, the subject and the topic fields;
// answers true in catalogue mode (the routine then does nothing else).
bool RamaCatalogo(const char* clase, const char* numSubtema, const char* maxApartados);

// A placeholder and the text that replaces it; every occurrence of each
// replaced, placeholder by placeholder in the order given.
using comun::Marcador;
using comun::RellenarMarcadores;

// The letter of item i (1 = "a").
char Letra(int i);

// The item count of a list: NumApartados raised to 2 and lowered to 26 and
// to the list's maximum.
int NumeroDeApartados(int maximo);

// Redraws of one problem's data stop after this many attempts; an
// acceptable draw turns up within a few dozen at most.
inline constexpr int kMaxIntentos = 20000;

// Ends a generation whose redraws found nothing usable: a run-time failure,
// which the problem dispatch turns into an error statement; with a text
// missing it returns instead, leaving the statement empty so that the
// English module takes over.
void FallaSorteo(const char* rutina);

}  // namespace eab
