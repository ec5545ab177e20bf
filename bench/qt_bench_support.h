// What the benchmarks on Qt share: their run under a QGuiApplication, and
// printing the open collection into a PDF file.
#pragma once

#include <string>

// Runs the benchmarks the command line asks for under a QGuiApplication on
// the offscreen platform (unless QT_QPA_PLATFORM names another); main's
// return value.
int EjecutarBancoQt(int argc, char** argv);

// Prints every page of the open collection into the PDF file `archivo`, as
// the program prints: A4 at 600 dpi, through a file that takes its place
// whole, with a printer at hand for the time it takes.
void ImprimirEnPdf(const std::string& archivo);
