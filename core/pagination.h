#pragma once
// Pagination: the composed blocks spread over pages. It measures nothing
// itself: it offers a run of blocks to the page layout as the text of one
// page and reads back whether the page overflowed and in which block.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/collection_state.h"

// Blocks offered in one try; a page that holds them all is tried again with
// more, up to the most a page may hold.
inline constexpr int32_t kBloquesPorIntento = 49;
inline constexpr int32_t kMaxBloquesPorPagina = 490;  // the layout records 500 zones a page

// Lays the text of one page out and gives the layout's mark result: 0 no
// mark line met, n > 0 everything fitted and n was the last mark, -n the
// page overflowed in block n.
using MaquetarPagina = std::function<int32_t(const std::string& texto)>;

// Called when page `pagina` is full and more blocks follow.
using AvisoPagina = std::function<void(int32_t pagina)>;

// The text of a trial page: the free line for the page number (whether the
// number stands at the top or the bottom: either way the page's blocks get
// one line less), the page header and the given blocks' texts.
std::string TextoPagina(const TCabecera& cabecera, const std::string& bloques);

// Gives every block of `bloques` its page and returns the number of pages
// (at least 1). Every block is placed: a block too tall for a page gets a
// page of its own. With answer placement 3 the answers start on a new page.
int32_t AsignarPaginas(std::span<TBloque> bloques, const TCabecera& cabecera,
                       const MaquetarPagina& maquetar, const AvisoPagina& aviso = {});

// Paginates the open collection on the page view, then shows the page of
// problem `numProblema` (0: the page shown before, when it still exists).
void PaginarColeccion(int numProblema);
