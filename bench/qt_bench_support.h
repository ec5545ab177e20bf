// What the benchmarks on Qt share: their run under a QGuiApplication, the
// page view and printing the open collection into a PDF file.
#pragma once

#include <string>

#include "core/collection/collection_window.h"
#include "platform/qt/painter_surface.h"

// Runs the benchmarks the command line asks for under a QGuiApplication on
// the offscreen platform (unless QT_QPA_PLATFORM names another); main's
// return value.
int EjecutarBancoQt(int argc, char** argv);

// Prints every page of the open collection into the PDF file `archivo`, as
// the program prints: A4 at 600 dpi, through a file that takes its place
// whole, with a printer at hand for the time it takes.
void ImprimirEnPdf(const std::string& archivo);

// A main window whose page view is an image at zoom 1.
class VentanaBanco : public VentanaColeccion {
 public:
  Surface* VistaPagina() override { return &vista; }
  ImageSurface vista{796, 1125};
};
