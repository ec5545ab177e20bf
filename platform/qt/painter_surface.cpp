#include "platform/qt/painter_surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <mutex>
#include <tuple>

#include "platform/qt/qt_fonts.h"

namespace {

QColor ToQColor(uint32_t c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The page view is a picture at 96 dots per inch: 15 twips per pixel.
constexpr double kTwipsPerViewPixel = 15;
constexpr int kViewDotsPerMeter = 3780;  // 96 dpi
// Fonts are measured once at this many pixels to the em: large enough that
// no hinting or rounding of the font system shows in the advances.
constexpr double kPixelesReferencia = 1000;
constexpr double kTwipsPorPunto = 20;

class QtPicture : public Picture {
 public:
  QtPicture(QImage image, std::string origen)
      : image(std::move(image)), origen(std::move(origen)) {}
  double WidthPixels() const override { return image.width(); }
  double HeightPixels() const override { return image.height(); }
  double Bytes() const override { return static_cast<double>(image.sizeInBytes()); }
  QImage image;
  // The file read, its size and its time of change: the same for every
  // load of an unchanged file.
  std::string origen;
};

}  // namespace

// Qt's PDF writer, which the printers print through too, takes two buffers
// of 10 MB for every page it writes and frees them when the page is done.
// Left to itself glibc hands that memory back to the system after every
// page and has it mapped and faulted in again for the next, which takes
// longer than writing the page; from the first paged device on, freed
// memory of that size stays with the program.
void GuardarMemoriaEntrePaginas() {
#if defined(__GLIBC__)
  static const bool hecho = [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    return true;
  }();
  (void)hecho;
#endif
}

// ---- Measuring --------------------------------------------------------------

const MetricasFuente& MetricasDe(const FontSpec& font) {
  static std::mutex guarda;
  static std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<MetricasFuente>> tabla;
  const std::lock_guard<std::mutex> cierre(guarda);
  std::unique_ptr<MetricasFuente>& m = tabla[{font.name, font.bold, font.italic}];
  if (m) return *m;
  m = std::make_unique<MetricasFuente>();
  QFont q = QtFontFor(font);
  q.setPixelSize(static_cast<int>(kPixelesReferencia));
  const QFontMetricsF fm(q);
  const double a_twips = kTwipsPorPunto / kPixelesReferencia;
  for (int c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    m->avance[c] = fm.horizontalAdvance(QtTextFor(font.name, std::string_view(&byte, 1))) * a_twips;
  }
  m->ascenso = fm.ascent() * a_twips;
  m->descenso = fm.descent() * a_twips;
  return *m;
}

void PainterSurface::FontChanged() {
  const FontSpec& f = Font();
  if (!metricas_ || f.name != clave_metricas_.name || f.bold != clave_metricas_.bold ||
      f.italic != clave_metricas_.italic) {
    metricas_ = &MetricasDe(f);
    clave_metricas_ = f;
  }
}

double PainterSurface::TextWidth(std::string_view text) const {
  double ancho = 0;
  for (char c : text) ancho += metricas_->avance[static_cast<unsigned char>(c)];
  return ancho * FontSize();
}

double PainterSurface::TextHeight(std::string_view) const {
  return (metricas_->ascenso + metricas_->descenso) * FontSize();
}

double PainterSurface::FontAscent() const {
  return metricas_->ascenso * FontSize();
}

// ---- Drawing ----------------------------------------------------------------

void PainterSurface::Begin(QPaintDevice* device, double width_px, double height_px) {
  Measure(width_px, height_px);
  painter_.begin(device);
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void PainterSurface::Measure(double width_px, double height_px) {
  width_ = width_px * twips_per_pixel_;
  height_ = height_px * twips_per_pixel_;
  FontChanged();
}

QPen PainterSurface::Pen(uint32_t colour) const {
  QPen pen(ToQColor(colour));
  pen.setWidthF(DrawWidth() * escala_);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void PainterSurface::DoPrintRun(const TextRun& run) {
  if (!painter_.isActive()) return;
  // On the baseline of the run's font, at the ascent the layout measured.
  const double base = MetricasDe(run.font).ascenso * run.font.size;
  painter_.setPen(ToQColor(run.colour));
  tramos_.Dibujar(painter_, run, base, escala_ / twips_per_pixel_, escala_);
}

void PainterSurface::DoLine(double x1, double y1, double x2, double y2, LineShape shape,
                            uint32_t colour) {
  const QPointF a(Px(x1), Px(y1)), b(Px(x2), Px(y2));
  painter_.setPen(Pen(colour));
  if (shape == LineShape::Segment) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(a, b);
    return;
  }
  // A filled box (the background of a problem number, and the white box
  // drawn over the rest of it) is whole pixels of its colour, its outline
  // included: smoothed edges would leave a faint line of the colour below
  // wherever another box of the same rows is drawn over it.
  if (shape == LineShape::FilledBox) {
    const double medio = painter_.pen().widthF() / 2;
    const QRectF caja = QRectF(a, b).normalized().adjusted(-medio, -medio, medio, medio);
    const QPoint arriba(static_cast<int>(std::lround(caja.left())),
                        static_cast<int>(std::lround(caja.top())));
    const QPoint abajo(static_cast<int>(std::max(std::lround(caja.right()), arriba.x() + 1L)),
                       static_cast<int>(std::max(std::lround(caja.bottom()), arriba.y() + 1L)));
    painter_.fillRect(QRect(arriba, abajo - QPoint(1, 1)), ToQColor(colour));
    return;
  }
  // A box is filled black when the fill style is solid (the default fill
  // colour).
  painter_.setBrush(Fill() == FillStyle::Solid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  painter_.drawRect(QRectF(a, b).normalized());
}

void PainterSurface::DoCircle(double cx, double cy, double radius, uint32_t colour) {
  painter_.setPen(Pen(colour));
  painter_.setBrush(Fill() == FillStyle::Solid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  painter_.drawEllipse(QPointF(Px(cx), Px(cy)), Px(radius), Px(radius));
}

void PainterSurface::DoPaintPicture(const Picture& picture, double x, double y, double w,
                                    double h) {
  const auto* q = dynamic_cast<const QtPicture*>(&picture);
  if (!q || q->image.isNull() || w == 0 || h == 0) return;
  // A negative size paints leftwards or upwards from (x, y), mirrored.
  const bool espejo_x = w < 0, espejo_y = h < 0;
  const QRectF destino = QRectF(QPointF(Px(x), Px(y)), QPointF(Px(x + w), Px(y + h))).normalized();
  if (!printer_ || q->origen.empty()) {
    painter_.drawImage(destino, q->image.mirrored(espejo_x, espejo_y));
    return;
  }
  // Qt's PDF writer stores an image once for as long as it is handed the
  // same image again; a picture loaded anew (the engine keeps only a few
  // dozen) or mirrored anew would be stored again at every draw. So each
  // picture of the document is prepared once and that image drawn every
  // time.
  auto [it, nueva] =
      imagenes_documento_.try_emplace(std::make_tuple(q->origen, espejo_x, espejo_y));
  if (nueva) it->second = q->image.mirrored(espejo_x, espejo_y);
  painter_.drawImage(destino, it->second);
}

void PainterSurface::DoClear() {
  painter_.save();
  painter_.resetTransform();
  painter_.fillRect(QRectF(0, 0, Px(width_), Px(height_)), Qt::white);
  painter_.restore();
}

void PainterSurface::DoClip(const std::optional<Rectangle>& r) {
  if (!painter_.isActive()) return;
  if (!r) {
    painter_.setClipping(false);
    return;
  }
  painter_.setClipRect(
      QRectF(QPointF(Px(r->x1), Px(r->y1)), QPointF(Px(r->x2), Px(r->y2))).normalized());
}

// ---- The page view ----------------------------------------------------------

ImageSurface::ImageSurface(int width_px, int height_px, double pixel_ratio, double zoom)
    : PainterSurface(kTwipsPerViewPixel, false, zoom > 0 ? zoom : 1),
      zoom_(zoom > 0 ? zoom : 1),
      ancho_px_(std::max(width_px, 1)),
      alto_px_(std::max(height_px, 1)) {
  const int width = ancho_px_, height = alto_px_;
  const double ratio = pixel_ratio > 0 ? pixel_ratio : 1;
  image_ = QImage(static_cast<int>(std::ceil(width * ratio)),
                  static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  // 96 dpi in the view's own pixels, whatever the ratio: fonts and
  // measures come out as on a plain screen, the painter scales the drawing.
  image_.setDotsPerMeterX(kViewDotsPerMeter);
  image_.setDotsPerMeterY(kViewDotsPerMeter);
  image_.fill(Qt::white);
  Begin(&image_, width / zoom_, height / zoom_);
}

ImageSurface::~ImageSurface() {
  Painter().end();
}

const QImage& ImageSurface::Image() {
  Flush();
  Painter().end();
  Painter().begin(&image_);
  Painter().setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  return image_;
}

MeasureSurface::MeasureSurface(int width_px, int height_px, double zoom)
    : DrawsNothing(kTwipsPerViewPixel, false, zoom > 0 ? zoom : 1) {
  const double escala = zoom > 0 ? zoom : 1;
  Measure(std::max(width_px, 1) / escala, std::max(height_px, 1) / escala);
}

// ---- Printer and PDF ----------------------------------------------------------

PagedSurface::PagedSurface(QPagedPaintDevice* device)
    : PainterSurface(1440.0 / device->logicalDpiX(), true), device_(device) {
  GuardarMemoriaEntrePaginas();
  // The paintable area exactly, from its size in points: the page laid out
  // here is the page the view lays out, to the twip.
  const QRectF area = device->pageLayout().paintRect(QPageLayout::Point);
  const double pixeles_por_punto = device->logicalDpiX() / 72.0;
  Begin(device, area.width() * pixeles_por_punto, area.height() * pixeles_por_punto);
}

PagedSurface::~PagedSurface() {
  Flush();
  if (Painter().isActive()) Painter().end();
}

bool PagedSurface::NewPage() {
  Flush();
  return device_->newPage();
}

void PagedSurface::EndDoc() {
  Flush();
  Painter().end();
}

std::unique_ptr<Picture> QtPictureLoader::Load(const std::filesystem::path& file) {
  QImage image(QString::fromStdString(file.string()));
  if (image.isNull()) return nullptr;
  std::error_code ec_tamano, ec_hora;
  const std::uintmax_t tamano = std::filesystem::file_size(file, ec_tamano);
  const auto hora = std::filesystem::last_write_time(file, ec_hora);
  std::string origen;
  if (!ec_tamano && !ec_hora)
    origen = file.string() + '\n' + std::to_string(tamano) + '\n' +
             std::to_string(hora.time_since_epoch().count());
  return std::make_unique<QtPicture>(std::move(image), std::move(origen));
}
