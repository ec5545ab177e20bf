/*
 * Implements the owner-drawn tool-bar button. The constructor and FijarCaption build the four
 * stored pictures through Pintar. paintEvent draws the one that ImagenVisible picks, rebuilding
 * the pictures first if the pixel ratio has changed. The mouse handlers only pick an aspect
 * through Mostrar, which repaints only when the aspect actually changes. A release calls al_pulsar
 * only for a left-button release inside the button with no other button still held.
 */
#include "ui/main/tool_button.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// The caption's top, 14 pixels above the picture's bottom edge.
constexpr double kArribaCaption = kAltoBoton - 14;
const QColor kCaption(0, 0, 0);
const QColor kCaptionApagado(128, 128, 128);

}  // namespace

BotonHerramienta::BotonHerramienta(int indice, std::string tag, QWidget* parent)
    : QWidget(parent), indice_(indice), tag_(std::move(tag)) {
  setFixedSize(kAnchoBoton, kAltoBoton);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  Pintar(devicePixelRatioF());
}

void BotonHerramienta::Pintar(qreal dpr) {
  // Remembered so that paintEvent can tell when the widget's pixel ratio no longer matches the
  // stored pictures.
  dpr_ = dpr;
  const Aspecto aspectos[4] = {Aspecto::Normal, Aspecto::Encima, Aspecto::Pulsado,
                               Aspecto::Inactivo};
  // The slot order (normal, over, pressed, disabled) is the order the ImgNOR, ImgOVER, ImgDOWN and
  // ImgDISAB accessors read.
  for (int k = 0; k < 4; ++k) imagenes_[k] = ArteBoton(indice_, aspectos[k], dpr);
  // Without a caption the pictures stay exactly as ArteBoton drew them.
  if (caption_.isEmpty()) return;
  const double ancho = QFontMetricsF(FuenteCaption()).horizontalAdvance(caption_);
  // Centred and rounded down to a whole pixel: a 25.5-pixel caption on a 40-pixel button starts at
  // floor(7.25) = 7.
  const double x = std::floor((kAnchoBoton - ancho) / 2);
  ImprimirCaption(imagenes_[0], caption_, x, kArribaCaption, kCaption);
  ImprimirCaption(imagenes_[1], caption_, x, kArribaCaption, kCaption);
  // The one-pixel shift down and right makes the caption appear pressed in together with the
  // picture.
  ImprimirCaption(imagenes_[2], caption_, x + 1, kArribaCaption + 1, kCaption);
  ImprimirCaption(imagenes_[3], caption_, x, kArribaCaption, kCaptionApagado);
}

void BotonHerramienta::FijarCaption(const QString& texto) {
  caption_ = texto;
  Pintar(devicePixelRatioF());
  update();
}

void BotonHerramienta::Mostrar(Aspecto aspecto) {
  if (aspecto == aspecto_) return;
  aspecto_ = aspecto;
  update();
}

void BotonHerramienta::paintEvent(QPaintEvent*) {
  // A window moved to a screen of another density gets pictures of its own.
  if (devicePixelRatioF() != dpr_) Pintar(devicePixelRatioF());
  QPainter p(this);
  p.drawPixmap(0, 0, ImagenVisible());
}

bool BotonHerramienta::Dentro(QPointF punto) const {
  // The comparisons are inclusive, so a point at exactly x == width() or y == height() still
  // counts as inside.
  return punto.x() >= 0 && punto.y() >= 0 && punto.x() <= width() && punto.y() <= height();
}

void BotonHerramienta::mousePressEvent(QMouseEvent*) {
  Mostrar(Aspecto::Pulsado);
}

void BotonHerramienta::mouseReleaseEvent(QMouseEvent* evento) {
  Mostrar(Aspecto::Normal);
  // The next movement shows the hover picture again.
  encima_ = false;
  // buttons() is read after the release, so NoButton means no other button is still held down.
  const bool clic = evento->button() == Qt::LeftButton && evento->buttons() == Qt::NoButton &&
                    Dentro(evento->position());
  if (clic && al_pulsar) al_pulsar();
}

void BotonHerramienta::mouseMoveEvent(QMouseEvent* evento) {
  // While a mouse button is held the pressed picture stays.
  if (evento->buttons() != Qt::NoButton) return;
  if (!Dentro(evento->position())) {
    encima_ = false;
    Mostrar(Aspecto::Normal);
  } else if (!encima_) {
    encima_ = true;
    Mostrar(Aspecto::Encima);
  }
}

void BotonHerramienta::leaveEvent(QEvent*) {
  // Leaving while pressed keeps the pressed picture until the release, and a disabled picture is
  // never replaced on leave.
  if (aspecto_ == Aspecto::Pulsado || aspecto_ == Aspecto::Inactivo) return;
  encima_ = false;
  Mostrar(Aspecto::Normal);
}
