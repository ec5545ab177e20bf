#pragma once
// The main window's central area: the current page on the window's grey
// background, with the page label in a bar along the bottom edge. Files
// dragged onto it are offered to the window through two callbacks.

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/main/pending_files.h"

class QLabel;
class QScrollArea;

class AreaPagina : public QWidget {
 public:
  explicit AreaPagina(QWidget* parent = nullptr);

  // The page picture (at the page view's scale), or a blank page box.
  void MostrarImagen(const QImage& pagina);
  void Limpiar();
  // The page box shown or hidden while a page is made; hidden, a blank
  // white page stands in its place.
  void MostrarPagina(bool visible);
  void EtiquetaPagina(const QString& texto);
  QString Etiqueta() const;
  const QImage& Imagen() const { return imagen_; }
  bool PaginaVisible() const { return pagina_visible_; }

  // Whether a drag of these files may be dropped, and the drop itself.
  std::function<bool(const ListaArchivos&)> acepta_arrastre;
  std::function<void(const ListaArchivos&)> al_soltar;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QScrollArea* vista_;
  QLabel* Picture1_;
  QLabel* LbPage_;
  QImage imagen_;
  bool pagina_visible_ = true;
};

// The local files a drag carries, in order.
ListaArchivos ArchivosArrastrados(const class QMimeData* datos);
