/*
 * Runs Qt-based benchmarks under a QGuiApplication and prints the open collection to a PDF.
 * EjecutarBancoQt picks the platform, builds the application, then hands the command line to the
 * benchmark library. ImprimirEnPdf prints pages 1 to NumPaginas as composition left them, so
 * callers compose first.
 */
#include "bench/qt_bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "core/collection/collection_state.h"
#include "core/pages/page_drawing.h"
#include "engine/engine_state.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/pdf_output.h"

int EjecutarBancoQt(int argc, char** argv) {
  // The platform must be set before the QGuiApplication is built, since construction loads it.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Returns 1 when the command line holds arguments the benchmark library does not know.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

void ImprimirEnPdf(const std::string& archivo) {
  DocumentoPdf documento(archivo);
  QPdfWriter& escritor = documento.Writer();
  escritor.setResolution(600);
  escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(348 / 20.0, 287 / 20.0, 148 / 20.0, 286 / 20.0),
                                     QPageLayout::Point));
  PagedSurface impresora(&escritor);
  // The previous printer flag is kept and restored only after the document is finished, so a
  // caller already printing keeps its state.
  const bool habiaImpresora = PaginaHTFC().HayImpresora;
  PaginaHTFC().HayImpresora = true;
  EmpezarImpresion(impresora, [&] { impresora.NewPage(); });
  for (int p = 1; p <= Coleccion().NumPaginas; ++p) ImprimirPagina(p);
  TerminarImpresion();
  impresora.EndDoc();
  documento.Terminar(false);
  PaginaHTFC().HayImpresora = habiaImpresora;
}
