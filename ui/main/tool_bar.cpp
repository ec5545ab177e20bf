#include "ui/main/tool_bar.h"

#include <QPainter>

#include "ui/main/tool_art.h"
#include "ui/main/tool_button.h"

namespace {

// The buttons' tags, by index: the command each one stands for.
constexpr std::array<const char*, BarraHerramientas::kBotones> kTags = {
    "Abrir",  "Nueva",  "Guardar", "Regenerar", "Deshacer", "Rehacer",
    "Cortar", "Copiar", "Pegar",   "Imprimir",  "Zoom",     "Ayuda"};

}  // namespace

BarraHerramientas::BarraHerramientas(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kAltoBarraHerramientas);
  for (int i = 0; i < kBotones; ++i) {
    botones_[static_cast<size_t>(i)] = new BotonHerramienta(i, kTags[static_cast<size_t>(i)], this);
  }
}

void BarraHerramientas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DibujarFondoBarra(p, QRectF(0, 0, width(), height()));
  // The rule under the buttons (Line1), at y 54.
  p.setPen(kColorRegla);
  p.drawLine(0, kAltoBarraHerramientas - 1, width(), kAltoBarraHerramientas - 1);
}
