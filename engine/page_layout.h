#pragma once
// Laying out one page of markup: lines cut at "&LF", locale tokens
// replaced, each line wrapped to the page width and stacked from the top
// margin down until one no longer fits above the bottom margin.

#include <string>

class Surface;

// Lays out `texto` on `destino` (the page view PaginaHTFC().HTFC_Pantalla
// or the printer HTFC_Impresora) at base size `tamano` points; a size of 0
// or less becomes 5 and is written back. Results in PaginaHTFC()
// (geometry, HTFC_Marca) and MarcasPagina().
//
// The layout is made in twips of the page whatever the target and the
// zoom: the page view is the A4 sheet with margins of 16 mm, the printer
// its printable area with the same margins measured from the paper's
// edge. The page view at a zoom only scales what is drawn.
void HTFC_ImprimirTexto(const std::string& texto, double& tamano, Surface& destino);

// The sheet of paper the page view shows: A4, in twips.
inline constexpr double kAnchoPapel = 210 / 25.4 * 1440;
inline constexpr double kAltoPapel = 297 / 25.4 * 1440;

// At most this many lines of a text are laid out.
inline constexpr size_t kMaxLineasPagina = 10000;
