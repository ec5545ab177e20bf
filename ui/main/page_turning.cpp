// Page turning with the two page buttons and the keyboard: the arrow keys
// scroll the page box and turn the page at its ends, Page Up and Page Down
// turn it, Home and End go to the first and last page, and Shift+Space
// shows the developer items of the Help menu. Nothing happens while a long
// operation runs.
#include <QAction>
#include <QKeyEvent>

#include "core/collection/collection_state.h"
#include "core/pages/page_drawing.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/scroll_bar.h"

namespace {

// The fill of the page's shadow: white while the page is drawn, so that a
// blank page stands in its place, dark grey otherwise.
constexpr int32_t kSombraBlanca = 0xFFFFFF;
constexpr int32_t kSombraGris = 0x404040;

// The key handler's shift state: 1 Shift, 2 Ctrl, 4 Alt.
int Mayusculas(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// Pages to turn: a collection is shown and paginated.
bool FormMain::HayPaginas() const {
  const EstadoColeccion& c = Coleccion();
  return c.Cabecera.NProb != 0 && c.NumBloques != 0 && c.NumPaginas > 0;
}

void FormMain::ImgLPage_Click() {
  const EstadoColeccion& c = Coleccion();
  if (c.AppOcupada || !HayPaginas() || c.PaginaActual <= 1) return;
  PasarPagina(-1);
}

void FormMain::ImgRPage_Click() {
  const EstadoColeccion& c = Coleccion();
  if (c.PaginaActual >= c.NumPaginas || c.AppOcupada || !HayPaginas()) return;
  PasarPagina(1);
}

// The new page shows at its top; the horizontal position stays.
void FormMain::PasarPagina(int paso) {
  EstadoColeccion& c = Coleccion();
  c.PaginaActual = static_cast<int16_t>(c.PaginaActual + paso);
  BarraDesplazamiento& v = area_->VScroll1();
  v.SetValue(v.Min());
  {
    const Ocupada ocupada;
    ColorSombra(kSombraBlanca);
    MostrarVistaPagina(false);
    MostrarPagina();
    ColorSombra(kSombraGris);
    MostrarVistaPagina(true);
  }
  EnfocarVistaPagina();
}

// The page drawn again at the zoom just set, with a blank page box while
// it is made. Keys and page buttons wait meanwhile: a page turned half-way
// through would be drawn over the one being drawn.
void FormMain::DibujarPaginaActual() {
  const Ocupada ocupada;
  area_->Limpiar();
  MostrarPagina();
  if (Coleccion().Cabecera.NProb != 0) RefrescarVistaPagina();
}

void FormMain::keyPressEvent(QKeyEvent* e) {
  int tecla = e->key();
  Form_KeyDown(tecla, Mayusculas(e->modifiers()));
  if (tecla == 0) {
    e->accept();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void FormMain::Form_KeyDown(int& tecla, int mayus) {
  EstadoColeccion& c = Coleccion();
  if (c.AppOcupada) return;
  switch (tecla) {
    case Qt::Key_Down:
    case Qt::Key_Up:
      TeclaVertical(tecla == Qt::Key_Down);
      break;
    case Qt::Key_Right:
    case Qt::Key_Left:
      TeclaHorizontal(tecla == Qt::Key_Right);
      break;
    case Qt::Key_PageUp:
      ImgLPage_Click();
      break;
    case Qt::Key_PageDown:
      ImgRPage_Click();
      break;
    case Qt::Key_Home:
      // Without pages the page number stays as it is.
      if (HayPaginas()) {
        c.PaginaActual = 2;
        ImgLPage_Click();
      }
      break;
    case Qt::Key_End:
      if (HayPaginas()) {
        c.PaginaActual = static_cast<int16_t>(c.NumPaginas - 1);
        ImgRPage_Click();
      }
      break;
    case Qt::Key_Space:
      if (mayus == 1) {
        for (QAction* a : {menus_.mnu_PROGRAMADOR_LISTATEMASUB, menus_.mnu_PROGRAMADOR_LISTAASIG,
                           menus_.mnu_PROGRAMADOR_VERIDPROD, menus_.mnu_PROGRAMADOR_LISTAT_S_SIM,
                           menus_.mnu_PROGRAMADOR_LIST_LMO}) {
          a->setVisible(true);
        }
      }
      return;  // the key goes on
    default:
      return;
  }
  tecla = 0;
}

// Down moves the page box towards the end of the page, then turns to the
// next page; Up towards the start, then to the previous page. Without the
// bar both turn at once.
void FormMain::TeclaVertical(bool abajo) {
  BarraDesplazamiento& v = area_->VScroll1();
  if (!v.Visible()) {
    abajo ? ImgRPage_Click() : ImgLPage_Click();
    return;
  }
  const int paso = v.SmallChange();
  if (abajo) {
    if (v.Value() == v.Max()) {
      ImgRPage_Click();
    } else {
      v.SetValue(v.Value() - paso < v.Max() ? v.Max() : v.Value() - paso);
    }
  } else {
    if (v.Value() == v.Min()) {
      ImgLPage_Click();
    } else {
      v.SetValue(v.Value() + paso > v.Min() ? v.Min() : v.Value() + paso);
    }
  }
}

void FormMain::TeclaHorizontal(bool derecha) {
  BarraDesplazamiento& h = area_->HScroll1();
  if (!h.Visible()) return;
  const int paso = h.SmallChange();
  if (derecha) {
    h.SetValue(h.Value() - paso < h.Max() ? h.Max() : h.Value() - paso);
  } else {
    h.SetValue(h.Value() + paso > h.Min() ? h.Min() : h.Value() + paso);
  }
}
