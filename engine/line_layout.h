#pragma once
// The line interpreter: one line of markup measured (first pass) and then
// drawn (second pass) from what the first pass measured.
//
// The measure pass reads the line item by item (markup_items.h) in the
// surface's current font, changing the font as the codes say, and keeps
// every item with its width and, for a construct, its measured object. With
// wrapping on, it stops after the first item that takes the line past the
// page width (page geometry of PaginaHTFC()) and records where to break:
// after the last blank or "&_" before that item, else right after it.
// The draw pass replays the kept items, or those of the part that fits,
// from CurrentX, CurrentY (the line's nominal top).

#include <memory>
#include <string>
#include <vector>

#include "engine/box.h"
#include "engine/construct.h"
#include "engine/markup_items.h"

class LineaMedida {
 public:
  struct Medido {
    Elemento elemento;
    double avance = 0;  // the width the measure pass counted for it
    std::unique_ptr<Construccion> construccion;
  };

  std::string texto;              // the line
  std::vector<Medido> elementos;  // in order, up to where the measure pass stopped
  HTFC_Caja caja;                 // the line's box: X0 0, Ancho, Ascenso, Base, Alto
  size_t corte = 0;               // 0: the whole line fits; else the length of the part that does

  // The leading part to draw on this line, "" when the whole line fits.
  std::string ParteQueCabe() const { return texto.substr(0, corte); }
};

// Measure pass. With `ajustar`, the line is wrapped at the page width.
std::unique_ptr<LineaMedida> HTFC_MedirLinea(const std::string& linea, Contexto& ctx, bool ajustar);

// Draw pass of the items within the first `caracteres` characters of the
// line (all of them by default).
void HTFC_DibujarLinea(const LineaMedida& linea, Contexto& ctx,
                       size_t caracteres = std::string::npos);
