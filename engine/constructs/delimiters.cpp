#include "engine/constructs/delimiters.h"

#include "engine/blocks.h"
#include "engine/constructs/arc.h"
#include "engine/constructs/construct_kit.h"

namespace {

// Every length is a multiple of u = 0.1 TH: the stems stand 2u outside the
// content and reach u beyond its top and bottom; a brace takes 2u more room
// for its middle point. The stroke is g = 0.04 TH, at least 1 twip.
constexpr double kUnidad = 0.1;
constexpr double kTrazo = 0.04;
// Arcs are drawn in 8 straight pieces.
constexpr int kSegmentosArco = 8;

// The content's edges and the lengths of one construct, as drawn.
struct Marco {
  double L, R, T, B, M, h;  // content's left, right, top, bottom, middle; height
  double u, g;
};

void Linea(Surface& s, double x, double y, double dx, double dy) {
  s.Line(x, y, x + dx, y + dy);
}

void Izquierdo(char c, const Marco& k, Contexto& ctx) {
  Surface& s = ctx.destino;
  const double u = k.u, g = k.g, x = k.L - 2 * u - g / 2;
  switch (c) {
    case '|':
      Linea(s, x, k.T - u, 0, k.h + 2 * u);
      break;
    case '[':
      Linea(s, x, k.T - u, 2 * u, 0);
      Linea(s, x, k.T - u, 0, k.h + 2 * u);
      Linea(s, x, k.B + u, 2 * u, 0);
      break;
    case ']':  // turned outwards: the stem stands u outside the content
      Linea(s, k.L - 3 * u - g / 2, k.T - u, 2 * u, 0);
      Linea(s, k.L - u - g / 2, k.T - u, 0, k.h + 2 * u);
      Linea(s, k.L - 3 * u - g / 2, k.B + u, 2 * u, 0);
      break;
    case '(':
      HTFC_DibujarArco(k.L + 2 * u - g / 2, k.T + 2 * u, 4 * u, 120, 180, g / 3, g, kSegmentosArco,
                       ctx);
      Linea(s, x, k.T + 2 * u, 0, k.h - 4 * u);
      HTFC_DibujarArco(k.L + 2 * u - g / 2, k.B - 2 * u, 4 * u, 180, 240, g, g / 3, kSegmentosArco,
                       ctx);
      break;
    case '{':
      HTFC_DibujarArco(k.L + u - g / 2, k.T + u, 3 * u, 105, 180, g / 3, g, kSegmentosArco, ctx);
      Linea(s, x, k.T + u, 0, k.h / 2 - 4 * u);
      HTFC_DibujarArco(k.L - 5 * u - g / 2, k.M - 3 * u, 3 * u, 285, 360, g / 3, g, kSegmentosArco,
                       ctx);
      HTFC_DibujarArco(k.L - 5 * u - g / 2, k.M + 3 * u, 3 * u, 0, 75, g, g / 3, kSegmentosArco,
                       ctx);
      Linea(s, x, k.M + 3 * u, 0, k.h / 2 - 4 * u);
      HTFC_DibujarArco(k.L + u - g / 2, k.B - u, 3 * u, 180, 255, g, g / 3, kSegmentosArco, ctx);
      break;
  }
}

void Derecho(char c, const Marco& k, Contexto& ctx) {
  Surface& s = ctx.destino;
  const double u = k.u, g = k.g, x = k.R + 2 * u + g / 2;
  switch (c) {
    case '|':
      Linea(s, x, k.T - u, 0, k.h + 2 * u);
      break;
    case ']':
      Linea(s, x, k.T - u, -2 * u, 0);
      Linea(s, x, k.T - u, 0, k.h + 2 * u);
      Linea(s, x, k.B + u, -2 * u, 0);
      break;
    case '[':  // turned outwards
      Linea(s, k.R + 3 * u + g / 2, k.T - u, -2 * u, 0);
      Linea(s, k.R + u + g / 2, k.T - u, 0, k.h + 2 * u);
      Linea(s, k.R + 3 * u + g / 2, k.B + u, -2 * u, 0);
      break;
    case ')':
      HTFC_DibujarArco(k.R - 2 * u + g / 2, k.T + 2 * u, 4 * u, 0, 60, g, g / 3, kSegmentosArco,
                       ctx);
      Linea(s, x, k.T + 2 * u, 0, k.h - 4 * u);
      HTFC_DibujarArco(k.R - 2 * u + g / 2, k.B - 2 * u, 4 * u, 300, 360, g / 3, g, kSegmentosArco,
                       ctx);
      break;
    case '}':
      HTFC_DibujarArco(k.R - u + g / 2, k.T + u, 3 * u, 0, 75, g, g / 3, kSegmentosArco, ctx);
      Linea(s, x, k.T + u, 0, k.h / 2 - 4 * u);
      HTFC_DibujarArco(k.R + 5 * u + g / 2, k.M - 3 * u, 3 * u, 180, 255, g, g / 3, kSegmentosArco,
                       ctx);
      HTFC_DibujarArco(k.R + 5 * u + g / 2, k.M + 3 * u, 3 * u, 105, 180, g / 3, g, kSegmentosArco,
                       ctx);
      Linea(s, x, k.M + 3 * u, 0, k.h / 2 - 4 * u);
      HTFC_DibujarArco(k.R - u + g / 2, k.B - u, 3 * u, 285, 360, g / 3, g, kSegmentosArco, ctx);
      break;
  }
}

class Delimitadores : public Construccion {
 public:
  char izquierdo = ' ', derecho = ' ';
  double u = 0, g = 0;
  Parte contenido;

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x = s.CurrentX(), y = s.CurrentY();
    const HTFC_Caja& C = contenido.caja;
    ctx.DibujarParte(contenido, x, y);
    s.SetDrawWidth(ctx.PixelesPluma(g));
    Marco k{x - C.X0, x + C.Ancho, y - C.Ascenso, y + C.Alto, y + (C.Alto - C.Ascenso) / 2, 0, u,
            g};
    k.h = k.B - k.T;
    Izquierdo(izquierdo, k, ctx);
    Derecho(derecho, k, ctx);
    s.SetDrawWidth(1);
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_Nes(const std::string& bloque, std::string_view, Contexto& ctx) {
  GuardaFuente guarda(ctx.destino);
  auto d = std::make_unique<Delimitadores>();
  const double th = ctx.TH();
  d->u = kUnidad * th;
  d->g = AlMenos(kTrazo * th, 1);
  // The two characters after the tag are the delimiters. A block too short
  // to hold both before its closing tag has those it holds and no content.
  // An unbalanced block shows its red error word between no delimiters.
  std::string cuerpo = SinExtremos(bloque, 5, 5);
  if (bloque == BloqueError("#NES(", "#NES)")) cuerpo = "  " + cuerpo;
  if (cuerpo.size() >= 1) d->izquierdo = cuerpo[0];
  if (cuerpo.size() >= 2) d->derecho = cuerpo[1];
  d->contenido = ctx.MedirParte(cuerpo.size() > 2 ? cuerpo.substr(2) : "");

  const HTFC_Caja& C = d->contenido.caja;
  const double extra_izq = d->izquierdo == '{' ? 2 * d->u : 0;
  const double extra_der = d->derecho == '}' ? 2 * d->u : 0;
  HTFC_Caja& caja = d->caja;
  caja.X0 = 3 * d->u + C.X0 + d->g + extra_izq;
  caja.Ancho = 3 * d->u + C.Ancho + d->g + extra_der;
  caja.Ascenso = C.Ascenso + 2 * d->u;
  caja.Base = C.Base;
  caja.Alto = C.Alto + 2 * d->u;
  caja.Texto = bloque;
  return d;
}
