/*
 * Shows the page picture from a cached pixmap, with bands inverted by xor painting, and hands
 * mouse moves and presses to callbacks set by the window. It also builds the selection pointer and
 * the page buttons. Each button keeps a normal and a pressed picture, rebuilt when the screen's
 * pixel ratio changes.
 */
#include "ui/main/page_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "ui/main/tool_art.h"

CajaPagina::CajaPagina(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void CajaPagina::MostrarImagen(const QImage& pagina) {
  // The image is kept for Imagen(), the pixmap for painting; old bands belong to the old picture.
  imagen_ = pagina;
  pixmap_ = QPixmap::fromImage(pagina);
  bandas_.clear();
  update();
}

// Toggles by exact equality: passing the same QRectF twice leaves no band, while a band differing
// by a fraction of a pixel is added as a second band.
void CajaPagina::InvertirBanda(const QRectF& banda) {
  const auto igual = std::find(bandas_.begin(), bandas_.end(), banda);
  if (igual != bandas_.end()) {
    bandas_.erase(igual);
  } else {
    bandas_.push_back(banda);
  }
  update();
}

void CajaPagina::paintEvent(QPaintEvent* evento) {
  QPainter p(this);
  // The widget is opaque-painted, so the area outside a smaller pixmap must be filled here.
  p.fillRect(evento->rect(), Qt::white);
  p.drawPixmap(0, 0, pixmap_);
  // White xor-ed over the page inverts every pixel of the band.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  for (const QRectF& banda : bandas_) p.fillRect(banda, Qt::white);
}

void CajaPagina::mouseMoveEvent(QMouseEvent* evento) {
  if (al_mover) al_mover(evento->buttons(), evento->modifiers(), evento->position());
}

void CajaPagina::mousePressEvent(QMouseEvent* evento) {
  setFocus();
  if (al_pulsar) al_pulsar(evento->button(), evento->modifiers(), evento->position());
}

QCursor PunteroSeleccion() {
  QPixmap imagen(32, 32);
  imagen.fill(Qt::transparent);
  {
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The standard arrow's outline from its tip, mirrored left to right.
    const QPointF tip(19.5, 3.5);
    const QPointF forma[] = {{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};
    QPolygonF flecha;
    // Negating x mirrors about the tip; the point (11, 11) becomes (8.5, 14.5).
    for (const QPointF& q : forma) flecha << tip + QPointF(-q.x(), q.y());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(flecha);
  }
  return QCursor(imagen, 19, 3);
}

BotonPagina::BotonPagina(bool siguiente, QPoint reposo, QWidget* parent)
    : QWidget(parent), siguiente_(siguiente), reposo_(reposo) {
  setFixedSize(kAnchoBotonPagina, kAltoBotonPagina);
  setFocusPolicy(Qt::NoFocus);
  move(reposo_);
  Pintar(devicePixelRatioF());
}

void BotonPagina::Pintar(qreal dpr) {
  dpr_ = dpr;
  normal_ = ArteBotonPagina(siguiente_, false, dpr);
  pulsada_ = ArteBotonPagina(siguiente_, true, dpr);
}

void BotonPagina::paintEvent(QPaintEvent*) {
  // Rebuilds both pictures when the button moves to a screen with another pixel ratio.
  if (devicePixelRatioF() != dpr_) Pintar(devicePixelRatioF());
  QPainter p(this);
  p.drawPixmap(0, 0, pulsado_ ? pulsada_ : normal_);
}

void BotonPagina::mousePressEvent(QMouseEvent*) {
  pulsado_ = true;
  move(reposo_ + QPoint(1, 1));
  update();
}

void BotonPagina::mouseReleaseEvent(QMouseEvent* evento) {
  pulsado_ = false;
  move(reposo_);
  update();
  // The position is the pressed button's, as it stood when the button went up.
  const QPointF punto = evento->position();
  const bool dentro =
      punto.x() >= 0 && punto.y() >= 0 && punto.x() <= width() && punto.y() <= height();
  // Only a left release with no other button still held, inside the bounds with the edges
  // included, counts as a click.
  if (evento->button() == Qt::LeftButton && evento->buttons() == Qt::NoButton && dentro &&
      al_pulsar) {
    al_pulsar();
  }
}
