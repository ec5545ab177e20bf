#pragma once
// A GIF89a writer for one picture of at most 256 colours.

#include <QImage>
#include <QString>

// Writes `imagen` (any format) as a GIF file, its colours reduced to a
// palette of at most 256 taken from the picture itself. False when the file
// cannot be written.
bool GuardarGif(const QImage& imagen, const QString& archivo);
