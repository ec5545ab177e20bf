#pragma once
// The mouse wheel routed to one window at a time. The main window takes it
// when it loads, when it is activated and after a new collection; the
// wizard on its subject and topic pages; each gives it up when it is
// deactivated or closes. While a window holds the wheel, a second window
// asking for it gets nothing until the first lets go.
//
// The wheel turns that reach the window itself (over its background, or
// passed on by a child that does not use the wheel) are handed to its
// MouseWheel, one call per notch; the window's own wheel handling still
// runs afterwards.

#include <QWidget>
#include <concepts>
#include <cstdint>

// A window that takes the mouse wheel.
class ReceptorRueda {
 public:
  // teclas: the buttons and keys held (1 left button, 2 right, 4 Shift,
  // 8 Ctrl, 16 middle button, 32 and 64 the side buttons); giro: the turn,
  // 120 per notch, positive when the wheel turns away from the user; x, y:
  // the pointer on the screen, in pixels.
  virtual void MouseWheel(int32_t teclas, int32_t giro, int32_t x, int32_t y) = 0;

 protected:
  ~ReceptorRueda() = default;
};

// Hooks `ventana`, whose wheel turns go to `receptor`, unless a window is
// hooked already (a window that has been destroyed no longer counts).
void WheelHook(QWidget& ventana, ReceptorRueda& receptor);

// The usual form: a window that is its own receiver.
template <typename Ventana>
requires std::derived_from<Ventana, QWidget> && std::derived_from<Ventana, ReceptorRueda>
void WheelHook(Ventana& frm) {
  WheelHook(static_cast<QWidget&>(frm), static_cast<ReceptorRueda&>(frm));
}

// Lets go of the hooked window; nothing happens when none is hooked.
void WheelUnhook();

// Whether a window holds the wheel, and which.
bool HookActivo();
QWidget* FormHook();
