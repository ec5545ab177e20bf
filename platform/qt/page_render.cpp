/*
 * Lays out one or more pages of markup through the engine, either on an image surface for the page
 * view or on a paged surface that writes into a PDF file. Both paths point the engine's shared
 * page state (PaginaHTFC, EstadoHTFC) at the surface and at one static picture loader before
 * layout. The surface is detached again once layout is done. The result carries the engine's
 * HTFC_Marca as it stands after layout. The PDF path draws through DocumentoPdf, whose file is put
 * in place only by Terminar, after the surface has ended the document.
 */
#include "platform/qt/page_render.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>

#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/pdf_output.h"

namespace {

// A printer's unprintable offsets, in twips, which the
// print margins leave out: left, top, right, bottom.
constexpr double kOffsets[4] = {348, 287, 148, 286};

// One loader for every render, so the pointer the engine keeps to it stays valid after each call
// returns.
QtPictureLoader& Loader() {
  static QtPictureLoader loader;
  return loader;
}

}  // namespace

QPageLayout DisenoPaginaImpresa() {
  // 1440 twips to the inch and 25.4 mm to the inch: the left offset of 348 twips gives 348 × 25.4
  // / 1440 ≈ 6.14 mm.
  constexpr double mm = 25.4 / 1440;  // per twip
  const QMarginsF offsets(kOffsets[0] * mm, kOffsets[1] * mm, kOffsets[2] * mm, kOffsets[3] * mm);
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, offsets,
                     QPageLayout::Millimeter);
}

PaginaDibujada DibujarVistaPagina(const std::string& markup, double zoom) {
  ImageSurface surface(static_cast<int>(std::round(kAnchoVistaPagina * zoom)),
                       static_cast<int>(std::round(kAltoVistaPagina * zoom)), 1, zoom);
  HTFC_Pagina& pg = PaginaHTFC();
  pg.Zoom = zoom;
  pg.HTFC_Pantalla = &surface;
  EstadoHTFC().HTFC_CargadorImagenes = &Loader();
  surface.Clear();
  double size = 12;
  HTFC_ImprimirTexto(markup, size, surface);
  // Detached before the local surface is destroyed at return, so the shared page state keeps no
  // pointer to it.
  pg.HTFC_Pantalla = nullptr;
  PaginaDibujada out;
  // A deep copy, taken before the surface and its picture are destroyed at return.
  out.imagen = surface.Image().copy();
  out.marca = pg.HTFC_Marca;
  return out;
}

PaginaDibujada ImprimirPaginaPdf(const std::string& markup, const QString& pdf_path) {
  return ImprimirPaginasPdf({markup}, pdf_path);
}

PaginaDibujada ImprimirPaginasPdf(const std::vector<std::string>& paginas,
                                  const QString& pdf_path, bool compactar) {
  PaginaDibujada out;
  HTFC_Pagina& pg = PaginaHTFC();
  DocumentoPdf documento(QFile::encodeName(pdf_path).toStdString());
  {
    // The inner scope ends the surface, whose destructor flushes, before Terminar puts the file in
    // place; Terminar expects the painter on the writer to have ended.
    QPdfWriter& writer = documento.Writer();
    writer.setResolution(kResolucionImpresora);
    writer.setCreator("Quillomar - Chemistry");
    writer.setPageLayout(DisenoPaginaImpresa());
    PagedSurface surface(&writer);
    pg.Zoom = 1;
    pg.HayImpresora = true;
    pg.HTFC_Impresora = &surface;
    EstadoHTFC().HTFC_CargadorImagenes = &Loader();
    bool primera = true;
    for (const std::string& markup : paginas) {
      // A new page before every markup but the first: three markups give two NewPage calls.
      if (!primera) surface.NewPage();
      primera = false;
      double size = 12;
      HTFC_ImprimirTexto(markup, size, surface);
    }
    surface.EndDoc();
    pg.HTFC_Impresora = nullptr;
  }
  out.marca = pg.HTFC_Marca;
  // False when the file could not be written whole; the chosen file then stays as it was.
  out.ok = documento.Terminar(compactar);
  return out;
}
