#pragma once
// The tables of the acid-base lists of ANEU_QUIM_EAB: the Brønsted species
// with their conjugates, the conjugate pairs of the reactions list, and the
// ions of the salts list, with the rule that says which salts a list may
// hold. Every species is one that exists in water (the shared chemical
// facts judge the inorganic ones).

#include <span>
#include <string>

namespace eab {

// One species of the Brønsted list: the species in markup, its conjugate
// (the conjugate base of an acid or of an amphoteric species, the conjugate
// acid of a base), the second conjugate (the conjugate acid of an
// amphoteric species, else "") and its class: "A" acid, "B" base, "F"
// amphoteric.
struct FilaBronsted {
  const char* especie;
  const char* conjugado;
  const char* segundo;
  const char* clase;
};

// Rows 1 to 66, in table order (element 0 is row 1).
std::span<const FilaBronsted> TablaEspeciesBronsted();

// One conjugate pair of the reactions list, in markup.
struct ParConjugado {
  const char* acido;
  const char* base;
};

// Rows 1 to 36, in table order (element 0 is row 1); no pair twice.
std::span<const ParConjugado> TablaParesConjugados();

// One ion of the salts list: its symbol in markup without the charge, the
// charge's magnitude and its class: 'N' does not react with water, 'A' a
// cation that makes the solution acidic, 'B' an anion that makes it basic.
struct IonSal {
  const char* simbolo;
  int carga;
  char clase;
};

// Cations 1 to 4 and anions 1 to 9, in table order (element 0 is ion 1).
std::span<const IonSal> CationesSal();
std::span<const IonSal> AnionesSal();

// The formula of the salt of cation c and anion a (1-based), in markup:
// "Ca_3(PO_4)_2", "NH_4NO_3".
std::string FormulaSal(int c, int a);

// Whether the list may hold the salt of cation c and anion a: not an
// acidic cation with a basic anion, and a salt that dissolves in water as
// it is (CaCO3 and CaF2 do not dissolve, CaS and Na2Se hydrolyse).
bool SalEnLista(int c, int a);

}  // namespace eab
