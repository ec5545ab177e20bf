#pragma once
// Fractions, "#COC(" numerator "#N)(" denominator "#COC)", and stacked
// pairs, "#DDL(" upper "#L)(" lower "#DDL)", which are laid out alike but
// leave the bar's room empty. The bar's centre lies on the line's axis.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Fraccion(const std::string& bloque, std::string_view etiqueta,
                                            Contexto& ctx);
