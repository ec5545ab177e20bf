#include "engine/constructs/arrow_texts.h"

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"

namespace {

// The layout is a fraction's with another bar. Lengths are fractions of
// TH, none below 15 twips: a thin shaft, the fraction's gaps, and a unit m
// in which the arrow is measured.
constexpr double kMin = 15;
constexpr double kAstil = 0.02;
constexpr double kHueco = 0.0354;
constexpr double kUnidad = 0.09;
// In units of m: room before and after the texts' column, how far the shaft
// reaches beyond the column, the head's strokes back and aside, and the lift
// of the upper text.
constexpr double kHolgura = 7, kAlcanceAstil = 6, kPuntaAtras = 4, kPuntaLado = 3, kAlzado = 2;

class FlechaTexto : public Construccion {
 public:
  Parte arriba, abajo;
  double t = 0, g1 = 0, g2 = 0, m = 0;

  ColumnaCentrada Columna() const { return CentrarPiezas(arriba, abajo, m); }

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x0 = s.CurrentX(), y0 = s.CurrentY();
    const HTFC_Caja &U = arriba.caja, &D = abajo.caja;
    const ColumnaCentrada c = Columna();
    const double W = c.ancho;
    ctx.DibujarParte(arriba, x0 + c.desplaz_arriba + m + U.X0, y0 - kAlzado * m);
    ctx.DibujarParte(abajo, x0 + c.desplaz_abajo + m + D.X0, y0 + U.Alto + g1 + t + g2 + D.Ascenso);
    s.SetDrawWidth(ctx.PixelesPluma(t));
    const double ya = y0 + U.Alto + g1 + t / 2;  // the line's axis
    const double reach = kAlcanceAstil * m;
    s.Line(x0 + t / 2 - reach, ya, x0 + W - t / 2 + reach, ya);
    const double tip = x0 - t / 2 + reach + W;
    s.Line(tip, ya, tip - kPuntaAtras * m, ya - kPuntaLado * m);
    s.Line(tip, ya, tip - kPuntaAtras * m, ya + kPuntaLado * m);
    s.SetDrawWidth(1);
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_FlechaTexto(const std::string& bloque, std::string_view,
                                               Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  FuenteEntrada entrada(s);
  NivelFraccionDentro nivel;  // a fraction in either text is a nested one
  auto f = std::make_unique<FlechaTexto>();
  const double th = ctx.TH();
  f->t = AlMenos(kAstil * th, kMin);
  f->g1 = f->g2 = AlMenos(kHueco * th, kMin);
  f->m = AlMenos(kUnidad * th, kMin);

  const std::string bloque_arriba = HTFC_ExtraerBloque(bloque, "#ATX(", "#T)");
  const std::string resto = DesdeCaracter(bloque, static_cast<long>(bloque_arriba.size()) - 2);
  const std::string bloque_abajo = HTFC_ExtraerBloque(resto, "#T)(", "#ATX)");
  f->arriba = ctx.MedirParte(SinExtremos(bloque_arriba, 5, 3));
  entrada.Reponer();
  f->abajo = ctx.MedirParte(SinExtremos(bloque_abajo, 4, 5));

  const HTFC_Caja &U = f->arriba.caja, &D = f->abajo.caja;
  HTFC_Caja& caja = f->caja;
  caja.X0 = kHolgura * f->m;
  caja.Ancho = kHolgura * f->m + f->Columna().ancho;
  caja.Ascenso = U.Ascenso;
  caja.Base = f->g1 + U.Alto + f->t / 2;
  caja.Alto = f->g1 + U.Alto + f->t + f->g2 + D.Ascenso + D.Alto;
  caja.Texto = bloque;
  return f;
}
