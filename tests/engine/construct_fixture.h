#pragma once
// Constructs measured and drawn on their own, on the fixed-metric surface
// (engine/recording_surface.h): at 12 points TH is 270 twips, a character
// 120 wide (a plain one 122 with its 1-twip gaps), the text axis 154.98
// below the text top. A line is drawn with its nominal top at y = its
// Ascenso, so that nothing it draws lies above 0.

#include <memory>
#include <string>

#include "engine/construct.h"
#include "engine/line_layout.h"
#include "tests/engine/engine_fixture.h"

class ConstructTest : public EnginePage {
 protected:
  // The line measured in Times New Roman at `size` points (no wrapping).
  std::unique_ptr<LineaMedida> Measure(const std::string& line, double size = 12) {
    surface.SetFont(FontSpec{});
    surface.SetFontSize(size);
    surface.SetForeColor(0);
    EstadoHTFC().HTFC_NivelFraccion = EstadoHTFC().HTFC_NivelExponente = 0;
    return HTFC_MedirLinea(line, ctx, false);
  }

  // The box of the line's construct number `which` (0 the first).
  HTFC_Caja Box(const std::string& line, double size = 12, int which = 0) {
    const auto measured = Measure(line, size);
    for (const auto& item : measured->construcciones) {
      if (which-- == 0) return item.construccion->caja;
    }
    ADD_FAILURE() << "no such construct in " << line;
    return {};
  }

  // What the line draws, measured and then drawn from (x, its Ascenso).
  std::string Draw(const std::string& line, double size = 12, double x = 0) {
    const auto measured = Measure(line, size);
    surface.SetFont(FontSpec{});
    surface.SetFontSize(size);
    surface.ClearLog();
    surface.MoveTo(x, measured->caja.Ascenso);
    HTFC_DibujarLinea(*measured, ctx);
    return surface.Log();
  }

  Contexto ctx{surface};
};

// The box fields in one text, for messages and table tests.
inline std::string Campos(const HTFC_Caja& c) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "{%.3f, %.3f, %.3f, %.3f, %.3f}", c.X0, c.Ancho, c.Ascenso, c.Base,
                c.Alto);
  return buf;
}
