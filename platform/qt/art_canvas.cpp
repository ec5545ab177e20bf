/*
 * Makes a transparent pixmap of ancho by alto scaled by dpr, tagged with dpr.
 */
#include "platform/qt/art_canvas.h"

QPixmap Lienzo(int ancho, int alto, qreal dpr) {
  QPixmap lienzo(qRound(ancho * dpr), qRound(alto * dpr));
  lienzo.setDevicePixelRatio(dpr);
  lienzo.fill(Qt::transparent);
  return lienzo;
}
