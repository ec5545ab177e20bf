/*
 * Paints and drives the picture button: the constructor sizes the widget one pixel wider and
 * taller than the bitmap, and paintEvent draws a rounded gradient bar with its caption, shifted by
 * one pixel while pulsado_ is set. The mouse handlers set and clear that flag and repaint. The
 * action runs only on a left-button release that follows a left press and lands inside the widget.
 */
#include "ui/printing/picture_button.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kArribaCaption = 6;  // the caption's top below the bitmap's
}

BotonImagen::BotonImagen(QWidget* parent) : QWidget(parent) {
  // One pixel more each way for the pressed look.
  resize(kAncho + 1, kAlto + 1);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void BotonImagen::FijarCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void BotonImagen::Colocar(int izquierda, int arriba) {
  move(izquierda, arriba);
}

// Our bitmap: a rounded bar, light at the top, with a thin blue-grey edge.
void BotonImagen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int d = pulsado_ ? 1 : 0;
  // The half-pixel offset puts the one-pixel edge on pixel centres; pressed, d is 1 and the box
  // moves to 1.5, 1.5, still inside the enlarged widget.
  const QRectF caja(d + 0.5, d + 0.5, kAncho - 1, kAlto - 1);
  QLinearGradient fondo(caja.topLeft(), caja.bottomLeft());
  fondo.setColorAt(0, QColor(250, 250, 253));
  fondo.setColorAt(0.5, QColor(226, 228, 238));
  fondo.setColorAt(1, QColor(200, 203, 220));
  QPainterPath borde;
  borde.addRoundedRect(caja, 7, 7);
  p.fillPath(borde, fondo);
  p.setPen(QPen(QColor(120, 124, 160), 1));
  p.drawPath(borde);
  QFont fuente(QStringLiteral("Arial"), 11);
  fuente.setBold(true);
  p.setFont(fuente);
  p.setPen(QColor(64, 64, 128));
  QString texto = caption_;
  // "&&" stands for a shown ampersand: it is parked on a placeholder while single "&" marks are
  // removed, then restored, so "Save && &Print" is drawn as "Save & Print".
  texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texto.remove(QLatin1Char('&'));
  texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  p.drawText(QRect(d, d + kArribaCaption, kAncho, kAlto - kArribaCaption),
             Qt::AlignHCenter | Qt::AlignTop, texto);
}

void BotonImagen::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pulsado_ = true;
  update();
}

void BotonImagen::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pulsado_) return;
  pulsado_ = false;
  update();
  // Released outside the widget the button only springs back; an empty al_pulsar runs nothing.
  if (rect().contains(e->position().toPoint()) && al_pulsar) al_pulsar();
}
