#pragma once
// The artwork of the tool bar and of the page buttons, all drawn in code:
// the strip's background, the button pictures in their four looks (the
// caption is printed into them afterwards) and the two page arrows. Every
// picture is made at the pixel ratio of the screen it will be shown on, so
// it is sharp on plain and on high-density screens alike; sizes are given
// in the window's pixels.

#include <QColor>
#include <QPixmap>
#include <QString>

class QFont;
class QPainter;
class QRectF;

inline constexpr int kAnchoBoton = 60;  // a tool-bar button, pixels
inline constexpr int kAltoBoton = 53;
inline constexpr int kAltoBarraHerramientas = 55;
// The strip's colour; its background runs from a little lighter at the top
// to a little darker at the bottom around it.
inline const QColor kColorBarra(244, 244, 236);
// The rule along the strip's bottom edge.
inline const QColor kColorRegla(168, 168, 156);

enum class Aspecto { Normal, Encima, Pulsado, Inactivo };

// The strip's background over `zona` (the strip's own coordinates).
void DibujarFondoBarra(QPainter& p, const QRectF& zona);

// The picture of button `indice` (0 to 11) in `aspecto`, without caption:
// the strip's background, the plate of a button under the pointer or
// pressed, and the icon in the upper part (the lower 14 pixels are left to
// the caption). A pressed picture stands one pixel right and down.
QPixmap ArteBoton(int indice, Aspecto aspecto, qreal dpr);

// The captions' font: Arial 8 points on a 96-dpi screen, 11 pixels high at
// every resolution.
QFont FuenteCaption();

// Prints `texto` into `imagen` with its top-left corner at (x, y) pixels.
void ImprimirCaption(QPixmap& imagen, const QString& texto, double x, double y,
                     const QColor& color);

// A page button, 19 × 20 pixels: an arrow pointing right (next page) or
// left (previous), at rest or pressed.
inline constexpr int kAnchoBotonPagina = 19;
inline constexpr int kAltoBotonPagina = 20;
QPixmap ArteBotonPagina(bool siguiente, bool pulsado, qreal dpr);
