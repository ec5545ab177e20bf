#pragma once
// Chain atoms: "#UDB(" an atom letter, the bond letters up and down (S
// single, D double, T triple, anything else none), then optional
// "#R1(" upper substituent "#R1)" and "#R2(" lower substituent "#R2)", each
// of which may begin with a left part "#LP(" ... "#LP)" written to the left
// of the atom's column. The construct is exactly as wide as its atom: the
// chain goes on in the line, the substituents only make the line taller.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_Udb(const std::string& bloque, std::string_view etiqueta,
                                       Contexto& ctx);
