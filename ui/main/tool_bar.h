#pragma once
// The tool bar (tbToolbar1): a strip along the top of the main window, 55
// pixels high, holding the twelve owner-drawn buttons. The strip paints its
// own background across its whole width and the rule along its bottom
// edge; the window lays the buttons out (ActualizarBotones).

#include <QWidget>
#include <array>

class BotonHerramienta;

class BarraHerramientas : public QWidget {
 public:
  static constexpr int kBotones = 12;

  explicit BarraHerramientas(QWidget* parent);

  BotonHerramienta& PicToolB(int i) { return *botones_[static_cast<size_t>(i)]; }
  const BotonHerramienta& PicToolB(int i) const { return *botones_[static_cast<size_t>(i)]; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::array<BotonHerramienta*, kBotones> botones_{};
};
