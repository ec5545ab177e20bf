#pragma once
// What a recording-surface log draws, as geometry: each text but a blank as the cell
// the fixed metrics give it (10 × size twips per character wide, 22.5 ×
// size high, from its nominal top-left; for "+", "–" and "=" only the
// middle of it, where their ink is), each line as a segment. Used to
// check that nested constructs do not draw over one another.

#include <string>
#include <vector>

namespace drawn {

struct Celda {
  double x1, y1, x2, y2;
  std::string texto;  // the log line
};

struct Trazo {
  double x1, y1, x2, y2;
  std::string texto;
};

struct Dibujo {
  std::vector<Celda> celdas;
  std::vector<Trazo> trazos;
};

Dibujo Leer(const std::string& log);

// The first clash found, as a readable text; "" when none: two text cells
// that share more than `holgura` twips in both directions, or a stroke
// that passes through a text cell shrunk by `holgura` on every side.
std::string Choque(const Dibujo& d, double holgura = 1);

// Everything drawn, as {left, top, right, bottom} (stroke centre lines).
struct Extension {
  double x1, y1, x2, y2;
};
Extension Alcance(const Dibujo& d);

}  // namespace drawn
