#pragma once
// The line interpreter: one line of markup measured (first pass) and then
// drawn (second pass) from what the first pass measured.
//
// The measure pass reads the line item by item (markup_items.h) in the
// surface's current font, changing the font as the codes say, and keeps the
// characters it read and, for every construct, its measured object. With
// wrapping on, it stops after the first item that takes the line past the
// page width (page geometry of PaginaHTFC()) and records where to break:
// after the last blank or "&_" before that item, else right after it. A tab
// that would take the text back over what the line has drawn (a column's
// item wider than its column) breaks the line before it, so that the next
// column goes on the next line and nothing is drawn over anything else; so
// does the first tab after the tail of an item that wrapped.
// What goes on after a break starts under the text of the item it belongs
// to: the text after the last tab and the item's label ("a) ", "12) ").
// The draw pass reads the same items again from the kept characters (the
// reading is a pure function of the text) and draws them, or those of the
// part that fits, from CurrentX, CurrentY (the line's nominal top); the
// constructs it takes as measured.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/box.h"
#include "engine/construct.h"
#include "engine/markup_items.h"

class LineaMedida {
 public:
  // A construct of the line, as the measure pass measured it: the draw pass
  // draws this object and never cuts or measures the block again.
  struct Construida {
    size_t inicio = 0, fin = 0;  // the characters [inicio, fin) of the line
    Colocacion colocacion = Colocacion::AlturaTexto;
    std::unique_ptr<Construccion> construccion;
  };

  // The line's box: X0 0, Ancho, Ascenso, Base, Alto; its Texto holds the
  // characters the measure pass read, all of the line unless it stopped
  // early. The draw pass reads its items from that text again.
  HTFC_Caja caja;
  std::vector<Construida> construcciones;  // in order
  size_t corte = 0;  // 0: the whole line fits; else the length of the part that does
  // How far into the line the measure pass looked: the end of the last item
  // read, or of the farthest closing tag or ":" searched for. The layout
  // depends on nothing of the line beyond it.
  size_t alcance = 0;
  // Where this part's text starts, from the line's start (twips): 0, or,
  // for a part that goes on after a break, under the text it continues.
  double colgante = 0;
  // Where the part after this one starts (twips from the line's start):
  // under the text after the last tab and label before the break; -1 when
  // the part has no tab before its break (it keeps the one it had).
  double colgante_siguiente = -1;

  // The leading part to draw on this line, "" when the whole line fits.
  std::string ParteQueCabe() const { return caja.Texto.substr(0, corte); }
};

// Measure pass. With `ajustar`, the line is wrapped at the page width;
// its text starts `colgante` twips from the line's start (tabs still count
// from the start). `continua_item`: the text is a part that goes on with
// an item after a tab that the line broke inside; the first tab after its
// text then breaks the line before it, so that the next item starts on a
// line of its own, as after an item wider than its column. The cost is in
// proportion to the characters read: a long line that wraps is read only
// up to the item that overflows.
std::unique_ptr<LineaMedida> HTFC_MedirLinea(std::string_view linea, Contexto& ctx, bool ajustar,
                                             double colgante = 0, bool continua_item = false);

// Draw pass of the items within the first `caracteres` characters of the
// line (all of them by default).
void HTFC_DibujarLinea(const LineaMedida& linea, Contexto& ctx,
                       size_t caracteres = std::string::npos);
