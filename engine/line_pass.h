#pragma once
// What one pass over one line knows while it reads the items: the line's
// origin and first font, and the text font as the codes have changed it.
// Both passes build it alike from the surface, so both see the same values.

#include <string>
#include <vector>

#include "engine/box.h"
#include "engine/construct.h"

struct PasoLinea {
  PasoLinea(Contexto& ctx, bool dibujo);

  Contexto& ctx;
  Surface& s;
  bool dibujo;
  double origen_x, origen_y;  // CurrentX, CurrentY at entry (0, 0 when measuring)
  std::string fuente_texto;   // the text font's name
  double tamano;              // the text size, as "&FS=" last left it
  double th;                  // TextHeight("Hp") of the text font
  double eje;                 // axis offset: kEjeTexto × th
  double ascenso_linea;       // the first font's ascent
  double ascenso_actual;      // the text font's ascent
  int clase;                  // size class of the first font, fixed for the line

  // After "&FS=" or "&FN=": ascent, TH and axis again, and the text moved so
  // that it stands on the line's first baseline.
  void ReleerFuente();
  // The text font selected again after a symbol font or a construct.
  void RestaurarFuenteTexto();
};

// What the measure pass adds up.
struct Acumulado {
  double W = 0;                      // width of the text items
  std::vector<HTFC_Caja> segmentos;  // slot 0 (the line's font), then the constructs
  size_t primer_segmento = 0;        // first one counted in the width (after a tab)
  double suma_segmentos = 0;         // the width of the counted ones
};

struct Elemento;

// Where a tab "&SP=" p ":" puts the text: p per cent of the text width,
// from the line's start (twips).
double PosicionTabulador(const std::string& valor);

// The non-construct items of a line, one pair of functions per pass.
// Measure: returns the width the item adds to W (and applies its state).
// Returns false in `sigue` when the line ends at the item.
double MedirElemento(const Elemento& e, PasoLinea& p, Acumulado& a, bool& sigue);
// Draw: the same code with the pen down; `ultimo` tells that no item
// follows in the drawn part. Returns false when the line ends here.
bool DibujarElemento(const Elemento& e, bool ultimo, const HTFC_Caja& caja_linea, PasoLinea& p);
