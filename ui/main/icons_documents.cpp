// Tool-bar pictures of things on paper: the folder, the new sheet, the
// disk, the two copies, the clipboard and the printer.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/main/tool_icons.h"

namespace iconos {

namespace {

// Width defaults to one unit; on the .5 coordinates used below, such a line falls on pixel centres
// when one unit is one pixel.
QPen Trazo(const QColor& color, double ancho = 1.0) {
  QPen pen(color, ancho);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QLinearGradient Vertical(double y0, double y1, const QColor& arriba, const QColor& abajo) {
  // The gradient varies only with y, from y0 to y1 in the painter's coordinates, so callers pass
  // the span of the shape it fills.
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, arriba);
  g.setColorAt(1, abajo);
  return g;
}

void Estrella(QPainter& p, QPointF centro, double exterior, double interior) {
  QPainterPath estrella;
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? exterior : interior;
    // Ten points alternate outer and inner radii, 36 degrees apart, starting straight up (y grows
    // downward), which gives five tips; Nueva's star at (24, 8.5) with radius 7 has its top tip at
    // (24, 1.5).
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    const QPointF punto(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
    k == 0 ? estrella.moveTo(punto) : estrella.lineTo(punto);
  }
  estrella.closeSubpath();
  QRadialGradient brillo(centro, exterior);
  brillo.setColorAt(0, QColor(255, 244, 170));
  brillo.setColorAt(1, QColor(250, 186, 20));
  p.setPen(Trazo(QColor(190, 118, 0)));
  p.setBrush(brillo);
  p.drawPath(estrella);
}

}  // namespace

void Hoja(QPainter& p, double x, double y, double ancho, double alto, int lineas) {
  // The folded corner is 30% of the shorter side, rounded: 19 by 25 gives 5.7, so 6, and 15 by 19
  // gives 4.5, rounded away from zero to 5.
  const double pliegue = std::round(std::min(ancho, alto) * 0.3);
  QPainterPath hoja;
  hoja.moveTo(x, y);
  hoja.lineTo(x + ancho - pliegue, y);
  hoja.lineTo(x + ancho, y + pliegue);
  hoja.lineTo(x + ancho, y + alto);
  hoja.lineTo(x, y + alto);
  hoja.closeSubpath();
  p.setPen(Trazo(kTinta));
  p.setBrush(Vertical(y, y + alto, Qt::white, QColor(232, 237, 244)));
  p.drawPath(hoja);
  QPainterPath esquina;
  esquina.moveTo(x + ancho - pliegue, y);
  esquina.lineTo(x + ancho - pliegue, y + pliegue);
  esquina.lineTo(x + ancho, y + pliegue);
  esquina.closeSubpath();
  p.setBrush(QColor(208, 216, 228));
  p.drawPath(esquina);
  p.setPen(Trazo(QColor(148, 160, 178)));
  for (int k = 0; k < lineas; ++k) {
    // Text lines start 3 below the fold, 3 apart, and stop once they pass 2 above the bottom; only
    // the last requested line is shortened to 60% width. In Nueva's sheet (y 4.5, fold 6) the
    // sixth line would fall at 28.5, past 27.5, so five full-length lines are drawn and no short
    // one.
    const double yl = y + pliegue + 3 + 3 * k;
    if (yl > y + alto - 2) break;
    const double fin = k == lineas - 1 ? x + ancho * 0.6 : x + ancho - 3;
    p.drawLine(QPointF(x + 3, yl), QPointF(fin, yl));
  }
}

void Abrir(QPainter& p) {
  // The folder's back with its tab.
  QPainterPath fondo;
  fondo.moveTo(3.5, 27.5);
  fondo.lineTo(3.5, 7.5);
  fondo.lineTo(11.5, 7.5);
  fondo.lineTo(14.5, 10.5);
  fondo.lineTo(26.5, 10.5);
  fondo.lineTo(26.5, 27.5);
  fondo.closeSubpath();
  p.setPen(Trazo(QColor(138, 92, 16)));
  p.setBrush(Vertical(7, 28, QColor(232, 182, 76), QColor(204, 146, 44)));
  p.drawPath(fondo);
  // A sheet inside.
  Hoja(p, 7.5, 12.5, 16, 13, 2);
  // The front flap, swung open.
  QPainterPath frente;
  // The flap is drawn after the sheet and covers it below y 16.5, so only the sheet's top shows.
  frente.moveTo(3.5, 27.5);
  frente.lineTo(8.5, 16.5);
  frente.lineTo(30.5, 16.5);
  frente.lineTo(26.5, 27.5);
  frente.closeSubpath();
  p.setPen(Trazo(QColor(138, 92, 16)));
  p.setBrush(Vertical(16, 28, QColor(255, 222, 128), QColor(240, 182, 62)));
  p.drawPath(frente);
}

void Nueva(QPainter& p) {
  Hoja(p, 6.5, 4.5, 19, 25, 6);
  Estrella(p, QPointF(24, 8.5), 7, 3);
}

void Guardar(QPainter& p) {
  QPainterPath disco;
  disco.moveTo(5.5, 5.5);
  disco.lineTo(24.5, 5.5);
  disco.lineTo(27.5, 8.5);
  disco.lineTo(27.5, 27.5);
  disco.lineTo(5.5, 27.5);
  disco.closeSubpath();
  p.setPen(Trazo(QColor(22, 48, 98)));
  p.setBrush(Vertical(5, 28, QColor(84, 136, 206), QColor(38, 78, 152)));
  p.drawPath(disco);
  // The metal shutter with its window.
  p.setPen(Trazo(QColor(96, 104, 116)));
  p.setBrush(Vertical(5, 14, QColor(236, 238, 242), QColor(186, 192, 200)));
  p.drawRect(QRectF(10.5, 5.5, 12, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(38, 78, 152));
  p.drawRect(QRectF(18, 7, 3, 5));
  // The label.
  p.setPen(Trazo(QColor(22, 48, 98)));
  p.setBrush(QColor(250, 250, 246));
  // The label rectangle reaches the disk's bottom edge at 27.5.
  p.drawRect(QRectF(8.5, 17.5, 16, 10));
  p.setPen(Trazo(QColor(200, 64, 54)));
  p.drawLine(QPointF(10.5, 20.5), QPointF(22.5, 20.5));
  p.setPen(Trazo(QColor(148, 160, 178)));
  p.drawLine(QPointF(10.5, 23.5), QPointF(22.5, 23.5));
}

void Copiar(QPainter& p) {
  Hoja(p, 4.5, 3.5, 15, 19, 4);
  // The second sheet, drawn last, lies over the lower right of the first.
  Hoja(p, 12.5, 10.5, 15, 19, 4);
}

void Pegar(QPainter& p) {
  QPainterPath tabla;
  tabla.addRoundedRect(QRectF(4.5, 5.5, 19, 25), 2, 2);
  p.setPen(Trazo(QColor(98, 60, 24)));
  p.setBrush(Vertical(5, 31, QColor(196, 142, 82), QColor(150, 98, 46)));
  p.drawPath(tabla);
  // The clip.
  QPainterPath pinza;
  // The clip straddles the board's top edge at 5.5 and is drawn after the board, so it stays in
  // front.
  pinza.addRoundedRect(QRectF(9.5, 2.5, 9, 6), 1.5, 1.5);
  p.setPen(Trazo(QColor(84, 90, 100)));
  p.setBrush(Vertical(2, 9, QColor(240, 242, 246), QColor(160, 166, 176)));
  p.drawPath(pinza);
  // The sheet being pasted, standing out to the right.
  Hoja(p, 13.5, 12.5, 14, 18, 4);
}

void Imprimir(QPainter& p) {
  // Paper waiting at the top.
  Hoja(p, 9.5, 2.5, 13, 12, 2);
  // The body.
  QPainterPath cuerpo;
  // The body is drawn after the waiting paper and hides its lower part from y 12.5 down.
  cuerpo.addRoundedRect(QRectF(3.5, 12.5, 25, 12), 2.5, 2.5);
  p.setPen(Trazo(kTinta));
  p.setBrush(Vertical(12, 25, QColor(228, 230, 234), QColor(158, 164, 174)));
  p.drawPath(cuerpo);
  // The slot and the printed sheet coming out of it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 76, 88));
  p.drawRect(QRectF(8, 19, 16, 2));
  p.setPen(Trazo(kTinta));
  p.setBrush(Qt::white);
  // The printed sheet starts at 20.5, inside the slot's band from 19 to 21, so it seems to come
  // out of the slot.
  p.drawRect(QRectF(9.5, 20.5, 13, 9));
  p.setPen(Trazo(QColor(148, 160, 178)));
  p.drawLine(QPointF(11.5, 24.5), QPointF(20.5, 24.5));
  p.drawLine(QPointF(11.5, 27.5), QPointF(17.5, 27.5));
  // The power light.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 186, 84));
  p.drawEllipse(QPointF(25, 16), 1.4, 1.4);
}

}  // namespace iconos
