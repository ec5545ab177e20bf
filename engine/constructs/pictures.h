#pragma once
// Pictures: "#IMG(" the file name between apostrophes and the options, in
// any order and case: "DXMM=" width ":" and "DYMM=" height ":" in
// millimetres, "DIST" (stretch to exactly that size; without it the
// picture keeps its proportions inside), "MARCO" (a frame in the line
// colour). A picture that is missing or unreadable, or a size of 0, gives
// a light grey box with a red cross. A positive height stands on the text
// line's bottom; a negative one hangs from one text height above the
// line's top over the lines around it, without making the line taller.
// Pictures are always painted upright.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Imagen(const std::string& bloque, std::string_view etiqueta,
                                          Contexto& ctx);

// What the block asks for.
struct OpcionesImagen {
  std::string nombre;  // upper case; "" without the two apostrophes
  bool dist = false, marco = false;
  double dxmm = 0, dymm = 0;
};
OpcionesImagen LeerOpcionesImagen(const std::string& bloque);
