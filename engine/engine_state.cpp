#include "engine/engine_state.h"

#include "engine/symbols.h"

HTFC_Estado& EstadoHTFC() {
  // The tables are filled on first use too, so that nothing draws entities
  // as plain text when start-up has not run (tools, tests).
  static HTFC_Estado state = [] {
    HTFC_Estado s;
    LlenarTablasSimbolos(s);
    return s;
  }();
  return state;
}

HTFC_Pagina& PaginaHTFC() {
  static HTFC_Pagina page;
  return page;
}

MarcaPagina& MarcasPagina() {
  static MarcaPagina marks;
  return marks;
}
