#pragma once
// Which pages a print run prints: the print dialog's page choice (all,
// typed ranges, current page, odd, even) turned into page flags, or the one
// fault that makes the dialog refuse the choice. Pure rules: they know
// nothing of the collection but the last page number a flag is kept for.

#include <cstdint>
#include <string_view>
#include <vector>

// The dialog's five page choices.
enum class EleccionPaginas { Todas, Intervalos, Actual, Impares, Pares };

// Each fault is named by the language key of its message.
enum class FalloPaginas {
  Ninguno,
  MissingPagesIntervals,  // the ranges text is empty (or only blanks)
  BadCHARPageInterval,    // a character other than digits, "," and "-"
  BadPageInterval,        // a page outside 1 to the last page, or over 100 parts
};

// Page flags 1 to the last page; index 0 is unused and always false.
using PaginasElegidas = std::vector<bool>;

struct SeleccionPaginas {
  FalloPaginas fallo = FalloPaginas::Ninguno;
  PaginasElegidas paginas;  // of no use when fallo is not Ninguno
};

// The dialogs keep flags for pages 1 to 199, and for longer collections up
// to their last page.
inline constexpr int32_t kPaginasConMarca = 199;
inline constexpr int32_t kMaxPartesIntervalo = 100;  // non-empty parts of a ranges text

// The last page a flag is kept for, for a collection of `num_paginas` pages.
int32_t UltimaPaginaElegible(int32_t num_paginas);

// `rangos` is read only for Intervalos (Windows-1252 text, e.g. "1, 3, 6-9";
// blanks are removed first, so "1 2" is page 12), `pagina_actual` only for
// Actual. Spans count either way ("9-6" is 6 to 9); a leading "-" of a part
// is ignored, and whatever follows the second number of a part too.
SeleccionPaginas CalcularPaginas(EleccionPaginas eleccion, std::string_view rangos,
                                 int32_t pagina_actual, int32_t ultima_pagina = kPaginasConMarca);

// The language key of a fault's message ("" for Ninguno).
const char* ClaveFallo(FalloPaginas fallo);

// The pages of the sheets a print run draws, in order: every flagged page
// from 1 to `num_paginas`, `copias` times. Collated copies repeat the whole
// set (1 2 3 1 2 3), uncollated ones each page (1 1 2 2 3 3).
std::vector<int32_t> HojasAImprimir(const PaginasElegidas& paginas, int32_t num_paginas,
                                    int32_t copias, bool intercalar);
