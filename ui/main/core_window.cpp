// What the core's collection routines (reading, saving, composing and
// drawing pages) do to the main window.
#include <QAction>
#include <QMenu>

#include <cmath>

#include "engine/engine_state.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_text.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"
#include "ui/main/page_placement.h"
#include "ui/main/scroll_bar.h"
#include "ui/main/tool_bar.h"

void FormMain::PonerTitulo(const std::string& titulo) {
  setWindowTitle(ToQString(titulo));
}

Surface* FormMain::VistaPagina() {
  const double zoom = PaginaHTFC().Zoom;
  const int ancho = LadoPagina(kAnchoVistaPagina, zoom);
  const int alto = LadoPagina(kAltoVistaPagina, zoom);
  // As many device pixels as the screen shows, so that the page is sharp
  // on a high-density screen too.
  const double densidad = area_->Picture1().devicePixelRatioF();
  if (!vista_ || vista_->WidthPixels() != ancho || vista_->HeightPixels() != alto ||
      vista_->PixelRatio() != densidad || vista_->Zoom() != zoom) {
    vista_ = std::make_unique<ImageSurface>(ancho, alto, densidad, zoom);
  }
  PaginaHTFC().HTFC_Pantalla = vista_.get();
  return vista_.get();
}

void FormMain::MostrarVistaPagina(bool visible) {
  if (visible) RefrescarVistaPagina();
  area_->MostrarPagina(visible);
}

void FormMain::RefrescarVistaPagina() {
  if (!vista_) return;
  area_->MostrarImagen(vista_->Image().copy());
  SeleccionBorrada();
}

void FormMain::EnfocarVistaPagina() {
  area_->Picture1().setFocus();
}

void FormMain::DesplazarVistaArriba() {
  BarraDesplazamiento& v = area_->VScroll1();
  v.SetValue(v.Min());
}

// The colour as the core gives it: red + 256 green + 65536 blue.
void FormMain::ColorSombra(int32_t color) {
  area_->ColorSombra(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
}

void FormMain::HabilitarMandos(bool habilitados) {
  area_->tbToolbar1().setEnabled(habilitados);
  menus_.mnu_File->menuAction()->setEnabled(habilitados);
  menus_.mnu_Help->menuAction()->setEnabled(habilitados);
  area_->ImgLPage().setEnabled(habilitados);
  area_->ImgRPage().setEnabled(habilitados);
}

void FormMain::MostrarMenusColeccion(bool visibles) {
  MostrarMenu(menus_.mnu_Edicion, visibles);
  MostrarMenu(menus_.mnu_COLEC, visibles);
}

void FormMain::EtiquetaPagina(const std::string& texto) {
  area_->EtiquetaPagina(ToQString(texto));
}

void FormMain::MostrarRecientes(const ListaRecientes& recientes) {
  bool alguno = false;
  for (int i = 1; i <= kMaxRecientes; ++i) {
    const std::filesystem::path& archivo = recientes[static_cast<size_t>(i - 1)];
    QAction* item = menus_.mnu_File_Reciente[static_cast<size_t>(i)];
    // The caption is the file name; its "&" shows as itself, not as an
    // access key.
    const QString nombre = archivo.empty() ? ToQString(TituloReciente(archivo))
                                           : QString::fromStdString(archivo.filename().string());
    item->setText(QString(nombre).replace('&', QStringLiteral("&&")));
    item->setVisible(!archivo.empty());
    alguno = alguno || !archivo.empty();
  }
  menus_.zep04->setVisible(alguno);
}
