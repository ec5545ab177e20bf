/*
 * Paints the dialogs' skinned group frames. PintarPiel draws a 66 by 55 skin once for each colour
 * set, and PielMarcoPrograma keeps both skins. DibujarMarco cuts that skin into the tiles mapped
 * in the header and stretches or repeats them around the frame and its caption. The skin's lines
 * lie on half-pixel coordinates, so a 1-pixel antialiased pen fills whole pixel columns and rows.
 */
#include "platform/qt/frame_painter.h"

#include <QPainterPath>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace {

// Where the skin's lines run, in skin pixels.
constexpr double kLineaIzq = 5.5;       // left edge, in the 13-wide tiles
constexpr double kLineaDer = 5.5;       // right edge, in the 12-wide tiles (12 - 6.5)
constexpr double kLineaSup = 19.5;      // the frame's top edge
constexpr double kTopePestana = 2.5;    // the tab's top
constexpr double kLineaInf = 43 + 6.5;  // bottom edge
// Radius of the tab's top-left corner and of the frame's rounded corners.
constexpr double kRadio = 5;

// The skin: tab and frame outline on a transparent ground.
QImage PintarPiel(QColor borde, QColor arriba, QColor abajo) {
  QImage piel(66, 55, QImage::Format_ARGB32_Premultiplied);
  piel.fill(Qt::transparent);
  QPainter p(&piel);
  p.setRenderHint(QPainter::Antialiasing);
  // The tab: rounded top-left corner over the left edge, a flat top, and a
  // slope down to the frame's top edge in its right end (columns 23-36).
  QPainterPath pestana;
  pestana.moveTo(kLineaIzq, 26);
  pestana.lineTo(kLineaIzq, kTopePestana + kRadio);
  pestana.quadTo(kLineaIzq, kTopePestana, kLineaIzq + kRadio, kTopePestana);
  pestana.lineTo(26, kTopePestana);
  pestana.cubicTo(31, kTopePestana, 30, kLineaSup, 36.5, kLineaSup);
  pestana.lineTo(37, kLineaSup);
  pestana.lineTo(37, 26);
  pestana.closeSubpath();
  // The gradient runs from the tab's top to the frame's top edge, so the tab goes from arriba to
  // abajo over that height.
  QLinearGradient fondo(0, kTopePestana, 0, kLineaSup);
  fondo.setColorAt(0, arriba);
  fondo.setColorAt(1, abajo);
  p.fillPath(pestana, fondo);
  // Below the frame's top edge the tab opens into the frame.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(QRectF(kLineaIzq + 0.5, kLineaSup + 1, 37 - kLineaIzq, 26 - kLineaSup),
             Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(QPen(borde, 1));
  // Unlike the filled path, the outline is left open, so no line is drawn along the bottom or
  // right side of the fill.
  QPainterPath contorno;
  contorno.moveTo(kLineaIzq, 26);
  contorno.lineTo(kLineaIzq, kTopePestana + kRadio);
  contorno.quadTo(kLineaIzq, kTopePestana, kLineaIzq + kRadio, kTopePestana);
  contorno.lineTo(26, kTopePestana);
  contorno.cubicTo(31, kTopePestana, 30, kLineaSup, 36.5, kLineaSup);
  contorno.lineTo(37, kLineaSup);
  p.drawPath(contorno);
  // Top edge and top-right corner.
  p.drawLine(QPointF(38, kLineaSup), QPointF(50, kLineaSup));
  QPainterPath esquina;
  esquina.moveTo(54, kLineaSup);
  esquina.lineTo(66 - 6.5 - kRadio, kLineaSup);
  esquina.quadTo(66 - 6.5, kLineaSup, 66 - 6.5, kLineaSup + kRadio);
  esquina.lineTo(66 - 6.5, 26);
  p.drawPath(esquina);
  // Edge pieces.
  p.drawLine(QPointF(kLineaIzq, 26), QPointF(kLineaIzq, 32));
  p.drawLine(QPointF(54 + kLineaDer, 26), QPointF(54 + kLineaDer, 32));
  // Bottom row: corners and edge.
  QPainterPath abajo_izq;
  abajo_izq.moveTo(kLineaIzq, 43);
  abajo_izq.lineTo(kLineaIzq, kLineaInf - kRadio);
  abajo_izq.quadTo(kLineaIzq, kLineaInf, kLineaIzq + kRadio, kLineaInf);
  abajo_izq.lineTo(13, kLineaInf);
  p.drawPath(abajo_izq);
  p.drawLine(QPointF(13, kLineaInf), QPointF(25, kLineaInf));
  QPainterPath abajo_der;
  abajo_der.moveTo(54, kLineaInf);
  abajo_der.lineTo(54 + kLineaDer - kRadio, kLineaInf);
  abajo_der.quadTo(54 + kLineaDer, kLineaInf, 54 + kLineaDer, kLineaInf - kRadio);
  abajo_der.lineTo(54 + kLineaDer, 43);
  p.drawPath(abajo_der);
  return piel;
}

double Par(double v) {
  // Rounds down to an even number: 7 gives 6, and -3 gives -4.
  return 2 * std::floor(v / 2);
}

void Pegar(QPainter& destino, const QImage& piel, double x, double y, double ancho, double alto,
           int sx, int sy, int sw, int sh) {
  // A piece with no width or height is skipped, which is how a frame too narrow for its caption
  // loses pieces.
  if (ancho <= 0 || alto <= 0) return;
  destino.drawImage(QRectF(x, y, ancho, alto), piel, QRectF(sx, sy, sw, sh));
}

}  // namespace

const PielMarco& PielMarcoPrograma() {
  // Painted on the first call and kept for the program's life. Both skins share the border colour
  // and differ only in the tab's gradient.
  static const PielMarco piel{
      PintarPiel(QColor(120, 132, 170), QColor(236, 241, 255), QColor(200, 212, 245)),
      PintarPiel(QColor(120, 132, 170), QColor(248, 248, 248), QColor(222, 222, 226))};
  return piel;
}

void DibujarMarco(QPainter& destino, double x, double y, double ancho, double alto,
                  const std::string& titulo, bool resaltado, const PielMarco& piel) {
  y = Par(y);
  alto = Par(alto);
  // The font and pen changes stay between save and restore, so the caller's painter is left as it
  // was.
  destino.save();
  QFont fuente("Arial");
  fuente.setBold(true);
  fuente.setPixelSize(13);  // 10 points on a 96-dpi screen
  destino.setFont(fuente);
  const QString caption = ToQString(titulo);
  const double tw = destino.fontMetrics().horizontalAdvance(caption);
  // Only the three tab pieces switch skins; every edge and corner is taken from Picanvas.
  const QImage& pestana = resaltado ? piel.Picanvas : piel.Picanvasg;
  const QColor tinta = resaltado ? QColor(64, 64, 128) : QColor(104, 104, 108);
  Pegar(destino, pestana, x, y, 13, 26, 0, 0, 13, 26);
  // The tab's middle stretches an 8-wide tile to the caption's width plus 10.
  Pegar(destino, pestana, x + 13, y, tw + 10, 26, 13, 0, 8, 26);
  Pegar(destino, pestana, x + tw + 20, y, 14, 26, 23, 0, 14, 26);
  const QImage& borde = piel.Picanvas;
  // The top edge runs from past the tab to the top-right corner. With ancho 200 and tw 60 it
  // starts at x+94 with width 94, so it ends at x+188, where the 12-wide corner begins.
  Pegar(destino, borde, x + tw + 34, y, ancho - tw - 46, 26, 38, 0, 12, 26);
  Pegar(destino, borde, x + ancho - 12, y, 12, 26, 54, 0, 12, 26);
  // The side tiles are 6 high and repeat from 26 down while k <= alto-12. With alto 100 they start
  // at 26, 32 and so on up to 86, and the bottom row starts at 87.
  for (double k = 26; k <= alto - 12; k += 6) {
    Pegar(destino, borde, x, y + k, 13, 6, 0, 26, 13, 6);
    Pegar(destino, borde, x + ancho - 12, y + k, 12, 6, 54, 26, 12, 6);
  }
  Pegar(destino, borde, x, y + alto - 13, 13, 12, 0, 43, 13, 12);
  Pegar(destino, borde, x + 13, y + alto - 13, ancho - 25, 12, 13, 43, 12, 12);
  Pegar(destino, borde, x + ancho - 12, y + alto - 13, 12, 12, 54, 43, 12, 12);
  destino.setPen(tinta);
  // The baseline is set at the font's ascent, so the caption's top lines up with the frame's top,
  // 12 pixels in from its left edge.
  destino.drawText(QPointF(x + 12, y + destino.fontMetrics().ascent()), caption);
  destino.restore();
}
