#include "ui/printing/collate_art.h"

#include <QPainter>

namespace {

constexpr int kAncho = 140, kAlto = 40;
constexpr int kHoja = 18, kAltoHoja = 24;  // one sheet, pixels
constexpr int kPaso = 9;                   // the strip of a sheet left in view

// Three sheets fanned to the right from (x, y), each showing its page
// number in the strip the next one leaves free.
void Pila(QPainter& p, int x, int y, const int (&numeros)[3]) {
  QFont fuente(QStringLiteral("Arial"), 7);
  fuente.setBold(true);
  p.setFont(fuente);
  for (int i = 0; i < 3; ++i) {
    const QRect hoja(x + i * kPaso, y + i * 2, kHoja, kAltoHoja);
    p.setPen(QColor(110, 110, 130));
    p.setBrush(Qt::white);
    p.drawRect(hoja);
    p.setPen(QColor(64, 64, 128));
    p.drawText(QRect(hoja.left() + 1, hoja.top() + 1, kPaso, 12), Qt::AlignCenter,
               QString::number(numeros[i]));
  }
}

}  // namespace

QPixmap DibujoIntercalar(bool intercalado) {
  QPixmap imagen(kAncho, kAlto);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  for (int copia = 0; copia < 3; ++copia) {
    const int n = copia + 1;
    const int pagina[3] = {1, 2, 3};
    const int repetida[3] = {n, n, n};
    Pila(p, 2 + copia * 46, 4, intercalado ? pagina : repetida);
  }
  return imagen;
}
