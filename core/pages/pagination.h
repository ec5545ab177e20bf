#pragma once
// Pagination: the composed blocks spread over pages. It measures nothing
// itself: it offers a run of blocks to the page layout as the text of one
// page and reads back whether the page overflowed and in which block.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/collection/collection_state.h"

// Blocks offered in one try; a page that holds them all is tried again with
// more, up to the most a page may hold.
inline constexpr int32_t kBloquesPorIntento = 49;
inline constexpr int32_t kMaxBloquesPorPagina = 490;  // the layout records 500 zones a page

// The layout's answer for one page: the mark result (0 no mark line met,
// n > 0 everything fitted and n was the last mark, -n the page overflowed
// in block n) and, on overflow, the line of the text (0-based, counted at
// "&LF") that did not fit, -1 when not known, and the column in it.
struct ResultadoPagina {
  // NOLINTNEXTLINE: a bare mark converts
  ResultadoPagina(int32_t marca = 0, long linea_desborde = -1, size_t columna_desborde = 0,
                  bool fin_leido = true)
      : marca(marca),
        linea_desborde(linea_desborde),
        columna_desborde(columna_desborde),
        fin_leido(fin_leido) {}
  int32_t marca;
  long linea_desborde;
  size_t columna_desborde;  // where in that line the part that did not fit begins
  // False when the page overflowed before the layout read anywhere near the
  // end of the text: the same page, with more text after, overflows alike.
  bool fin_leido;
};

// A try offers at first this many characters of its blocks, and twice as
// many each time the page did not overflow well before their end: a page
// costs in proportion to what it holds, however long its blocks are.
inline constexpr size_t kCaracteresPorIntento = 32 * 1024;

// Lays the text of one page out and gives the layout's result.
using MaquetarPagina = std::function<ResultadoPagina(const std::string& texto)>;

// Called when page `pagina` is full and more blocks follow.
using AvisoPagina = std::function<void(int32_t pagina)>;

// The text of a trial page: the free line for the page number (whether the
// number stands at the top or the bottom: either way the page's blocks get
// one line less), the page header and the given blocks' texts.
std::string TextoPagina(const TCabecera& cabecera, const std::string& bloques);

// Gives every block of `bloques` its page and returns the number of pages
// (at least 1). Every block is placed: a block taller than a page starts a
// page and continues on the next ones, cut between its lines (its Cortes);
// one whose first line alone overflows a page gets that page to itself.
// With answer placement 3 the answers start on a new page. A try first
// offers `caracteres_por_intento` characters of its blocks (see above).
int32_t AsignarPaginas(std::span<TBloque> bloques, const TCabecera& cabecera,
                       const MaquetarPagina& maquetar, const AvisoPagina& aviso = {},
                       size_t caracteres_por_intento = kCaracteresPorIntento);

// Paginates the open collection on the page view, then shows the page of
// problem `numProblema` (0: the page shown before, when it still exists).
void PaginarColeccion(int numProblema);

// One trial page on the page view in use: measured, not drawn.
ResultadoPagina MaquetarEnVista(const std::string& texto);
