#include "ui/main/page_placement.h"

#include <gtest/gtest.h>

namespace {

// A window `ancho` wide whose client area is `alto` high, with the page at
// zoom `zoom`; the right bar 20 wide and the bars in their places.
MedidasArea Area(int ancho, int alto, double zoom) {
  MedidasArea m;
  m.ancho_ventana = ancho;
  m.alto_cliente = alto;
  m.arriba_barra_pie = alto - 25;
  m.alto_barra_derecha = alto - 55 - 25;
  m.ancho_pagina = LadoPagina(796, zoom);
  m.alto_pagina = LadoPagina(1125, zoom);
  return m;
}

TEST(PagePlacement, APageThatFitsIsCentredWithoutScrollBars) {
  const ColocacionPagina c = ColocarPagina(Area(1244, 800, 0.5));
  // Across: (1244 - 20 - 8 - 398) / 2; down: 5 below the tool bar and half
  // of what is left above the bottom bar, less 8.
  EXPECT_EQ(c.izquierda, 409);
  EXPECT_EQ(c.arriba, 60 + (800 - 25 - 55 - 8 - 562) / 2);
  EXPECT_FALSE(c.horizontal.visible);
  EXPECT_FALSE(c.vertical.visible);
  EXPECT_EQ(c.sombra_x, c.izquierda + 2);
  EXPECT_EQ(c.sombra_y, c.arriba + 2);
  EXPECT_EQ(c.sombra_ancho, 398);
  EXPECT_EQ(c.sombra_alto, 562);
}

TEST(PagePlacement, APageExactlyAsWideAsTheAreaDoesNotCountAsFitting) {
  MedidasArea m = Area(796 + 28, 2000, 1.0);
  const ColocacionPagina c = ColocarPagina(m);
  EXPECT_EQ(c.izquierda, 8);
  ASSERT_TRUE(c.horizontal.visible);
  EXPECT_EQ(c.horizontal.min, 8);
  EXPECT_EQ(c.horizontal.max, 20 - 26);
  EXPECT_EQ(c.horizontal.valor, 8);
  // Measured from the bar's left edge at load, then moved to 144.
  EXPECT_EQ(c.horizontal.largo, 824 - 29 - 148);
  EXPECT_EQ(c.izquierda_hscroll, 144);
  m.izquierda_hscroll = c.izquierda_hscroll;
  EXPECT_EQ(ColocarPagina(m).horizontal.largo, 824 - 29 - 144);
}

TEST(PagePlacement, ATallPageStartsBelowTheToolBarAndEndsThirtyAboveTheBottom) {
  const ColocacionPagina c = ColocarPagina(Area(1244, 722, 1.5));
  EXPECT_EQ(c.arriba, 60);
  ASSERT_TRUE(c.vertical.visible);
  EXPECT_EQ(c.vertical.min, 60);
  EXPECT_EQ(c.vertical.max, 722 - 30 - 1688);
  EXPECT_LT(c.vertical.max, c.vertical.min);
  EXPECT_EQ(c.vertical.valor, 60);
  EXPECT_EQ(c.vertical.largo, 722 - 55 - 25);
  EXPECT_EQ(c.sombra_y, 62);
}

TEST(PagePlacement, PageWidthZoomFollowsTheWindowWithinItsBounds) {
  EXPECT_DOUBLE_EQ(ZoomAnchoPagina(1244, 20), (1244 - 20 - 28) / 796.0);
  EXPECT_DOUBLE_EQ(ZoomAnchoPagina(398 + 48, 20), 0.5);
  EXPECT_DOUBLE_EQ(ZoomAnchoPagina(397 + 48, 20), 0.5);
  EXPECT_DOUBLE_EQ(ZoomAnchoPagina(2388 + 48, 20), 3.0);
  EXPECT_DOUBLE_EQ(ZoomAnchoPagina(4000, 20), 3.0);
}

TEST(PagePlacement, PageSidesRoundHalvesToEven) {
  EXPECT_EQ(LadoPagina(796, 0.5), 398);
  EXPECT_EQ(LadoPagina(1125, 0.5), 562);   // 562.5
  EXPECT_EQ(LadoPagina(1125, 1.5), 1688);  // 1687.5
  EXPECT_EQ(LadoPagina(1125, 0.75), 844);
  EXPECT_EQ(LadoPagina(796, (1244 - 48) / 796.0), 1196);
}

}  // namespace
