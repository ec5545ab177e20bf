#pragma once
// The page box (Picture1), which shows the picture of the current page,
// and the two page buttons of the bottom bar (ImgLPage, ImgRPage).

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

// The page box: white, with the page's picture at its top-left corner. The
// picture is made once per page and zoom; moving the box (scrolling) only
// shows it elsewhere. It takes the focus, and the keys it does not use go
// on to the window. Bands of the page can be shown inverted (the selected
// problem); a new picture shows none.
class CajaPagina : public QWidget {
 public:
  explicit CajaPagina(QWidget* parent);

  void MostrarImagen(const QImage& pagina);
  const QImage& Imagen() const { return imagen_; }

  // Inverts a band (pixels of the box); inverting it again restores it.
  void InvertirBanda(const QRectF& banda);
  const std::vector<QRectF>& Bandas() const { return bandas_; }

  // The mouse over the box: buttons, modifiers and the position in pixels.
  std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF)> al_mover;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPointF)> al_pulsar;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  QImage imagen_;
  QPixmap pixmap_;
  std::vector<QRectF> bandas_;
};

// The pointer over the selection area: the standard arrow mirrored, white
// with a black edge, pointing up and to the right; 32 x 32 pixels with its
// hot spot at the tip (19, 3).
QCursor PunteroSeleccion();

// A page button: 19 × 20 pixels at rest at (x, y); a mouse button going
// down shows the pressed picture one pixel right and down, going up puts
// it back; a click is a left press released over the button. A disabled
// button ignores the mouse.
class BotonPagina : public QWidget {
 public:
  BotonPagina(bool siguiente, QPoint reposo, QWidget* parent);

  bool Pulsado() const { return pulsado_; }
  QPoint Reposo() const { return reposo_; }

  std::function<void()> al_pulsar;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  void Pintar(qreal dpr);

  bool siguiente_;
  QPoint reposo_;
  bool pulsado_ = false;
  qreal dpr_ = 0;
  QPixmap normal_, pulsada_;  // ImgLPageN / ImgLPageD, or the next button's
};
