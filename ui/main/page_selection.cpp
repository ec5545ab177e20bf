// Choosing a problem on the page: the pointer turns into the selection
// arrow over the text column, a click there selects the marked problem
// block under it (found from the marks the engine recorded while drawing
// the page) and shows its band inverted between the margins; a click on it
// again, or in the right margin, ends the selection. The right button opens
// the context menu, which mirrors the Edit menu. At most one block is
// selected; every new drawing of the page ends the selection.
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cstdlib>

#include "engine/engine_state.h"
#include "platform/qt/painter_surface.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"

namespace {

constexpr int kCortar = 6, kCopiar = 7;
const std::string kModoNormal = "Normal";
const std::string kModoEdicion = "Edición";

int Mayusculas(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

int BotonRaton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

size_t Indice(long k) {
  return static_cast<size_t>(k);
}

// The block drawn in a zone. A mark carries the last three digits of its
// block's number, so block 1001 is marked as 1: of the blocks that share
// the mark, the one on the page shown is meant.
int BloqueDeZona(long marca) {
  const EstadoColeccion& c = Coleccion();
  for (long k = marca; k <= c.NumBloques; k += 1000) {
    if (k >= 1 && c.Bloques[static_cast<size_t>(k - 1)].Pagina == c.PaginaActual) {
      return static_cast<int>(k);
    }
  }
  return static_cast<int>(marca);
}

}  // namespace

void FormMain::ConectarSeleccion() {
  CajaPagina& caja = area_->Picture1();
  caja.al_mover = [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPointF p) {
    const double tpp = TwipsPorPixel();
    Picture1_MouseMove(static_cast<int>(b.toInt()), Mayusculas(m), p.x() * tpp, p.y() * tpp);
  };
  caja.al_pulsar = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p) {
    const double tpp = TwipsPorPixel();
    Picture1_MouseDown(BotonRaton(b), Mayusculas(m), p.x() * tpp, p.y() * tpp);
  };
  abrir_menu_contextual = [this](const QPoint& donde) { menus_.cmnu_edicion->popup(donde); };
}

double FormMain::TwipsPorPixel() const {
  return vista_ ? vista_->TwipsPerPixelX() : PaginaHTFC().TwipsPorPixelPantallaX;
}

FormMain::Seleccion FormMain::SeleccionActual() const {
  const MarcaPagina& m = MarcasPagina();
  const EstadoColeccion& c = Coleccion();
  Seleccion s;
  for (long k = 0; k < m.NumZonas && k < MarcaPagina::kMaxZonas; ++k) {
    if (!m.ZonaSeleccionada[Indice(k)]) continue;
    ++s.zonas;
    const int bloque = BloqueDeZona(m.ZonaBloque[Indice(k)]);
    s.problema = bloque >= 1 && bloque <= c.NumBloques
                     ? std::abs(c.Bloques[static_cast<size_t>(bloque - 1)].Problema)
                     : 0;
  }
  return s;
}

void FormMain::Picture1_MouseMove(int, int, double x, double) {
  CajaPagina& caja = area_->Picture1();
  if (MarcasPagina().NumZonas == 0 || Coleccion().Cabecera.NProb == 0) {
    Tag_ = kModoNormal;
    caja.unsetCursor();
    return;
  }
  const auto limite = static_cast<float>(12.15 * PaginaHTFC().HTFC_MargenIzq);
  if (x < limite && Tag_ == kModoNormal) {
    Tag_ = kModoEdicion;
    caja.setCursor(PunteroSeleccion());
  } else if (x >= limite && Tag_ == kModoEdicion) {
    Tag_ = kModoNormal;
    caja.unsetCursor();
  }
}

void FormMain::InvertirZona(long k) {
  const MarcaPagina& m = MarcasPagina();
  const HTFC_Pagina& pg = PaginaHTFC();
  const double tpp = TwipsPorPixel();
  const double ancho = area_->Picture1().width() * tpp;
  const QPointF arriba(pg.HTFC_MargenIzq / tpp, m.ZonaArriba[Indice(k)] / tpp);
  const QPointF abajo((ancho - pg.HTFC_MargenDer) / tpp, m.ZonaAbajo[Indice(k)] / tpp);
  area_->Picture1().InvertirBanda(QRectF(arriba, abajo));
}

void FormMain::Picture1_MouseDown(int boton, int mayus, double x, double y) {
  MarcaPagina& m = MarcasPagina();
  if (m.NumZonas == 0 || Coleccion().Cabecera.NProb == 0) return;
  if (boton == 2) {
    // The context menu acts on the selection made before.
    mnu_Edicion_Click();
    const double tpp = TwipsPorPixel();
    abrir_menu_contextual(area_->Picture1().mapToGlobal(
        QPoint(static_cast<int>(x / tpp), static_cast<int>(y / tpp))));
    return;
  }
  // A press is where the pointer is, whether or not a move told so before.
  Picture1_MouseMove(boton, mayus, x, y);
  const long zonas = std::min(m.NumZonas, MarcaPagina::kMaxZonas);
  const auto quitar_otras = [&](long salvo) {
    for (long k = 0; k < zonas; ++k) {
      if (k != salvo && m.ZonaSeleccionada[Indice(k)]) {
        InvertirZona(k);
        m.ZonaSeleccionada[Indice(k)] = false;
      }
    }
  };
  if (Tag_ == kModoNormal) {
    quitar_otras(-1);
    QuitarCortarCopiar();
    mnu_Edicion_Click();
    return;
  }
  const auto yf = static_cast<float>(y);
  long elegida = -1;
  for (long k = 0; k < zonas && elegida < 0; ++k) {
    if (static_cast<float>(m.ZonaArriba[Indice(k)]) <= yf &&
        yf <= static_cast<float>(m.ZonaAbajo[Indice(k)])) {
      elegida = k;
    }
  }
  if (elegida < 0) return;
  if (m.ZonaSeleccionada[Indice(elegida)]) {
    InvertirZona(elegida);
    m.ZonaSeleccionada[Indice(elegida)] = false;
    QuitarCortarCopiar();
  } else {
    quitar_otras(elegida);
    InvertirZona(elegida);
    m.ZonaSeleccionada[Indice(elegida)] = true;
    BotonActivo_[kCortar] = true;
    BotonActivo_[kCopiar] = true;
    ActualizarBotones();
  }
  mnu_Edicion_Click();
}

void FormMain::QuitarCortarCopiar() {
  BotonActivo_[kCortar] = false;
  BotonActivo_[kCopiar] = false;
  ActualizarBotones();
}

// The engine recorded the page's zones afresh, none selected.
void FormMain::SeleccionBorrada() {
  if (BotonActivo_[kCortar] || BotonActivo_[kCopiar]) QuitarCortarCopiar();
  mnu_Edicion_Click();
}
