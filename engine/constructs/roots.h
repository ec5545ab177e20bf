#pragma once
// Roots: "#SQR(" radicand "#SQR)", "#CUR(" radicand "#CUR)" (index 3) and
// "#RAD(" "#RI(" index "#RI)" radicand "#RAD)". The radical sign is four
// straight strokes that stretch over the radicand, whatever its height; the
// index is set at 8/12 of the size above the sign's left part.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Raiz(const std::string& bloque, std::string_view etiqueta,
                                        Contexto& ctx);
