#include "platform/qt/wheel_hook.h"

#include <QPointer>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// The key flags of a wheel turn, as the windows read them.
int32_t Teclas(const QWheelEvent& e) {
  int32_t teclas = 0;
  const Qt::MouseButtons b = e.buttons();
  const Qt::KeyboardModifiers m = e.modifiers();
  if (b & Qt::LeftButton) teclas |= 1;
  if (b & Qt::RightButton) teclas |= 2;
  if (m & Qt::ShiftModifier) teclas |= 4;
  if (m & Qt::ControlModifier) teclas |= 8;
  if (b & Qt::MiddleButton) teclas |= 16;
  if (b & Qt::BackButton) teclas |= 32;
  if (b & Qt::ForwardButton) teclas |= 64;
  return teclas;
}

constexpr int kMuesca = 120;  // one notch of the wheel

// Watches the hooked window's wheel events. Fine-grained devices (touch
// pads, smooth wheels) send fractions of a notch; they are gathered so that
// the window is called once per whole notch, as for a plain wheel.
class FiltroRueda : public QObject {
 public:
  explicit FiltroRueda(ReceptorRueda& receptor) : receptor_(receptor) {}

  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Wheel) Entregar(*static_cast<QWheelEvent*>(evento));
    return false;  // the window's own handling follows
  }

 private:
  void Entregar(const QWheelEvent& e) {
    const int paso = e.angleDelta().y();
    if (paso == 0) return;  // a sideways turn
    if ((paso > 0) != (acumulado_ > 0)) acumulado_ = 0;
    acumulado_ += paso;
    if (std::abs(acumulado_) < kMuesca) return;
    const int giro = acumulado_ / kMuesca * kMuesca;
    acumulado_ -= giro;
    const QPoint p = e.globalPosition().toPoint();
    receptor_.MouseWheel(Teclas(e), giro, p.x(), p.y());
  }

  ReceptorRueda& receptor_;
  int acumulado_ = 0;
};

struct EstadoRueda {
  bool HookActivo = false;
  QPointer<QWidget> FormHook;
  FiltroRueda* filtro = nullptr;
};

EstadoRueda& Rueda() {
  static EstadoRueda estado;
  return estado;
}

}  // namespace

void WheelHook(QWidget& ventana, ReceptorRueda& receptor) {
  EstadoRueda& r = Rueda();
  if (r.HookActivo && r.FormHook) return;
  WheelUnhook();  // a hooked window that is gone
  r.filtro = new FiltroRueda(receptor);
  ventana.installEventFilter(r.filtro);
  r.FormHook = &ventana;
  r.HookActivo = true;
}

void WheelUnhook() {
  EstadoRueda& r = Rueda();
  if (r.FormHook && r.filtro) r.FormHook->removeEventFilter(r.filtro);
  // Later, not now: the window may let go from inside its own MouseWheel.
  if (r.filtro) r.filtro->deleteLater();
  r.filtro = nullptr;
  r.FormHook = nullptr;
  r.HookActivo = false;
}

bool HookActivo() {
  return Rueda().HookActivo && Rueda().FormHook;
}
QWidget* FormHook() {
  return Rueda().FormHook;
}
