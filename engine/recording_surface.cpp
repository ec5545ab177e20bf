/*
 * Records what the base Surface hands it as text lines instead of drawing. Metrics are fixed
 * multiples of the em, so test logs do not depend on any font system. Runs arrive through
 * DoPrintRun and are logged whole, or split back into their printed pieces through DoPrint. Each
 * line carries the current font and colour, which Surface keeps equal to the run's while the run
 * is handed over.
 */
#include "engine/recording_surface.h"

#include <cmath>
#include <cstdio>

#include "platform/symbol_fonts.h"

namespace {

// std::lround rounds halves away from zero, so 7.5 logs "8" and -7.5 logs "-8".
std::string Twips(double v) {
  return std::to_string(std::lround(v));
}

// The low byte is red, so 0x0000FF logs "#FF0000"; each part is masked to one byte, so the buffer
// always holds "#RRGGBB" and its terminator.
std::string Colour(uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}

}  // namespace

double RecordingSurface::TextWidth(std::string_view text) const {
  // Counts bytes: at 12 points em is 240 twips, so "abc" measures 360.
  return 0.5 * Em() * static_cast<double>(text.size());
}

double RecordingSurface::TextHeight(std::string_view) const {
  return 1.125 * Em();
}

double RecordingSurface::FontAscent() const {
  const bool symbol = symbol_fonts::EncodingOf(FontName()) != symbol_fonts::Encoding::Text;
  return (symbol ? 1.0 : 0.9) * Em();
}

std::string RecordingSurface::FontAndColour() const {
  const FontSpec& f = Font();
  std::string size = Twips(f.size);
  // A whole size is logged bare, as in "12"; any other is logged with two decimals, as in "10.50".
  if (std::fabs(f.size - std::round(f.size)) > 1e-9) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", f.size);
    size = buf;
  }
  std::string style;
  if (f.bold) style += 'b';
  if (f.italic) style += 'i';
  if (f.underline) style += 'u';
  if (f.strikethru) style += 's';
  return f.name + ' ' + size + (style.empty() ? "" : " " + style) + ' ' + Colour(ForeColor());
}

std::string RecordingSurface::Characters(std::string_view text) const {
  return '"' + symbol_fonts::ToUtf8(symbol_fonts::EncodingOf(FontName()), text) + '"';
}

void RecordingSurface::DoPrintRun(const TextRun& run) {
  // Replays each piece at its recorded x, so the default log reads one line per Print call.
  if (!log_runs_) {
    for (size_t k = 0; k < run.pieces.size(); ++k) DoPrint(run.PieceX(k), run.y, run.Piece(k));
    return;
  }
  log_ += "run " + Twips(run.y) + ' ' + Characters(run.text) + ' ' + FontAndColour() + " @";
  for (double x : run.x) log_ += ' ' + Twips(x);
  log_ += '\n';
}

void RecordingSurface::DoPrint(double x, double y, std::string_view text) {
  log_ +=
      "text " + Twips(x) + ' ' + Twips(y) + ' ' + Characters(text) + ' ' + FontAndColour() + '\n';
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, LineShape shape,
                              uint32_t colour) {
  // A FilledBox is logged as "fill".
  const char* name = shape == LineShape::Segment ? "line"
                     : shape == LineShape::Box   ? "box"
                                                 : "fill";
  log_ += std::string(name) + ' ' + Twips(x1) + ' ' + Twips(y1) + ' ' + Twips(x2) + ' ' +
          Twips(y2) + " w" + std::to_string(DrawWidth()) + ' ' + Colour(colour) + '\n';
}

void RecordingSurface::DoCircle(double cx, double cy, double radius, uint32_t colour) {
  log_ += "circle " + Twips(cx) + ' ' + Twips(cy) + ' ' + Twips(radius) + " w" +
          std::to_string(DrawWidth()) + ' ' + Colour(colour) +
          (Fill() == FillStyle::Solid ? " solid" : " open") + '\n';
}

void RecordingSurface::DoPaintPicture(const Picture&, double x, double y, double w, double h) {
  log_ += "picture " + Twips(x) + ' ' + Twips(y) + ' ' + Twips(w) + ' ' + Twips(h) + '\n';
}

void RecordingSurface::DoClear() {
  log_ += "clear\n";
}

void RecordingSurface::DoClip(const std::optional<Rectangle>& r) {
  if (!r) {
    log_ += "clip off\n";
    return;
  }
  log_ +=
      "clip " + Twips(r->x1) + ' ' + Twips(r->y1) + ' ' + Twips(r->x2) + ' ' + Twips(r->y2) + '\n';
}
