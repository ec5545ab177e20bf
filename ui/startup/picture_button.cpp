/*
 * A fixed-size widget that paints a face pixmap with its caption centred on it, shifts both one
 * pixel right and down while the left button is held, and runs al_pulsar when that press is
 * released inside the widget.
 */
#include "ui/startup/picture_button.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include "ui/startup/startup_art.h"

BotonImagen::BotonImagen(QWidget* parent) : QWidget(parent) {
  // One pixel more each way, for the pressed face.
  setFixedSize(kAnchoBotonImagen + 1, kAltoBotonImagen + 1);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
  // The face is rendered once, here, at the device pixel ratio the widget has at construction.
  cara_ = ArteBotonImagen(devicePixelRatioF());
}

void BotonImagen::setCaption(const QString& texto) {
  caption_ = texto;
  // Ampersands are stripped for the accessible name, as they are for the painted text, so "&Next"
  // reads "Next".
  setAccessibleName(QString(texto).remove(QLatin1Char('&')));
  update();
}

void BotonImagen::colocar(int x, int y) {
  move(x, y);
}

void BotonImagen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int d = pulsado_ ? 1 : 0;
  p.drawPixmap(d, d, cara_);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(64, 64, 128));
  // The caption's label: 6 pixels below the face's top, 22 high.
  p.drawText(QRect(d, 6 + d, kAnchoBotonImagen, 22), Qt::AlignHCenter | Qt::AlignVCenter,
             QString(caption_).remove(QLatin1Char('&')));
}

void BotonImagen::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pulsado_ = true;
  update();
}

void BotonImagen::mouseReleaseEvent(QMouseEvent* e) {
  // A release whose press was not a left-button press is ignored.
  if (!pulsado_) return;
  pulsado_ = false;
  update();
  // The pressed state is cleared and repainted before the action runs.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && al_pulsar)
    al_pulsar();
}
