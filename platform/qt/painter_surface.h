#pragma once
// The drawing surface on Qt: a QPainter over the page view's picture (a
// 96-dpi QImage, 15 twips per pixel at zoom 1) or over a paged device (a
// printer or a PDF file). Coordinates are twips of the page, turned into
// device pixels here.
//
// Every surface measures text alike: unhinted advances of the font read
// once at a large reference size and scaled to the size asked for, so that
// a page breaks its lines and pages the same on the page view at any zoom,
// on the printer and in a PDF. The page view at a zoom only scales the
// drawing: its measures, width and height stay those of the page.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/surface.h"
#include "platform/qt/glyph_runs.h"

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
  // `escala`: device pixels drawn for each of the surface's own pixels
  // (the page view's zoom; 1 on a paged device).
  PainterSurface(double twips_per_pixel, bool printer, double escala = 1)
      : twips_per_pixel_(twips_per_pixel), printer_(printer), escala_(escala) {}
  // Starts drawing on `device`, whose paintable area is `width_px` × `height_px`.
  void Begin(QPaintDevice* device, double width_px, double height_px);
  // Takes a paintable area of `width_px` × `height_px` without a device:
  // the surface measures and draws nothing.
  void Measure(double width_px, double height_px);
  QPainter& Painter() { return painter_; }

  void FontChanged() override;
  void DoPrintRun(const TextRun& run) override;
  void DoLine(double x1, double y1, double x2, double y2, LineShape shape,
              uint32_t colour) override;
  void DoCircle(double cx, double cy, double radius, uint32_t colour) override;
  void DoPaintPicture(const Picture& picture, double x, double y, double w, double h) override;
  void DoClear() override;
  void DoClip(const std::optional<Rectangle>& rectangle) override;

 private:
  double Px(double twips) const { return twips / twips_per_pixel_ * escala_; }
  QPen Pen(uint32_t colour) const;

  double twips_per_pixel_;
  bool printer_;
  double escala_;
  double width_ = 0, height_ = 0;  // twips
  QPainter painter_;
  // On a paged device: each picture as drawn in this document (by the file
  // it came from and its mirroring), so that every draw hands the device
  // the same image.
  std::map<std::tuple<std::string, bool, bool>, QImage> imagenes_documento_;
  DibujanteTramos tramos_;
  FontSpec clave_metricas_;  // the face metricas_ belongs to (its size aside)
  const struct MetricasFuente* metricas_ = nullptr;
};

// The measures of one face (name, bold, italic) at the reference size: the
// advance of each of the 256 codes and the ascent and descent, in twips at
// one point; a size of n points measures n times as much. Shared by every
// surface and thread.
struct MetricasFuente {
  double avance[256] = {};
  double ascenso = 0, descenso = 0;
};
const MetricasFuente& MetricasDe(const FontSpec& font);

// Freed memory of up to 32 MB stays with the program rather than going
// back to the system and being faulted in again for the next page (glibc;
// a fixed policy in place of glibc's own, which follows what was freed
// before). Paged devices set it; benchmarks set it first, so that their
// figures do not depend on what ran before them.
void GuardarMemoriaEntrePaginas();

// The page view: a white picture of width × height pixels at 96 dpi that
// shows the page at `zoom` (a page of 796 pixels at zoom 1 is 1592 pixels
// at zoom 2). On a high-density screen the picture holds `pixel_ratio`
// device pixels per pixel, so that it shows sharp there. Everything is
// measured and laid out in the page's own twips (15 to a pixel at zoom 1),
// whatever the zoom and the density.
class ImageSurface : public PainterSurface {
 public:
  ImageSurface(int width_px, int height_px, double pixel_ratio = 1, double zoom = 1);
  ~ImageSurface() override;
  double PixelRatio() const { return image_.devicePixelRatio(); }
  double Zoom() const { return zoom_; }
  // The picture's size in its own pixels.
  int WidthPixels() const { return ancho_px_; }
  int HeightPixels() const { return alto_px_; }
  // The picture as drawn so far (drawing stops while it is read).
  const QImage& Image();

 private:
  QImage image_;
  double zoom_;
  int ancho_px_, alto_px_;
};

// The page view's measures without its picture: text, width and height
// measure as on the page view of that size and zoom, so that pages break
// as they do there, and nothing is drawn. A run that shows no page lays
// its pages out on it and makes no picture.
class MeasureSurface : public DrawsNothing<PainterSurface> {
 public:
  MeasureSurface(int width_px, int height_px, double zoom = 1);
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
