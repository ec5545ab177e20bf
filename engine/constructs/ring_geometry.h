#pragma once
// The geometry of a ring formula: where its corners lie, which side of the
// ring a substituent stands on, and the lines of a corner's bond. Lengths
// are twips; angles are degrees measured from straight up, clockwise on
// the page.

#include <vector>

#include "engine/box.h"

struct GeometriaAnillo {
  // n corners; `variante` V, H, L, I or D; `th` the text height TH.
  GeometriaAnillo(int n, char variante, double th);

  int n;
  double R;        // radius: centre to every corner
  double paso;     // 360 / n
  double inicio;   // angle of corner 1
  double L;        // how far the ring reaches left of its centre
  double T;        // how far it reaches above its centre
  double derecha;  // how far it reaches right of its centre
  double abajo;    // how far it reaches below its centre

  // Angle of corner k (1-based); corner n + 1 is corner 1 again.
  double Angulo(int k) const { return (k - 1) * paso + inicio; }
  // The angle brought into 0 .. 360.
  static double Grados(double angulo);
};

// The four sides of a ring a substituent text can stand on.
enum class Lado { Arriba, Derecha, Abajo, Izquierda };
// The side of the measure pass (angle limits 44, 136, 224 and 316).
Lado LadoMedido(double grados);
// The side of the draw pass (the cosine against the square root of 0.501);
// the same side as LadoMedido for every angle the ring tags produce.
Lado LadoDibujado(double angulo);

// One bond line: from (x, y) by (dx, dy).
struct Trazo {
  double x, y, dx, dy;
};

// The lines joining corner (px, py) at `grados` to its substituent, whose
// box is `b`: one for "S", two for "D", none for any other letter. `c` is
// the ring's margin (0.05 TH, at least 15 twips).
std::vector<Trazo> EnlaceEsquina(char letra, double grados, double px, double py,
                                 const HTFC_Caja& b, double th, double c);
