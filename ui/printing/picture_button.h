#pragma once
// A picture button of the dialogs: a 141 × 34 bitmap with its caption
// (Arial bold 11 points, RGB 64, 64, 128) 6 pixels below the bitmap's top.
// Pressed, bitmap and caption move one pixel right and down; the release
// puts them back and, over the button, carries out its action. It never
// takes the focus, so a text box being edited keeps it.

#include <QWidget>
#include <functional>

class BotonImagen : public QWidget {
 public:
  static constexpr int kAncho = 141, kAlto = 34;

  explicit BotonImagen(QWidget* parent);
  // The caption as the language file gives it; "&" marks are not shown.
  void FijarCaption(const QString& caption);
  QString Caption() const { return caption_; }
  // The home position of the bitmap's top-left corner.
  void Colocar(int izquierda, int arriba);
  bool Pulsado() const { return pulsado_; }

  std::function<void()> al_pulsar;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString caption_;
  bool pulsado_ = false;
};
