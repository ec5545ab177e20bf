/*
 * Paints the wizard's own widgets with QPainter and turns raw mouse events into callbacks. The
 * page draws its stripes, then its frames, then its panels. The picture button keeps a pressed
 * flag that a left press sets and that a release or disabling clears; only a left release inside
 * the enabled button calls al_pulsar. The clickable label passes press, click and double click to
 * its callbacks before QLabel handles them.
 */
#include "ui/wizard/wizard_widgets.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/frame_painter.h"
#include "platform/qt/qt_text.h"
#include "ui/wizard/wizard_art.h"

namespace {

// The stripes of a page, every second pixel row.
const QColor kRaya(229, 229, 229);
// The captions of the picture buttons.
const QColor kTextoBoton(64, 64, 128);
const QColor kTextoBotonApagado(150, 150, 160);

// A caption with its access-key marks taken out ("&&" is a plain "&").
QString SinMarcas(const std::string& texto) {
  QString s = ToQString(texto);
  QString limpio;
  // An "&" drops itself and keeps the next character as it is, and a final lone "&" is dropped:
  // "&Next" gives "Next", "A&&B" gives "A&B", "End&" gives "End".
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size())
      ++i;
    else if (s[i] == '&')
      continue;
    limpio += s[i];
  }
  return limpio;
}

}  // namespace

PaginaAsistente::PaginaAsistente(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
}

void PaginaAsistente::TitularMarco(size_t i, const std::string& titulo) {
  // An index past the end is ignored, but the page still repaints.
  if (i < marcos_.size()) marcos_[i].titulo = titulo;
  update();
}

void PaginaAsistente::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(kRaya);
  // The stripes cover a fixed area of 767 by 483 pixels, whatever the widget's size.
  for (int y = 0; y <= 482; y += 2) p.drawLine(0, y, 766, y);
  for (const Marco& m : marcos_)
    DibujarMarco(p, m.caja.x(), m.caja.y(), m.caja.width(), m.caja.height(), m.titulo, m.resaltado);
  for (const Panel& panel : paneles_) {
    p.setPen(panel.borde);
    p.setBrush(panel.opaco ? QBrush(panel.relleno) : QBrush(Qt::NoBrush));
    // Shrinking by one pixel keeps the one-pixel outline inside caja.
    p.drawRect(panel.caja.adjusted(0, 0, -1, -1));
  }
}

BotonAsistente::BotonAsistente(QWidget* parent) : QWidget(parent) {
  // The extra pixel leaves room for the picture and caption that move one pixel right and down
  // while pressed.
  resize(kAnchoBotonAsistente + 1, kAltoBotonAsistente + 1);
  setCursor(Qt::PointingHandCursor);
}

void BotonAsistente::FijarCaption(const std::string& texto) {
  caption_ = texto;
  update();
}

void BotonAsistente::Pulsar() {
  pulsado_ = true;
  update();
}

void BotonAsistente::Soltar() {
  pulsado_ = false;
  update();
}

void BotonAsistente::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal dpr = devicePixelRatioF();
  const int d = pulsado_ ? 1 : 0;
  p.drawPixmap(d, d, ArteBotonAsistente(isEnabled(), dpr));
  p.setFont(FuenteAsistente(11.25, true));
  p.setPen(isEnabled() ? kTextoBoton : kTextoBotonApagado);
  p.drawText(QRect(d, 6 + d, kAnchoBotonAsistente, 22), Qt::AlignHCenter | Qt::AlignTop,
             SinMarcas(caption_));
}

void BotonAsistente::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Pulsar();
}

void BotonAsistente::mouseReleaseEvent(QMouseEvent* e) {
  // Disabling the button mid-press clears pulsado_, so the later release does nothing.
  if (e->button() != Qt::LeftButton || !pulsado_) return;
  Soltar();
  // A release outside the button only restores the resting look.
  if (rect().contains(e->position().toPoint()) && isEnabled() && al_pulsar) al_pulsar();
}

void BotonAsistente::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    if (!isEnabled()) pulsado_ = false;
    update();
  }
  QWidget::changeEvent(e);
}

void EtiquetaPulsable::mousePressEvent(QMouseEvent* e) {
  // Any button fires al_bajar, while al_pulsar needs a left release inside the label.
  if (al_bajar) al_bajar();
  QLabel::mousePressEvent(e);
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && al_pulsar)
    al_pulsar();
  QLabel::mouseReleaseEvent(e);
}

void EtiquetaPulsable::mouseDoubleClickEvent(QMouseEvent* e) {
  if (al_doble) al_doble();
  QLabel::mouseDoubleClickEvent(e);
}

MarcoSeleccion::MarcoSeleccion(QWidget* parent) : QWidget(parent) {
  resize(194, 66);
  // Clicks pass through the ring to the picture beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarcoSeleccion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A ring around the chosen picture, a little apart from it.
  p.setPen(QPen(QColor(255, 128, 0), 4));
  p.setBrush(Qt::NoBrush);
  // The two-pixel inset is half the four-pixel pen, so the whole stroke stays inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 4, 4);
}

VisorAsignaturas::VisorAsignaturas(QWidget* parent) : QWidget(parent) {}

void VisorAsignaturas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(224, 224, 224));
  p.setPen(QColor(160, 160, 160));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
