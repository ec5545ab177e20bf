#pragma once
// Helpers shared by the type routines of ANEU_QUIM_EAB: text lookup, number
// formatting and the values the printed numbers stand for, chance
// decisions, the form of a problem, the catalogue branch, placeholders and
// the bound on redraw loops.

#include <string>
#include <string_view>
#include <vector>

#include "core/modules/measured_quantity.h"
#include "core/modules/significant_figures.h"
#include "generators/common/common_helpers.h"

namespace eab {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
using comun::T;

// A pH given as a datum, to three decimals with its zeros ("7&.000"), and
// the value that text shows.
std::string TextoPH(double ph);
double PHImpreso(double ph);

// The figures rule (core/modules/significant_figures.h): a datum is printed
// with the figures it is given with, an answer with those of the least
// precise datum it uses; a pH (a logarithm) takes as many decimals as its
// argument has figures, and the quantity a printed pH stands for as many
// figures as the pH has decimals.
using ::CifrasDe;
using ::DecimalesDe;

using ::FormatoDato;
using ::FormatoLogaritmo;

// The value of a printed number (markup): what a student reads.
using ::ValorDe;

// A volume in mL with `cifras` figures, with its unit: in mL below 1000 mL,
// in litres from there on ("850& mL", "1&.20& L").
std::string TextoVolumen(double mL, int cifras);
// The volume in mL that such a text (number and unit) shows.
double MLDe(const std::string& texto);

// A percentage with `cifras` figures written out, without a power of ten
// ("0&.0035", "12&.0").
std::string TextoPorcentaje(double x, int cifras);

// Ka of acetic acid and Kb of ammonia at 25 °C (CRC Handbook of Chemistry
// and Physics, 97th ed.: pKa 4.756, and pKa 9.25 of the ammonium ion),
// with three figures: a buffer's pH to three decimals rests on them. Every
// type of the module prints these values for these species.
inline constexpr double kKaAcetico = 1.75e-5;
inline constexpr double kKbAmoniaco = 1.78e-5;

// The figures a handbook constant of the tables is printed with: those it
// is written with in the table, at least two ("1&.8&E-5", "6&.41&E-4",
// "7&.0&E-4").
int CifrasConstante(double k);

// A quantity worked out from printed data, with the figures it carries
// (core/modules/measured_quantity.h). An exact number (a count, the 14 of
// pKw at 25 °C, the 1000 mL of a litre) never limits; an excess of acid or
// base that may be none is a Diferencia, which carries no figures when it
// vanishes at the decimals of its terms.
using ::Diferencia;
using ::Exacta;
using ::Medida;

// A datum as it is printed with `cifras` figures (FormatoDato; TextoVolumen
// in either unit), or to `decimales` decimals: the value its text shows and
// the figures it carries. Worked out without reading the text back.
inline Medida Dato(double x, int cifras) {
  return MedidaDe(x, cifras);
}
Medida DatoConDecimales(double x, int decimales);
// A volume in mL as TextoVolumen prints it: rounded in the unit it is
// printed in (1015 mL is "1&.01& L", its half lost in litres).
Medida VolumenDato(double mL, int cifras);

// The concentration of H3O+ (of OH-, for a base) the pH `ph` stands for as
// TextoPH prints it, with as many figures as its three decimals; and the
// pH, with as many decimals as such a concentration has figures.
Medida ConcentracionDelPH(double ph, bool base);
std::string PHDe(Medida x, bool base);

// The figures of x written to `decimales` decimals.
int CifrasConDecimales(double x, int decimales);

// The decimals of x written with `cifras` figures: "12&.3" has 1, "1&.23&E3" -1.
int DecimalesDeCifras(double x, int cifras);

// An answer line: the tab, the answer and its full stop.
std::string LineaRespuesta(const std::string& respuesta);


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
