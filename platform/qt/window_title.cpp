#include "platform/qt/window_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace {

constexpr double kPuntosMinimos = 11;  // the title bars of the common desktops
constexpr int kMargenBotones = 150;    // the icon at the left, three buttons at the right

}  // namespace

int AnchoParaTitulo(const QString& titulo) {
  // The platform theme's title-bar font, where it names one.
  QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
  fuente.setBold(true);
  if (fuente.pointSizeF() < kPuntosMinimos) fuente.setPointSizeF(kPuntosMinimos);
  return QFontMetrics(fuente).horizontalAdvance(titulo) + kMargenBotones;
}

void PonerTituloEntero(QWidget& ventana, const QString& titulo) {
  ventana.setWindowTitle(titulo);
  const int ancho = AnchoParaTitulo(titulo);
  ventana.setMinimumWidth(std::max(ventana.minimumWidth(), ancho));
  if (ventana.width() < ancho) ventana.resize(ancho, ventana.height());
}
