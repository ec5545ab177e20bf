#include "ui/main/page_placement.h"

#include <algorithm>
#include <cmath>

namespace {

// The gap kept between the page box and the area's edges.
constexpr int kMargen = 8;
// The page box's top when it is scrolled to its start: 5 pixels below the
// tool bar.
constexpr int kBajoBarra = 5;

int MitadRedondeada(int x) {
  return static_cast<int>(std::nearbyint(x / 2.0));
}

}  // namespace

int LadoPagina(int lado_a_zoom_1, double zoom) {
  return static_cast<int>(std::nearbyint(lado_a_zoom_1 * zoom));
}

ColocacionPagina ColocarPagina(const MedidasArea& m) {
  ColocacionPagina c;
  c.izquierda_hscroll = m.izquierda_hscroll;
  const int disponible_x = m.ancho_ventana - m.ancho_barra_derecha - kMargen;
  if (disponible_x > m.ancho_pagina) {
    c.izquierda = MitadRedondeada(disponible_x - m.ancho_pagina);
  } else {
    c.izquierda = kMargen;
    BarraColocada& h = c.horizontal;
    h.visible = true;
    h.min = c.izquierda;
    // The page's right edge stops short of the right bar.
    h.max = m.ancho_ventana - kMargen - m.ancho_pagina - 26;
    h.valor = c.izquierda;
    // Measured from where the bar stood before this pass.
    h.largo = m.ancho_ventana - 29 - m.izquierda_hscroll;
    c.izquierda_hscroll = kIzquierdaHScroll;
  }

  const int arriba = kBajoBarra + m.alto_barra;
  const int disponible_y = m.arriba_barra_pie - m.alto_barra - kMargen;
  if (disponible_y > m.alto_pagina) {
    c.arriba = arriba + MitadRedondeada(disponible_y - m.alto_pagina);
  } else {
    c.arriba = arriba;
    BarraColocada& v = c.vertical;
    v.visible = true;
    v.min = arriba;
    // Scrolled to the end, the page's bottom edge stands 30 pixels above
    // the client area's bottom.
    v.max = m.alto_cliente - 30 - m.alto_pagina;
    v.valor = arriba;
    v.largo = m.alto_barra_derecha;
  }

  c.sombra_x = c.izquierda + 2;
  c.sombra_y = c.arriba + 2;
  c.sombra_ancho = m.ancho_pagina;
  c.sombra_alto = m.alto_pagina;
  return c;
}

double ZoomAnchoPagina(int ancho_ventana, int ancho_barra_derecha) {
  const double zoom = (ancho_ventana - ancho_barra_derecha - 28) / 796.0;
  return std::clamp(zoom, 0.5, 3.0);
}
