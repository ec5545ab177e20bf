#include "engine/constructs/stacked_scripts.h"

#include <algorithm>
#include <cctype>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"

namespace {

class SupSub : public Construccion {
 public:
  Parte arriba, abajo;
  char alineacion = 'L';
  double th = 0;  // TH in the script size

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x0 = s.CurrentX(), y0 = s.CurrentY();
    const HTFC_Caja &S = arriba.caja, &B = abajo.caja;
    const double wS = S.X0 + S.Ancho, wB = B.X0 + B.Ancho, W = caja.Ancho;
    // Only the narrower text moves; the wider one starts at x0.
    double x = x0 + S.X0;
    if (alineacion == 'R' && wB >= wS) x = x0 + W - S.Ancho;
    if (alineacion == 'C' && wB >= wS) x = x0 + S.X0 + (wB - wS) / 2;
    // The upper text's first line ends on the axis (TH of the script size).
    ctx.DibujarParte(arriba, x, y0 - S.Alto + th);
    x = x0 + B.X0;
    if (alineacion == 'R' && wS >= wB) x = x0 + W - B.Ancho;
    if (alineacion == 'C' && wS >= wB) x = x0 + B.X0 + (wS - wB) / 2;
    ctx.DibujarParte(abajo, x, y0 + S.Alto + B.Ascenso);
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_SupSub(const std::string& bloque, std::string_view,
                                          Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  NivelFraccionDentro fraccion;  // a fraction in either text is a nested one
  auto sp = std::make_unique<SupSub>();

  // The first character after the tag is always the alignment letter.
  const std::string bloque_arriba = HTFC_ExtraerBloque(bloque, "#SPB(", "#T)");
  const std::string resto = DesdeCaracter(bloque, static_cast<long>(bloque_arriba.size()) - 2);
  std::string arriba = SinExtremos(bloque_arriba, 5, 3);
  if (!arriba.empty()) {
    sp->alineacion = static_cast<char>(std::toupper(static_cast<unsigned char>(arriba[0])));
    arriba.erase(0, 1);
  }
  const std::string abajo = SinExtremos(HTFC_ExtraerBloque(resto, "#T)(", "#SPB)"), 4, 5);

  NivelIndiceDentro indice(s, ReduccionIndice::CadaNivel);
  FuenteEntrada entrada(s);
  sp->th = ctx.TH();
  sp->arriba = ctx.MedirParte(arriba);
  entrada.Reponer();
  sp->abajo = ctx.MedirParte(abajo);

  const HTFC_Caja &S = sp->arriba.caja, &B = sp->abajo.caja;
  HTFC_Caja& caja = sp->caja;
  caja.X0 = 0;
  caja.Ancho = std::max(S.X0 + S.Ancho, B.X0 + B.Ancho);
  caja.Ascenso = S.Ascenso + S.Alto - sp->th;
  caja.Base = S.Alto;
  caja.Alto = S.Alto + B.Ascenso + B.Alto;
  caja.Texto = bloque;
  return sp;
}
