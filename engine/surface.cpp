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

// A piece goes on with the run when it starts where the run ends or to the
// right of it (rounding aside: twips).
constexpr double kRunSlack = 0.01;
// Underlined or struck-through text has its line drawn under the whole run,
// so such a run goes on only across the two 1-twip gaps the layout leaves
// around a character, and stops at wider room (an operator's, a tab's).
constexpr double kDecoratedGap = 2.5;

double ClampedSize(double points) {
  return std::isnan(points) ? Surface::kMinFontSize
                            : std::clamp(points, Surface::kMinFontSize, Surface::kMaxFontSize);
}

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

std::string_view TextRun::Piece(size_t k) const {
  const size_t end = k + 1 < pieces.size() ? pieces[k + 1] : text.size();
  return std::string_view(text).substr(pieces[k], end - pieces[k]);
}

// Every font change goes through FlushBeforeFont first: the run being
// gathered is always in the surface's current font.
void Surface::FlushBeforeFont(const FontSpec& font) {
  if (gathering_ && !(font == font_)) Flush();
}

void Surface::SetFont(const FontSpec& font) {
  FontSpec held = font;
  held.size = ClampedSize(font.size);
  FlushBeforeFont(held);
  font_ = std::move(held);
  FontChanged();
}

void Surface::SetFontName(const std::string& name) {
  if (gathering_ && name != font_.name) Flush();
  font_.name = name;
  FontChanged();
}

void Surface::SetFontSize(double points) {
  const double size = ClampedSize(points);
  if (gathering_ && size != font_.size) Flush();
  font_.size = size;
  FontChanged();
}

void Surface::SetFontBold(bool on) {
  if (gathering_ && on != font_.bold) Flush();
  font_.bold = on;
  FontChanged();
}

void Surface::SetFontItalic(bool on) {
  if (gathering_ && on != font_.italic) Flush();
  font_.italic = on;
  FontChanged();
}

void Surface::SetFontUnderline(bool on) {
  if (gathering_ && on != font_.underline) Flush();
  font_.underline = on;
  FontChanged();
}

void Surface::SetFontStrikethru(bool on) {
  if (gathering_ && on != font_.strikethru) Flush();
  font_.strikethru = on;
  FontChanged();
}

void Surface::SetForeColor(uint32_t colour) {
  colour &= 0xFFFFFF;
  if (gathering_ && colour != fore_color_) Flush();
  fore_color_ = colour;
}

void Surface::SetDrawWidth(int pixels) {
  draw_width_ = std::clamp(pixels, 1, kMaxPenPixels);
}

void Surface::SetDrawing(bool on) {
  if (!on) Flush();
  drawing_ = on;
}

void Surface::Print(std::string_view text) {
  if (drawing_ && !text.empty() && Drawable({x_, y_})) Gather(text);
  SetCurrentX(x_ + TextWidth(text));
}

bool Surface::GoesOn() const {
  if (!gathering_ || y_ != run_.y || x_ < run_end_ - kRunSlack) return false;
  const bool decorated = font_.underline || font_.strikethru;
  return !decorated || x_ - run_end_ <= kDecoratedGap;
}

void Surface::Gather(std::string_view text) {
  if (!GoesOn()) {
    Flush();
    run_.y = y_;
    run_.font = font_;
    run_.colour = fore_color_;
    gathering_ = true;
  }
  run_.pieces.push_back(run_.text.size());
  run_.text += text;
  double x = x_;
  for (size_t k = 0; k < text.size(); ++k) {
    run_.x.push_back(x);
    if (k + 1 < text.size()) x += TextWidth(text.substr(k, 1));
  }
  run_end_ = x_ + TextWidth(text);
}

void Surface::Flush() {
  if (!gathering_) return;
  gathering_ = false;
  DoPrintRun(run_);
  run_.text.clear();
  run_.x.clear();
  run_.pieces.clear();
}

void Surface::Line(double x1, double y1, double x2, double y2, LineShape shape,
                   std::optional<uint32_t> colour) {
  Flush();
  if (drawing_ && Drawable({x1, y1, x2, y2}))
    DoLine(x1, y1, x2, y2, shape, colour.value_or(fore_color_));
  MoveTo(x2, y2);
}

void Surface::Circle(double cx, double cy, double radius, std::optional<uint32_t> colour) {
  Flush();
  if (drawing_ && Drawable({cx, cy, radius}) && radius >= 0) {
    DoCircle(cx, cy, radius, colour.value_or(fore_color_));
  }
  MoveTo(cx, cy);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h) {
  Flush();
  if (drawing_ && Drawable({x, y, w, h})) DoPaintPicture(picture, x, y, w, h);
}

void Surface::SetClip(double x1, double y1, double x2, double y2) {
  Flush();
  if (!drawing_ || !Drawable({x1, y1, x2, y2})) return;
  DoClip(Rectangle{x1, y1, x2, y2});
  clipped_ = true;
}

void Surface::ClearClip() {
  Flush();
  if (!clipped_) return;
  DoClip(std::nullopt);
  clipped_ = false;
}

void Surface::Clear() {
  Flush();
  if (drawing_) DoClear();
  MoveTo(0, 0);
}
