#pragma once
// Drawing one page of the paginated collection: on the main window's page
// view (MostrarPagina) or on the printer (ImprimirPagina). Both lay out the
// page header and the blocks the pagination put on the page, then print
// the page number where the header record's PosNumPag asks for it.

#include <cstdint>
#include <functional>
#include <string>

#include "core/collection/collection_state.h"

class Surface;

// The concatenated texts of the blocks on page `pagina`, in block order.
std::string TextoBloquesPagina(int32_t pagina);

// The text a page is drawn from: the free line for a page number at the
// top, the page header and the blocks.
std::string TextoDibujoPagina(const TCabecera& cabecera, const std::string& bloques);

// Where the page number's top-left corner goes (twips) on a page of
// `ancho` × `alto` with the layout's margins, for a number `w` wide and `h`
// high. The low three bits of PosNumPag give the place across (1 right, 2
// left, 3 centred, 4 left on even printed numbers, 5 left on odd ones; 0, 6
// and 7, which only a damaged file holds, count as right); the bit of value
// 8 puts the number at the bottom.
struct MargenesPagina {
  double izq = 0, der = 0, sup = 0, inf = 0;
};
struct PosicionNumero {
  double x = 0, y = 0;
};
PosicionNumero PosicionNumeroPagina(int32_t pos_num_pag, int32_t numero_impreso, double ancho,
                                    double alto, const MargenesPagina& margenes, double w,
                                    double h);

// Draws PaginaActual on the page view and sets the page label.
void MostrarPagina();

// The printer the print commands print on: its surface, which becomes the
// layout's printer target (HTFC_Impresora), and how it starts a new sheet.
void EmpezarImpresion(Surface& impresora, std::function<void()> nueva_hoja);

// Prints page `pagina` on the printer at base size 12 and ends the printed
// page; the next page printed starts on a new sheet, and after the last one
// no blank sheet follows. The caller sets the zoom to 1.0 first.
void ImprimirPagina(int32_t pagina);

// After the last page; the caller then ends the print document.
void TerminarImpresion();
