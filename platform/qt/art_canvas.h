#pragma once
// The canvas every picture drawn in code starts from: transparent, sized in
// the window's pixels and made at the screen's pixel ratio, so the picture
// is sharp on plain and high-density screens alike.

#include <QPixmap>

QPixmap Lienzo(int ancho, int alto, qreal dpr);
