#include "platform/qt/glyph_runs.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/qt/qt_fonts.h"

namespace {

// Glyphs are looked up at this many pixels to the em; their offsets within
// a code are kept in ems.
constexpr double kPixelesReferencia = 1000;
// Fonts of this many sizes and devices are kept at most for each surface.
constexpr size_t kMaxFuentesCrudas = 256;

struct GlifoDeCodigo {
  int familia = 0;  // in CaraGlifos::familias
  quint32 indice = 0;
  double dx = 0, dy = 0;  // from the code's origin on the baseline, ems
};

// The glyphs of one face (font name, bold, italic), code by code.
struct CaraGlifos {
  std::vector<QString> familias;
  std::array<std::vector<GlifoDeCodigo>, 256> codigos;
  std::array<bool, 256> hallado{};
  // Codes that stand for a blank: they leave no ink, and the gap they leave
  // tells a PDF reader where a word ends, as it does in typeset documents.
  std::array<bool, 256> blanco{};
};

int IndiceFamilia(CaraGlifos& cara, const QString& familia) {
  for (size_t k = 0; k < cara.familias.size(); ++k) {
    if (cara.familias[k] == familia) return static_cast<int>(k);
  }
  cara.familias.push_back(familia);
  return static_cast<int>(cara.familias.size() - 1);
}

// The glyphs Qt draws for one code of the face: laid out alone, as drawing
// the code alone lays it out, fallback fonts included.
void Hallar(CaraGlifos& cara, const FontSpec& f, unsigned char codigo) {
  cara.hallado[codigo] = true;
  QFont q = QtFontFor(f);
  q.setPixelSize(static_cast<int>(kPixelesReferencia));
  q.setUnderline(false);
  q.setStrikeOut(false);
  const char byte = static_cast<char>(codigo);
  const QString texto = QtTextFor(f.name, std::string_view(&byte, 1));
  cara.blanco[codigo] = texto == QStringLiteral(" ");
  QTextLayout layout(texto, q);
  layout.beginLayout();
  const QTextLine linea = layout.createLine();
  layout.endLayout();
  if (!linea.isValid()) return;
  for (const QGlyphRun& tramo : layout.glyphRuns()) {
    const int familia = IndiceFamilia(cara, tramo.rawFont().familyName());
    const QList<quint32> indices = tramo.glyphIndexes();
    const QList<QPointF> posiciones = tramo.positions();
    for (qsizetype k = 0; k < indices.size() && k < posiciones.size(); ++k) {
      cara.codigos[codigo].push_back({familia, indices[k], posiciones[k].x() / kPixelesReferencia,
                                      (posiciones[k].y() - linea.ascent()) / kPixelesReferencia});
    }
  }
}

// One glyph of a run, placed in device pixels.
struct GlifoColocado {
  int familia;
  quint32 indice;
  double x, y;    // the code's origin on the baseline, pixels
  double dx, dy;  // ems
};

// The glyphs of the run's codes, found under the lock shared by every
// surface and thread; the families they come from in `familias`.
std::vector<GlifoColocado> GlifosDelTramo(const TextRun& run, double y, double px_por_twip,
                                          std::vector<QString>& familias) {
  static std::mutex guarda;
  static std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<CaraGlifos>> caras;
  const std::lock_guard<std::mutex> cierre(guarda);
  std::unique_ptr<CaraGlifos>& cara = caras[{run.font.name, run.font.bold, run.font.italic}];
  if (!cara) cara = std::make_unique<CaraGlifos>();
  // Blanks are left out but where they carry a line under or through the text.
  const bool con_blancos = run.font.underline || run.font.strikethru;
  std::vector<GlifoColocado> glifos;
  glifos.reserve(run.text.size());
  for (size_t k = 0; k < run.text.size(); ++k) {
    const auto codigo = static_cast<unsigned char>(run.text[k]);
    if (!cara->hallado[codigo]) Hallar(*cara, run.font, codigo);
    if (cara->blanco[codigo] && !con_blancos) continue;
    for (const GlifoDeCodigo& g : cara->codigos[codigo]) {
      glifos.push_back({g.familia, g.indice, run.x[k] * px_por_twip, y, g.dx, g.dy});
    }
  }
  familias = cara->familias;
  return glifos;
}

}  // namespace

const QRawFont& DibujanteTramos::FuenteCruda(const QPainter& painter, const QString& familia,
                                             const FontSpec& f, double escala) {
  const int dpi = painter.device()->logicalDpiY();
  const auto clave = std::make_tuple(familia, f.bold, f.italic, f.size * escala, dpi);
  auto it = fuentes_.find(clave);
  if (it != fuentes_.end()) return it->second;
  if (fuentes_.size() >= kMaxFuentesCrudas) fuentes_.clear();
  FontSpec dibujada = f;
  dibujada.size *= escala;
  QFont q = QtFontFor(dibujada);
  q.setFamilies({familia});
  q.setStyleStrategy(QFont::StyleStrategy(q.styleStrategy() | QFont::NoFontMerging));
  return fuentes_[clave] = QRawFont::fromFont(QFont(q, painter.device()));
}

void DibujanteTramos::Dibujar(QPainter& painter, const TextRun& run, double base,
                              double px_por_twip, double escala) {
  std::vector<QString> familias;
  const std::vector<GlifoColocado> glifos =
      GlifosDelTramo(run, (run.y + base) * px_por_twip, px_por_twip, familias);
  // One glyph run for each font file the run's glyphs come from, placed
  // from its first glyph's origin: Qt draws a run's underline from there.
  for (int familia = 0; familia < static_cast<int>(familias.size()); ++familia) {
    QList<quint32> indices;
    QList<QPointF> posiciones;
    const QRawFont* fuente = nullptr;
    QPointF origen;
    for (const GlifoColocado& g : glifos) {
      if (g.familia != familia) continue;
      if (!fuente) {
        fuente = &FuenteCruda(painter, familias[familia], run.font, escala);
        origen = QPointF(g.x, g.y);
      }
      const double em = fuente->pixelSize();
      indices.push_back(g.indice);
      posiciones.push_back(QPointF(g.x + g.dx * em, g.y + g.dy * em) - origen);
    }
    if (indices.isEmpty() || !fuente->isValid()) continue;
    QGlyphRun tramo;
    tramo.setRawFont(*fuente);
    tramo.setGlyphIndexes(indices);
    tramo.setPositions(posiciones);
    tramo.setUnderline(run.font.underline);
    tramo.setStrikeOut(run.font.strikethru);
    painter.drawGlyphRun(origen, tramo);
  }
}
