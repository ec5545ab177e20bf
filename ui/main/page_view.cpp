// The page view as the window runs it: the page box sized to the zoom and
// placed in the page area (centred where it fits, scroll bars where it does
// not), the six zoom commands, the scroll bars and the mouse wheel. Layout
// and scrolling only move the page box; the page is drawn again only when
// the zoom changes or the page turns.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "core/pages/page_drawing.h"
#include "engine/engine_state.h"
#include "platform/qt/page_render.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/page_bars.h"
#include "ui/main/page_box.h"
#include "ui/main/page_placement.h"
#include "ui/main/scroll_bar.h"
#include "ui/main/tool_bar.h"

namespace {

Qt::WindowStates EstadoDeVentana(const QWidget& ventana) {
  return ventana.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

// A window whose top-left corner lies on no screen is brought back to
// the top-left of the desktop; a corner left of or above the main screen
// but on another one is a real place.
void TraerAPantalla(QWidget& ventana) {
  const QPoint esquina = ventana.frameGeometry().topLeft();
  if (esquina.x() >= 0 && esquina.y() >= 0) return;
  if (QGuiApplication::screenAt(esquina)) return;
  ventana.move(std::max(0, esquina.x()), std::max(0, esquina.y()));
}

}  // namespace

void FormMain::ConectarVista() {
  AreaPagina& a = *area_;
  a.al_redimensionar = [this] { Form_Resize(); };
  a.HScroll1().al_cambiar = [this] { HScroll1_Change(); };
  a.HScroll1().al_desplazar = [this] { HScroll1_Scroll(); };
  a.VScroll1().al_cambiar = [this] { VScroll1_Change(); };
  a.VScroll1().al_desplazar = [this] { VScroll1_Scroll(); };
  a.ImgLPage().al_pulsar = [this] { ImgLPage_Click(); };
  a.ImgRPage().al_pulsar = [this] { ImgRPage_Click(); };
  const MenusPrincipales& m = menus_;
  connect(m.mnu_setup_zoomANCHO, &QAction::triggered, this,
          [this] { mnu_setup_zoomANCHO_Click(); });
  connect(m.mnu_setup_zoom50, &QAction::triggered, this, [this] { mnu_setup_zoom50_Click(); });
  connect(m.mnu_setup_zoom75, &QAction::triggered, this, [this] { mnu_setup_zoom75_Click(); });
  connect(m.mnu_setup_zoom100, &QAction::triggered, this, [this] { mnu_setup_zoom100_Click(); });
  connect(m.mnu_setup_zoom150, &QAction::triggered, this, [this] { mnu_setup_zoom150_Click(); });
  connect(m.mnu_setup_zoom200, &QAction::triggered, this, [this] { mnu_setup_zoom200_Click(); });
  zoom_marcado_ = m.mnu_setup_zoom100;
  Timer1_.setSingleShot(true);
  Timer1_.setInterval(1);
  connect(&Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer4_.setSingleShot(true);
  Timer4_.setInterval(300);
  connect(&Timer4_, &QTimer::timeout, this, [this] { Timer4_Timer(); });
}

void FormMain::Form_Resize() {
  const double zoom = PaginaHTFC().Zoom;
  area_->Picture1().resize(LadoPagina(kAnchoVistaPagina, zoom), LadoPagina(kAltoVistaPagina, zoom));
  if (isWindow() && isVisible()) TraerAPantalla(*this);
  if (SaltarResize_ == 1) {
    SaltarResize_ = 0;
    const Qt::WindowStates estado = EstadoDeVentana(*this);
    if (estado != EstadoVentanaPrevio_) {
      Timer1_.start();
      EstadoVentanaPrevio_ = estado;
    }
    return;
  }
  SaltarResize_ = 1;
  ColocarCajaPagina();
  area_->Picture1().setFocus();
  // Consumed at once; it notes a change of the window's state.
  Form_Resize();
}

void FormMain::Timer1_Timer() {
  Timer1_.stop();
  SaltarResize_ = 1;
  ColocarCajaPagina();
  area_->Picture1().setFocus();
  // The next resize notification lays the page out as any other.
  SaltarResize_ = 0;
}

void FormMain::Timer4_Timer() {
  area_->Picture3().setVisible(true);
  Form_Resize();
  Timer4_.stop();
}

// The page box and its scroll bars placed for the area's size.
void FormMain::ColocarCajaPagina() {
  AreaPagina& a = *area_;
  CajaPagina& pagina = a.Picture1();
  MedidasArea m;
  m.ancho_ventana = a.width();
  m.alto_cliente = a.height();
  m.alto_barra = a.tbToolbar1().height();
  m.arriba_barra_pie = a.Picture2().y();
  m.ancho_barra_derecha = a.Picture3().width();
  m.alto_barra_derecha = a.Picture3().height();
  m.izquierda_hscroll = a.HScroll1().x();
  m.ancho_pagina = pagina.width();
  m.alto_pagina = pagina.height();
  const ColocacionPagina c = ColocarPagina(m);

  BarraDesplazamiento& h = a.HScroll1();
  if (c.horizontal.visible) {
    h.SetMin(c.horizontal.min);
    h.SetMax(c.horizontal.max);
    h.SetValue(c.horizontal.valor);
    // Too narrow a window leaves the bar as it was.
    if (c.horizontal.largo > 0) h.resize(c.horizontal.largo, h.height());
    h.setVisible(true);
    h.move(c.izquierda_hscroll, kArribaHScroll);
  } else {
    h.setVisible(false);
  }
  BarraDesplazamiento& v = a.VScroll1();
  if (c.vertical.visible) {
    v.SetMin(c.vertical.min);
    v.SetMax(c.vertical.max);
    v.SetValue(c.vertical.valor);
    if (c.vertical.largo > 0) v.resize(v.width(), c.vertical.largo);
    v.setVisible(true);
  } else {
    v.setVisible(false);
  }
  pagina.move(c.izquierda, c.arriba);
  a.ColocarSombra(QRect(c.sombra_x, c.sombra_y, c.sombra_ancho, c.sombra_alto));
}

// ---- Zoom ---------------------------------------------------------------------

void FormMain::MarcarZoom(QAction* marca) {
  const MenusPrincipales& m = menus_;
  for (QAction* item : {m.mnu_setup_zoomANCHO, m.mnu_setup_zoom50, m.mnu_setup_zoom75,
                        m.mnu_setup_zoom100, m.mnu_setup_zoom150, m.mnu_setup_zoom200}) {
    item->setChecked(item == marca);
  }
  zoom_marcado_ = marca;
}

void FormMain::FijarZoom(double zoom, QAction* marca) {
  if (Coleccion().AppOcupada) {
    // The menu's own toggle is undone: the marks stay as they were.
    MarcarZoom(zoom_marcado_);
    return;
  }
  MarcarZoom(marca);
  PaginaHTFC().Zoom = zoom;
  Form_Resize();
  Form_Resize();
  DibujarPaginaActual();
}

void FormMain::mnu_setup_zoomANCHO_Click() {
  if (Coleccion().AppOcupada) {
    MarcarZoom(zoom_marcado_);
    return;
  }
  AnchoPendiente_ = false;
  FijarZoom(ZoomAnchoPagina(area_->width(), area_->Picture3().width()), menus_.mnu_setup_zoomANCHO);
}

void FormMain::mnu_setup_zoom50_Click() {
  FijarZoom(0.5, menus_.mnu_setup_zoom50);
}
void FormMain::mnu_setup_zoom75_Click() {
  FijarZoom(0.75, menus_.mnu_setup_zoom75);
}
void FormMain::mnu_setup_zoom100_Click() {
  FijarZoom(1.0, menus_.mnu_setup_zoom100);
}
void FormMain::mnu_setup_zoom150_Click() {
  FijarZoom(1.5, menus_.mnu_setup_zoom150);
}
void FormMain::mnu_setup_zoom200_Click() {
  FijarZoom(2.0, menus_.mnu_setup_zoom200);
}

// ---- Scroll bars and wheel ------------------------------------------------------

void FormMain::HScroll1_Change() {
  if (area_->HScroll1().Visible()) HScroll1_Scroll();
}

void FormMain::HScroll1_Scroll() {
  AreaPagina& a = *area_;
  const int x = a.HScroll1().Value();
  a.Picture1().move(x, a.Picture1().y());
  a.ColocarSombra(a.Sombra().translated(x + 2 - a.Sombra().x(), 0));
}

void FormMain::VScroll1_Change() {
  if (area_->VScroll1().Visible()) VScroll1_Scroll();
}

void FormMain::VScroll1_Scroll() {
  AreaPagina& a = *area_;
  const int y = a.VScroll1().Value();
  a.Picture1().move(a.Picture1().x(), y);
  a.ColocarSombra(a.Sombra().translated(0, y + 2 - a.Sombra().y()));
}

void FormMain::MouseWheel(int32_t, int32_t giro, int32_t, int32_t) {
  BarraDesplazamiento& v = area_->VScroll1();
  if (!v.Visible()) return;
  const int sentido = (v.Max() > v.Min()) - (v.Max() < v.Min());
  const int paso = v.SmallChange();
  int valor;
  if (giro > 0) {
    // Towards the start of the page.
    valor = v.Value() - sentido * paso;
    if (sentido == 1 ? valor < v.Min() : valor > v.Min()) valor = v.Min();
  } else {
    valor = v.Value() + sentido * paso;
    if (sentido == 1 ? valor > v.Max() : valor < v.Max()) valor = v.Max();
  }
  v.SetValue(valor);
}
