#pragma once
// One owner-drawn button of the tool bar (PicToolB): four stored pictures,
// normal, under the pointer, pressed and disabled, with the caption printed
// into them once, and a click when a press is released over the button.
// Hovering and pressing only swap pictures.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/main/tool_art.h"

class BotonHerramienta : public QWidget {
 public:
  BotonHerramienta(int indice, std::string tag, QWidget* parent);

  int Indice() const { return indice_; }
  // The text that says which command the button stands for.
  const std::string& Tag() const { return tag_; }

  // Prints `texto` into the stored pictures, centred across, its top 14
  // pixels above the bottom edge; one pixel right and down in the pressed
  // picture, grey in the disabled one. Printing again replaces the caption.
  void FijarCaption(const QString& texto);
  const QString& Caption() const { return caption_; }

  const QPixmap& ImgNOR() const { return imagenes_[0]; }
  const QPixmap& ImgOVER() const { return imagenes_[1]; }
  const QPixmap& ImgDOWN() const { return imagenes_[2]; }
  const QPixmap& ImgDISAB() const { return imagenes_[3]; }

  // The stored picture shown now.
  void Mostrar(Aspecto aspecto);
  Aspecto AspectoActual() const { return aspecto_; }
  const QPixmap& Imagen() const { return imagenes_[static_cast<int>(aspecto_)]; }
  // The picture painted: the disabled one while the button is off, also
  // when the whole tool bar is off (while a collection is printed).
  const QPixmap& ImagenVisible() const { return isEnabled() ? Imagen() : ImgDISAB(); }

  std::function<void()> al_pulsar;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void leaveEvent(QEvent* evento) override;

 private:
  // The pictures at pixel ratio `dpr`, captions included.
  void Pintar(qreal dpr);
  // The edges count as over the button.
  bool Dentro(QPointF punto) const;

  int indice_;
  std::string tag_;
  QString caption_;
  qreal dpr_ = 0;
  QPixmap imagenes_[4];
  Aspecto aspecto_ = Aspecto::Normal;
  bool encima_ = false;  // the pointer is being followed over the button
};
