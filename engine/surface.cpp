#include "engine/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// A position that is not a number stays where it was; an infinite one is
// held far off the page, where nothing is drawn.
double SanePosition(double value, double previous) {
  if (std::isnan(value)) return previous;
  return std::clamp(value, -10 * Surface::kFarAway, 10 * Surface::kFarAway);
}

// Pens wider than this many pixels are held at it.
constexpr int kMaxPenPixels = 2000;

}  // namespace

bool Surface::Drawable(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v) || std::fabs(v) > kFarAway) return false;
  }
  return true;
}

void Surface::SetCurrentX(double x) {
  x_ = SanePosition(x, x_);
}
void Surface::SetCurrentY(double y) {
  y_ = SanePosition(y, y_);
}

void Surface::SetFont(const FontSpec& font) {
  font_ = font;
  font_.size =
      std::isnan(font.size) ? kMinFontSize : std::clamp(font.size, kMinFontSize, kMaxFontSize);
  FontChanged();
}

void Surface::SetFontName(const std::string& name) {
  font_.name = name;
  FontChanged();
}

void Surface::SetFontSize(double points) {
  font_.size = std::isnan(points) ? kMinFontSize : std::clamp(points, kMinFontSize, kMaxFontSize);
  FontChanged();
}

void Surface::SetFontBold(bool on) {
  font_.bold = on;
  FontChanged();
}

void Surface::SetFontItalic(bool on) {
  font_.italic = on;
  FontChanged();
}

void Surface::SetFontUnderline(bool on) {
  font_.underline = on;
  FontChanged();
}

void Surface::SetFontStrikethru(bool on) {
  font_.strikethru = on;
  FontChanged();
}

void Surface::SetDrawWidth(int pixels) {
  draw_width_ = std::clamp(pixels, 1, kMaxPenPixels);
}

void Surface::Print(std::string_view text) {
  if (drawing_ && !text.empty() && Drawable({x_, y_})) DoPrint(x_, y_, text);
  SetCurrentX(x_ + TextWidth(text));
}

void Surface::Line(double x1, double y1, double x2, double y2, LineShape shape,
                   std::optional<uint32_t> colour) {
  if (drawing_ && Drawable({x1, y1, x2, y2}))
    DoLine(x1, y1, x2, y2, shape, colour.value_or(fore_color_));
  MoveTo(x2, y2);
}

void Surface::Circle(double cx, double cy, double radius, std::optional<uint32_t> colour) {
  if (drawing_ && Drawable({cx, cy, radius}) && radius >= 0) {
    DoCircle(cx, cy, radius, colour.value_or(fore_color_));
  }
  MoveTo(cx, cy);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h) {
  if (drawing_ && Drawable({x, y, w, h})) DoPaintPicture(picture, x, y, w, h);
}

void Surface::Clear() {
  if (drawing_) DoClear();
  MoveTo(0, 0);
}
