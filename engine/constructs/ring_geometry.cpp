#include "engine/constructs/ring_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The ring's radius is 1.5 TH, at least 15 twips.
constexpr double kRadio = 1.5, kRadioMinimo = 15;
// The side of a substituent in the draw pass: |cos| above the square root
// of 0.501 (0.70781, just above cos 45°) is top or bottom.
const double kLimiteCoseno = std::sqrt(0.501);
// Double bonds: two lines 0.15 TH apart; on an oblique corner the outer
// one starts 0.13 TH further along the bond.
constexpr double kMedioDoble = 0.075, kDesfase = 0.13;
// Sideways bonds are 0.6 TH long.
constexpr double kLateral = 0.6;

double Radianes(double grados) {
  return grados * std::acos(-1.0) / 180;
}

}  // namespace

GeometriaAnillo::GeometriaAnillo(int n_esquinas, char variante, double th)
    : n(n_esquinas), R(std::max(kRadio * th, kRadioMinimo)), paso(360.0 / n_esquinas) {
  switch (variante) {
    case 'H':
    case 'L':
      inicio = paso / 2;  // an edge at the top
      break;
    case 'I':
      inicio = -90;  // corner 1 straight left
      break;
    case 'D':
      inicio = 90;  // corner 1 straight right
      break;
    default:
      inicio = 0;  // corner 1 straight up
  }
  L = T = derecha = abajo = 0;
  for (int k = 1; k <= n; ++k) {
    const double a = Radianes(Angulo(k));
    L = std::max(L, -R * std::sin(a));
    derecha = std::max(derecha, R * std::sin(a));
    T = std::max(T, R * std::cos(a));
    abajo = std::max(abajo, -R * std::cos(a));
  }
}

double GeometriaAnillo::Grados(double angulo) {
  if (angulo >= 360) return angulo - 360;
  if (angulo < 0) return angulo + 360;
  return angulo;
}

Lado LadoMedido(double grados) {
  if (grados <= 44 || grados >= 316) return Lado::Arriba;
  if (grados <= 136) return Lado::Derecha;
  if (grados <= 224) return Lado::Abajo;
  return Lado::Izquierda;
}

Lado LadoDibujado(double angulo) {
  const double c = std::cos(Radianes(angulo)), s = std::sin(Radianes(angulo));
  if (std::fabs(c) > kLimiteCoseno) return c >= 0 ? Lado::Arriba : Lado::Abajo;
  return s >= 0 ? Lado::Derecha : Lado::Izquierda;
}

std::vector<Trazo> EnlaceEsquina(char letra, double grados, double px, double py,
                                 const HTFC_Caja& b, double th, double c) {
  if (letra != 'S' && letra != 'D') return {};
  const bool doble = letra == 'D';
  const double m = kMedioDoble * th, d = kDesfase * th, lateral = kLateral * th;
  // Bonds reach the text they join: up through the text's depth below its
  // axis and 0.15 TH more (c more on an oblique corner, whose text stands
  // higher); down to the text's top, 0.45 TH to 0.6 TH below the corner
  // (its text starts 0.5 TH down) plus the text's ascent. The outer line of
  // a double bond on an oblique corner is 0.13 TH shorter or longer so that
  // both end on the same level. The two lower oblique corners are not mirror
  // images: a single bond down-right ends 0.15 TH lower than down-left.
  const double up = b.Alto - b.Base;
  if (grados <= 1 || grados >= 359) {  // straight up
    const double len = -(up + 0.15 * th);
    if (!doble) return {{px, py, 0, len}};
    return {{px - m, py, 0, len}, {px + m, py, 0, len}};
  }
  if (grados <= 44) {  // up, right of the top
    if (!doble) return {{px, py, 0, -(up + c)}};
    return {{px - m, py, 0, -(up + c)}, {px + m, py + d, 0, -(up + c + d)}};
  }
  if (grados <= 136) {  // right
    if (!doble) return {{px, py, lateral, 0}};
    return {{px, py - m, lateral, 0}, {px, py + m, lateral, 0}};
  }
  // Down to the top of a text below.
  const double asc = b.Ascenso;
  if (grados <= 179) {
    if (!doble) return {{px, py, 0, 0.6 * th + c + asc}};
    return {{px - m, py, 0, 0.6 * th + c + asc}, {px + m, py - d, 0, 0.58 * th + c + asc}};
  }
  if (grados <= 181) {  // straight down
    if (!doble) return {{px, py, 0, 0.54 * th + asc}};
    return {{px - m, py, 0, 0.58 * th + asc}, {px + m, py, 0, 0.58 * th + asc}};
  }
  if (grados <= 224) {
    if (!doble) return {{px, py, 0, 0.45 * th + c + asc}};
    return {{px - m, py - d, 0, 0.58 * th + c + asc}, {px + m, py, 0, 0.45 * th + c + asc}};
  }
  if (grados <= 316) {  // left
    if (!doble) return {{px, py, -lateral, 0}};
    return {{px, py - m, -lateral, 0}, {px, py + m, -lateral, 0}};
  }
  // up, left of the top
  if (!doble) return {{px, py, 0, -(up + c)}};
  return {{px - m, py + d, 0, -(up + c + d)}, {px + m, py, 0, -(up + c)}};
}
