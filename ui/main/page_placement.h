#pragma once
// Where the page box goes in the main window's page area, worked out from
// the window's measures alone (no widgets): centred in each direction in
// which the page fits, otherwise at the start of that direction with a
// scroll bar whose value is the page box's coordinate. All measures are
// pixels of the window's client area.
//
// The scroll bars run from Min (the page box at its start position) to Max
// (the page box scrolled to its end); since the page is then larger than
// the area, Max is below Min and moving towards the end lowers the value.

// The page box's side at `zoom`, from its side at zoom 1 (pixels, halves
// to even).
int LadoPagina(int lado_a_zoom_1, double zoom);

// The measures the placement reads.
struct MedidasArea {
  int ancho_ventana = 0;         // W, the window's width
  int alto_cliente = 0;          // the client area's height
  int alto_barra = 55;           // tbToolbar1's height (its top is 0)
  int arriba_barra_pie = 0;      // Picture2.Top, the bottom bar's top edge
  int ancho_barra_derecha = 20;  // Picture3.Width
  int alto_barra_derecha = 0;    // Picture3.Height
  int izquierda_hscroll = 148;   // HScroll1.Left before this pass
  int ancho_pagina = 0;          // Picture1's size
  int alto_pagina = 0;
};

struct BarraColocada {
  bool visible = false;
  // Only meaningful while visible.
  int min = 0, max = 0, valor = 0;
  int largo = 0;  // HScroll1.Width or VScroll1.Height
};

struct ColocacionPagina {
  int izquierda = 0, arriba = 0;  // the page box
  BarraColocada horizontal, vertical;
  int izquierda_hscroll = 148;  // HScroll1.Left afterwards
  // The drop shadow: the page box's size, 2 pixels right and down.
  int sombra_x = 0, sombra_y = 0, sombra_ancho = 0, sombra_alto = 0;
};

// Left and top of the horizontal bar once it has been placed.
inline constexpr int kIzquierdaHScroll = 144;
inline constexpr int kArribaHScroll = 2;

ColocacionPagina ColocarPagina(const MedidasArea& m);

// The page-width zoom for a window W pixels wide with a right bar
// `ancho_barra_derecha` wide: the page fills the width but for a margin,
// kept between 0.5 and 3.
double ZoomAnchoPagina(int ancho_ventana, int ancho_barra_derecha);
