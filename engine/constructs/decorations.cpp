#include "engine/constructs/decorations.h"

#include <cmath>

#include "engine/constructs/construct_kit.h"
#include "engine/constructs/structure_tools.h"
#include "engine/engine_state.h"

namespace {

// Pen: 0.04 TH, at least one twip; the marks over the text are placed by
// multiples of h = 0.18 TH, the height of the vector's barb.
constexpr double kPluma = 0.04;
constexpr double kMarca = 0.18;
// The arrows sit 0.5 h ("#VEC(") or 1.33 h ("#VED(", caret, "#SED(") below
// the text's top; the arc rises from 0.9 h to 0.1 h.
constexpr double kAltoFlecha = 0.5, kAltoBajo = 1.33;
// The left curve of "#CDI(" bulges into the text by a sixth of its height,
// in ten straight pieces.
constexpr double kCurva = 6;
constexpr int kPiezasCurva = 10;

class Adorno : public Construccion {
 public:
  std::string etiqueta;  // "#VEC" ...
  Parte texto;
  double t = 0, h = 0;

  void Dibujar(Contexto& ctx) override;

 private:
  bool Es(std::initializer_list<const char*> tags) const {
    for (const char* tag : tags) {
      if (etiqueta == tag) return true;
    }
    return false;
  }
};

void Adorno::Dibujar(Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente fuente(s);
  const HTFC_Caja& c = texto.caja;
  const double x0 = s.CurrentX(), y0 = s.CurrentY();
  ctx.DibujarParte(texto, x0 + c.X0, y0);

  const double L = x0 - c.X0, W = c.X0 + c.Ancho, R = x0 + c.Ancho;
  const double top = y0 - c.Ascenso, bottom = y0 + c.Alto, H = c.Ascenso + c.Alto + t;
  const uint32_t color = EstadoHTFC().HTFC_ColorLinea;
  s.SetDrawWidth(estructura::Pluma(ctx, t, t));
  auto by = [&](double x, double y, double dx, double dy) {
    s.Line(x, y, x + dx, y + dy, LineShape::Segment, color);
  };
  auto to = [&](double x1, double y1, double x2, double y2) {
    s.Line(x1, y1, x2, y2, LineShape::Segment, color);
  };

  if (Es({"#VEC"})) {
    by(L, top + kAltoFlecha * h, W, 0);
    by(R, top + kAltoFlecha * h, -h, -h);
  }
  if (Es({"#VED"})) {
    by(L, top + kAltoBajo * h, W, 0);
    by(R, top + kAltoBajo * h, -h, -h);
  }
  if (Es({"#AND"})) {
    by(L, top + kAltoBajo * h, W / 2, -h);
    by(R, top + kAltoBajo * h, -W / 2, -h);
  }
  if (Es({"#ARC"})) {
    to(L + h / 4, top + 0.9 * h, L + W / 3, top + 0.2 * h);
    to(L + W / 3, top + 0.2 * h, L + W / 2, top + 0.1 * h);
    to(L + W / 2, top + 0.1 * h, L + 2 * W / 3, top + 0.2 * h);
    to(L + 2 * W / 3, top + 0.2 * h, R - h / 4, top + 0.9 * h);
  }
  if (Es({"#SED"})) by(L, top + kAltoBajo * h, W, 0);
  if (Es({"#TDD", "#TDX"})) by(L, top, W, c.Ascenso + c.Alto);
  if (Es({"#TDU", "#TDX"})) by(L, bottom, W, -(c.Ascenso + c.Alto));
  // The frame's lines lie half a pen outside the text's box.
  if (Es({"#CDE", "#REC"})) by(L - t / 2, bottom + t / 2, 0, -H);
  if (Es({"#CDI"})) {
    const double pi = EstadoHTFC().PI;
    double x = L - t / 2, y = top - t / 2;
    for (int k = 1; k <= kPiezasCurva; ++k) {
      const double f = static_cast<double>(k) / kPiezasCurva;
      const double nx = L - t / 2 + std::sin(pi * f) * H / kCurva, ny = top - t / 2 + H * f;
      to(x, y, nx, ny);
      x = nx, y = ny;
    }
  }
  if (Es({"#REC"})) by(R + t / 2, bottom + t / 2, 0, -H);
  if (Es({"#CDI", "#UDL", "#SEG", "#REC"})) by(L - t / 2, top - t / 2, W + t, 0);
  if (Es({"#DOL", "#CDE", "#UDL", "#REC"})) by(L - t / 2, bottom + t / 2, W + t, 0);
  s.SetDrawWidth(1);
}

}  // namespace

const std::vector<std::string>& EtiquetasAdorno() {
  static const std::vector<std::string> tags = {"#VEC(", "#VED(", "#SEG(", "#SED(", "#AND(",
                                                "#ARC(", "#UDL(", "#DOL(", "#REC(", "#CDE(",
                                                "#CDI(", "#TDX(", "#TDD(", "#TDU("};
  return tags;
}

std::unique_ptr<Construccion> HTFC_Adorno(const std::string& bloque, std::string_view etiqueta,
                                          Contexto& ctx) {
  GuardaFuente fuente(ctx.destino);
  auto a = std::make_unique<Adorno>();
  a->etiqueta = std::string(etiqueta.substr(0, 4));
  const double th = ctx.TH();
  a->t = AlMenos(kPluma * th, 1);
  a->h = kMarca * th;
  a->texto = ctx.MedirParte(SinExtremos(bloque, 5, 5));
  const HTFC_Caja& c = a->texto.caja;
  // Room for half a pen and more on every side of the text.
  a->caja.X0 = c.X0 + a->t;
  a->caja.Ancho = c.Ancho + a->t;
  a->caja.Ascenso = c.Ascenso + a->t;
  a->caja.Base = c.Base;
  a->caja.Alto = c.Alto + a->t;
  a->caja.Texto = bloque;
  return a;
}
