#include "ui/printing/collate_art.h"

#include <QPainter>

namespace {

constexpr int kAncho = 140, kAlto = 40;
constexpr int kHoja = 18, kAltoHoja = 24;  // one sheet, pixels

// A fanned stack of three sheets at (x, y) with their page numbers.
void Pila(QPainter& p, int x, int y, const int (&numeros)[3]) {
  QFont fuente(QStringLiteral("Arial"), 8);
  fuente.setBold(true);
  p.setFont(fuente);
  for (int i = 2; i >= 0; --i) {
    const QRect hoja(x + i * 5, y + (2 - i) * 3, kHoja, kAltoHoja);
    p.setPen(QColor(110, 110, 130));
    p.setBrush(Qt::white);
    p.drawRect(hoja);
    p.setPen(QColor(64, 64, 128));
    p.drawText(hoja, Qt::AlignCenter, QString::number(numeros[i]));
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
    Pila(p, 4 + copia * 46, 6, intercalado ? pagina : repetida);
  }
  return imagen;
}
