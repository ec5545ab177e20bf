#include "engine/constructs/roots.h"

#include <algorithm>
#include <optional>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"

namespace {

// The sign's lengths, fractions of TH, none below 15 twips (one screen pixel).
struct MedidasRaiz {
  explicit MedidasRaiz(double th)
      : p(AlMenos(0.0323 * th, kMin)),  // pen of the thin strokes
        q(AlMenos(0.0354 * th, kMin)),  // gap from the radicand's top up to the bar
        r(AlMenos(0.0754 * th, kMin)),  // depth of the sign's lowest point below the radicand
        s(AlMenos(0.04 * th, kMin)),    // gap between the index and the knee
        e(AlMenos(0.067 * th, kMin)),   // drop of the tick's left end
        f(AlMenos(0.05 * th, kMin)),    // pen of the thick stroke
        o(AlMenos(0.09 * th, kMin)),    // overhang of the bar beyond the radicand
        a(AlMenos(0.08 * th, kMin)),    // gap between the sign and the radicand
        i(AlMenos(0.215 * th, kMin)),   // width of the long thin stroke
        j(AlMenos(0.175 * th, kMin)),   // width of the thick stroke
        k(AlMenos(0.12 * th, kMin)),    // width of the tick
        m(AlMenos(0.26 * th, kMin)) {}  // radicand's left edge to the index's right edge
  static constexpr double kMin = 15;
  double p, q, r, s, e, f, o, a, i, j, k, m;
};

// The index is set at 8/12 of the size in force, whatever the script level.
constexpr double kTamanoIndice = 8.0 / 12.0;
// The knee stands at 0.4 of the sign's height above its lowest point.
constexpr double kAlturaRodilla = 0.4;

struct PiezasRaiz {
  std::optional<std::string> indice;
  std::string radicando;
};

PiezasRaiz Cortar(const std::string& bloque, std::string_view etiqueta) {
  PiezasRaiz piezas;
  const std::string cuerpo = SinExtremos(bloque, 5, 5);
  piezas.radicando = cuerpo;
  if (etiqueta == "#CUR(") {
    piezas.indice.emplace(1, '3');  // the cube root's index
  } else if (etiqueta == "#RAD(" && cuerpo.find("#RI(") != std::string::npos) {
    // The index block is expected at the very start of the body: the
    // radicand is what follows as many characters as the block has.
    const std::string bloque_indice = HTFC_ExtraerBloque(cuerpo, "#RI(", "#RI)");
    piezas.indice = SinExtremos(bloque_indice, 4, 4);
    piezas.radicando = DesdeCaracter(cuerpo, static_cast<long>(bloque_indice.size()) + 1);
  }
  return piezas;
}

class Raiz : public Construccion {
 public:
  explicit Raiz(double th) : d(th) {}
  MedidasRaiz d;
  Parte radicando;
  std::optional<Parte> indice;
  double hr = 0, v = 0;  // the sign's height and the knee's height above its lowest point

  void Dibujar(Contexto& ctx) override;

 private:
  void Trazo(Contexto& ctx, double pluma, double x1, double y1, double x2, double y2) {
    ctx.destino.SetDrawWidth(ctx.PixelesPluma(pluma));
    ctx.destino.Line(x1, y1, x2, y2);
  }
};

void Raiz::Dibujar(Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente fuente(s);
  const double x = s.CurrentX(), y = s.CurrentY();
  const HTFC_Caja& R = radicando.caja;
  ctx.DibujarParte(radicando, x + R.X0, y);
  if (indice) {
    const HTFC_Caja& I = indice->caja;
    ctx.DibujarParte(*indice, x - R.X0 - d.m - I.Ancho, y + R.Alto + d.r - v - d.s - I.Alto);
  }
  const double L = x - R.X0, T = y - R.Ascenso, D = y + R.Alto + d.r;
  const double barra = T - d.q - d.p / 2;
  Trazo(ctx, d.p, L - d.a + d.p / 2, barra, x + R.Ancho + d.o - d.p / 2, barra);
  Trazo(ctx, d.f, L - d.a - d.i - d.p / 2, D - d.f / 2, L - d.a - d.i - d.j, D - v);
  Trazo(ctx, d.p, L - d.a - d.i, D - d.p / 2, L - d.a, barra);
  Trazo(ctx, d.p, L - d.a - d.i - d.j - d.k + d.p / 2, D - v + d.e - d.p / 1.5, L - d.a - d.i - d.j,
        D - v - d.p / 1.5);
  s.SetDrawWidth(1);
  // Text after a root is black, whatever colour the root was drawn in.
  s.SetForeColor(0);
}

}  // namespace

std::unique_ptr<Construccion> HTFC_Raiz(const std::string& bloque, std::string_view etiqueta,
                                        Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  FuenteEntrada entrada(s);
  auto raiz = std::make_unique<Raiz>(ctx.TH());
  const MedidasRaiz& d = raiz->d;
  const PiezasRaiz piezas = Cortar(bloque, etiqueta);
  raiz->radicando = ctx.MedirParte(piezas.radicando);
  if (piezas.indice) {
    entrada.Reponer();
    s.SetFontSize(s.FontSize() * kTamanoIndice);
    raiz->indice = ctx.MedirParte(*piezas.indice);
  }
  const HTFC_Caja& R = raiz->radicando.caja;
  raiz->hr = R.Ascenso + R.Alto + d.q + d.p + d.r;
  raiz->v = AlMenos(kAlturaRodilla * raiz->hr, 1);

  HTFC_Caja& caja = raiz->caja;
  caja.X0 = d.a + R.X0 + d.i + d.j + d.k;
  caja.Ascenso = R.Ascenso + d.q + d.p;
  if (raiz->indice) {
    const HTFC_Caja& I = raiz->indice->caja;
    caja.X0 = std::max(caja.X0, R.X0 + d.m + I.Ancho + I.X0);
    caja.Ascenso = std::max(caja.Ascenso, I.Ascenso + I.Alto - (R.Alto + d.r - raiz->v - d.s));
  }
  caja.Ancho = d.o + R.Ancho;
  caja.Base = R.Base;
  caja.Alto = R.Alto + d.r;
  caja.Texto = bloque;
  return raiz;
}
