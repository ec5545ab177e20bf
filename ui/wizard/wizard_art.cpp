/*
 * Paints every wizard picture in code with QPainter, from fixed shapes, gradients and colours.
 * Each function that returns a picture starts a fresh canvas from Lienzo at the given pixel ratio
 * (the window icon uses plain pixmaps), paints from back to front and returns it; DibujarFranja
 * instead paints into a painter the caller owns. Three private helpers draw the shared motifs.
 * Matraz's flask outline is reused so that liquid can be clipped to it with intersected. Pen and
 * brush settings carry from one draw call to the next, so each step sets what the shapes after it
 * need.
 */
#include "ui/wizard/wizard_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/qt/art_canvas.h"
#include "platform/qt/qt_fonts.h"

namespace {

// A benzene ring: a hexagon with its inner circle.
void Anillo(QPainter& p, QPointF centro, double radio) {
  // Vertices start at 30° and step by 60°, and y grows downward, so they sit at 30, 90, 150, 210,
  // 270 and 330 degrees: points at top and bottom, vertical edges left and right. The ring is
  // drawn with whatever pen and brush the caller set.
  QPolygonF hexagono;
  for (int k = 0; k < 6; ++k) {
    const double a = std::numbers::pi / 6 + k * std::numbers::pi / 3;
    hexagono << centro + QPointF(radio * std::cos(a), radio * std::sin(a));
  }
  p.drawPolygon(hexagono);
  // The inner circle is 55% of the vertex radius; for radius 30 that is 16.5.
  p.drawEllipse(centro, radio * 0.55, radio * 0.55);
}

// A small molecule: atoms joined by bonds.
void Molecula(QPainter& p, QPointF origen, double escala) {
  // Atom positions are in bond units relative to origen and are multiplied by escala; with escala
  // 16, atom 4 lands at origen + (57.6, -11.2).
  const QPointF atomos[] = {{0, 0}, {1.2, -0.7}, {2.4, 0}, {1.2, -2.1}, {3.6, -0.7}};
  const int enlaces[][2] = {{0, 1}, {1, 2}, {1, 3}, {2, 4}};
  // Bonds are drawn before atoms so that each atom's fill, radius 0.32 × escala, covers the bond
  // ends meeting at its centre.
  for (const auto& e : enlaces)
    p.drawLine(origen + atomos[e[0]] * escala, origen + atomos[e[1]] * escala);
  for (const QPointF& a : atomos) p.drawEllipse(origen + a * escala, escala * 0.32, escala * 0.32);
}

// The flask's outline: a round body under a straight neck.
QPainterPath Matraz(QPointF centro, double radio, double anchoCuello, double altoCuello) {
  QPainterPath cuerpo;
  cuerpo.addEllipse(centro, radio, radio);
  QPainterPath cuello;
  // The neck's top is radio + altoCuello − 6 above the centre, so its lower 6 units sink into the
  // body. For Quilly (centre y 84, radio 40, altoCuello 40) the neck spans y 10 to 50, while the
  // body starts at y 44.
  cuello.addRect(QRectF(centro.x() - anchoCuello / 2, centro.y() - radio - altoCuello + 6,
                        anchoCuello, altoCuello));
  // Uniting the shapes gives one path, so stroking it draws a single outline with no seam where
  // neck meets body, and the same path serves as the clip shape for liquid.
  return cuerpo.united(cuello);
}

}  // namespace

QFont FuenteAsistente(double puntos, bool negrita) {
  FontSpec arial;
  arial.name = "Arial";
  arial.size = puntos;
  QFont letra = QtFontFor(arial);
  // The pixel size overrides the point size, so text has the same pixel height on any screen: 20
  // points gives qRound(26.67) = 27 px, and 11 points gives 15 px.
  letra.setPixelSize(qRound(puntos * 96.0 / 72.0));
  letra.setBold(negrita);
  return letra;
}

QPixmap ArteBanner(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoBanner, kAltoBanner, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient runs diagonally from the top-left corner to (80.4, 482), moving from dark blue at
  // the top to teal at the bottom.
  QLinearGradient fondo(0, 0, kAnchoBanner * 0.4, kAltoBanner);
  fondo.setColorAt(0, QColor(34, 62, 122));
  fondo.setColorAt(0.55, QColor(38, 106, 150));
  fondo.setColorAt(1, QColor(46, 150, 156));
  p.fillRect(QRectF(0, 0, kAnchoBanner, kAltoBanner), fondo);

  // Faint rings and molecules drifting down the banner.
  p.setBrush(Qt::NoBrush);
  // The rings are unfilled because the brush was just cleared, and the alpha of 38 keeps them
  // faint over the gradient.
  p.setPen(QPen(QColor(255, 255, 255, 38), 2));
  Anillo(p, {46, 150}, 30);
  Anillo(p, {150, 250}, 22);
  Anillo(p, {60, 390}, 26);
  Anillo(p, {172, 440}, 14);
  p.setPen(QPen(QColor(255, 255, 255, 46), 1.6));
  // Molecula's atoms take this translucent fill; the rings above have none.
  p.setBrush(QColor(255, 255, 255, 30));
  Molecula(p, {112, 120}, 16);
  Molecula(p, {24, 280}, 13);
  Molecula(p, {104, 350}, 11);
  // Bubbles rising.
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
  p.setBrush(QColor(255, 255, 255, 26));
  const double burbujas[][3] = {{160, 60, 7}, {176, 92, 4},  {148, 104, 3}, {30, 226, 5},
                                {44, 206, 3}, {180, 330, 6}, {130, 462, 5}, {20, 470, 3}};
  // Each row is centre x, centre y and radius.
  for (const auto& b : burbujas) p.drawEllipse(QPointF(b[0], b[1]), b[2], b[2]);

  // The product's name near the top.
  p.setPen(QColor(255, 255, 255));
  p.setFont(FuenteAsistente(20, true));
  // The title and subtitle are centred in stacked bands (y 22–56 and y 56–76), and the rule at y
  // 84 leaves a 60 px margin on each side.
  p.drawText(QRectF(0, 22, kAnchoBanner, 34), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Quillomar"));
  p.setPen(QColor(196, 232, 240));
  p.setFont(FuenteAsistente(11));
  p.drawText(QRectF(0, 56, kAnchoBanner, 20), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Chemistry"));
  p.setPen(QPen(QColor(255, 255, 255, 80), 1));
  p.drawLine(QPointF(60, 84), QPointF(kAnchoBanner - 60, 84));
  return imagen;
}

QPixmap ArteQuilly(qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoQuilly, kAltoQuilly, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The flask body is centred at (58, 84) with radius 40, so it spans x 18–98 and y 44–124; the
  // liquid, the highlight arc and the face are placed from these numbers.
  const QPointF centro(58, 84);
  const double radio = 40;

  // The quill tucked behind the flask.
  QPainterPath pluma;
  // The quill is drawn first so that the flask painted next hides its lower end and it looks
  // tucked behind.
  pluma.moveTo(78, 58);
  pluma.cubicTo(92, 30, 108, 12, 118, 4);
  pluma.cubicTo(114, 22, 102, 44, 82, 64);
  pluma.closeSubpath();
  QLinearGradient tonoPluma(78, 60, 118, 4);
  tonoPluma.setColorAt(0, QColor(238, 196, 92));
  tonoPluma.setColorAt(1, QColor(250, 238, 200));
  p.setPen(QPen(QColor(176, 132, 52), 1.2));
  p.setBrush(tonoPluma);
  p.drawPath(pluma);
  p.drawLine(QPointF(80, 62), QPointF(114, 10));

  // Shadow on the ground.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 34));
  // This flat ellipse sits at y 126, just below the body's bottom edge at 124.
  p.drawEllipse(QPointF(centro.x(), 126), 34, 4);

  const QPainterPath matraz = Matraz(centro, radio, 22, 40);
  // Glass.
  p.setBrush(QColor(236, 246, 252, 235));
  p.drawPath(matraz);
  // The liquid: the lower part of the body, with a wavy surface.
  QPainterPath superficie;
  const double nivel = centro.y() + 2;
  superficie.moveTo(centro.x() - radio - 2, nivel);
  // Nine half-waves, each 10 wide (radio / 4), start at x 18, and their control points alternate 3
  // above and 3 below the level. The last one ends at x 108, past the body's right edge at 98, and
  // the path starts at x 16, so the shape is wider than the body.
  for (int k = 0; k <= 8; ++k) {
    const double x = centro.x() - radio + k * radio / 4;
    superficie.quadTo(x + radio / 8, nivel + (k % 2 ? 3 : -3), x + radio / 4, nivel);
  }
  superficie.lineTo(centro.x() + radio + 2, centro.y() + radio + 2);
  superficie.lineTo(centro.x() - radio - 2, centro.y() + radio + 2);
  superficie.closeSubpath();
  QLinearGradient liquido(0, nivel, 0, centro.y() + radio);
  liquido.setColorAt(0, QColor(92, 200, 196));
  liquido.setColorAt(1, QColor(30, 130, 160));
  p.setBrush(liquido);
  // Intersecting with the flask trims the overshoot and the square bottom to the round body, so
  // only the liquid inside the glass is drawn.
  p.drawPath(superficie.intersected(matraz));
  // Bubbles in the liquid and above the neck.
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QPointF(40, 106), 3, 3);
  p.drawEllipse(QPointF(74, 112), 2.2, 2.2);
  p.drawEllipse(QPointF(64, 98), 1.8, 1.8);
  p.setPen(QPen(QColor(110, 170, 200), 1.2));
  p.setBrush(QColor(220, 242, 250));
  // These two bubbles sit above the neck's top at y 10.
  p.drawEllipse(QPointF(52, 14), 4, 4);
  p.drawEllipse(QPointF(62, 6), 2.6, 2.6);
  // Outline, rim and the highlight on the glass.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(52, 82, 120), 2.4));
  // The flask is stroked again after the liquid so that the outline lies on top of the fill.
  p.drawPath(matraz);
  p.setBrush(QColor(236, 246, 252));
  p.drawRoundedRect(QRectF(centro.x() - 15, 19, 30, 7), 3, 3);
  p.setPen(QPen(QColor(255, 255, 255, 230), 3.5, Qt::SolidLine, Qt::RoundCap));
  // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. This
  // arc therefore runs from 105° to 160°, giving a highlight on the upper left of a circle inset 7
  // from the body.
  p.drawArc(QRectF(centro.x() - radio + 7, centro.y() - radio + 7, 2 * radio - 14, 2 * radio - 14),
            105 * 16, 55 * 16);

  // The face.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 150, 150, 150));
  p.drawEllipse(QPointF(36, 88), 6, 4);
  p.drawEllipse(QPointF(80, 88), 6, 4);
  // Each eye sets its own pen and brush because the pupil step leaves NoPen. The pupil is offset
  // 1.2 right and 1.5 down, and the glint sits further right and up.
  for (double x : {46.0, 70.0}) {
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(52, 82, 120), 1.4));
    p.drawEllipse(QPointF(x, 74), 7, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 60));
    p.drawEllipse(QPointF(x + 1.2, 75.5), 3.8, 4.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + 2.4, 73.5), 1.4, 1.4);
  }
  QPainterPath sonrisa;
  sonrisa.moveTo(47, 90);
  // The control point 11 below the ends bends the mouth downward into a smile.
  sonrisa.quadTo(58, 101, 69, 90);
  p.setPen(QPen(QColor(52, 82, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(sonrisa);

  // A waving arm on the left.
  QPainterPath brazo;
  brazo.moveTo(20, 80);
  brazo.quadTo(8, 70, 9, 54);
  p.setPen(QPen(QColor(52, 82, 120), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(brazo);
  p.setPen(QPen(QColor(52, 82, 120), 1.4));
  p.setBrush(QColor(236, 246, 252));
  // The hand is drawn after the arm, so the circle at (9, 50) with radius 5.5 covers the arm's end
  // at (9, 54).
  p.drawEllipse(QPointF(9, 50), 5.5, 5.5);
  // Two strokes beside the hand: it is waving.
  p.setPen(QPen(QColor(120, 150, 190), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 42), QPointF(19, 38));
  p.drawLine(QPointF(17.5, 47), QPointF(21.5, 45));
  return imagen;
}

QPixmap ArteBotonAsistente(bool habilitado, qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoBotonAsistente, kAltoBotonAsistente, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The box is inset by 1.5 on every side so that the 1.2-wide outline and the shadow shifted by
  // (0.8, 1.2) stay inside the canvas; for the 141 × 34 plate this gives 138 × 31.
  const QRectF caja(1.5, 1.5, kAnchoBotonAsistente - 3, kAltoBotonAsistente - 3);
  // A soft shadow under the plate.
  p.setPen(Qt::NoPen);
  // The disabled look keeps the same shapes but uses a lighter shadow, a grey gradient, a grey
  // border and a dimmer top highlight.
  p.setBrush(QColor(0, 0, 0, habilitado ? 30 : 14));
  p.drawRoundedRect(caja.translated(0.8, 1.2), 7, 7);
  QLinearGradient luz(0, caja.top(), 0, caja.bottom());
  luz.setColorAt(0, habilitado ? QColor(255, 255, 255) : QColor(246, 246, 246));
  luz.setColorAt(0.5, habilitado ? QColor(236, 241, 250) : QColor(236, 236, 236));
  luz.setColorAt(1, habilitado ? QColor(205, 216, 236) : QColor(222, 222, 222));
  p.setPen(QPen(habilitado ? QColor(118, 138, 182) : QColor(184, 184, 184), 1.2));
  p.setBrush(luz);
  p.drawRoundedRect(caja, 7, 7);
  p.setPen(QPen(QColor(255, 255, 255, habilitado ? 220 : 140), 1));
  // The highlight line sits 1.5 below the top edge and is inset 6 from each side, which keeps it
  // clear of the corners of radius 7.
  p.drawLine(QPointF(caja.left() + 6, caja.top() + 1.5),
             QPointF(caja.right() - 6, caja.top() + 1.5));
  return imagen;
}

// Paints with the caller's painter as it stands: no antialiasing is set here, and nothing is saved
// or restored. A dark line at y 0 over a white line at y 1 gives the band a bevelled top edge.
void DibujarFranja(QPainter& p, int ancho, int alto) {
  QLinearGradient fondo(0, 0, 0, alto);
  fondo.setColorAt(0, QColor(240, 242, 247));
  fondo.setColorAt(1, QColor(214, 221, 234));
  p.fillRect(QRect(0, 0, ancho, alto), fondo);
  p.setPen(QColor(188, 196, 212));
  p.drawLine(0, 0, ancho, 0);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(0, 1, ancho, 1);
}

QPixmap ArteAsignaturaDefecto(const QString& nombre, qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoImagenAsignatura, kAltoImagenAsignatura, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, kAnchoImagenAsignatura, kAltoImagenAsignatura);
  fondo.setColorAt(0, QColor(236, 244, 252));
  fondo.setColorAt(1, QColor(206, 224, 242));
  p.fillRect(QRectF(0, 0, kAnchoImagenAsignatura, kAltoImagenAsignatura), fondo);
  p.setPen(QPen(QColor(140, 168, 204), 1));
  p.setBrush(Qt::NoBrush);
  // The 0.5 offsets put the 1-pixel border on pixel centres so it stays sharp.
  p.drawRect(QRectF(0.5, 0.5, kAnchoImagenAsignatura - 1, kAltoImagenAsignatura - 1));
  // A small flask at the left.
  const QPainterPath matraz = Matraz(QPointF(24, 30), 12, 7, 13);
  p.setPen(QPen(QColor(52, 82, 120), 1.4));
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawPath(matraz);
  QPainterPath liquido;
  // This rectangle runs from y 30 downward and, once clipped to the flask, fills the lower half of
  // the body.
  liquido.addRect(QRectF(10, 30, 28, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 170, 180));
  p.drawPath(liquido.intersected(matraz));
  // The subject's name.
  p.setPen(QColor(40, 56, 100));
  // Names longer than 22 UTF-16 units get the smaller face: 8.25 points gives 11 px, and 9.75
  // points gives 13 px.
  p.setFont(FuenteAsistente(nombre.size() > 22 ? 8.25 : 9.75, true));
  // The text box starts right of the flask at x 44 and wraps within 130 px, centred vertically.
  p.drawText(QRectF(44, 3, kAnchoImagenAsignatura - 48, kAltoImagenAsignatura - 6),
             Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, nombre);
  return imagen;
}

QPixmap ArteIconoTipo(int clase, qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoIconoTipo, kAltoIconoTipo, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // Slot 0 is never read because the clamp maps any clase into 1–4: a value of 0 or below takes
  // the blue, and 5 or above takes the purple.
  const QColor tonos[] = {QColor(), QColor(46, 110, 200), QColor(40, 150, 80), QColor(214, 110, 30),
                          QColor(130, 80, 170)};
  const QColor tono = tonos[std::clamp(clase, 1, 4)];
  // A sheet with its corner folded.
  QPainterPath hoja;
  // The .5 coordinates put the 1-pixel lines on pixel centres, and the edge from (8, 1.5) to
  // (11.5, 5) cuts off the top-right corner.
  hoja.moveTo(0.5, 1.5);
  hoja.lineTo(8, 1.5);
  hoja.lineTo(11.5, 5);
  hoja.lineTo(11.5, 15.5);
  hoja.lineTo(0.5, 15.5);
  hoja.closeSubpath();
  p.setPen(QPen(tono.darker(130), 1));
  p.setBrush(Qt::white);
  p.drawPath(hoja);
  p.setBrush(tono.lighter(170));
  // The lighter triangle is the folded-back corner.
  p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(8, 5), QPointF(11.5, 5)}));
  p.setPen(QPen(tono, 1.4));
  p.setBrush(Qt::NoBrush);
  // The switch tests the raw clase, so any value other than 1, 2 or 3 draws the book.
  switch (clase) {
    case 1: {  // a question mark
      QPainterPath signo;
      signo.moveTo(3.6, 6.6);
      signo.cubicTo(3.6, 3.6, 8.6, 3.6, 8.4, 6.6);
      signo.cubicTo(8.3, 8.4, 6, 8.4, 6, 10.6);
      p.drawPath(signo);
      p.setPen(Qt::NoPen);
      p.setBrush(tono);
      p.drawEllipse(QPointF(6, 13.2), 0.9, 0.9);
      break;
    }
    case 2:  // lines of a list
      for (double y : {6.5, 9.5, 12.5}) p.drawLine(QPointF(2.8, y), QPointF(9.2, y));
      break;
    case 3: {  // a small flask
      QPainterPath matraz;
      matraz.moveTo(4.8, 4.5);
      matraz.lineTo(4.8, 8);
      matraz.lineTo(2.5, 13.5);
      matraz.lineTo(9.5, 13.5);
      matraz.lineTo(7.2, 8);
      matraz.lineTo(7.2, 4.5);
      p.setPen(QPen(tono, 1.1));
      p.setBrush(tono.lighter(150));
      p.drawPath(matraz);
      break;
    }
    default:  // an open book
      p.drawLine(QPointF(6, 6), QPointF(6, 13));
      p.drawLine(QPointF(2.5, 6.5), QPointF(6, 7.5));
      p.drawLine(QPointF(9.5, 6.5), QPointF(6, 7.5));
      p.drawLine(QPointF(2.5, 12), QPointF(6, 13));
      p.drawLine(QPointF(9.5, 12), QPointF(6, 13));
      break;
  }
  return imagen;
}

QIcon IconoAsistente() {
  QIcon icono;
  for (int lado : {16, 32, 48}) {
    // These are plain pixmaps without a pixel ratio. They are filled with transparent first
    // because a new QPixmap's contents are not initialised, which keeps everything outside the
    // drawing see-through.
    QPixmap imagen(lado, lado);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // Every shape is laid out on a 32-unit grid and scaled by e: 0.5 at 16 px, 1 at 32 px and 1.5
    // at 48 px.
    const double e = lado / 32.0;
    const QPainterPath matraz = Matraz(QPointF(16 * e, 20 * e), 10 * e, 7 * e, 12 * e);
    // The pen width is at least 1 so the 16 px icon keeps a visible outline: 1.6 × 0.5 = 0.8 is
    // raised to 1, while the 48 px icon gets 2.4.
    p.setPen(QPen(QColor(52, 82, 120), std::max(1.0, 1.6 * e)));
    p.setBrush(QColor(236, 246, 252));
    p.drawPath(matraz);
    QPainterPath liquido;
    // The rectangle starts at the body's centre height, so clipping it to the flask fills the
    // lower half of the body.
    liquido.addRect(QRectF(0, 20 * e, lado, 12 * e));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 180));
    p.drawPath(liquido.intersected(matraz));
    p.setPen(QPen(QColor(52, 82, 120), std::max(1.0, 1.6 * e)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(matraz);
    // Here the quill is drawn last, in front of the flask, whereas in ArteQuilly it is drawn first
    // and sits behind.
    QPainterPath pluma;
    pluma.moveTo(21 * e, 10 * e);
    pluma.cubicTo(24 * e, 5 * e, 28 * e, 2 * e, 31 * e, 1 * e);
    pluma.cubicTo(29 * e, 5 * e, 26 * e, 9 * e, 22 * e, 12 * e);
    pluma.closeSubpath();
    p.setPen(QPen(QColor(176, 132, 52), 1));
    p.setBrush(QColor(240, 204, 110));
    p.drawPath(pluma);
    icono.addPixmap(imagen);
  }
  return icono;
}
