#pragma once
// The topic tree of the wizard's tree page (Picture1), drawn by hand: one
// line of 17 pixels per visible row, 20 pixels of indentation per level,
// the plus/minus box or the connector stub, the folder picture or the
// check picture with the kind icon, the caption, and the grey dotted
// connectors set point by point. It keeps the current row, the offsets of
// its two scroll bars and answers the mouse and the keys; whoever owns it
// refreshes the details after every change (`al_cambiar`).

#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/modules/topic_tree.h"

class ArbolVista : public QWidget {
 public:
  explicit ArbolVista(QWidget* parent);

  static constexpr int kAltoFila = 17;
  static constexpr int kSangria = 20;
  static inline const QColor kColorConector{128, 128, 128};

  // Where each part of a row stands after the last drawing (Picture1's
  // pixels); `visible` is false for the rows a closed folder hides.
  struct FilaDibujada {
    bool visible = false;
    QRect pm, cabeza, casilla, icono, etiqueta;
    bool negrita = false;
    bool casillaPulsada = false;  // the pressed look of the check picture
  };

  // The current row, and what making it current copies from the row.
  int FilaActual() const { return FilaActual_; }
  int IndiceListaActual() const { return IndiceListaActual_; }
  int ClaseActual() const { return ClaseActual_; }
  void HacerActual(int r);
  // Back to the subject root as the current row (arrival on the page).
  void VolverARaiz() {
    FilaActual_ = 1;
    IndiceListaActual_ = 1;
    ClaseActual_ = kClaseAsignatura;
  }
  // The offsets: rows (0 or negative) and pixels (0 or negative).
  int32_t DesplazamientoV() const { return DesplazamientoV_; }
  int32_t DesplazamientoH() const { return DesplazamientoH_; }

  void ActualizaTree();
  void ActualizaSeleccion();
  void CompruebaScroll();

  // Row handlers (r the row index).
  void HeadIMG_MouseDown(int r);
  void HeadIMG_DblClick(int r);
  void ItemIMG_MouseDown(int r);
  void ItemIMG_DblClick(int r);
  void LblItem_MouseDown(int r);
  void LblItem_DblClick(int r);
  void ItemCHK_MouseDown(int r);
  void ItemCHK_MouseUp(int r);
  void ItemCHK_Click(int r);
  void PMImg_MouseDown(int r, bool izquierdo);
  // Enter, Space and the arrows (Qt key codes); other keys are ignored.
  void Picture1_KeyDown(int tecla);

  // The scroll bars in the window's terms: 0 at the start, negative when
  // scrolled; the maximum is the most negative value.
  int ValorV() const { return -VScroll1_->value(); }
  int MaximoV() const { return -VScroll1_->maximum(); }
  void PonerValorV(int v);
  int ValorH() const { return -HScroll1_->value(); }
  int MaximoH() const { return -HScroll1_->maximum(); }
  void PonerValorH(int v);
  QScrollBar& VScroll1() { return *VScroll1_; }
  QScrollBar& HScroll1() { return *HScroll1_; }
  QWidget& Label2() { return *Label2_; }

  const FilaDibujada& Fila(int r) const { return filas_[static_cast<size_t>(r)]; }
  // The tree as drawn, without the scroll bars.
  QImage Imagen();

  std::function<void()> al_cambiar;  // the details follow the current row

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  enum class Parte { Ninguna, Pm, Cabeza, Casilla, Icono, Etiqueta };
  // The row and part under a point of the box; row 0 for none.
  std::pair<int, Parte> Buscar(QPoint punto) const;
  void Cambiado();
  void VScroll1_Change();
  void HScroll1_Change();
  void PonerFoco();
  void DibujarFila(QPainter& p, int r) const;

  int FilaActual_ = 1, IndiceListaActual_ = 1, ClaseActual_ = kClaseAsignatura;
  int32_t DesplazamientoV_ = 0, DesplazamientoH_ = 0;
  std::array<FilaDibujada, kMaxItemsArbol + 1> filas_{};
  std::vector<QPoint> puntos_;  // connector points
  QScrollBar* VScroll1_ = nullptr;
  QScrollBar* HScroll1_ = nullptr;
  QWidget* Label2_ = nullptr;
  int casillaBajada_ = 0;  // row whose check picture the button went down on
};
