#pragma once
// The pictures of the tool-bar buttons, drawn in code on a 32 × 32 grid
// (QPainter paths; strokes of odd width sit on half pixels so that they
// stay sharp on a plain screen). The painter's transform places and scales
// the grid, so the same drawing serves every pixel ratio.

#include <QColor>

class QPainter;

// Icon of tool-bar button `indice` (0 Open ... 11 Help), drawn into the
// square (0, 0)-(32, 32).
void DibujarIcono(QPainter& p, int indice);

namespace iconos {

// The ink of every outline.
inline const QColor kTinta(58, 66, 78);

// By family, each in its own source file.
void Abrir(QPainter& p);
void Nueva(QPainter& p);
void Guardar(QPainter& p);
void Copiar(QPainter& p);
void Pegar(QPainter& p);
void Imprimir(QPainter& p);
void Regenerar(QPainter& p);
void Deshacer(QPainter& p);
void Rehacer(QPainter& p);
void Cortar(QPainter& p);
void Zoom(QPainter& p);
void Ayuda(QPainter& p);

// A sheet of paper with its top-right corner folded and `lineas` lines of
// writing, in the rectangle (x, y, ancho, alto).
void Hoja(QPainter& p, double x, double y, double ancho, double alto, int lineas);

}  // namespace iconos
