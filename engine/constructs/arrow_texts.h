#pragma once
// "#ATX(" upper "#T)(" lower "#ATX)": a long arrow to the right on the
// line's axis, a text centred above the shaft and one below it.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_FlechaTexto(const std::string& bloque, std::string_view etiqueta,
                                               Contexto& ctx);
