// Any bytes as a PDF file whose pages' text is rewritten, or (when they do
// not begin as a PDF file) as one page's content stream in a font of known
// widths. A file that comes out must open again and be smaller.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pdf/pdf_compact.h"
#include "platform/pdf/pdf_file.h"
#include "platform/pdf/pdf_text_runs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.substr(0, 4) == "%PDF") {
    const auto nuevo = pdf::CompactarTexto(bytes);
    if (nuevo && (nuevo->size() >= size || !pdf::ArchivoPdf::Abrir(*nuevo))) __builtin_trap();
    return 0;
  }
  static const pdf::AnchosFuente f1({1000, 500, 250, 0, -300});
  pdf::ReescribirTexto(bytes, [](std::string_view nombre) -> const pdf::AnchosFuente* {
    return nombre == "F1" ? &f1 : nullptr;
  });
  return 0;
}
