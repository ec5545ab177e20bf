#pragma once
// The two bars along the page view's edges: the bottom bar (Picture2),
// 25 pixels high, with the page buttons, the page label and the horizontal
// scroll bar; and the right bar (Picture3), 20 pixels wide, whose vertical
// scroll bar fills its height.

#include <QWidget>

class BarraDesplazamiento;
class BotonPagina;
class QLabel;

class BarraPie : public QWidget {
 public:
  static constexpr int kAlto = 25;

  explicit BarraPie(QWidget* parent);

  BotonPagina& ImgLPage() { return *ImgLPage_; }
  BotonPagina& ImgRPage() { return *ImgRPage_; }
  QLabel& LbPage() { return *LbPage_; }
  // The page label's text, in a letter small enough for the whole text to
  // show between the two buttons (11 points when it fits).
  void PonerEtiqueta(const QString& texto);
  BarraDesplazamiento& HScroll1() { return *HScroll1_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  BotonPagina* ImgLPage_;
  BotonPagina* ImgRPage_;
  QLabel* LbPage_;
  BarraDesplazamiento* HScroll1_;
};

class BarraDerecha : public QWidget {
 public:
  static constexpr int kAncho = 20;

  explicit BarraDerecha(QWidget* parent);

  BarraDesplazamiento& VScroll1() { return *VScroll1_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  BarraDesplazamiento* VScroll1_;
};
