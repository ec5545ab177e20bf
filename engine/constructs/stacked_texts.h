#pragma once
// Stacked texts: "#TST(" base "#TS)(" then "#ST1(" … "#ST1)" and optionally
// "#ST2(" … "#ST2)" and "#ST3(" … "#ST3)", then "#TST)". The base sits on
// the line as plain text; up to three smaller texts hang under it, one under
// the other, left-aligned with it.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_TextosApilados(const std::string& bloque,
                                                  std::string_view etiqueta, Contexto& ctx);
