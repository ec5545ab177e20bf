#pragma once
// Decorations: marks drawn over, under, beside or across a piece of markup,
// in the line colour ("&LC="): vector arrows ("#VEC(", "#VED("), caret
// ("#AND("), arc ("#ARC("), lines over and under ("#SED(", "#SEG(",
// "#UDL(", "#DOL("), a frame and its parts ("#REC(", "#CDE(", "#CDI(") and
// diagonal strokes ("#TDD(", "#TDU(", "#TDX("). One handler for all.

#include "engine/construct.h"

// The fourteen opening tags.
const std::vector<std::string>& EtiquetasAdorno();

std::unique_ptr<Construccion> HTFC_Adorno(const std::string& bloque, std::string_view etiqueta,
                                          Contexto& ctx);
