/*
 * Lays out the content between a block's two five-character tags as one part, then draws it at the
 * surface's current position. The error path builds the error block for a tag and sends it through
 * the same layout.
 */
#include "engine/constructs/plain_body.h"

#include "engine/blocks.h"

namespace {

class CuerpoSimple : public Construccion {
 public:
  Parte cuerpo;
  void Dibujar(Contexto& ctx) override {
    GuardaFuente fuente(ctx.destino);
    ctx.DibujarParte(cuerpo, ctx.destino.CurrentX(), ctx.destino.CurrentY());
  }
};

}  // namespace

std::unique_ptr<Construccion> MedirCuerpoSimple(const std::string& bloque, std::string_view,
                                                Contexto& ctx) {
  GuardaFuente fuente(ctx.destino);
  auto c = std::make_unique<CuerpoSimple>();
  // Tag and closing tag are five characters each.
  const std::string body = bloque.size() >= 10 ? bloque.substr(5, bloque.size() - 10) : "";
  // A block shorter than ten characters is measured as empty content.
  c->cuerpo = ctx.MedirParte(body);
  // The construct takes exactly its content's box, with the whole block kept as its text.
  c->caja = c->cuerpo.caja;
  c->caja.Texto = bloque;
  return c;
}

std::unique_ptr<Construccion> MedirConstruccionErronea(std::string_view etiqueta, Contexto& ctx) {
  const std::string abre(etiqueta.substr(0, 5));
  // For example, "#INT(" gives the closing tag "#INT)".
  const std::string cierra = abre.substr(0, 4) + ")";
  return MedirCuerpoSimple(BloqueError(abre, cierra), abre, ctx);
}
