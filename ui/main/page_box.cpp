#include "ui/main/page_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/main/tool_art.h"

CajaPagina::CajaPagina(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CajaPagina::MostrarImagen(const QImage& pagina) {
  imagen_ = pagina;
  pixmap_ = QPixmap::fromImage(pagina);
  update();
}

void CajaPagina::paintEvent(QPaintEvent* evento) {
  QPainter p(this);
  p.fillRect(evento->rect(), Qt::white);
  p.drawPixmap(0, 0, pixmap_);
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
  if (evento->button() == Qt::LeftButton && evento->buttons() == Qt::NoButton && dentro &&
      al_pulsar) {
    al_pulsar();
  }
}
