#pragma once
// Pieces shared by the type routines of ANEU_QUIM_EAT: text lookup, chance
// decisions, whole-number draws and the catalogue branch.

#include <string>
#include <string_view>

#include "generators/common/common_helpers.h"

namespace eat {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
using comun::T;

// One fresh random fraction, taken in single precision, greater than
// `umbral`.
bool RndMayorQue(double umbral);

// A whole number from `minimo` to `maximo` (the end values half as likely),
// never 0.
int Entero(int minimo, int maximo);

// NumVariante mod n, 0 .. n - 1 (a hand-made code could hold a negative seed).
int Resto(int n);

// The number of items of a list: NumApartados raised to 2, lowered to 26
// and to MaxApartados.
int NumeroApartados();

// The catalogue branch every type shares (topic 850). `maxApartados` is the
// list limit of a list type, set in both modes; a type without items (nullptr)
// writes "000" in its record rather than whatever the field last held.
// Answers true in catalogue mode, after filling the fields.
bool RamaCatalogo(const char* clase, const char* numSubtema, const char* maxApartados);

// Every occurrence of `marcador` replaced by `valor`.
std::string Poner(const std::string& texto, std::string_view marcador, std::string_view valor);

// Redraw loops stop after this many draws and take a fixed valid choice.
inline constexpr int kMaxSorteos = 10000;

// The electron configuration of the element of atomic number z, as what a
// problem asks: one that asks it of an element another problem of the
// sheet asks it of is drawn again.
// The element is the one whose atomic number the problem prints: read
// off the printed text that holds it ("11", or "B& (Z=11)" where the bare
// number stands in other places too).
ClaveEntidad ElementoDeNumeroAtomico(std::string_view impreso);
inline ClaveAsunto ConfiguracionElectronicaDe(std::string_view impreso) {
  return Asunto("configuration", Derivada(&ElementoDeNumeroAtomico, impreso));
}
inline ClaveAsunto ConfiguracionElectronicaDe(int z) {
  return ConfiguracionElectronicaDe(std::to_string(z));
}

}  // namespace eat
