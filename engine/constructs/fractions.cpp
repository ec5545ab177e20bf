#include "engine/constructs/fractions.h"

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"

namespace {

// Lengths of the layout, fractions of TH, none below 15 twips (a screen pixel).
constexpr double kMin = 15;
constexpr double kBarraExterior = 0.04;  // bar of an outermost fraction
constexpr double kBarraInterior = 0.02;  // bar of a nested one, thinner
constexpr double kHueco = 0.0354;        // gap above and below the bar
constexpr double kMargen = 0.09;         // room on each side of the wider piece

class Fraccion : public Construccion {
 public:
  Parte arriba, abajo;
  bool con_barra = true;
  double t = 0, g1 = 0, g2 = 0, m = 0;

  ColumnaCentrada Columna() const { return CentrarPiezas(arriba, abajo, m); }

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x0 = s.CurrentX(), y0 = s.CurrentY();
    const HTFC_Caja &N = arriba.caja, &D = abajo.caja;
    const ColumnaCentrada c = Columna();
    ctx.DibujarParte(arriba, x0 + c.desplaz_arriba + m + N.X0, y0);
    ctx.DibujarParte(abajo, x0 + c.desplaz_abajo + m + D.X0, y0 + N.Alto + g1 + t + g2 + D.Ascenso);
    s.SetDrawWidth(ctx.PixelesPluma(t));
    if (con_barra) {
      // Inset by half the pen at each end, so that the rounded ends stay within W.
      const double yb = y0 + N.Alto + g1 + t / 2;
      s.Line(x0 + t / 2, yb, x0 + c.ancho - t / 2, yb);
    }
    s.SetDrawWidth(1);
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_Fraccion(const std::string& bloque, std::string_view etiqueta,
                                            Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  FuenteEntrada entrada(s);
  NivelFraccionDentro nivel;
  auto f = std::make_unique<Fraccion>();
  const double th = ctx.TH();
  f->t = AlMenos((nivel.Nivel() == 1 ? kBarraExterior : kBarraInterior) * th, kMin);
  f->g1 = f->g2 = AlMenos(kHueco * th, kMin);
  f->m = AlMenos(kMargen * th, kMin);

  // The separator "#N)" (or "#L)") closes the upper piece and, with its "(",
  // opens the lower one, so fractions nested in either piece are counted.
  const std::string tag(etiqueta.substr(0, 4));
  const std::string sep = tag == "#DDL" ? "#L)" : "#N)";
  f->con_barra = tag != "#DDL";
  const std::string bloque_arriba = HTFC_ExtraerBloque(bloque, tag + "(", sep);
  const std::string resto = DesdeCaracter(bloque, static_cast<long>(bloque_arriba.size()) - 2);
  const std::string bloque_abajo = HTFC_ExtraerBloque(resto, sep + "(", tag + ")");

  f->arriba = ctx.MedirParte(SinExtremos(bloque_arriba, 5, 3));
  entrada.Reponer();
  f->abajo = ctx.MedirParte(SinExtremos(bloque_abajo, 4, 5));

  const HTFC_Caja &N = f->arriba.caja, &D = f->abajo.caja;
  HTFC_Caja& caja = f->caja;
  caja.X0 = 0;
  caja.Ancho = f->Columna().ancho;
  caja.Ascenso = N.Ascenso;
  caja.Base = f->g1 + N.Alto + f->t / 2;
  caja.Alto = f->g1 + N.Alto + f->t + f->g2 + D.Ascenso + D.Alto;
  caja.Texto = bloque;
  return f;
}
