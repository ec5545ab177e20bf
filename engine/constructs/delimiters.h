#pragma once
// Stretchy delimiters: "#NES(" left right content "#NES)" sets the content
// between two delimiters drawn to its height: "(", ")", "[", "]" (also
// turned outwards), "{", "}" and "|". Any other character draws nothing but
// keeps its side's room.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Nes(const std::string& bloque, std::string_view etiqueta,
                                       Contexto& ctx);
