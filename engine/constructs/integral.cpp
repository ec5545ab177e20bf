#include "engine/constructs/integral.h"

#include "engine/constructs/construct_kit.h"

namespace {

// The sign stands 0.6 TH left of the content, its top 0.4 TH above the
// content's top; the box reaches 1.2 × 0.4 TH further up and down than the
// content, for the sign's tall cell.
constexpr double kAntes = 0.6;
constexpr double kEncima = 0.4;
constexpr double kAlcance = 1.2;
// The sign: the Symbol font's integral (code 242) at twice the text size.
constexpr char kSigno[] = "\xF2";
constexpr double kTamanoSigno = 2;

class Integral : public Construccion {
 public:
  double a = 0, b = 0;
  Parte contenido;

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x = s.CurrentX(), y = s.CurrentY();
    const FontSpec entrada = s.Font();
    const uint32_t color = s.ForeColor();
    s.MoveTo(x - a, y - b);
    s.SetFontName("Symbol");
    s.SetFontSize(entrada.size * kTamanoSigno);
    s.SetFontItalic(false);
    s.SetForeColor(0);  // the sign is black whatever the text colour
    s.Print(kSigno);
    s.SetFontName("Courier New");  // so that the text font is selected anew
    s.SetFont(entrada);
    s.SetForeColor(color);
    ctx.DibujarParte(contenido, x, y);
    s.SetDrawWidth(1);
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_Integral(const std::string& bloque, std::string_view,
                                            Contexto& ctx) {
  GuardaFuente guarda(ctx.destino);
  auto integral = std::make_unique<Integral>();
  const double th = ctx.TH();
  integral->a = AlMenos(kAntes * th, 1);
  integral->b = AlMenos(kEncima * th, 1);
  integral->contenido = ctx.MedirParte(SinExtremos(bloque, 5, 5));
  const HTFC_Caja& C = integral->contenido.caja;
  HTFC_Caja& caja = integral->caja;
  caja.X0 = integral->a + C.X0;
  caja.Ancho = C.Ancho;
  caja.Ascenso = C.Ascenso + kAlcance * integral->b;
  caja.Base = C.Base;
  caja.Alto = C.Alto + kAlcance * integral->b;
  caja.Texto = bloque;
  return integral;
}
