#pragma once
// The markup's entities ("&alfa", "&<=", ...) and the vertical offsets of
// the operators "+", "–" and "=", set up once at start-up.

#include <string>
#include <string_view>

struct HTFC_Estado;

// Fills the entity table and the operator offsets, sets PI and puts the
// line colour at black.
void HTFC_IniciarSimbolos();

// The tables alone, into `state` (used by the state's first construction).
void LlenarTablasSimbolos(HTFC_Estado& state);

// The entity that `text` begins with (exact, case-sensitive, table order).
struct Entidad {
  std::string_view nombre;    // with its "&"
  std::string_view caracter;  // one code of the font
  const char* fuente;         // "Symbol" or "MT Extra"
};
bool BuscarEntidad(std::string_view text, Entidad& found);

// Size class of a text height TH (twips): 1 below 120, 2 below 300, else 3.
int ClaseTamano(double th);
