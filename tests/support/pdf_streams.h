#pragma once
// zlib's deflate, as PDF streams are compressed, and the streams of a PDF
// file inflated, for the tests that look into the PDF files the program
// writes.

#include <string>
#include <string_view>

namespace testing_support {

std::string Deflated(std::string_view data);
// Empty when `z` does not inflate.
std::string Inflated(std::string_view z);
// Every stream of the PDF file `pdf` that inflates, one after another.
std::string PdfStreams(std::string_view pdf);

}  // namespace testing_support
