/*
 * zlib helpers: one-shot compression, and inflation that grows its output in 64 KiB steps.
 * PdfStreams applies the inflation to every stream it finds in a PDF by plain search and joins the
 * results.
 */
#include "tests/support/pdf_streams.h"

#include <zlib.h>

namespace testing_support {

std::string Deflated(std::string_view data) {
  // compressBound gives the worst-case size, so one compress call fits; the string is then cut
  // back to the size compress reports.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string z(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(z.data()), &size,
               reinterpret_cast<const Bytef*>(data.data()),
               static_cast<uLong>(data.size())) != Z_OK) {
    return {};
  }
  z.resize(size);
  return z;
}

std::string Inflated(std::string_view z) {
  z_stream s{};
  if (inflateInit(&s) != Z_OK) return {};
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
  s.avail_in = static_cast<uInt>(z.size());
  std::string out;
  int result = Z_OK;
  // Loops while inflate makes progress, and only Z_STREAM_END counts as success, so truncated or
  // corrupt input returns empty. Bytes after the compressed end are left unread.
  while (result == Z_OK) {
    const size_t had = out.size();
    out.resize(had + 65536);
    s.next_out = reinterpret_cast<Bytef*>(out.data() + had);
    s.avail_out = 65536;
    result = inflate(&s, Z_NO_FLUSH);
    out.resize(out.size() - s.avail_out);
  }
  inflateEnd(&s);
  return result == Z_STREAM_END ? out : std::string();
}

std::string PdfStreams(std::string_view pdf) {
  std::string all;
  for (size_t at = pdf.find("stream\n"); at != std::string_view::npos;
       at = pdf.find("stream\n", at + 1)) {
    // Skips the match inside "endstream\n". Only a "stream" keyword followed by a bare LF is
    // found, and the data starts 7 bytes on.
    if (at >= 3 && pdf.substr(at - 3, 3) == "end") continue;
    const size_t from = at + 7, to = pdf.find("endstream", from);
    if (to == std::string_view::npos) break;
    all += Inflated(pdf.substr(from, to - from));
  }
  return all;
}

}  // namespace testing_support
