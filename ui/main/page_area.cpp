#include "ui/main/page_area.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "platform/qt/page_render.h"
#include "ui/main/page_bars.h"
#include "ui/main/page_box.h"
#include "ui/main/tool_art.h"
#include "ui/main/tool_bar.h"

namespace {

// The window's own background around the page.
const QColor kFondo(128, 128, 128);

QImage PaginaEnBlanco(QSize tamano) {
  QImage blanca(tamano, QImage::Format_RGB32);
  blanca.fill(Qt::white);
  return blanca;
}

}  // namespace

AreaPagina::AreaPagina(QWidget* parent) : QWidget(parent) {
  setAcceptDrops(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The page box first, so that the bars lie over it when it is scrolled
  // under them.
  Picture1_ = new CajaPagina(this);
  Picture1_->setGeometry(8, kAltoBarraHerramientas + 5, kAnchoVistaPagina, kAltoVistaPagina);
  tbToolbar1_ = new BarraHerramientas(this);
  Picture2_ = new BarraPie(this);
  Picture3_ = new BarraDerecha(this);
  ColocarSombra(Picture1_->geometry().translated(2, 2));
  Limpiar();
}

BarraDesplazamiento& AreaPagina::HScroll1() {
  return Picture2_->HScroll1();
}
BarraDesplazamiento& AreaPagina::VScroll1() {
  return Picture3_->VScroll1();
}
BotonPagina& AreaPagina::ImgLPage() {
  return Picture2_->ImgLPage();
}
BotonPagina& AreaPagina::ImgRPage() {
  return Picture2_->ImgRPage();
}

void AreaPagina::ColocarSombra(const QRect& sombra) {
  if (sombra == sombra_) return;
  update(sombra_);
  sombra_ = sombra;
  update(sombra_);
}

void AreaPagina::ColorSombra(const QColor& color) {
  color_sombra_ = color;
  update(sombra_);
}

void AreaPagina::MostrarImagen(const QImage& pagina) {
  Picture1_->MostrarImagen(pagina);
}

void AreaPagina::Limpiar() {
  Picture1_->MostrarImagen(PaginaEnBlanco(Picture1_->size()));
}

void AreaPagina::MostrarPagina(bool visible) {
  Picture1_->setVisible(visible);
}
bool AreaPagina::PaginaVisible() const {
  return !Picture1_->isHidden();
}
const QImage& AreaPagina::Imagen() const {
  return Picture1_->Imagen();
}

void AreaPagina::EtiquetaPagina(const QString& texto) {
  Picture2_->PonerEtiqueta(texto);
}
QString AreaPagina::Etiqueta() const {
  return Picture2_->LbPage().text();
}

void AreaPagina::paintEvent(QPaintEvent* evento) {
  QPainter p(this);
  p.fillRect(evento->rect(), kFondo);
  p.fillRect(sombra_, color_sombra_);
}

// The bars keep to the edges: the tool bar along the top, the bottom bar
// along the bottom, the right bar between the two.
void AreaPagina::ColocarBarras() {
  const int ancho = width(), alto = height();
  tbToolbar1_->setGeometry(0, 0, ancho, kAltoBarraHerramientas);
  Picture2_->setGeometry(0, alto - BarraPie::kAlto, ancho, BarraPie::kAlto);
  Picture3_->setGeometry(ancho - BarraDerecha::kAncho, kAltoBarraHerramientas, BarraDerecha::kAncho,
                         std::max(0, alto - kAltoBarraHerramientas - BarraPie::kAlto));
}

void AreaPagina::resizeEvent(QResizeEvent*) {
  ColocarBarras();
  if (al_redimensionar) al_redimensionar();
}

ListaArchivos ArchivosArrastrados(const QMimeData* datos) {
  ListaArchivos archivos;
  if (!datos || !datos->hasUrls()) return archivos;
  for (const QUrl& url : datos->urls()) {
    if (url.isLocalFile()) archivos.emplace_back(url.toLocalFile().toStdString());
  }
  return archivos;
}

namespace {

// Files are taken as copies, never moved: a drag source that is told its
// files were moved (a file manager) would delete the originals. A drag
// that offers no copy is refused.
bool AceptarComoCopia(QDropEvent* event, bool aceptable) {
  if (!aceptable || !(event->possibleActions() & Qt::CopyAction)) {
    event->ignore();
    return false;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

}  // namespace

void AreaPagina::dragEnterEvent(QDragEnterEvent* event) {
  AceptarComoCopia(event,
                   acepta_arrastre && acepta_arrastre(ArchivosArrastrados(event->mimeData())));
}

void AreaPagina::dragMoveEvent(QDragMoveEvent* event) {
  AceptarComoCopia(event,
                   acepta_arrastre && acepta_arrastre(ArchivosArrastrados(event->mimeData())));
}

void AreaPagina::dropEvent(QDropEvent* event) {
  const ListaArchivos archivos = ArchivosArrastrados(event->mimeData());
  if (!AceptarComoCopia(event, !archivos.empty() && al_soltar)) return;
  al_soltar(archivos);
}
