#pragma once
// The wizard's artwork, all drawn in code: the welcome banner, the
// wizard's character Quilly, the picture buttons in their two looks, the
// bottom band, the default subject picture and the window's icon. Sizes
// are in the window's pixels; every picture is made at the pixel ratio it
// will be shown at.

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

inline constexpr int kAnchoBanner = 201, kAltoBanner = 482;
inline constexpr int kAnchoQuilly = 122, kAltoQuilly = 130;
inline constexpr int kAnchoBotonAsistente = 141, kAltoBotonAsistente = 34;
inline constexpr int kAnchoImagenAsignatura = 178, kAltoImagenAsignatura = 50;

// The wizard's face, Arial, `puntos` points on a 96-dpi screen (the same
// pixel size on every screen).
QFont FuenteAsistente(double puntos, bool negrita = false);

// The banner along the welcome page's left edge.
QPixmap ArteBanner(qreal dpr);
// Quilly, the round flask with a quill who greets the teacher.
QPixmap ArteQuilly(qreal dpr);
// A picture button without caption: the usable look or the disabled one.
QPixmap ArteBotonAsistente(bool habilitado, qreal dpr);
// The band behind the check boxes and the buttons, over `ancho` × `alto`.
void DibujarFranja(QPainter& p, int ancho, int alto);
// The picture of a subject that has none of its own, with its name.
QPixmap ArteAsignaturaDefecto(const QString& nombre, qreal dpr);
// The icon of a document kind, 12 × 16: 1 questions, 2 exercises,
// 3 problems, 4 theory.
inline constexpr int kAnchoIconoTipo = 12, kAltoIconoTipo = 16;
QPixmap ArteIconoTipo(int clase, qreal dpr);
// The window's icon at 16, 32 and 48 pixels.
QIcon IconoAsistente();
