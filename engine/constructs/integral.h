#pragma once
// "#INT(" content "#INT)": a large integral sign, without limits, in front
// of the content.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Integral(const std::string& bloque, std::string_view etiqueta,
                                            Contexto& ctx);
