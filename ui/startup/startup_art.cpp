/*
 * Builds each start-up picture by painting, with antialiasing, onto the canvas Lienzo returns for
 * the declared size and pixel ratio, then returns that pixmap. The public Arte functions share a
 * few local helpers: Matraz, Tubo and Burbujas paint glassware for the upper strip and the product
 * box, and Casilla paints one element tile for the lower strip. Coordinates are logical pixels
 * within the sizes declared beside each function. No state is kept between calls, so each call
 * renders its picture anew.
 */
#include "ui/startup/startup_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <numbers>

#include "platform/qt/art_canvas.h"

namespace {

void Suavizado(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

// An Erlenmeyer flask standing on (x, base), `alto` high, filled to a third
// with `liquido`.
void Matraz(QPainter& p, qreal x, qreal base, qreal alto, const QColor& liquido) {
  // The neck is 18% and the widest part 80% of the height: for alto 46 that is a neck about 8.3
  // wide over a body 36.8 wide.
  const qreal cuello = alto * 0.18, ancho = alto * 0.8;
  QPainterPath vidrio;
  vidrio.moveTo(x - cuello / 2, base - alto);
  // The straight neck takes the top 38% of the height; the walls then slant out to the base.
  vidrio.lineTo(x - cuello / 2, base - alto * 0.62);
  vidrio.lineTo(x - ancho / 2, base - 2);
  // The quadratic segments round the two bottom corners over 2 to 3 pixels.
  vidrio.quadTo(x - ancho / 2, base, x - ancho / 2 + 3, base);
  vidrio.lineTo(x + ancho / 2 - 3, base);
  vidrio.quadTo(x + ancho / 2, base, x + ancho / 2, base - 2);
  vidrio.lineTo(x + cuello / 2, base - alto * 0.62);
  vidrio.lineTo(x + cuello / 2, base - alto);
  p.save();
  // The liquid is clipped to the glass outline so its sides follow the slanted walls; restore
  // drops the clip before the outline is stroked.
  p.setClipPath(vidrio);
  p.fillRect(QRectF(x - ancho / 2, base - alto * 0.34, ancho, alto * 0.34), liquido);
  p.restore();
  p.setPen(QPen(QColor(255, 255, 255, 230), 1.6));
  // A faint white fill over the liquid gives the glass its sheen.
  p.setBrush(QColor(255, 255, 255, 40));
  p.drawPath(vidrio);
  // The rim line reaches 2 pixels past the neck on each side.
  p.drawLine(QPointF(x - cuello / 2 - 2, base - alto), QPointF(x + cuello / 2 + 2, base - alto));
}

// A test tube leaning a little, `alto` high, its foot at (x, base).
void Tubo(QPainter& p, qreal x, qreal base, qreal alto, const QColor& liquido) {
  p.save();
  // Translating to the foot first makes the rotation tilt the tube about its foot; restore at the
  // end undoes both.
  p.translate(x, base);
  p.rotate(-8);
  const QRectF tubo(-5, -alto, 10, alto);
  QPainterPath forma;
  // Corner radius 5 equals half the width of 10, so both ends are fully round.
  forma.addRoundedRect(tubo, 5, 5);
  p.setClipPath(forma);
  p.fillRect(QRectF(-5, -alto * 0.4, 10, alto * 0.4), liquido);
  // Clipping is turned off here so the outline stroke is not trimmed to the shape.
  p.setClipping(false);
  p.setPen(QPen(QColor(255, 255, 255, 230), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(forma);
  p.restore();
}

// Bubbles rising from (x, y).
void Burbujas(QPainter& p, qreal x, qreal y) {
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.setBrush(Qt::NoBrush);
  const qreal r[] = {2.5, 1.8, 3, 1.5};
  // The bubbles alternate 3 pixels left and 4 right, 7 pixels apart upward: (x−3, y) r 2.5, (x+4,
  // y−7) r 1.8, (x−3, y−14) r 3, (x+4, y−21) r 1.5.
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(x + (i % 2 ? 4 : -3), y - i * 7), r[i], r[i]);
}

// One element tile: symbol, number and mass, in the tile's colour.
void Casilla(QPainter& p, const QRectF& r, int z, const char* simbolo, const char* masa,
             const QColor& color) {
  // The vertical gradient runs from a lighter shade at the top to the base colour at the bottom.
  QLinearGradient fondo(r.topLeft(), r.bottomLeft());
  fondo.setColorAt(0, color.lighter(125));
  fondo.setColorAt(1, color);
  p.setPen(QPen(color.darker(140), 1));
  p.setBrush(fondo);
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QColor(255, 255, 255));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(9);
  p.setFont(f);
  // The number sits in the top-left corner, inset 4 pixels left and 2 down.
  p.drawText(r.adjusted(4, 2, -3, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(z));
  f.setPixelSize(24);
  f.setBold(true);
  p.setFont(f);
  // The symbol is centred in the tile less 6 pixels at the top and 10 at the bottom, which lifts
  // it 2 pixels above the tile's centre.
  p.drawText(r.adjusted(0, 6, 0, -10), Qt::AlignCenter, QString::fromLatin1(simbolo));
  f.setPixelSize(8);
  f.setBold(false);
  p.setFont(f);
  // The mass sits 3 pixels above the tile's lower edge.
  p.drawText(r.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom,
             QString::fromLatin1(masa));
}

}  // namespace

QPixmap ArteBotonImagen(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoBotonImagen, kAltoBotonImagen, dpr);
  QPainter p(&imagen);
  Suavizado(p);
  // The 1.5 inset keeps the 1.2-pixel pen inside the pixmap: a 141 × 34 canvas gives a 138 × 31
  // plate.
  const QRectF cara(1.5, 1.5, kAnchoBotonImagen - 3, kAltoBotonImagen - 3);
  QLinearGradient fondo(cara.topLeft(), cara.bottomLeft());
  fondo.setColorAt(0, QColor(214, 230, 255));
  fondo.setColorAt(1, QColor(168, 196, 244));
  p.setPen(QPen(QColor(98, 128, 196), 1.2));
  p.setBrush(fondo);
  p.drawRoundedRect(cara, 9, 9);
  // The gloss over the upper half.
  QLinearGradient brillo(cara.topLeft(), QPointF(cara.left(), cara.center().y()));
  brillo.setColorAt(0, QColor(255, 255, 255, 220));
  brillo.setColorAt(1, QColor(255, 255, 255, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(brillo);
  // The gloss is inset 3 pixels at the sides and 2 at the top and loses the plate's lower half: 31
  // − 2 − 15.5 leaves 13.5 pixels of height.
  p.drawRoundedRect(cara.adjusted(3, 2, -3, -cara.height() / 2), 7, 7);
  return imagen;
}

QPixmap ArteEleccion(IconoEleccion icono, qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoEleccion, kAltoEleccion, dpr);
  QPainter p(&imagen);
  Suavizado(p);
  // The wand choice is drawn green and the folder choice blue; only the icon and these colours
  // differ.
  const bool verde = icono == IconoEleccion::VaritaMagica;
  const QColor claro = verde ? QColor(96, 184, 96) : QColor(84, 140, 222);
  const QColor oscuro = verde ? QColor(38, 120, 52) : QColor(30, 78, 168);
  const QRectF barra(0.5, 0.5, kAnchoEleccion - 1, kAltoEleccion - 1);
  QLinearGradient fondo(barra.topLeft(), barra.bottomLeft());
  fondo.setColorAt(0, claro);
  fondo.setColorAt(1, oscuro);
  p.setPen(QPen(oscuro.darker(130), 1));
  p.setBrush(fondo);
  p.drawRoundedRect(barra, 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  // A translucent band 18 high lights the bar's top.
  p.drawRoundedRect(QRectF(3, 2, kAnchoEleccion - 6, 18), 5, 5);
  // The icon's plate at the left.
  const QRectF plato(8, 5, 54, 34);
  p.setBrush(QColor(255, 255, 255, 45));
  p.drawRoundedRect(plato, 5, 5);
  // The folder's back, the sheet and the front are painted in that order, so each covers the one
  // before.
  if (!verde) {
    // An open folder.
    p.setPen(QPen(QColor(150, 104, 20), 1.2));
    p.setBrush(QColor(238, 196, 92));
    QPainterPath trasera;
    trasera.moveTo(18, 34);
    trasera.lineTo(18, 12);
    trasera.lineTo(28, 12);
    trasera.lineTo(31, 15);
    trasera.lineTo(50, 15);
    trasera.lineTo(50, 34);
    trasera.closeSubpath();
    p.drawPath(trasera);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(170, 170, 170), 0.8));
    p.drawRect(QRectF(22, 17, 24, 15));
    p.setPen(QPen(QColor(150, 104, 20), 1.2));
    p.setBrush(QColor(250, 214, 120));
    QPainterPath frente;
    frente.moveTo(15, 34);
    frente.lineTo(21, 21);
    frente.lineTo(56, 21);
    frente.lineTo(50, 34);
    frente.closeSubpath();
    p.drawPath(frente);
  } else {
    // A magic wand with sparkles.
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // A dark shaft, then a short white tip over its upper end.
    p.drawLine(QPointF(20, 35), QPointF(42, 16));
    p.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 17.7), QPointF(43, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 120));
    // Each star has 8 points at 45° steps, measured clockwise from straight up, alternating radius
    // r and 0.35 r; for r 7 the inner points lie 2.45 from the centre.
    auto estrella = [&](QPointF c, qreal r) {
      QPainterPath s;
      for (int i = 0; i < 8; ++i) {
        const qreal a = i * std::numbers::pi / 4, rr = (i % 2) ? r * 0.35 : r;
        const QPointF q(c.x() + rr * std::sin(a), c.y() - rr * std::cos(a));
        i == 0 ? s.moveTo(q) : s.lineTo(q);
      }
      s.closeSubpath();
      p.drawPath(s);
    };
    estrella({47, 11}, 7);
    estrella({33, 10}, 4);
    estrella({52, 24}, 4);
  }
  return imagen;
}

QPixmap ArteFranjaArriba(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoFranja, kAltoFranjaArriba, dpr);
  QPainter p(&imagen);
  Suavizado(p);
  // The horizontal gradient is dark at both ends and lighter in the middle.
  QLinearGradient fondo(0, 0, kAnchoFranja, 0);
  fondo.setColorAt(0, QColor(24, 86, 190));
  fondo.setColorAt(0.5, QColor(46, 126, 214));
  fondo.setColorAt(1, QColor(24, 86, 190));
  p.fillRect(QRectF(0, 0, kAnchoFranja, kAltoFranjaArriba), fondo);
  // The bench, and glassware standing on it.
  p.fillRect(QRectF(0, 58, kAnchoFranja, 7), QColor(16, 58, 140));
  const QColor liquidos[] = {QColor(255, 120, 120, 200), QColor(120, 230, 150, 200),
                             QColor(255, 220, 100, 200), QColor(160, 200, 255, 220),
                             QColor(220, 140, 255, 200)};
  // Nine stations 57 pixels apart, from x 30 to x 486.
  for (int i = 0; i < 9; ++i) {
    const qreal x = 30 + i * 57;
    const QColor& c = liquidos[i % 5];
    // Stations 1, 4 and 7 hold two tubes 8 pixels either side; the second tube takes the colour
    // two steps further along the five-colour cycle.
    if (i % 3 == 1) {
      Tubo(p, x - 8, 58, 40, c);
      Tubo(p, x + 8, 58, 44, liquidos[(i + 2) % 5]);
    } else {
      // The other stations hold a flask 46 high at stations 0, 3 and 6 and 38 high at 2, 5 and 8,
      // with bubbles rising from y 30.
      Matraz(p, x, 58, i % 3 == 0 ? 46 : 38, c);
      Burbujas(p, x, 30);
    }
  }
  return imagen;
}

QPixmap ArteFranjaAbajo(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoFranja, kAltoFranjaAbajo, dpr);
  QPainter p(&imagen);
  Suavizado(p);
  p.fillRect(QRectF(0, 0, kAnchoFranja, kAltoFranjaAbajo), QColor(236, 242, 250));
  struct Elemento {
    int z;
    const char* simbolo;
    const char* masa;
    QColor color;
  };
  const Elemento elementos[] = {
      {1, "H", "1.008", QColor(86, 160, 86)},      {6, "C", "12.011", QColor(86, 160, 86)},
      {7, "N", "14.007", QColor(86, 160, 86)},     {8, "O", "15.999", QColor(86, 160, 86)},
      {11, "Na", "22.990", QColor(214, 96, 72)},   {12, "Mg", "24.305", QColor(222, 150, 60)},
      {17, "Cl", "35.45", QColor(70, 146, 200)},   {20, "Ca", "40.078", QColor(222, 150, 60)},
      {26, "Fe", "55.845", QColor(150, 110, 190)}, {29, "Cu", "63.546", QColor(150, 110, 190)},
  };
  // The tiles are 47 wide and 51.5 apart from x 6, so the tenth starts at 469.5 and ends at 516.5,
  // inside the 519-pixel strip.
  const qreal ancho = 47, paso = 51.5;
  for (int i = 0; i < 10; ++i) {
    const Elemento& e = elementos[i];
    Casilla(p, QRectF(6 + i * paso, 10, ancho, 55), e.z, e.simbolo, e.masa, e.color);
  }
  return imagen;
}

QPixmap ArteLogo(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoLogo, kAltoLogo, dpr);
  QPainter p(&imagen);
  Suavizado(p);
  // A drop of ink under a quill, then the maker's name.
  QRadialGradient gota(QPointF(22, 34), 18);
  gota.setColorAt(0, QColor(90, 140, 240));
  gota.setColorAt(1, QColor(20, 50, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(gota);
  QPainterPath forma;
  forma.moveTo(22, 10);
  forma.cubicTo(30, 24, 38, 32, 38, 40);
  // The arc sweeps −180° from the 3 o'clock point of the circle centred at (22, 40), tracing its
  // lower half, and the last curve climbs back to the tip at (22, 10).
  forma.arcTo(QRectF(6, 24, 32, 32), 0, -180);
  forma.cubicTo(6, 32, 14, 24, 22, 10);
  p.drawPath(forma);
  p.setBrush(QColor(255, 255, 255, 170));
  // A translucent white ellipse is the drop's highlight.
  p.drawEllipse(QPointF(16, 38), 4, 6);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(19);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(20, 50, 150));
  p.drawText(QRectF(44, 8, 114, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tembrolux"));
  f.setPixelSize(10);
  f.setBold(false);
  p.setFont(f);
  p.setPen(QColor(90, 90, 90));
  p.drawText(QRectF(45, 32, 113, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("teaching software"));
  return imagen;
}

QPixmap ArteCajaProducto(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoCaja, kAltoCaja, dpr);
  QPainter p(&imagen);
  Suavizado(p);
  // A box seen a little from the side: front, side and top.
  const qreal lado = 12;
  // The side face is painted first and the top next, so the front painted last covers their shared
  // edges.
  QPainterPath costado;
  costado.moveTo(kAnchoCaja - lado - 1, lado);
  costado.lineTo(kAnchoCaja - 1, 1);
  costado.lineTo(kAnchoCaja - 1, kAltoCaja - lado - 1);
  costado.lineTo(kAnchoCaja - lado - 1, kAltoCaja - 1);
  costado.closeSubpath();
  p.setPen(QPen(QColor(12, 40, 110), 1));
  p.setBrush(QColor(18, 58, 150));
  p.drawPath(costado);
  QPainterPath tapa;
  tapa.moveTo(1, lado);
  tapa.lineTo(lado + 1, 1);
  tapa.lineTo(kAnchoCaja - 1, 1);
  tapa.lineTo(kAnchoCaja - lado - 1, lado);
  tapa.closeSubpath();
  p.setBrush(QColor(90, 150, 235));
  p.drawPath(tapa);
  // The front is 102 − 12 − 2 = 88 wide and 140 − 12 − 2 = 126 high.
  const QRectF frente(1, lado, kAnchoCaja - lado - 2, kAltoCaja - lado - 2);
  QLinearGradient fondo(frente.topLeft(), frente.bottomLeft());
  fondo.setColorAt(0, QColor(46, 118, 214));
  fondo.setColorAt(1, QColor(22, 70, 170));
  p.setBrush(fondo);
  p.drawRect(frente);
  // A flask 50 high, centred on the front, stands 76 pixels below its top, with bubbles from 48
  // below it.
  Matraz(p, frente.center().x(), frente.top() + 76, 50, QColor(120, 230, 150, 220));
  Burbujas(p, frente.center().x(), frente.top() + 48);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  // The two text lines run from 80 to 111 pixels below the front's top, inside its 126-pixel
  // height.
  p.drawText(QRectF(frente.left(), frente.top() + 80, frente.width(), 18), Qt::AlignCenter,
             QStringLiteral("Quillomar"));
  f.setPixelSize(10);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRectF(frente.left(), frente.top() + 97, frente.width(), 14), Qt::AlignCenter,
             QStringLiteral("Chemistry"));
  return imagen;
}
