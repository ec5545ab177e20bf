#pragma once
// Laying out one page of markup: lines cut at "&LF", locale tokens
// replaced, each line wrapped to the page width and stacked from the top
// margin down until one no longer fits above the bottom margin.

#include <string>

class Surface;

// Lays out `texto` on `destino` (the page view PaginaHTFC().HTFC_Pantalla
// or the printer HTFC_Impresora) at base size `tamano` points; a size of 0
// or less becomes 5 × Zoom and is written back. Results in PaginaHTFC()
// (geometry, HTFC_Marca) and MarcasPagina().
void HTFC_ImprimirTexto(const std::string& texto, double& tamano, Surface& destino);

// At most this many lines of a text are laid out.
inline constexpr size_t kMaxLineasPagina = 10000;
