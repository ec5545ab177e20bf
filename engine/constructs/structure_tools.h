#pragma once
// Small pieces the structure families (chain atoms, rings, aligned rows,
// chemical equations, decorations, pictures) share: the content between a
// block's tags, and pens that differ between the page view and the printer.

#include <algorithm>
#include <string>

#include "engine/construct.h"

namespace estructura {

// The block without its opening and closing tags of `largo_etiqueta`
// characters each ("#UDB(" ... "#UDB)": 5; "#R1(" ... "#R1)": 4).
inline std::string SinEtiquetas(const std::string& bloque, size_t largo_etiqueta) {
  if (bloque.size() < 2 * largo_etiqueta) return {};
  return bloque.substr(largo_etiqueta, bloque.size() - 2 * largo_etiqueta);
}

// A length of `fraccion` TH, raised to `minimo` twips.
inline double AlMenos(double fraccion, double th, double minimo) {
  return std::max(fraccion * th, minimo);
}

// A pen in whole pixels: `pantalla` twips on the page view (divided by the
// screen's twips per pixel), `impresora` twips on the printer (divided by
// its own), at least one pixel.
inline int Pluma(const Contexto& ctx, double pantalla, double impresora) {
  return ctx.PixelesPluma(ctx.EsImpresora() ? impresora : pantalla);
}

}  // namespace estructura
