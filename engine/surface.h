#pragma once
// The drawing surface the engine lays out on: the page view or the printer.
// Lengths are twips (1440 per inch) unless a name says pixels; font sizes
// are points; colours are red + 256 × green + 65536 × blue.
//
// The public operations are not virtual: they keep the surface's state
// (position, font, colour, pen, fill), reject values no device can draw
// (not finite, or absurdly far off the page) and then ask the device, so
// every implementation behaves alike on hostile markup.
//
// The layout prints item by item, mostly a character at a time, each where
// it computed it. The surface gathers what is printed on one line top, in
// one font and colour and going on to the right, into a run, and hands the
// device whole runs with the position of every character: a device draws
// (or writes into a PDF) one text object per run instead of one per glyph.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a closed figure is filled: solid, or only its outline.
enum class FillStyle { Solid = 0, Transparent = 1 };

// What `Line` draws between its two points.
enum class LineShape { Segment, Box, FilledBox };

// A loaded picture; the device that loaded it can paint it.
class Picture {
 public:
  virtual ~Picture() = default;
  // The picture's own size in pixels; only the ratio matters to the engine.
  virtual double WidthPixels() const = 0;
  virtual double HeightPixels() const = 0;
  // The memory the decoded picture holds; by default four bytes a pixel.
  virtual double Bytes() const { return WidthPixels() * HeightPixels() * 4; }
};

// Loads picture files (GIF, JPEG, BMP, PNG); nullptr when the file is not a
// readable picture.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  virtual std::unique_ptr<Picture> Load(const std::filesystem::path& file) = 0;
};

// The font as the surface holds it.
struct FontSpec {
  std::string name = "Times New Roman";
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  bool operator==(const FontSpec&) const = default;
};

// Text printed one piece after another on one line top, in one font and
// colour, as the surface hands it to the device.
struct TextRun {
  double y = 0;  // the nominal top of every piece, twips
  FontSpec font;
  uint32_t colour = 0;
  std::string text;            // the pieces' characters, in order
  std::vector<double> x;       // where each character of `text` begins, twips
  std::vector<size_t> pieces;  // where each printed piece begins in `text`

  // Piece k: its characters and where it was printed.
  std::string_view Piece(size_t k) const;
  double PieceX(size_t k) const { return x[pieces[k]]; }
};

class Surface {
 public:
  // Font sizes are held within these bounds (points), as a font system does.
  static constexpr double kMinFontSize = 1;
  static constexpr double kMaxFontSize = 1638;
  // Coordinates further than this from the page (twips, about 17 m) are not drawn.
  static constexpr double kFarAway = 1e7;

  virtual ~Surface() = default;

  // ---- Position: the nominal top-left of the next text, twips.
  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x);
  void SetCurrentY(double y);
  void MoveTo(double x, double y) { SetCurrentX(x), SetCurrentY(y); }

  // ---- Font. A size is read back as the surface holds it (clamped).
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  const std::string& FontName() const { return font_.name; }
  double FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  bool FontStrikethru() const { return font_.strikethru; }
  void SetFontName(const std::string& name);
  void SetFontSize(double points);
  void SetFontBold(bool on);
  void SetFontItalic(bool on);
  void SetFontUnderline(bool on);
  void SetFontStrikethru(bool on);

  // ---- Colour, pen and fill.
  uint32_t ForeColor() const { return fore_color_; }
  void SetForeColor(uint32_t colour);
  int DrawWidth() const { return draw_width_; }
  // Pen width in whole pixels, at least 1.
  void SetDrawWidth(int pixels);
  FillStyle Fill() const { return fill_style_; }
  void SetFillStyle(FillStyle style) { fill_style_ = style; }

  // ---- Measuring in the current font (twips).
  virtual double TextWidth(std::string_view text) const = 0;
  // The height of a text line of the current font (ascent + descent).
  virtual double TextHeight(std::string_view text) const = 0;
  // The current font's ascent, as the platform's text metrics report it.
  virtual double FontAscent() const = 0;

  // ---- Drawing. Text is Windows-1252, or a symbol font's own codes when
  // the font is "Symbol" or "MT Extra".
  // Prints at the current position (its nominal top) and moves CurrentX to
  // its end. The text reaches the device with the run it belongs to.
  void Print(std::string_view text);
  // Hands the text gathered so far to the device. Drawing a figure or a
  // picture, clearing, changing the font or the colour and stopping the
  // drawing hand it over first, so the device draws everything in the order
  // it was asked for; a device hands it over itself before its drawing is
  // read or its page ends.
  void Flush();
  // A segment, box or filled box from (x1, y1) to (x2, y2); colour ForeColor
  // unless given. A box's outline follows the pen; a FilledBox is filled and
  // outlined in the colour.
  void Line(double x1, double y1, double x2, double y2, LineShape shape = LineShape::Segment,
            std::optional<uint32_t> colour = std::nullopt);
  // A circle, outlined in the colour (ForeColor unless given), filled by FillStyle.
  void Circle(double cx, double cy, double radius, std::optional<uint32_t> colour = std::nullopt);
  // Paints `picture` into the rectangle at (x, y) of width w and height h; a
  // negative w or h paints leftwards or upwards from (x, y), mirrored.
  void PaintPicture(const Picture& picture, double x, double y, double w, double h);
  // Clears the surface to white and puts the position at the top-left.
  void Clear();
  // Cuts off whatever is drawn from now on outside the rectangle from
  // (x1, y1) to (x2, y2); ClearClip draws everywhere again. What was printed
  // before is drawn as it was.
  void SetClip(double x1, double y1, double x2, double y2);
  void ClearClip();
  // With drawing off the surface only measures: positions, fonts and
  // measures behave as ever, nothing reaches the device (a trial layout).
  void SetDrawing(bool on);
  bool Drawing() const { return drawing_; }

  // ---- The device.
  virtual double Width() const = 0;   // twips
  virtual double Height() const = 0;  // twips
  virtual bool IsPrinter() const = 0;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

 protected:
  // Called after any font property changed.
  virtual void FontChanged() {}
  // Draws a run of text; the surface's font and colour are still the run's.
  virtual void DoPrintRun(const TextRun& run) = 0;
  virtual void DoLine(double x1, double y1, double x2, double y2, LineShape shape,
                      uint32_t colour) = 0;
  virtual void DoCircle(double cx, double cy, double radius, uint32_t colour) = 0;
  virtual void DoPaintPicture(const Picture& picture, double x, double y, double w, double h) = 0;
  virtual void DoClear() = 0;
  // Clips the drawing to the rectangle (twips); without one, no clipping.
  struct Rectangle {
    double x1, y1, x2, y2;
  };
  virtual void DoClip(const std::optional<Rectangle>& rectangle) = 0;

  // True when every value is finite and within kFarAway.
  static bool Drawable(std::initializer_list<double> values);

 private:
  // Text at the current position joins the run being gathered, or starts one.
  void Gather(std::string_view text);
  bool GoesOn() const;
  // Hands the run over before the font becomes `font`, if it changes.
  void FlushBeforeFont(const FontSpec& font);

  double x_ = 0, y_ = 0;
  FontSpec font_;
  uint32_t fore_color_ = 0;
  int draw_width_ = 1;
  FillStyle fill_style_ = FillStyle::Transparent;
  bool drawing_ = true;
  bool clipped_ = false;
  TextRun run_;
  bool gathering_ = false;
  double run_end_ = 0;  // where the run's last piece ends, twips
};

// A surface of Base's measures that draws nothing: for layouts that are
// measured and never shown.
template <typename Base>
class DrawsNothing : public Base {
 public:
  using Base::Base;

 protected:
  void DoPrintRun(const TextRun&) override {}
  void DoLine(double, double, double, double, LineShape, uint32_t) override {}
  void DoCircle(double, double, double, uint32_t) override {}
  void DoPaintPicture(const Picture&, double, double, double, double) override {}
  void DoClear() override {}
};
