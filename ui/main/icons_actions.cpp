// Tool-bar pictures of actions: the circular arrows, the turning arrows of
// Undo and Redo, the scissors, the magnifier and the question mark.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "ui/main/tool_icons.h"

namespace iconos {

namespace {

// Round joins and caps round off the tube ends and the corners of arrowheads and blades.
QPen Trazo(const QColor& color, double ancho) {
  QPen pen(color, ancho);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// A tube: a dark edge and a light core along `camino`.
void Tubo(QPainter& p, const QPainterPath& camino, const QColor& borde, const QColor& nucleo) {
  // Unfilled, so an arc is not closed across its chord; the 4.6 edge goes first and the 2.6 core
  // over it, leaving 1.0 of edge on each side.
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(borde, 4.6));
  p.drawPath(camino);
  p.setPen(Trazo(nucleo, 2.6));
  p.drawPath(camino);
}

// An arrowhead whose tip lies `largo` beyond `base` in direction `dir`
// (a unit vector), `ancho` across.
void Punta(QPainter& p, QPointF base, QPointF dir, double largo, double ancho, const QColor& borde,
           const QColor& relleno) {
  // The base corners sit 0.5 behind base, so the head overlaps the tube it caps.
  const QPointF normal(-dir.y(), dir.x());
  QPainterPath punta;
  punta.moveTo(base + dir * largo);
  punta.lineTo(base + normal * (ancho / 2) - dir * 0.5);
  punta.lineTo(base - normal * (ancho / 2) - dir * 0.5);
  punta.closeSubpath();
  p.setPen(Trazo(borde, 1.0));
  p.setBrush(relleno);
  p.drawPath(punta);
}

// An arc of the circle (centre, radio) from `desde` over `barrido` degrees
// anticlockwise, ending in an arrowhead.
void ArcoConPunta(QPainter& p, QPointF centro, double radio, double desde, double barrido,
                  const QColor& borde, const QColor& nucleo) {
  const QRectF caja(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
  QPainterPath arco;
  arco.arcMoveTo(caja, desde);
  arco.arcTo(caja, desde, barrido);
  Tubo(p, arco, borde, nucleo);
  // Angles run anticlockwise from three o'clock while y grows downward, hence the minus on the
  // sine; (-sin, -cos) is the unit tangent there. Regenerar's first arc ends at 165 degrees: point
  // (6.34, 13.91), tangent (-0.26, 0.97).
  const double fin = (desde + barrido) * std::numbers::pi / 180;
  const QPointF punto(centro.x() + radio * std::cos(fin), centro.y() - radio * std::sin(fin));
  const QPointF tangente(-std::sin(fin), -std::cos(fin));
  Punta(p, punto, tangente, 5.5, 9, borde, nucleo);
}

// A scissor blade from near its handle (`mango`) to its point.
void Cuchilla(QPainter& p, QPointF mango, QPointF punta) {
  const QPointF eje = punta - mango;
  const double largo = std::hypot(eje.x(), eje.y());
  const QPointF dir = eje / largo, normal(-dir.y(), dir.x());
  // The blade starts 4.6 along the axis, inside the 2.3 to 5.7 stroke of the ring that Cortar
  // draws over it later; it is 3.8 wide there and 0.6 at the point.
  const QPointF inicio = mango + dir * 4.6;
  QPainterPath hoja;
  hoja.moveTo(inicio + normal * 1.9);
  hoja.lineTo(punta + normal * 0.3);
  hoja.lineTo(punta - normal * 0.3);
  hoja.lineTo(inicio - normal * 1.9);
  hoja.closeSubpath();
  QLinearGradient metal(inicio + normal * 2, inicio - normal * 2);
  metal.setColorAt(0, QColor(246, 247, 250));
  metal.setColorAt(1, QColor(158, 165, 176));
  p.setPen(Trazo(kTinta, 1.0));
  p.setBrush(metal);
  p.drawPath(hoja);
}

void Anillo(QPainter& p, QPointF centro) {
  // The same two-pass stroke as Tubo, in reds.
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(QColor(140, 22, 22), 3.4));
  p.drawEllipse(centro, 4.0, 4.0);
  p.setPen(Trazo(QColor(222, 64, 56), 1.6));
  p.drawEllipse(centro, 4.0, 4.0);
}

const QColor kVerdeBorde(22, 112, 50), kVerde(84, 194, 108);
const QColor kAzulBorde(24, 70, 150), kAzul(92, 152, 230);

}  // namespace

void Regenerar(QPainter& p) {
  const QPointF centro(16, 16.5);
  // Arcs starting 180 degrees apart make the picture symmetric through the centre, and each
  // 50-degree gap holds a head.
  ArcoConPunta(p, centro, 10, 35, 130, kVerdeBorde, kVerde);
  ArcoConPunta(p, centro, 10, 215, 130, kVerdeBorde, kVerde);
}

void Deshacer(QPainter& p) {
  QPainterPath curva;
  curva.moveTo(25, 27);
  // The last control point (22, 11) is level with the end, so the curve arrives heading left,
  // matching the head's direction (-1, 0).
  curva.cubicTo(28.5, 17, 22, 11, 13, 11);
  Tubo(p, curva, kAzulBorde, kAzul);
  Punta(p, QPointF(13.5, 11), QPointF(-1, 0), 8, 11, kAzulBorde, kAzul);
}

void Rehacer(QPainter& p) {
  p.save();
  // x becomes 32 - x, which mirrors Undo within the 32-wide picture, so (25, 27) goes to (7, 27).
  p.translate(32, 0);
  p.scale(-1, 1);
  Deshacer(p);
  p.restore();
}

void Cortar(QPainter& p) {
  // The blade axes cross near (16, 14.2), where the pivot dot sits; the rings come last to cover
  // the blade roots.
  const QPointF mango_izq(10, 25), mango_der(22, 25);
  Cuchilla(p, mango_izq, QPointF(22.5, 2.5));
  Cuchilla(p, mango_der, QPointF(9.5, 2.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kTinta);
  p.drawEllipse(QPointF(16, 14), 1.5, 1.5);
  Anillo(p, mango_izq);
  Anillo(p, mango_der);
}

void Zoom(QPainter& p) {
  // The handle first, under the rim.
  p.setPen(Trazo(QColor(44, 48, 56), 5.6));
  p.drawLine(QPointF(20, 20), QPointF(27.5, 27.5));
  p.setPen(Trazo(QColor(128, 134, 148), 2.0));
  p.drawLine(QPointF(20.5, 20.5), QPointF(26.8, 26.8));
  // The glass.
  const QPointF centro(13, 13);
  QRadialGradient vidrio(centro - QPointF(3, 3), 11);
  vidrio.setColorAt(0, QColor(246, 251, 255));
  vidrio.setColorAt(1, QColor(150, 196, 238));
  p.setBrush(vidrio);
  p.setPen(Trazo(QColor(64, 72, 88), 2.4));
  p.drawEllipse(centro, 8.5, 8.5);
  // A glint on the glass.
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(QColor(255, 255, 255, 230), 1.6));
  // Angles are in sixteenths of a degree: this arc runs from 100 to 170 degrees, the upper left.
  p.drawArc(QRectF(7.5, 7.5, 11, 11), 100 * 16, 70 * 16);
}

void Ayuda(QPainter& p) {
  const QPointF centro(16, 16);
  QRadialGradient esfera(centro - QPointF(4, 5), 16);
  esfera.setColorAt(0, QColor(128, 184, 246));
  esfera.setColorAt(1, QColor(28, 82, 168));
  p.setPen(Trazo(QColor(20, 56, 124), 1.0));
  p.setBrush(esfera);
  p.drawEllipse(centro, 13, 13);
  // The question mark, centred on the disc.
  QFont letra(QStringLiteral("Liberation Sans"));
  letra.setBold(true);
  letra.setPixelSize(20);
  QPainterPath signo;
  signo.addText(0, 0, letra, QStringLiteral("?"));
  const QRectF caja = signo.boundingRect();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // addText sets the baseline at y = 0; moving the outline's box centre onto the disc centre
  // centres the mark whatever font Qt substitutes.
  p.drawPath(signo.translated(centro - caja.center()));
}

}  // namespace iconos

void DibujarIcono(QPainter& p, int indice) {
  using Dibujo = void (*)(QPainter&);
  static constexpr Dibujo kDibujos[] = {iconos::Abrir,     iconos::Nueva,    iconos::Guardar,
                                        iconos::Regenerar, iconos::Deshacer, iconos::Rehacer,
                                        iconos::Cortar,    iconos::Copiar,   iconos::Pegar,
                                        iconos::Imprimir,  iconos::Zoom,     iconos::Ayuda};
  // Indices 0 to 11 follow the table, so 3 is Regenerar; any other index draws nothing. save and
  // restore keep the antialiasing and the pens set by a picture off the caller's painter.
  if (indice < 0 || indice >= 12) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  kDibujos[indice](p);
  p.restore();
}
