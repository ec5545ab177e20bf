/*
 * A hand-painted tree widget over the shared topic tree. ActualizaTree works out, for every
 * visible row, the rectangles of its parts into filas_ and the connector dots into puntos_, then
 * sizes the two scroll bars, repeating until the offsets settle; paintEvent only draws from that
 * stored layout. Mouse events find the row and part under the pointer with Buscar and dispatch to
 * handlers named after the pictures, which flip Expandido or Seleccionado on the shared rows, move
 * the current row and call al_cambiar. The bars hold positive values while the offsets are 0 or
 * negative; Asistente().SuprimirEventos is raised around every change the code makes to a bar so
 * its valueChanged does not lay the tree out again from inside ActualizaTree.
 */
#include "ui/wizard/wizard_tree_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/qt_text.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_state.h"

namespace {

constexpr int kAncho = 499, kAlto = 360;
constexpr int kBarra = 20;  // width of the vertical bar, height of the horizontal one
const QColor kTextoCarpeta(0, 0, 96);
const QColor kBordeCaja(112, 112, 120);  // told apart from the connectors

QFont FuenteArbol(bool negrita) {
  return FuenteAsistente(9.75, negrita);
}

// The plus or minus box, 9 × 9.
void DibujarCaja(QPainter& p, QPoint o, bool abierta) {
  p.fillRect(o.x(), o.y(), 9, 9, Qt::white);
  p.setPen(kBordeCaja);
  p.drawRect(o.x(), o.y(), 8, 8);
  // The minus bar is always drawn; a closed folder adds the vertical bar to make a plus.
  // drawRect's outline covers one pixel more than its size, so 8 gives the 9-pixel frame.
  p.fillRect(o.x() + 2, o.y() + 4, 5, 1, Qt::black);
  if (!abierta) p.fillRect(o.x() + 4, o.y() + 2, 1, 5, Qt::black);
}

// The connector stub of a type row, 9 × 9: the dotted line coming down the
// connector column to the middle and turning right.
void DibujarPuntos(QPainter& p, QPoint o) {
  // Dots on every other pixel, the same rhythm as the connector dots of ActualizaTree, so the stub
  // joins them: down column 4 over rows 0 to 4, then right along row 4.
  for (int k : {0, 2, 4}) p.fillRect(o.x() + 4, o.y() + k, 1, 1, ArbolVista::kColorConector);
  for (int k : {6, 8}) p.fillRect(o.x() + k, o.y() + 4, 1, 1, ArbolVista::kColorConector);
}

// A folder, 22 × 16, open or closed.
void DibujarCarpeta(QPainter& p, QPoint o, bool abierta) {
  p.save();
  p.translate(o);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor borde(150, 110, 20), fondo(236, 196, 84), tapa(252, 224, 128);
  p.setPen(borde);
  p.setBrush(fondo);
  p.drawPolygon(QPolygon(
      {QPoint(2, 3), QPoint(8, 3), QPoint(10, 5), QPoint(18, 5), QPoint(18, 14), QPoint(2, 14)}));
  p.setBrush(tapa);
  if (abierta)
    p.drawPolygon(QPolygon({QPoint(5, 8), QPoint(21, 8), QPoint(18, 14), QPoint(2, 14)}));
  else
    p.drawRect(2, 7, 16, 7);
  p.restore();
}

// The check picture, 15 × 16: a box, ticked or not, sunken while pressed.
void DibujarCasilla(QPainter& p, QPoint o, bool marcada, bool pulsada) {
  p.save();
  p.translate(o);
  // Pressed, the box moves one pixel down and right and turns grey.
  const int d = pulsada ? 1 : 0;
  p.fillRect(1 + d, 2 + d, 13, 13, pulsada ? QColor(220, 220, 220) : QColor(Qt::white));
  p.setPen(QColor(64, 64, 96));
  p.drawRect(1 + d, 2 + d, 12, 12);
  if (marcada) {
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(4 + d, 8 + d, 6 + d, 11 + d);
    p.drawLine(6 + d, 11 + d, 11 + d, 5 + d);
  }
  p.restore();
}

}  // namespace

ArbolVista::ArbolVista(QWidget* parent) : QWidget(parent) {
  resize(kAncho, kAlto);
  setFocusPolicy(Qt::StrongFocus);
  setFont(FuenteArbol(false));
  VScroll1_ = new QScrollBar(Qt::Vertical, this);
  HScroll1_ = new QScrollBar(Qt::Horizontal, this);
  // Label2_ fills the square where the two bars meet, shown only while a bar is.
  Label2_ = new QWidget(this);
  Label2_->setAutoFillBackground(true);
  QPalette esquina = Label2_->palette();
  esquina.setColor(QPalette::Window, QColor(235, 236, 237));
  Label2_->setPalette(esquina);
  // Placed along the right and bottom edges.
  VScroll1_->setGeometry(kAncho - kBarra, 0, kBarra, kAlto - kBarra);
  HScroll1_->setGeometry(0, kAlto - kBarra, kAncho - kBarra, kBarra);
  Label2_->setGeometry(kAncho - kBarra, kAlto - kBarra, kBarra, kBarra);
  VScroll1_->setRange(0, 10);
  VScroll1_->setSingleStep(1);
  VScroll1_->setPageStep(10);
  HScroll1_->setRange(0, 0);
  HScroll1_->setSingleStep(1);
  HScroll1_->setPageStep(80);
  for (QScrollBar* b : {VScroll1_, HScroll1_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setVisible(false);
  }
  Label2_->setVisible(false);
  connect(VScroll1_, &QScrollBar::valueChanged, this, [this] {
    // Changes made by the code itself are ignored here; only the user's scrolling lays the tree
    // out again.
    if (!Asistente().SuprimirEventos) VScroll1_Change();
  });
  connect(HScroll1_, &QScrollBar::valueChanged, this, [this] {
    if (!Asistente().SuprimirEventos) HScroll1_Change();
  });
}

void ArbolVista::HacerActual(int r) {
  const ItemArbol& f = ArbolTemas().Item(r);
  FilaActual_ = r;
  // These copies are taken only here and in VolverARaiz, so a rebuild of the tree does not refresh
  // them.
  IndiceListaActual_ = f.IndiceLista;
  ClaseActual_ = f.Clase;
}

void ArbolVista::PonerValorV(int v) {
  // The bar holds the negated offset: offset -3 is bar value 3.
  VScroll1_->setValue(-v);
}

void ArbolVista::PonerValorH(int v) {
  HScroll1_->setValue(-v);
}

void ArbolVista::Cambiado() {
  if (al_cambiar) al_cambiar();
}

void ArbolVista::PonerFoco() {
  if (isVisible()) setFocus();
}

// ---- Drawing -------------------------------------------------------------

void ArbolVista::ActualizaTree() {
  EstadoArbol& arbol = ArbolTemas();
  const int n = arbol.NumItemsArbol;
  const int vsw = kBarra + 2, hsh = kBarra + 2;
  // Whole rows that fit above the horizontal bar: with the height of 360, (360 - 4 - 22) / 17
  // gives 19.
  const int capacidad = (height() - 4 - hsh) / kAltoFila;
  // Each pass may change an offset, which moves every row, so the layout is redone until nothing
  // changes, at most 8 times.
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    bool desborde = false;
    int m = 0;
    puntos_.clear();
    for (FilaDibujada& f : filas_) f.visible = false;

    // First pass: where every visible row's parts stand.
    int p = DesplazamientoV_;
    // `limite` holds the level of the last closed folder; deeper rows are hidden until a row at
    // that same level ends the folder. A closed topic at level 1 hides its level-2 types, and the
    // next topic, at level 1, shows again.
    int limite = 9999;
    const QFontMetrics normal(FuenteArbol(false)), negrita(FuenteArbol(true));
    for (int r = 1; r <= n; ++r) {
      const ItemArbol& it = arbol.Item(r);
      if (it.Nivel == limite) limite = 9999;
      if (it.Nivel >= limite) continue;
      FilaDibujada& f = filas_[static_cast<size_t>(r)];
      f.visible = true;
      // p starts at the vertical offset, so rows scrolled away get negative y: with offset -3 the
      // first row lies at y = -51.
      const int y = kAltoFila * p;
      const int h = DesplazamientoH_;
      const int sangria = kSangria * it.Nivel;
      const QString caption = ToQString(" " + it.Nombre);
      f.negrita = it.Carpeta;
      const int ancho = (it.Carpeta ? negrita : normal).horizontalAdvance(caption) + 4;
      // Captions start after the folder picture (37) or after the check and kind icon (44), plus
      // the indentation.
      const int izquierda = h + (it.Carpeta ? 37 : 44) + sangria;
      f.etiqueta = QRect(izquierda, y + 3, ancho, 16);
      const int borde = izquierda - h + ancho;
      // The box's usable width, less the margin and the vertical bar.
      const int hueco = width() - kBarra - vsw;
      if (borde > hueco) {
        desborde = true;
        m = std::max(m, borde - hueco);
      }
      if (it.Carpeta) {
        f.pm = QRect(h + 5 + sangria, y + 5, 9, 9);
        f.cabeza = QRect(h + 15 + sangria, y + 1, 22, 16);
        f.casilla = f.icono = QRect();
        if (!it.Expandido) limite = it.Nivel;
      } else {
        f.pm = QRect(h + 5 + sangria, y + 1, 9, 9);
        f.casilla = QRect(h + 15 + sangria, y, 15, 16);
        f.icono = QRect(h + 31 + sangria, y, kAnchoIconoTipo, kAltoIconoTipo);
        f.cabeza = QRect();
      }
      ++p;
    }

    // Second pass: the connector points.
    p = DesplazamientoV_;
    for (int r = 1; r <= n; ++r) {
      const FilaDibujada& f = filas_[static_cast<size_t>(r)];
      if (!f.visible) continue;
      const ItemArbol& it = arbol.Item(r);
      // The middle column of the row's plus box or stub, 4 pixels inside its 9-pixel picture.
      const int x = DesplazamientoH_ + 9 + kSangria * it.Nivel;
      const int y = kAltoFila * p;
      // A folder below the root gets two dots above its box, then dots down through the visible
      // rows deeper than it just above, joining it to the previous folder of its level across that
      // folder's open contents.
      if (r != 1 && it.Carpeta) {
        puntos_.emplace_back(x, y + 1);
        puntos_.emplace_back(x, y + 3);
        for (int j = r - 1; j >= 1; --j) {
          if (!filas_[static_cast<size_t>(j)].visible || arbol.Item(j).Nivel <= it.Nivel) break;
          // p - r + j is row j's line, which holds because the walk stops at the first hidden row.
          for (int k = -1; k <= 15; k += 2) puntos_.emplace_back(x, kAltoFila * (p - r + j) + k);
        }
      } else if (r != 1 && arbol.Item(r - 1).Nivel == it.Nivel) {
        for (int k : {-5, -3, -1}) puntos_.emplace_back(x, y + k);
      }
      ++p;
    }

    bool otraVez = false;
    // The vertical bar.
    const int v = p - DesplazamientoV_;
    if (v <= capacidad) {
      VScroll1_->setVisible(false);
      if (DesplazamientoV_ != 0) {
        DesplazamientoV_ = 0;
        Asistente().SuprimirEventos = true;
        PonerValorV(0);
        Asistente().SuprimirEventos = false;
        // The offset went back to 0, so every row moves: lay out again.
        continue;
      }
    } else {
      Asistente().SuprimirEventos = true;
      // A shorter range pulls the value in with it; the tree follows.
      VScroll1_->setMaximum(v - capacidad);
      if (ValorV() != DesplazamientoV_) {
        DesplazamientoV_ = ValorV();
        otraVez = true;
      }
      Asistente().SuprimirEventos = false;
      VScroll1_->setVisible(true);
    }
    // The horizontal bar.
    if (desborde) {
      Asistente().SuprimirEventos = true;
      // The 16 pixels leave a margin after the widest caption.
      HScroll1_->setMaximum(m + 16);
      if (ValorH() != DesplazamientoH_) {
        DesplazamientoH_ = ValorH();
        otraVez = true;
      }
      Asistente().SuprimirEventos = false;
      HScroll1_->setVisible(true);
    } else {
      HScroll1_->setVisible(false);
      if (DesplazamientoH_ != 0) {
        DesplazamientoH_ = 0;
        Asistente().SuprimirEventos = true;
        PonerValorH(0);
        Asistente().SuprimirEventos = false;
        otraVez = true;
      }
    }
    // isVisibleTo rather than isVisible, so this holds even while the tree itself is hidden.
    Label2_->setVisible(VScroll1_->isVisibleTo(this) || HScroll1_->isVisibleTo(this));
    if (!otraVez) break;
  }
  update();
  PonerFoco();
}

void ArbolVista::DibujarFila(QPainter& p, int r) const {
  const ItemArbol& it = ArbolTemas().Arbol[static_cast<size_t>(r)];
  const FilaDibujada& f = filas_[static_cast<size_t>(r)];
  if (it.Carpeta) {
    DibujarCaja(p, f.pm.topLeft(), it.Expandido);
    DibujarCarpeta(p, f.cabeza.topLeft(), it.Expandido);
  } else {
    DibujarPuntos(p, f.pm.topLeft());
    DibujarCasilla(p, f.casilla.topLeft(), it.Seleccionado, f.casillaPulsada);
    // A class outside the four kinds is drawn with class 3's icon.
    const int clase = it.Clase >= kClaseCuestion && it.Clase <= kClaseTeoria ? it.Clase : 3;
    p.drawPixmap(f.icono.topLeft(), ArteIconoTipo(clase, devicePixelRatioF()));
  }
  const bool actual = r == FilaActual_;
  const QPalette sistema = QApplication::palette();
  // Only the caption of the current row takes the system highlight colours.
  const QColor fondo = actual ? sistema.color(QPalette::Highlight) : QColor(Qt::white);
  const QColor texto = actual       ? sistema.color(QPalette::HighlightedText)
                       : it.Carpeta ? kTextoCarpeta
                                    : QColor(Qt::black);
  p.fillRect(f.etiqueta, fondo);
  p.setPen(texto);
  p.setFont(FuenteArbol(f.negrita));
  p.drawText(f.etiqueta, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
             ToQString(" " + it.Nombre));
}

void ArbolVista::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const int n = ArbolTemas().NumItemsArbol;
  for (int r = 1; r <= n; ++r)
    if (filas_[static_cast<size_t>(r)].visible) DibujarFila(p, r);
  // Connectors are drawn after every row, so they lie over the pictures.
  for (const QPoint& punto : puntos_) p.fillRect(punto.x(), punto.y(), 1, 1, kColorConector);
}

QImage ArbolVista::Imagen() {
  QImage imagen(size(), QImage::Format_RGB32);
  QPainter p(&imagen);
  // Only the window background flag is passed, so the child bars and corner square are not drawn
  // into the image.
  render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return imagen;
}

// ---- Current row and scrolling ---------------------------------------------

void ArbolVista::ActualizaSeleccion() {
  // The new colours are painted with the next repaint; the event loop is
  // not run from here, so a release already queued cannot overtake the
  // press being handled.
  update();
  CompruebaScroll();
  PonerFoco();
}

void ArbolVista::CompruebaScroll() {
  const int h = HScroll1_->isVisibleTo(this) ? HScroll1_->height() : 0;
  const QRect& e = filas_[static_cast<size_t>(FilaActual_)].etiqueta;
  // Moves one row per call, toward 0 when the caption is above the top and toward the maximum when
  // below the horizontal bar; the bar's valueChanged lays the tree out again unless events are
  // suppressed.
  if (e.top() < 0) {
    if (ValorV() < 0) PonerValorV(ValorV() + 1);
  } else if (e.top() + e.height() > height() - h) {
    if (ValorV() > MaximoV()) PonerValorV(ValorV() - 1);
  }
}

void ArbolVista::VScroll1_Change() {
  // Adopts the bar's value as the offset before laying out, the reverse of ActualizaTree's
  // setMaximum path.
  DesplazamientoV_ = ValorV();
  ActualizaTree();
}

void ArbolVista::HScroll1_Change() {
  DesplazamientoH_ = ValorH();
  ActualizaTree();
}

// ---- Row handlers ----------------------------------------------------------

void ArbolVista::HeadIMG_MouseDown(int r) {
  // Making a row current does not change the layout, so a repaint is enough; ActualizaSeleccion
  // also scrolls it into view.
  HacerActual(r);
  ActualizaSeleccion();
  Cambiado();
}

void ArbolVista::ItemIMG_MouseDown(int r) {
  HeadIMG_MouseDown(r);
}

void ArbolVista::LblItem_MouseDown(int r) {
  HeadIMG_MouseDown(r);
}

// Toggles the folder without making it current; the press that came before the double click
// already did.
void ArbolVista::HeadIMG_DblClick(int r) {
  ItemArbol& it = ArbolTemas().Item(r);
  it.Expandido = !it.Expandido;
  ActualizaTree();
  Cambiado();
  PonerFoco();
}

// A double click toggles a folder or ticks and unticks a type.
void ArbolVista::ItemIMG_DblClick(int r) {
  HacerActual(r);
  ItemArbol& it = ArbolTemas().Item(r);
  if (it.Carpeta) {
    it.Expandido = !it.Expandido;
    ActualizaTree();
  } else {
    it.Seleccionado = !it.Seleccionado;
    update();
  }
  Cambiado();
}

void ArbolVista::LblItem_DblClick(int r) {
  ItemIMG_DblClick(r);
}

void ArbolVista::ItemCHK_MouseDown(int r) {
  HacerActual(r);
  // Only the pressed look changes here; the tick flips on the release, in ItemCHK_Click.
  filas_[static_cast<size_t>(r)].casillaPulsada = true;
  ActualizaSeleccion();
  Cambiado();
}

void ArbolVista::ItemCHK_MouseUp(int r) {
  filas_[static_cast<size_t>(r)].casillaPulsada = false;
  update();
}

void ArbolVista::ItemCHK_Click(int r) {
  ItemArbol& it = ArbolTemas().Item(r);
  it.Seleccionado = !it.Seleccionado;
  update();
  Cambiado();
}

// Any button makes a folder current but only the left one toggles it; on a type row's stub nothing
// happens but focus.
void ArbolVista::PMImg_MouseDown(int r, bool izquierdo) {
  ItemArbol& it = ArbolTemas().Item(r);
  if (it.Carpeta) {
    if (izquierdo) it.Expandido = !it.Expandido;
    HacerActual(r);
    ActualizaTree();
    Cambiado();
  }
  PonerFoco();
}

void ArbolVista::Picture1_KeyDown(int tecla) {
  const EstadoArbol& arbol = ArbolTemas();
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Enter and Space act like a double click on the current row; Left and Up or Right and Down
      // step to the nearest visible row and stop at the ends.
      if (arbol.Arbol[static_cast<size_t>(FilaActual_)].Carpeta) {
        ArbolTemas().Item(FilaActual_).Expandido =
            !arbol.Arbol[static_cast<size_t>(FilaActual_)].Expandido;
        ActualizaTree();
      } else {
        LblItem_DblClick(FilaActual_);
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      for (int r = FilaActual_ - 1; r >= 1; --r)
        if (filas_[static_cast<size_t>(r)].visible) {
          HacerActual(r);
          ActualizaSeleccion();
          Cambiado();
          break;
        }
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      for (int r = FilaActual_ + 1; r <= arbol.NumItemsArbol; ++r)
        if (filas_[static_cast<size_t>(r)].visible) {
          HacerActual(r);
          ActualizaSeleccion();
          Cambiado();
          break;
        }
      break;
    default:
      break;
  }
}

// ---- Mouse and keys --------------------------------------------------------

std::pair<int, ArbolVista::Parte> ArbolVista::Buscar(QPoint punto) const {
  const int n = ArbolTemas().NumItemsArbol;
  for (int r = 1; r <= n; ++r) {
    const FilaDibujada& f = filas_[static_cast<size_t>(r)];
    if (!f.visible) continue;
    // The first visible row with a part under the point wins, with the check picture tried before
    // the others.
    if (f.casilla.contains(punto)) return {r, Parte::Casilla};
    if (f.pm.contains(punto)) return {r, Parte::Pm};
    if (f.cabeza.contains(punto)) return {r, Parte::Cabeza};
    if (f.icono.contains(punto)) return {r, Parte::Icono};
    if (f.etiqueta.contains(punto)) return {r, Parte::Etiqueta};
  }
  return {0, Parte::Ninguna};
}

void ArbolVista::mousePressEvent(QMouseEvent* e) {
  const auto [r, parte] = Buscar(e->position().toPoint());
  // Cleared on every press, so a release only toggles after a press on a check picture.
  casillaBajada_ = 0;
  switch (parte) {
    case Parte::Casilla:
      casillaBajada_ = r;
      ItemCHK_MouseDown(r);
      break;
    case Parte::Pm:
      PMImg_MouseDown(r, e->button() == Qt::LeftButton);
      break;
    case Parte::Cabeza:
      HeadIMG_MouseDown(r);
      break;
    case Parte::Icono:
      ItemIMG_MouseDown(r);
      break;
    case Parte::Etiqueta:
      LblItem_MouseDown(r);
      break;
    case Parte::Ninguna:
      PonerFoco();
      break;
  }
}

void ArbolVista::mouseReleaseEvent(QMouseEvent* e) {
  // The release is matched to the row stored at the press, whatever row it falls on, so the
  // pressed look is always cleared.
  const int r = casillaBajada_;
  casillaBajada_ = 0;
  if (r == 0) return;
  ItemCHK_MouseUp(r);
  // A click is a release over the picture the button went down on.
  if (filas_[static_cast<size_t>(r)].visible &&
      filas_[static_cast<size_t>(r)].casilla.contains(e->position().toPoint()))
    ItemCHK_Click(r);
}

void ArbolVista::mouseDoubleClickEvent(QMouseEvent* e) {
  const auto [r, parte] = Buscar(e->position().toPoint());
  switch (parte) {
    case Parte::Casilla:
    case Parte::Pm:
      // The second press of a quick double click on these is a press again.
      mousePressEvent(e);
      break;
    case Parte::Cabeza:
      HeadIMG_DblClick(r);
      break;
    case Parte::Icono:
      ItemIMG_DblClick(r);
      break;
    case Parte::Etiqueta:
      LblItem_DblClick(r);
      break;
    case Parte::Ninguna:
      break;
  }
}

void ArbolVista::keyPressEvent(QKeyEvent* e) {
  // Every key is passed on and none to the base class; only those Picture1_KeyDown lists act.
  Picture1_KeyDown(e->key());
}
