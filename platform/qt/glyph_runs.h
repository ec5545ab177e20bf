#pragma once
// Runs of text drawn as Qt glyph runs: every character's glyph at the
// position the layout gave it, in one text object per run (and font file),
// where drawing the characters one by one makes one object, one shaping and
// one font look-up per glyph.
//
// Which glyph a code draws, and from which font file (the face's own, or a
// fallback for a character it lacks), is found once per face as Qt's own
// text drawing finds it, so a run looks as its characters drawn one by one.

#include <QPainter>
#include <QRawFont>
#include <QString>
#include <map>
#include <tuple>

#include "engine/surface.h"

class DibujanteTramos {
 public:
  // Draws `run` with `painter`, in its pen. `px_por_twip` turns
  // twips of the page into the painter's pixels, `escala` is the zoom the
  // font is drawn at, `base` the run's baseline below its nominal top (twips).
  void Dibujar(QPainter& painter, const TextRun& run, double base, double px_por_twip,
               double escala);

 private:
  // The font file `familia` in the run's face, at the run's size on the
  // painter's device, as drawing text there uses it.
  const QRawFont& FuenteCruda(const QPainter& painter, const QString& familia, const FontSpec& f,
                              double escala);
  std::map<std::tuple<QString, bool, bool, double, int>, QRawFont> fuentes_;
};
