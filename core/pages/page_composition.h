#pragma once
// Page composition: the open collection turned into page blocks, each a
// piece of markup that begins with its page mark "#MARK=nnn", and the page
// header every page carries. The pagination (pagination.h) spreads the
// blocks over pages; the page drawing (page_drawing.h) draws them.

#include <cstdint>
#include <span>
#include <string>

#include "core/collection/collection_state.h"

// The label texts composition uses (the main window's "Answer" and
// "Answers").
struct TextosComposicion {
  std::string Answer;
  std::string Answers;
};

// "#MARK=" and the last three digits of 1000 + k (block 1000 is "000").
std::string MarcaBloque(int k);

// The coloured box with the printed number of problem `i` (1-based).
std::string EtiquetaProblema(const TCabecera& cabecera, int i);

// The page header markup from the title texts; empty without titles.
std::string CabeceraPagina(const TCabecera& cabecera);
std::string CabeceraPagina();  // of the open collection

// Builds the blocks of a collection into `bloques` and returns how many;
// every block's page is 0. Yields to the event loop after every problem.
int32_t ComponerTextosBloques(const TCabecera& cabecera, std::span<const TProblema> problemas,
                              const TextosComposicion& textos, std::span<TBloque> bloques);

// Rebuilds the blocks of the open collection, paginates them and shows the
// page of problem `numProblema` (0 keeps the page shown), and marks the
// collection as changed.
void ComponerBloques(int numProblema);

// The page that holds problem `numProblema`'s statement; with 0 the page
// shown when it exists, else 1.
int16_t PaginaDeProblema(int numProblema);
