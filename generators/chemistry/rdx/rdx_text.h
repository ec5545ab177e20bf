#pragma once
// Pieces shared by the type routines of ANEU_QUIM_RDX: text lookup, chance
// decisions, the form of a problem, the catalogue branch, placeholders,
// numbers as a student reads them back from the sheet, and the bound on
// redraw loops.

#include <string>
#include <string_view>
#include <vector>

#include "core/problem_subjects.h"

namespace rdx {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
std::string T(std::string_view clave);

// One fresh random fraction, taken in single precision, greater than
// `umbral`: an event of chance 1 - umbral.
bool RndMayorQue(double umbral);

// NumVariante mod n, 0 .. n - 1.
int Resto(int n);

// The catalogue branch every type shares (topic 840): in catalogue mode it
// sets the kind, the subject name, the topic and the subtopic and answers
// true (the routine then does nothing else); otherwise false.
bool RamaCatalogo(const char* numSubtema, const char* clase = "3");

// A placeholder ("%MS%") and the text that replaces it.
struct Marcador {
  const char* nombre;
  std::string valor;
};

// Every occurrence of each placeholder replaced, placeholder by placeholder
// in the order given.
std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores);

// x as FormatoCientifico(x, cifras) shows it: the value a student reads
// off the sheet and works with.
double Impreso(double x, int cifras = 4);

// x to four significant figures with the zeros that carry them ("0&.3200",
// "1&.500", "100&.0"), so that a molarity and the normality worked from it
// show the same figures; beyond 0.01 to 100000 as FormatoCientifico.
std::string CuatroCifras(double x);

// Whole numbers of formulas and equations: "3", never "3.0".
std::string Entero(double x);

// The quantities this module's problems ask or give beside the shared ones
// (core/problem_subjects.h): the oxidation numbers of a species, the
// standard potential of a couple, the balanced half-reaction of a couple.
namespace magnitud_rdx {
inline constexpr std::string_view kNumerosOxidacion = "nox";
inline constexpr std::string_view kPotencial = "E0";
inline constexpr std::string_view kSemirreaccion = "half-reaction";
}  // namespace magnitud_rdx

// A redox couple as the subject of a potential or a half-reaction: its
// oxidised and its reduced form, whatever their markup or state marks
// ("Zn^2^+" and "Zn_(&+I_s&-I_)" is the couple Zn[2+]/Zn).
ClaveEntidad ClavePar(std::string_view oxidada, std::string_view reducida);

// Redraw loops look for data that suit the form; suitable ones make up a
// good part of the tables, so this many draws without one cannot happen by
// chance, and the routine takes its fixed fallback.
inline constexpr int kMaxSorteos = 1000;

}  // namespace rdx
