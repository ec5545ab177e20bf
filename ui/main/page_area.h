#pragma once
// The main window's client area: the tool bar along the top, the page box
// with its drop shadow on the window's grey background, the bottom bar with
// the page buttons, the page label and the horizontal scroll bar, and the
// right bar with the vertical scroll bar. The area places its three bars
// along its edges; the window places the page box (Form_Resize). Files
// dragged onto it are offered to the window through two callbacks.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/main/pending_files.h"

class BarraDerecha;
class BarraDesplazamiento;
class BarraHerramientas;
class BarraPie;
class BotonPagina;
class CajaPagina;
class QLabel;

class AreaPagina : public QWidget {
 public:
  explicit AreaPagina(QWidget* parent = nullptr);

  BarraHerramientas& tbToolbar1() { return *tbToolbar1_; }
  CajaPagina& Picture1() { return *Picture1_; }
  BarraPie& Picture2() { return *Picture2_; }
  BarraDerecha& Picture3() { return *Picture3_; }
  BarraDesplazamiento& HScroll1();
  BarraDesplazamiento& VScroll1();
  BotonPagina& ImgLPage();
  BotonPagina& ImgRPage();

  // The drop shadow (ShapeShadow): its place and its fill colour.
  void ColocarSombra(const QRect& sombra);
  void ColorSombra(const QColor& color);
  QRect Sombra() const { return sombra_; }
  QColor ColorDeSombra() const { return color_sombra_; }

  // The page picture (at the page view's scale), or a blank page box.
  void MostrarImagen(const QImage& pagina);
  void Limpiar();
  // The page box shown or hidden; hidden, the shadow (white while a page
  // is made) stands in its place.
  void MostrarPagina(bool visible);
  bool PaginaVisible() const;
  const QImage& Imagen() const;
  void EtiquetaPagina(const QString& texto);
  QString Etiqueta() const;

  // The area's size changed (after the bars were placed along its edges).
  std::function<void()> al_redimensionar;
  // Whether a drag of these files may be dropped, and the drop itself.
  std::function<bool(const ListaArchivos&)> acepta_arrastre;
  std::function<void(const ListaArchivos&)> al_soltar;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ColocarBarras();

  BarraHerramientas* tbToolbar1_;
  CajaPagina* Picture1_;
  BarraPie* Picture2_;
  BarraDerecha* Picture3_;
  QRect sombra_;
  QColor color_sombra_{64, 64, 64};
};

// The local files a drag carries, in order.
ListaArchivos ArchivosArrastrados(const class QMimeData* datos);
