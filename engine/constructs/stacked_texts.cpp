/*
 * Splits a stacked-text block into a base and up to three texts, measures each, and draws them one
 * under another, left-aligned with the base. Cortar does the splitting. HTFC_TextosApilados
 * measures the parts and builds the box, starting from the base's box and adding a gap and a
 * height for each text. TextosApilados::Dibujar places the texts in the same order with the same
 * gap g, so the drawing stays inside the box.
 */
#include "engine/constructs/stacked_texts.h"

#include <algorithm>
#include <vector>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"

namespace {

// Gap above each stacked text: that of a fraction bar, 0.0354 TH, at least 1.
constexpr double kHueco = 0.0354;
// Cortar looks for at most this many "#STk(" blocks, with k counting from 1.
constexpr int kMaxTextos = 3;

struct PiezasApiladas {
  std::string base;
  std::vector<std::string> textos;
};

// The stacked texts follow "#TS)(" and one another directly; a third is
// looked for only while something other than the closing tag is left.
PiezasApiladas Cortar(const std::string& bloque) {
  PiezasApiladas piezas;
  const std::string bloque_base = HTFC_ExtraerBloque(bloque, "#TST(", "#TS)(");
  piezas.base = SinExtremos(bloque_base, 5, 5);
  // Starting one past the base block's length skips the base and its "#TS)(" closing.
  std::string resto = DesdeCaracter(bloque, static_cast<long>(bloque_base.size()) + 1);
  for (int k = 1; k <= kMaxTextos; ++k) {
    if (k > 1 && resto == "#TST)") break;
    const std::string n = std::to_string(k);
    const std::string bloque_texto = HTFC_ExtraerBloque(resto, "#ST" + n + "(", "#ST" + n + ")");
    resto = DesdeCaracter(resto, static_cast<long>(bloque_texto.size()) + 1);
    // The first text is pushed even when no "#ST1(" block is found, so textos is never empty.
    piezas.textos.push_back(SinExtremos(bloque_texto, 5, 5));
  }
  return piezas;
}

double Alto(const Parte& p) {
  return p.caja.Ascenso + p.caja.Alto;
}

class TextosApilados : public Construccion {
 public:
  Parte base;
  std::vector<Parte> textos;
  double g = 0;

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x0 = s.CurrentX(), y0 = s.CurrentY();
    ctx.DibujarParte(base, x0 + base.caja.X0, y0);
    // Example: with base Alto 60 and g 15, the first text's top lies 75 below y0. If that text is
    // 130 tall, the next one starts at 75 + 130 + 15 = 220.
    double bajada = base.caja.Alto + g;
    for (const Parte& texto : textos) {
      ctx.DibujarParte(texto, x0 + texto.caja.X0, y0 + bajada + texto.caja.Ascenso);
      bajada += Alto(texto) + g;
    }
  }
};

}  // namespace

std::unique_ptr<Construccion> HTFC_TextosApilados(const std::string& bloque, std::string_view,
                                                  Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  FuenteEntrada entrada(s);
  auto t = std::make_unique<TextosApilados>();
  t->g = AlMenos(kHueco * ctx.TH(), 1);
  const PiezasApiladas piezas = Cortar(bloque);
  t->base = ctx.MedirParte(piezas.base);
  HTFC_Caja& caja = t->caja;
  caja.X0 = t->base.caja.X0;
  caja.Ascenso = t->base.caja.Ascenso;
  caja.Base = t->base.caja.Base;
  caja.Ancho = t->base.caja.Ancho;
  caja.Alto = t->base.caja.Alto;
  for (const std::string& texto : piezas.textos) {
    entrada.Reponer();
    // This guard is scoped to the loop body, so it applies to one text at a time.
    NivelIndiceDentro nivel(s, ReduccionIndice::HastaSegundo);
    t->textos.push_back(ctx.MedirParte(texto));
    // Only Ancho is compared, and the box keeps the base's X0.
    caja.Ancho = std::max(caja.Ancho, t->textos.back().caja.Ancho);
    caja.Alto += t->g + Alto(t->textos.back());
  }
  caja.Texto = bloque;
  return t;
}
