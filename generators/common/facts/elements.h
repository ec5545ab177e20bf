#pragma once
// The chemical elements as the facts tables need them: symbol, atomic
// number, group, kind (metal, metalloid, non-metal, noble gas) and Pauling
// electronegativity.

#include <string_view>

namespace comun::quimica {

enum class ClaseElemento { Metal, Metaloide, NoMetal, GasNoble };

struct Elemento {
  int z;
  const char* simbolo;
  double electronegatividad;  // Pauling scale; 0 where none is defined
  int grupo;                  // 1 to 18; 0 for the lanthanides and actinides
  ClaseElemento clase;
};

// The element of a symbol ("Fe"), or null for a text that is not one.
const Elemento* BuscarElemento(std::string_view simbolo);

// The Pauling electronegativity of an element; 0 when it has none (He, Ne,
// Ar) or the symbol is not an element's.
double Electronegatividad(std::string_view simbolo);

// True for the metals (not the metalloids B, Si, Ge, As, Sb, Te).
bool EsMetal(std::string_view simbolo);

}  // namespace comun::quimica
