#pragma once
// Aligned rows: "#RWS(" an alignment letter (L, C or R, any case) and up to
// nine rows "#RW1(" ... "#RW1)" "#RW2(" ... "#RW2)" ..., stacked one under
// the other, aligned left, centred or right; two or more rows stand
// centred on the line's axis.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Filas(const std::string& bloque, std::string_view etiqueta,
                                         Contexto& ctx);
