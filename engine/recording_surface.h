#pragma once
// A surface with fixed, simple metrics that draws nothing but records every
// drawing command as one line of text, coordinates rounded to whole twips.
// Geometry tests of the engine compare these logs; a failing test shows the
// difference line by line.
//
// Metrics, with em = font size × 20 twips (the font's point size in twips):
//   TextWidth   = 0.5 em per character, whatever the character or style;
//   TextHeight  = 1.125 em (270 twips at 12 points), whatever the text;
//   FontAscent  = 0.9 em, and 1.0 em for the symbol fonts "Symbol" and "MT Extra".
// The device: 15 twips per pixel (a 96-dpi screen) unless given, 11940 × 16875
// twips (the page view at zoom 1) unless given.
//
// Log lines:
//   text X Y "characters" Font name SIZE [b][i][u][s] #RRGGBB
//       one for each piece printed (what one Print drew), or with LogRuns
//   run Y "characters" Font name SIZE [b][i][u][s] #RRGGBB @ X1 X2 ...
//       one for each run the device gets, with the x of every character
//   line X1 Y1 X2 Y2 wPEN #RRGGBB      (box and fill likewise)
//   circle CX CY R wPEN #RRGGBB solid|open
//   picture X Y W H
//   clip X1 Y1 X2 Y2    (what follows is cut off outside the rectangle)
//   clip off
//   clear
// Text in a symbol font is logged as the Unicode characters it stands for.

#include <string>

#include "engine/surface.h"

class RecordingSurface : public Surface {
 public:
  struct Device {
    double width = 11940;   // twips
    double height = 16875;  // twips
    double twips_per_pixel = 15;
    bool printer = false;
  };
  RecordingSurface() : RecordingSurface(Device{}) {}
  explicit RecordingSurface(Device device) : device_(device) {}

  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double FontAscent() const override;
  double Width() const override { return device_.width; }
  double Height() const override { return device_.height; }
  bool IsPrinter() const override { return device_.printer; }
  double TwipsPerPixelX() const override { return device_.twips_per_pixel; }
  double TwipsPerPixelY() const override { return device_.twips_per_pixel; }

  // Everything drawn so far, one command per line, each ending in "\n"
  // (the text still gathered included).
  const std::string& Log() {
    Flush();
    return log_;
  }
  void ClearLog() {
    Flush();
    log_.clear();
  }
  // Text logged as the runs the device gets instead of piece by piece.
  void LogRuns(bool on) { log_runs_ = on; }

 protected:
  void DoPrintRun(const TextRun& run) override;
  // One printed piece, in the surface's current font and colour.
  virtual void DoPrint(double x, double y, std::string_view text);
  void DoLine(double x1, double y1, double x2, double y2, LineShape shape,
              uint32_t colour) override;
  void DoCircle(double cx, double cy, double radius, uint32_t colour) override;
  void DoPaintPicture(const Picture& picture, double x, double y, double w, double h) override;
  void DoClear() override;
  void DoClip(const std::optional<Rectangle>& rectangle) override;

 private:
  double Em() const { return FontSize() * 20; }
  // "Font name SIZE [style] #RRGGBB" of the current font and colour.
  std::string FontAndColour() const;
  // The characters, quoted, as the current font stands for them.
  std::string Characters(std::string_view text) const;
  Device device_;
  std::string log_;
  bool log_runs_ = false;
};
