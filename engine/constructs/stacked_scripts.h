#pragma once
// Stacked scripts: "#SPB(" a upper "#T)(" lower "#SPB)" sets a superscript
// just above the line's axis and a subscript just below it, in one column,
// in the script size. The letter a aligns them: "R" right, "C" centred,
// anything else left (compared in upper case). Ion charges over their
// subscripts ("SO#SPB(L2-#T)(4#SPB)") and nuclide symbols
// ("#SPB(R4#T)(2#SPB)He") are written with it.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_SupSub(const std::string& bloque, std::string_view etiqueta,
                                          Contexto& ctx);
