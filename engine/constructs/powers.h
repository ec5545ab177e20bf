#pragma once
// Powers, "#POT(" base "#PB)(" exponent "#POT)", and the exponential
// function, "#EXP(" exponent "#EXP)" (an italic e as the base). The exponent
// is any markup, set smaller, with its bottom two thirds down the base's
// first line; powers nest in the base and in the exponent.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Potencia(const std::string& bloque, std::string_view etiqueta,
                                            Contexto& ctx);
