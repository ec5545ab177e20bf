#pragma once
// Pens of the structure families (chain atoms, rings, equations, frames)
// that differ between the page view and the printer.

#include "engine/construct.h"

namespace estructura {

// A pen in whole pixels: `pantalla` twips on the page view (divided by the
// screen's twips per pixel), `impresora` twips on the printer (divided by
// its own), at least one pixel.
inline int Pluma(const Contexto& ctx, double pantalla, double impresora) {
  return ctx.PixelesPluma(ctx.EsImpresora() ? impresora : pantalla);
}

}  // namespace estructura
