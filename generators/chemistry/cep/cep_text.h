#pragma once
// Pieces shared by the five type routines of ANEU_QUIM_CEP: text lookup,
// number formatting, chance decisions, the form of a problem, the catalogue
// branch, the layout of a statement with questions, placeholders and the
// bound on redraw loops.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/significant_figures.h"
#include "generators/common/common_helpers.h"

namespace cep {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
using comun::T;

// x with `cifras` significant figures, as markup ("1&.7&E-10").
using comun::FC;

// Answers are computed from the value FC(x, cifras) shows, ValorImpreso
// (core/modules/significant_figures.h), never from the unrounded draws, so
// that the key follows from the data as printed.

// One fresh random fraction, taken in single precision, greater than
// `umbral`: an event of chance 1 - umbral.
using comun::RndMayorQue;

// The problem's form, 1 .. numFormas, from NumVariante.
inline int Forma(int numFormas) {
  return comun::FormaDeVariante(numFormas);
}

// The catalogue branch every type shares: in catalogue mode it sets the
// kind "3", the subject name and the topic fields and answers true (the
// routine then does nothing else); otherwise it answers false.
bool RamaCatalogo(const char* numTema, const char* claveTema, const char* numSubtema);

// A statement: the lead text and ".&LF"; with questions, the lead, ". ",
// the text of "DCH", ":&LF" and one lettered line per question.
std::string EnunciadoConPreguntas(std::string_view claveLead,
                                  std::initializer_list<const char*> clavesPreguntas);

// A placeholder and the text that replaces it; every occurrence of each
// replaced, placeholder by placeholder in the order given.
using comun::Marcador;
using comun::RellenarMarcadores;

// The salt draws of the solubility problems redraw until a salt fits the
// form; a fitting salt turns up within a few draws, so this many draws
// without one means something is broken, and the generation fails.
inline constexpr int kMaxSorteosSal = 1000;

// Ends a generation whose redraw loop found nothing acceptable. With every
// text found it raises a run-time failure, which the problem dispatch turns
// into an error statement; with a text missing (which can make every salt
// look unfit) it returns, leaving the statement empty, so that the dispatch
// falls back to the English module.
void FallaSorteo(const char* rutina);

}  // namespace cep
