#pragma once
// The drawing surface on Qt: a QPainter over the page view's picture (a
// 96-dpi QImage, 15 twips per pixel) or over a paged device (a printer or a
// PDF file). Coordinates are twips, turned into device pixels here.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "engine/surface.h"

class QPagedPaintDevice;

class PainterSurface : public Surface {
 public:
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double FontAscent() const override;
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  bool IsPrinter() const override { return printer_; }
  double TwipsPerPixelX() const override { return twips_per_pixel_; }
  double TwipsPerPixelY() const override { return twips_per_pixel_; }
  // False when the device refused to be drawn on (a printer that cannot
  // start its job).
  bool Activa() const { return painter_.isActive(); }

 protected:
  PainterSurface(double twips_per_pixel, bool printer)
      : twips_per_pixel_(twips_per_pixel), printer_(printer) {}
  // Starts drawing on `device`, whose paintable area is `width_px` × `height_px`.
  void Begin(QPaintDevice* device, double width_px, double height_px);
  QPainter& Painter() { return painter_; }

  void FontChanged() override;
  void DoPrint(double x, double y, std::string_view text) override;
  void DoLine(double x1, double y1, double x2, double y2, LineShape shape,
              uint32_t colour) override;
  void DoCircle(double cx, double cy, double radius, uint32_t colour) override;
  void DoPaintPicture(const Picture& picture, double x, double y, double w, double h) override;
  void DoClear() override;

 private:
  double Px(double twips) const { return twips / twips_per_pixel_; }
  QPen Pen(uint32_t colour) const;
  const QFontMetricsF& Metrics() const;

  double twips_per_pixel_;
  bool printer_;
  double width_ = 0, height_ = 0;  // twips
  QPaintDevice* device_ = nullptr;
  QPainter painter_;
  QFont font_;
  mutable std::optional<QFontMetricsF> metrics_;
};

// The page view: a white picture of width × height pixels at 96 dpi. On a
// high-density screen the picture holds `pixel_ratio` device pixels per
// pixel, so that it shows sharp there; everything is still measured and
// laid out in the page view's pixels, as on a plain screen.
class ImageSurface : public PainterSurface {
 public:
  ImageSurface(int width_px, int height_px, double pixel_ratio = 1);
  ~ImageSurface() override;
  double PixelRatio() const { return image_.devicePixelRatio(); }
  // The picture as drawn so far (drawing stops while it is read).
  const QImage& Image();

 private:
  QImage image_;
};

// A printer or a PDF writer. Its paintable area starts at the device's
// margins, as a printer's starts at its unprintable offsets.
class PagedSurface : public PainterSurface {
 public:
  explicit PagedSurface(QPagedPaintDevice* device);
  ~PagedSurface() override;
  // Ends the page and starts a new one.
  bool NewPage();
  // Ends the document.
  void EndDoc();

 private:
  QPagedPaintDevice* device_;
};

// Loads pictures with Qt's image readers.
class QtPictureLoader : public PictureLoader {
 public:
  std::unique_ptr<Picture> Load(const std::filesystem::path& file) override;
};
