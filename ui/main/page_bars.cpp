#include "ui/main/page_bars.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include "ui/main/page_box.h"
#include "ui/main/scroll_bar.h"
#include "ui/main/tool_art.h"

namespace {

// The white squares behind the page buttons (Shape1): one pixel round a
// button at rest, so that a pressed button covers their right and bottom
// edges.
const QRect kCuadroAnterior(4, 1, kAnchoBotonPagina + 2, kAltoBotonPagina + 2);
const QRect kCuadroSiguiente(119, 1, kAnchoBotonPagina + 2, kAltoBotonPagina + 2);

void FondoBarra(QWidget& barra, const QColor& color) {
  QPainter p(&barra);
  p.fillRect(barra.rect(), color);
}

constexpr qreal kPuntosEtiqueta = 11;
constexpr qreal kPuntosEtiquetaMinimos = 6;

// The right bar is the page area's own grey: without its scroll bar it
// leaves no empty strip beside the page.
const QColor kGrisArea(128, 128, 128);

}  // namespace

BarraPie::BarraPie(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kAlto);
  ImgLPage_ = new BotonPagina(false, QPoint(5, 2), this);
  ImgRPage_ = new BotonPagina(true, QPoint(120, 2), this);
  // The label fills the room between the two buttons.
  LbPage_ = new QLabel(this);
  LbPage_->setGeometry(kCuadroAnterior.right() + 2, 0,
                       kCuadroSiguiente.left() - kCuadroAnterior.right() - 3, kAlto);
  LbPage_->setAlignment(Qt::AlignCenter);
  QFont letra = LbPage_->font();
  letra.setPointSizeF(kPuntosEtiqueta);
  LbPage_->setFont(letra);
  HScroll1_ = new BarraDesplazamiento(Qt::Horizontal, this);
  HScroll1_->setGeometry(148, 2, 100, 20);
  HScroll1_->SetSmallChange(40);
  HScroll1_->SetLargeChange(120);
}

void BarraPie::PonerEtiqueta(const QString& texto) {
  QFont letra = LbPage_->font();
  const qreal ancho = LbPage_->contentsRect().width();
  qreal puntos = kPuntosEtiqueta;
  letra.setPointSizeF(puntos);
  while (puntos > kPuntosEtiquetaMinimos && QFontMetricsF(letra).horizontalAdvance(texto) > ancho) {
    puntos -= 0.5;
    letra.setPointSizeF(puntos);
  }
  LbPage_->setFont(letra);
  LbPage_->setText(texto);
}

void BarraPie::paintEvent(QPaintEvent*) {
  FondoBarra(*this, kColorBarra);
  QPainter p(this);
  p.setPen(kColorRegla);
  p.drawLine(0, 0, width(), 0);
  p.setPen(QColor(196, 198, 190));
  p.setBrush(Qt::white);
  for (const QRect& cuadro : {kCuadroAnterior, kCuadroSiguiente}) {
    p.drawRect(cuadro.adjusted(0, 0, -1, -1));
  }
}

BarraDerecha::BarraDerecha(QWidget* parent) : QWidget(parent) {
  setFixedWidth(kAncho);
  VScroll1_ = new BarraDesplazamiento(Qt::Vertical, this);
  VScroll1_->setGeometry(1, 0, 18, 100);
  VScroll1_->SetSmallChange(60);
  VScroll1_->SetLargeChange(180);
}

void BarraDerecha::paintEvent(QPaintEvent*) {
  FondoBarra(*this, kGrisArea);
}
