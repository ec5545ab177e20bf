// Printing the open collection into a PDF file, for the benchmarks that
// time it.
#pragma once

#include <string>

// Prints every page of the open collection into the PDF file `archivo`, as
// the program prints: A4 at 600 dpi, through a file that takes its place
// whole, with a printer at hand for the time it takes.
void ImprimirEnPdf(const std::string& archivo);
