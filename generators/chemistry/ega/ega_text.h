#pragma once
// Pieces shared by the four type routines of ANEU_QUIM_EGA: text lookup,
// number formatting and the value a printed number stands for, chance
// decisions, the form of a problem, the catalogue branch, placeholders,
// lists, the units of Kc and Kp, and the bound on redraws.

#include <string>
#include <string_view>
#include <vector>

#include "core/modules/significant_figures.h"
#include "generators/common/common_helpers.h"
#include "generators/common/gas_constant.h"

namespace ega {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
using comun::T;

// x with `cifras` significant figures, as markup ("1&.42&E-4").
using comun::FC;

// The value of a number as FC prints it, what a student reads off the
// sheet, is ValorImpreso (core/modules/significant_figures.h).

// One fresh random fraction, taken in single precision, greater than `umbral`.
bool RndMayorQue(double umbral);

// The problem's form, 1 .. numFormas, from NumVariante.
inline int Forma(int numFormas) {
  return comun::FormaDeVariante(numFormas);
}

// The catalogue branch every type shares (topic 810): in catalogue mode it
// sets the kind "3", the subject and the topic fields and answers true.
bool RamaCatalogo(const char* numSubtema);

// A placeholder and the text that replaces it; every occurrence of each
// replaced, placeholder by placeholder in the order given.
using comun::Marcador;
using comun::RellenarMarcadores;

// Items joined by the list separator ("&,  "), the last one by " and " (the
// text of "and"): the items are quantities, and under a decimal comma a
// bare comma would run one number into the next.
std::string Lista(const std::vector<std::string>& elementos);

// The units of Kc and Kp for a change of gas moles dn ("" when dn is 0):
// "& mol/L", "& L^2/mol^2"; "& atm", "& atm^-^1".
std::string UnidadKc(double dn);
std::string UnidadKp(double dn);

// How an answer names its quantity: "K_C = ", "K_P = ", "alpha = ",
// "P_total = ", each sign held to its neighbours.
inline constexpr const char* kKcIgual = "&+IK&-I_C& =& ";
inline constexpr const char* kKpIgual = "&+IK&-I_P& =& ";
inline constexpr const char* kAlfaIgual = "&alfa& =& ";
inline constexpr const char* kPresionTotal = "&+IP&-I_t_o_t_a_l& =& ";

// The figures of the data and answers: a constant is given to three, an
// amount or pressure measured at equilibrium to four, the vessel's volume
// and the starting amounts to three; an answer carries the figures of the
// least precise datum it is worked out from.
inline constexpr int kCifrasConstante = 3;
inline constexpr int kCifrasComposicion = 4;
inline constexpr int kCifrasRecipiente = 3;

// The gas constant as a problem that converts Kc and Kp gives it, and
// the kelvin of 0 °C.
inline constexpr double kR = comun::kRGases;
inline constexpr double kCeroCelsius = 273.15;

// Kp from Kc (or back with a negative dn) at t °C.
double KpDeKc(double kc, double dn, double t);

// What a problem states or asks of its equilibrium, for its subjects: Kc
// or Kp (`kp`) of the reaction at t °C, whichever way it is written, given
// or asked (`pedida`). Where the gas moles do not change the two are one
// number and one subject; a constant the problem gives is not asked again.
void DeclararConstante(const std::string& ecuacion, double dn, double t, bool kp, bool pedida);
// The same read off a statement as printed: the constants it gives
// ("&+IK&-I_C& =& 68&.5") and those it asks (each other K_C or K_P it
// names), of the equation it writes at the first temperature it prints.
// A statement whose constants depend on draws a scratch problem need not
// repeat (which one is given, whether the gas moles change) declares them
// this way, once it is complete.
void DeclararConstantesLeidas(const std::string& enunciado);

// Redraws of one problem's data (reaction, amounts, the given datum) stop
// after this many attempts; a fitting draw turns up within a few.
inline constexpr int kMaxIntentos = 1000;

// Ends a generation whose redraws found nothing usable: a run-time failure,
// which the problem dispatch turns into an error statement; with a text
// missing it returns instead, leaving the statement empty so that the
// English module takes over.
void FallaSorteo(const char* rutina);

// Draws the problem of form `forma` afresh, statement and solution cleared
// each time, until `intento` finds usable data; after kMaxIntentos draws
// the generation fails as FallaSorteo says.
void GenerarConIntentos(bool (*intento)(int forma), int forma, const char* rutina);

}  // namespace ega
