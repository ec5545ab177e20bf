/*
 * Draws the tool-bar and page-button pictures at a given pixel ratio. ArteBoton layers the strip
 * background, a plate when hovered or pressed, and the icon. The icon is drawn directly, one pixel
 * lower and to the right when pressed, or as a faded grey copy when inactive. Captions are printed
 * afterwards with ImprimirCaption in FuenteCaption. ArteBotonPagina draws its own flatter plate
 * and a triangular arrow.
 */
#include "ui/main/tool_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/art_canvas.h"
#include "platform/qt/qt_fonts.h"
#include "ui/main/tool_icons.h"

namespace {

// Where the 32-pixel icon sits on a button.
constexpr double kIconoX = 14, kIconoY = 4;

// The plate of a button under the pointer (raised, light) or pressed
// (sunken, a shade darker).
void Placa(QPainter& p, bool pulsada) {
  // The half-pixel inset centres the 1-pixel pen on whole pixels so the border stays crisp, and
  // the box is one pixel smaller so that border fits inside the 60 × 53 picture.
  const QRectF caja(0.5, 0.5, kAnchoBoton - 1, kAltoBoton - 1);
  QLinearGradient luz(0, caja.top(), 0, caja.bottom());
  luz.setColorAt(0, pulsada ? QColor(198, 212, 232) : QColor(255, 255, 255));
  luz.setColorAt(1, pulsada ? QColor(222, 232, 246) : QColor(224, 235, 249));
  p.setPen(QPen(pulsada ? QColor(92, 122, 168) : QColor(136, 164, 204), 1));
  p.setBrush(luz);
  p.drawRoundedRect(caja, 4, 4);
  if (pulsada) {
    // The shade along the inner top edge of a sunken plate.
    p.setPen(QPen(QColor(168, 184, 210), 1));
    p.drawLine(QPointF(3, 1.5), QPointF(kAnchoBoton - 3, 1.5));
  }
}

// The icon in grey, faded towards the strip's colour: a button that cannot
// be used now.
QImage IconoApagado(int indice, qreal dpr) {
  // Sized in device pixels, 64 × 64 at ratio 2, and tagged with dpr so DibujarIcono still works in
  // 32-unit coordinates.
  QImage icono(qRound(32 * dpr), qRound(32 * dpr), QImage::Format_ARGB32);
  icono.setDevicePixelRatio(dpr);
  icono.fill(Qt::transparent);
  {
    // The painter lives in its own scope so painting has ended before the pixels are read and
    // rewritten.
    QPainter p(&icono);
    DibujarIcono(p, indice);
  }
  for (int y = 0; y < icono.height(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(icono.scanLine(y));
    for (int x = 0; x < icono.width(); ++x) {
      const QRgb c = fila[x];
      const int gris = qGray(c);
      // Grey 0 to 255 maps to 150 to 230, so black strokes become a light grey. Blue sits 4 lower
      // for a slight warm tint, and alpha drops to three quarters, so 255 becomes 191.
      const int claro = 150 + gris * 80 / 255;
      fila[x] = qRgba(claro, claro, claro - 4, qAlpha(c) * 3 / 4);
    }
  }
  return icono;
}

}  // namespace

void DibujarFondoBarra(QPainter& p, const QRectF& zona) {
  // The gradient spans the strip's height from y 0, not zona, so any zona in strip coordinates
  // gets the same shade at the same height.
  QLinearGradient fondo(0, 0, 0, kAltoBarraHerramientas);
  fondo.setColorAt(0, kColorBarra.lighter(104));
  fondo.setColorAt(1, kColorBarra.darker(103));
  p.fillRect(zona, fondo);
}

QPixmap ArteBoton(int indice, Aspecto aspecto, qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoBoton, kAltoBoton, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  DibujarFondoBarra(p, QRectF(0, 0, kAnchoBoton, kAltoBoton));
  if (aspecto == Aspecto::Encima || aspecto == Aspecto::Pulsado) {
    Placa(p, aspecto == Aspecto::Pulsado);
  }
  const double desvio = aspecto == Aspecto::Pulsado ? 1 : 0;
  if (aspecto == Aspecto::Inactivo) {
    p.drawImage(QPointF(kIconoX, kIconoY), IconoApagado(indice, dpr));
  } else {
    p.translate(kIconoX + desvio, kIconoY + desvio);
    DibujarIcono(p, indice);
  }
  return imagen;
}

QFont FuenteCaption() {
  FontSpec arial;
  arial.name = "Arial";
  arial.size = 8;
  QFont letra = QtFontFor(arial);
  // The pixel size overrides the 8-point size, so the text is 11 pixels on every screen.
  letra.setPixelSize(11);
  letra.setKerning(true);
  return letra;
}

void ImprimirCaption(QPixmap& imagen, const QString& texto, double x, double y,
                     const QColor& color) {
  QPainter p(&imagen);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont letra = FuenteCaption();
  p.setFont(letra);
  p.setPen(color);
  // drawText takes the baseline, so adding the ascent makes y the text's top.
  p.drawText(QPointF(x, y + QFontMetricsF(letra).ascent()), texto);
}

QPixmap ArteBotonPagina(bool siguiente, bool pulsado, qreal dpr) {
  QPixmap imagen = Lienzo(kAnchoBotonPagina, kAltoBotonPagina, dpr);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF caja(0.5, 0.5, kAnchoBotonPagina - 1, kAltoBotonPagina - 1);
  QLinearGradient luz(0, 0, 0, kAltoBotonPagina);
  luz.setColorAt(0, pulsado ? QColor(204, 214, 230) : QColor(255, 255, 255));
  luz.setColorAt(1, pulsado ? QColor(228, 234, 244) : QColor(218, 222, 214));
  p.setPen(QPen(pulsado ? QColor(96, 120, 160) : QColor(140, 142, 132), 1));
  p.setBrush(luz);
  p.drawRoundedRect(caja, 1.5, 1.5);
  QPainterPath flecha;
  const double cx = kAnchoBotonPagina / 2.0, cy = kAltoBotonPagina / 2.0;
  // The tip lies 3.5 pixels past the centre and the base 2.5 before it, so with cx 9.5 a next
  // arrow runs from x 7 to 13 and is 10 pixels tall.
  const double punta = siguiente ? cx + 3.5 : cx - 3.5, base = siguiente ? cx - 2.5 : cx + 2.5;
  flecha.moveTo(punta, cy);
  flecha.lineTo(base, cy - 5);
  flecha.lineTo(base, cy + 5);
  flecha.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(58, 66, 78));
  p.drawPath(flecha);
  return imagen;
}
