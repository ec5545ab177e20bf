// The mouse wheel routed to one window at a time: the hooked window's
// MouseWheel gets every notch with the keys held and the pointer, its own
// wheel handling still runs, and a second window waits its turn.
#include "platform/qt/wheel_hook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

namespace {

// Test window that takes the hook's calls through ReceptorRueda and also counts the wheel events
// Qt delivers to it directly, so a test can tell the hook's notches from the window's own
// handling.
class Ventana : public QWidget, public ReceptorRueda {
 public:
  // One hooked call as received; the defaulted == lets a whole vector of calls be compared with
  // EXPECT_EQ.
  struct Llamada {
    int32_t teclas, giro, x, y;
    bool operator==(const Llamada&) const = default;
  };
  void MouseWheel(int32_t teclas, int32_t giro, int32_t x, int32_t y) override {
    llamadas.push_back({teclas, giro, x, y});
  }
  std::vector<Llamada> llamadas;
  int propias = 0;  // wheel events the window handled itself

 protected:
  // Counts every wheel event that reaches the window itself, hooked or not, and then leaves it
  // unaccepted.
  void wheelEvent(QWheelEvent* e) override {
    ++propias;
    e->ignore();
  }
};

// Sends one wheel event synchronously through QApplication::sendEvent, with no pixel delta and a
// fixed local position. Only the angle, buttons, modifiers and global position vary, and the
// expected x and y are the global ones.
void Girar(QWidget& w, QPoint angulo, Qt::MouseButtons botones = Qt::NoButton,
           Qt::KeyboardModifiers teclas = Qt::NoModifier, QPointF global = {300, 200}) {
  QWheelEvent e(QPointF(10, 10), global, QPoint(), angulo, botones, teclas, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(&w, &e);
}

class WheelHookTest : public ::testing::Test {
 protected:
  // Lets go after each test so the next fixture's windows start unhooked; it runs before
  // principal_ and asistente_ are destroyed.
  void TearDown() override { WheelUnhook(); }
  Ventana principal_, asistente_;
};

TEST_F(WheelHookTest, TheHookedWindowGetsEachNotchWithKeysAndPointer) {
  Girar(principal_, {0, 120});
  EXPECT_TRUE(principal_.llamadas.empty()) << "not hooked yet";
  WheelHook(principal_);
  EXPECT_TRUE(HookActivo());
  Girar(principal_, {0, 120});
  Girar(principal_, {0, -120}, Qt::LeftButton | Qt::MiddleButton,
        Qt::ShiftModifier | Qt::ControlModifier, {1500, 40});
  Girar(principal_, {0, 360}, Qt::RightButton | Qt::BackButton | Qt::ForwardButton);
  // The second notch holds two buttons and two modifier keys and expects four bits in teclas. The
  // third holds three buttons and expects three bits. Each notch keeps its own angle and pointer.
  const std::vector<Ventana::Llamada> esperadas = {
      {0, 120, 300, 200}, {1 | 16 | 4 | 8, -120, 1500, 40}, {2 | 32 | 64, 360, 300, 200}};
  EXPECT_EQ(principal_.llamadas, esperadas);
  // Four, not three: the notch sent before hooking reaches the window too.
  EXPECT_EQ(principal_.propias, 4) << "the window's own handling follows";
}

TEST_F(WheelHookTest, FractionsOfANotchAreGatheredAndSidewaysTurnsIgnored) {
  WheelHook(principal_);
  // As the expectations require: 60 gives no call, and 60+90=150 gives one notch of 120 with 30
  // over. Then -30 drops that 30 and gathers -30, and -90 brings it to -120, the second notch. The
  // sideways 120 gives none.
  Girar(principal_, {0, 60});
  EXPECT_TRUE(principal_.llamadas.empty());
  Girar(principal_, {0, 90});
  Girar(principal_, {0, -30});  // turning back drops the part gathered so far
  Girar(principal_, {0, -90});
  Girar(principal_, {120, 0});
  ASSERT_EQ(principal_.llamadas.size(), 2u);
  EXPECT_EQ(principal_.llamadas[0].giro, 120);
  EXPECT_EQ(principal_.llamadas[1].giro, -120);
}

TEST_F(WheelHookTest, OneWindowHoldsTheWheelUntilItLetsGo) {
  WheelHook(principal_);
  WheelHook(asistente_);  // the main window keeps it
  EXPECT_EQ(FormHook(), &principal_);
  Girar(asistente_, {0, 120});
  Girar(principal_, {0, 120});
  EXPECT_TRUE(asistente_.llamadas.empty());
  EXPECT_EQ(principal_.llamadas.size(), 1u);

  WheelUnhook();
  EXPECT_FALSE(HookActivo());
  Girar(principal_, {0, 120});
  EXPECT_EQ(principal_.llamadas.size(), 1u);
  WheelHook(asistente_);
  Girar(asistente_, {0, -120});
  ASSERT_EQ(asistente_.llamadas.size(), 1u);
  EXPECT_EQ(asistente_.llamadas[0].giro, -120);
  WheelUnhook();
  WheelUnhook();  // twice changes nothing
  EXPECT_FALSE(HookActivo());
}

TEST_F(WheelHookTest, AWindowThatIsGoneNoLongerHoldsTheWheel) {
  {
    // Destroyed while it holds the hook; the hook must not outlive it.
    Ventana efimera;
    WheelHook(efimera);
  }
  EXPECT_FALSE(HookActivo());
  WheelHook(principal_);
  Girar(principal_, {0, 120});
  EXPECT_EQ(principal_.llamadas.size(), 1u);
}

}  // namespace
