#pragma once
// A picture button of the dialogs: a 141 × 34 face with its caption (Arial
// bold 11 points, RGB(64, 64, 128)) 6 pixels below the face's top, as wide
// as the face. A press moves face and caption one pixel right and down; the
// release puts them back, and a release over the button is a click.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class BotonImagen : public QWidget {
 public:
  explicit BotonImagen(QWidget* parent);

  void setCaption(const QString& texto);
  const QString& caption() const { return caption_; }
  bool pulsado() const { return pulsado_; }
  // Puts the face's top-left corner at (x, y) of the parent, its rest place.
  void colocar(int x, int y);

  std::function<void()> al_pulsar;  // the button's action

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPixmap cara_;
  QString caption_;
  bool pulsado_ = false;
};
