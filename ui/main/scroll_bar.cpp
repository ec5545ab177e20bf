/*
 * Keeps its own Min, Max and value as 16-bit numbers, Max possibly below Min, and mirrors them
 * onto Qt's range, which starts at 0. Ajustar pushes the stored state into Qt while ajustando_ is
 * set, so Qt's echoing valueChanged is ignored. CambioDeQt maps user moves back and calls
 * al_desplazar while the thumb is held, al_cambiar otherwise.
 */
#include "ui/main/scroll_bar.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/runtime.h"

namespace {

// The bars hold 16-bit values.
int Entero16(double x) {
  const double redondeado = rt::RoundHalfEven(x);
  // Clamped after rounding, so 40000 becomes 32767.
  return static_cast<int>(std::clamp(redondeado, double(INT16_MIN), double(INT16_MAX)));
}

}  // namespace

BarraDesplazamiento::BarraDesplazamiento(Qt::Orientation orientacion, QWidget* parent)
    : QScrollBar(orientacion, parent) {
  // The keys scroll the page through the window, never through the bar.
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QScrollBar::valueChanged, this, [this](int p) { CambioDeQt(p); });
  // A drag only fired al_desplazar, so the release reports the final value as a change.
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (al_cambiar) al_cambiar();
  });
  Ajustar();
}

void BarraDesplazamiento::SetMin(int min) {
  min_ = Entero16(min);
  Ajustar();
}

void BarraDesplazamiento::SetMax(int max) {
  max_ = Entero16(max);
  Ajustar();
}

void BarraDesplazamiento::SetValue(double valor) {
  const int v = std::clamp(Entero16(valor), std::min(min_, max_), std::max(min_, max_));
  if (v == valor_) return;
  valor_ = v;
  Ajustar();
  if (al_cambiar) al_cambiar();
}

// Qt's bar runs from 0 at the start to |Max - Min| at the end.
void BarraDesplazamiento::Ajustar() {
  ajustando_ = true;
  const int largo = std::abs(max_ - min_);
  setRange(0, largo);
  const int anterior = valor_;
  valor_ = std::clamp(valor_, std::min(min_, max_), std::max(min_, max_));
  // With Min 0, Max -200 and value -50, Sentido is -1 and Qt's position is 50 of a range of 200.
  setValue((valor_ - min_) * Sentido());
  ajustando_ = false;
  if (valor_ != anterior && al_cambiar) al_cambiar();
}

void BarraDesplazamiento::CambioDeQt(int posicion) {
  if (ajustando_) return;
  // The inverse mapping: position 50 gives 0 + 50 × -1 = -50.
  const int v = min_ + posicion * Sentido();
  if (v == valor_) return;
  valor_ = v;
  if (isSliderDown()) {
    if (al_desplazar) al_desplazar();
  } else if (al_cambiar) {
    al_cambiar();
  }
}

void BarraDesplazamiento::wheelEvent(QWheelEvent* evento) {
  evento->ignore();
}
