#pragma once
// The fonts the markup names, drawn with fonts every Debian machine can
// install: "Times New Roman", "Arial" and "Courier New" with the
// metric-compatible Liberation Serif, Sans and Mono (fonts-liberation2);
// "Symbol" and "MT Extra" with Liberation Serif and DejaVu Serif and Sans
// (fonts-dejavu-core), their codes turned into the Unicode characters they
// stand for. Any other name is asked of the system as it
// stands, with Liberation Serif behind it.

#include <QFont>
#include <QString>
#include <string_view>

#include "engine/surface.h"

// The Qt font for a surface font (its size in points of the paint device).
QFont QtFontFor(const FontSpec& font);

// The text to draw for `text` in the surface font named `font_name`.
QString QtTextFor(std::string_view font_name, std::string_view text);
