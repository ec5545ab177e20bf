#pragma once
// The text of a page's content stream written compactly. Qt's PDF writer
// draws every run of text as a text object of its own, wrapped in its
// colour and graphics state:
//
//   q  /CSp cs 0 0 0 scn  /GSa gs  BT  /F7 100 Tf 1 0 0 -1 0 0 Tm
//   233.359375 -839.406250 Td <0001> Tj
//   50.8281250 0 Td <0005> Tj  ...  ET  Q
//
// placing and showing every glyph with operators of its own. Rewritten,
// the runs that follow one another in the same colour and state share one
// text object, a font or matrix is set only where it changes, and each line
// of glyphs in one font is shown by one operator, its kerning adjustments
// keeping every glyph within half a thousandth of an em of where it was:
//
//   q  /CSp cs 0 0 0 scn  /GSa gs  BT  .83 Tc  /F7 100 Tf 1 0 0 -1 0 0 Tm
//   233.36 -839.41 Td [<0001>-1<00050002>]TJ  ...  ET  Q
//
// The character spacing (Tc) is the gap the layout leaves between the
// glyphs of the stream, so that most adjustments come out as none. Text
// objects of another make, and everything that is not text, stay byte for
// byte as they were.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pdf/pdf_fonts.h"

namespace pdf {

// The widths of the font that the page's resources name `nombre` (without
// the "/"), nullptr when the rewriter cannot place its glyphs.
using FuentesDeRecurso = std::function<const AnchosFuente*(std::string_view nombre)>;

// The content stream `contenido` rewritten; nothing when it holds what the
// rewriter does not follow (syntax it cannot read, an inline image, the
// operators of character and word spacing, scaling, leading and rise, or
// of moving to the next line), which then stays as it is.
std::optional<std::string> ReescribirTexto(std::string_view contenido,
                                           const FuentesDeRecurso& fuentes);

}  // namespace pdf
