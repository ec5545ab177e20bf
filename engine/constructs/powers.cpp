#include "engine/constructs/powers.h"

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"

namespace {

// The exponent's bottom lies 8/12 of the base's TH below the top of the
// base's box: two thirds of the way down a plain-text base.
constexpr double kBajadaExponente = 8.0 / 12.0;

struct PiezasPotencia {
  std::string base, exponente;
};

PiezasPotencia Cortar(const std::string& bloque, std::string_view etiqueta) {
  if (etiqueta == "#EXP(") return {"&+Ie&-I", SinExtremos(bloque, 5, 5)};
  // The base runs to "#PB)"; the exponent from "#PB)(", which the second
  // search counts as an opening tag, so powers nest on both sides.
  const std::string bloque_base = HTFC_ExtraerBloque(bloque, "#POT(", "#PB)");
  const std::string resto = DesdeCaracter(bloque, static_cast<long>(bloque_base.size()) - 3);
  const std::string bloque_exponente = HTFC_ExtraerBloque(resto, "#PB)(", "#POT)");
  return {SinExtremos(bloque_base, 5, 4), SinExtremos(bloque_exponente, 5, 5)};
}

class Potencia : public Construccion {
 public:
  Parte base, exponente;
  double h = 0;  // TH at entry

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x = s.CurrentX(), y = s.CurrentY();
    const HTFC_Caja &B = base.caja, &E = exponente.caja;
    ctx.DibujarParte(base, x + B.X0, y);
    ctx.DibujarParte(exponente, x + B.Ancho + E.X0, y - B.Ascenso - E.Alto + kBajadaExponente * h);
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_Potencia(const std::string& bloque, std::string_view etiqueta,
                                            Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  FuenteEntrada entrada(s);
  auto p = std::make_unique<Potencia>();
  p->h = ctx.TH();
  const PiezasPotencia piezas = Cortar(bloque, etiqueta);
  p->base = ctx.MedirParte(piezas.base);
  entrada.Reponer();
  {
    NivelIndiceDentro nivel(s, ReduccionIndice::HastaSegundo);
    p->exponente = ctx.MedirParte(piezas.exponente);
  }
  const HTFC_Caja &B = p->base.caja, &E = p->exponente.caja;
  HTFC_Caja& caja = p->caja;
  caja.X0 = B.X0;
  caja.Ancho = E.X0 + B.Ancho + E.Ancho;
  caja.Ascenso = E.Ascenso + E.Alto - kBajadaExponente * p->h + B.Ascenso;
  caja.Base = B.Base;
  caja.Alto = B.Alto;
  caja.Texto = bloque;
  return p;
}
