#pragma once
// One page of markup laid out by the engine on a Qt surface: on the page
// view (796 × 1125 pixels times the zoom, the page laid out at base size 12
// and drawn scaled by the zoom) or through the print path into a PDF file (A4 at 600
// dpi, margins of 16 mm from the paper's edges, base size 12). Used by the
// developer tool and the tests.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

class QPageLayout;

// The printed page: A4 portrait, its margins a printer's unprintable
// offsets, which the layout's print margins leave out. The PDF files and
// the printers the program prints on use it alike.
QPageLayout DisenoPaginaImpresa();
inline constexpr int kResolucionImpresora = 600;  // dots per inch

// The page view's size at zoom 1, pixels.
inline constexpr int kAnchoVistaPagina = 796;
inline constexpr int kAltoVistaPagina = 1125;

struct PaginaDibujada {
  QImage imagen;   // the page view (empty for a PDF)
  long marca = 0;  // HTFC_Marca after the layout
  bool ok = true;  // false when the PDF could not be written
};

// `markup` is Windows-1252 text.
PaginaDibujada DibujarVistaPagina(const std::string& markup, double zoom);
PaginaDibujada ImprimirPaginaPdf(const std::string& markup, const QString& pdf_path);
// Several pages into one PDF, each markup text on a page of its own. The
// file's text is written compactly once Qt has written it (pdf_compact.h),
// unless `compactar` is false: the file then stays as Qt's writer left it.
PaginaDibujada ImprimirPaginasPdf(const std::vector<std::string>& paginas, const QString& pdf_path,
                                  bool compactar = true);
