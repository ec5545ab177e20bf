#pragma once
// A construct family measured and drawn on its own, on the fixed-metric
// surface in Times New Roman 12: TH 270, 120 twips per character (122 for
// a plain character with its two 1-twip gaps), axis 0.574 TH = 154.98.

#include <memory>
#include <string>

#include "engine/construct.h"
#include "tests/engine/engine_fixture.h"

class StructureTest : public EnginePage {
 protected:
  static constexpr double kTH = 270;
  static constexpr double kAxis = 0.574 * kTH;

  // The construct's box, measured in Times New Roman 12.
  std::unique_ptr<Construccion> Measure(MedirConstruccion medir, const std::string& block) {
    surface.SetFont(FontSpec{});
    return medir(block, block.substr(0, 5), ctx);
  }
  // What it draws with its nominal top-left at (x, y), as the interpreter
  // calls it (CurrentX already moved by X0).
  std::string Draw(Construccion& c, double x = 1000, double y = 2000) {
    surface.ClearLog();
    surface.SetFont(FontSpec{});
    surface.MoveTo(x, y);
    c.Dibujar(ctx);
    return surface.Log();
  }
  Contexto ctx{surface};
};

// Checks all five measures of a box.
#define EXPECT_BOX(box, x0, ancho, ascenso, base, alto) \
  do {                                                  \
    EXPECT_NEAR((box).X0, (x0), 0.01);                  \
    EXPECT_NEAR((box).Ancho, (ancho), 0.01);            \
    EXPECT_NEAR((box).Ascenso, (ascenso), 0.01);        \
    EXPECT_NEAR((box).Base, (base), 0.01);              \
    EXPECT_NEAR((box).Alto, (alto), 0.01);              \
  } while (0)
