#include "engine/constructs/arc.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace {

// A tapered tip is at least one pixel wide, two on a printer, whose pixels
// are so small that a single one would vanish.
double PlumaMinima(const Contexto& ctx) {
  return ctx.EsImpresora() ? 2 : 1;
}

}  // namespace

void HTFC_DibujarArco(double cx, double cy, double radio, double inicio, double fin,
                      double pluma_inicio, double pluma_fin, int segmentos, Contexto& ctx) {
  Surface& s = ctx.destino;
  if (segmentos < 1 || !std::isfinite(inicio) || !std::isfinite(fin)) return;
  const int pluma_guardada = s.DrawWidth();
  if (fin < inicio) fin += 360 * std::ceil((inicio - fin) / 360);
  const double rad = 4 * std::atan(1.0) / 180;
  const double a1 = inicio * rad, a2 = fin * rad;
  const double minimo = PlumaMinima(ctx);
  const double p1 = std::max(pluma_inicio / ctx.TwipsPorPixel(), minimo);
  const double p2 = std::max(pluma_fin / ctx.TwipsPorPixel(), minimo);
  auto punto_x = [&](double t) { return cx + radio * std::cos(t); };
  auto punto_y = [&](double t) { return cy - radio * std::sin(t); };
  for (int i = 0; i < segmentos; ++i) {
    const double t1 = a1 + (a2 - a1) * i / segmentos;
    const double t2 = a1 + (a2 - a1) * (i + 1) / segmentos;
    // The last segment's pen is one step short of the end pen.
    const double pluma = std::max(p1 + (p2 - p1) * i / segmentos, minimo);
    const double exacta = std::round(pluma * 1e9) / 1e9;  // 4.5000000001 is a half
    s.SetDrawWidth(static_cast<int>(std::min(rt::RoundHalfEven(exacta), 2000.0)));
    s.Line(punto_x(t1), punto_y(t1), punto_x(t2), punto_y(t2));
  }
  s.SetDrawWidth(pluma_guardada);
}
