#pragma once
// Pieces shared by the type routines of ANEU_QUIM_TER: text lookup, chance
// decisions, the form of a problem, the catalogue branch and the bound on
// redraw loops.

#include <string>
#include <string_view>
#include <vector>

#include "generators/common/common_helpers.h"

namespace ter {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK. Statements are built with +=,
// one lookup after another, so that the random wordings are drawn in the
// order the texts stand.
using comun::T;

// One fresh random fraction, taken in single precision, greater than
// `umbral`: an event of chance 1 - umbral.
bool RndMayorQue(double umbral);

// NumVariante mod n, 0 .. n - 1.
int Resto(int n);

// The catalogue branch every type shares (topic 790): in catalogue mode it
// sets the kind "3", the subject name, the topic and the subtopic and
// answers true (the routine then does nothing else); otherwise false.
bool RamaCatalogo(const char* numSubtema);

// A placeholder and the text that replaces it; every occurrence of each
// replaced, placeholder by placeholder in the order given.
using comun::Marcador;
using comun::RellenarMarcadores;

// Redraw loops look for a reaction that suits the form; suitable ones make
// up a good part of the tables, so this many draws without one cannot
// happen by chance, and the routine takes its fixed fallback reaction.
inline constexpr int kMaxSorteos = 1000;

}  // namespace ter
