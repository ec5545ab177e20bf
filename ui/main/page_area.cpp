#include "ui/main/page_area.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The page box at scale 1: 796 x 1125 pixels, an A4 sheet on the screen.
constexpr int kAnchoPagina = 796;
constexpr int kAltoPagina = 1125;

QImage PaginaEnBlanco() {
  QImage blanca(kAnchoPagina, kAltoPagina, QImage::Format_RGB32);
  blanca.fill(Qt::white);
  return blanca;
}

}  // namespace

AreaPagina::AreaPagina(QWidget* parent) : QWidget(parent) {
  setAcceptDrops(true);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);

  vista_ = new QScrollArea(this);
  vista_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  vista_->setFrameShape(QFrame::NoFrame);
  vista_->setBackgroundRole(QPalette::Dark);
  QPalette gris = vista_->palette();
  gris.setColor(QPalette::Dark, QColor(128, 128, 128));
  vista_->setPalette(gris);
  Picture1_ = new QLabel;
  Picture1_->setFocusPolicy(Qt::StrongFocus);
  Picture1_->setContentsMargins(0, 5, 0, 5);
  vista_->setWidget(Picture1_);
  vista_->setWidgetResizable(false);
  columna->addWidget(vista_, 1);

  auto* barra = new QWidget(this);
  barra->setFixedHeight(25);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(8, 0, 8, 0);
  LbPage_ = new QLabel(barra);
  QFont letra = LbPage_->font();
  letra.setPointSize(11);
  LbPage_->setFont(letra);
  fila->addWidget(LbPage_);
  fila->addStretch(1);
  columna->addWidget(barra);
  Limpiar();
}

void AreaPagina::MostrarImagen(const QImage& pagina) {
  imagen_ = pagina;
  Picture1_->setPixmap(QPixmap::fromImage(pagina));
  Picture1_->adjustSize();
}

void AreaPagina::Limpiar() {
  MostrarImagen(PaginaEnBlanco());
}

void AreaPagina::MostrarPagina(bool visible) {
  if (visible) {
    Picture1_->setPixmap(QPixmap::fromImage(imagen_));
  } else {
    QImage blanca(imagen_.size().isEmpty() ? PaginaEnBlanco().size() : imagen_.size(),
                  QImage::Format_RGB32);
    blanca.fill(Qt::white);
    Picture1_->setPixmap(QPixmap::fromImage(blanca));
  }
  pagina_visible_ = visible;
}

void AreaPagina::EtiquetaPagina(const QString& texto) {
  LbPage_->setText(texto);
}
QString AreaPagina::Etiqueta() const {
  return LbPage_->text();
}

ListaArchivos ArchivosArrastrados(const QMimeData* datos) {
  ListaArchivos archivos;
  if (!datos || !datos->hasUrls()) return archivos;
  for (const QUrl& url : datos->urls()) {
    if (url.isLocalFile()) archivos.emplace_back(url.toLocalFile().toStdString());
  }
  return archivos;
}

void AreaPagina::dragEnterEvent(QDragEnterEvent* event) {
  if (acepta_arrastre && acepta_arrastre(ArchivosArrastrados(event->mimeData()))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void AreaPagina::dragMoveEvent(QDragMoveEvent* event) {
  if (acepta_arrastre && acepta_arrastre(ArchivosArrastrados(event->mimeData()))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void AreaPagina::dropEvent(QDropEvent* event) {
  const ListaArchivos archivos = ArchivosArrastrados(event->mimeData());
  if (archivos.empty() || !al_soltar) return;
  event->acceptProposedAction();
  al_soltar(archivos);
}
