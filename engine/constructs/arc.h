#pragma once
// One tapered circular arc, drawn as straight segments whose pen grows or
// thins from one end to the other: the curved strokes of parentheses and
// braces.

#include "engine/construct.h"

// Centre (cx, cy) and radius in twips; angles in degrees, counter-clockwise
// on the page from the direction of increasing x (an end angle below the
// start angle goes round once more); pens at the start and the end in
// twips; `segmentos` straight pieces. The surface's pen is left as found.
void HTFC_DibujarArco(double cx, double cy, double radio, double inicio, double fin,
                      double pluma_inicio, double pluma_fin, int segmentos, Contexto& ctx);
