#pragma once
// A scroll bar of the page view whose value is the page box's coordinate:
// Min where the page box stands scrolled to its start, Max where it stands
// scrolled to its end. Max may lie below Min (it does whenever the page is
// larger than the area), so the value falls as the thumb moves towards the
// end. Values are whole pixels, assigned values rounded halves to even.
//
// The bar leaves the mouse wheel to the window, which scrolls the page by
// its own step.

#include <QScrollBar>
#include <functional>

class BarraDesplazamiento : public QScrollBar {
 public:
  BarraDesplazamiento(Qt::Orientation orientacion, QWidget* parent);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return valor_; }
  void SetMin(int min);
  void SetMax(int max);
  // Kept between Min and Max.
  void SetValue(double valor);
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void SetSmallChange(int paso) { setSingleStep(paso); }
  void SetLargeChange(int paso) { setPageStep(paso); }
  // The bar's own visibility, whatever its container's.
  bool Visible() const { return !isHidden(); }

  // Change: after an arrow or track click, a release of the thumb or an
  // assignment that changed the value. Scroll: while the thumb is dragged.
  std::function<void()> al_cambiar;
  std::function<void()> al_desplazar;

 protected:
  void wheelEvent(QWheelEvent* evento) override;

 private:
  int Sentido() const { return max_ < min_ ? -1 : 1; }
  void Ajustar();
  void CambioDeQt(int posicion);

  int min_ = 0, max_ = 0, valor_ = 0;
  bool ajustando_ = false;
};
