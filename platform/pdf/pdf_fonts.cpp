#include "platform/pdf/pdf_fonts.h"

#include <cmath>

namespace pdf {

namespace {

// Widths beyond this many ems are taken for a damaged table.
constexpr double kAnchoMaximo = 1e6;

bool EsCodigo(const Valor& v) {
  return v.EsEntero() && v.numero >= 0 && v.numero <= 0xFFFF;
}

bool EsAncho(const Valor& v) {
  return v.tipo == Valor::Tipo::Numero && std::fabs(v.numero) <= kAnchoMaximo;
}

void Poner(std::vector<double>& anchos, double por_defecto, size_t codigo, double ancho) {
  // The vector grows with the default width, so codes skipped between /W groups read as /DW. This
  // is why /DW is read before the loop over /W.
  if (anchos.size() <= codigo) anchos.resize(codigo + 1, por_defecto);
  anchos[codigo] = ancho;
}

}  // namespace

// Reads the per-code advance widths of a Type0 font whose encoding is Identity-H and which has
// exactly one descendant font, taking its /DW default and its /W array. Every value is resolved
// through the ArchivoPdf, so references are followed. Each code and width is checked, and the
// result is a dense vector indexed by code. Any malformed entry, such as a code above 0xFFFF, a
// width beyond kAnchoMaximo or a short group, makes the whole result empty rather than partial.
std::optional<AnchosFuente> AnchosDeFuente(ArchivoPdf& archivo, const Valor& fuente) {
  const Valor* subtipo = fuente.Entrada("Subtype");
  const Valor* codificacion = archivo.Resolver(fuente.Entrada("Encoding"));
  const Valor* descendientes = archivo.Resolver(fuente.Entrada("DescendantFonts"));
  if (!subtipo || !subtipo->EsNombre("Type0") || !codificacion ||
      !codificacion->EsNombre("Identity-H") || !descendientes ||
      descendientes->tipo != Valor::Tipo::Array || descendientes->elementos.size() != 1) {
    return std::nullopt;
  }
  const Valor* cid = archivo.Resolver(&descendientes->elementos[0]);
  const Valor* w = cid ? archivo.Resolver(cid->Entrada("W")) : nullptr;
  if (!w || w->tipo != Valor::Tipo::Array) return std::nullopt;
  AnchosFuente f;
  if (const Valor* dw = archivo.Resolver(cid->Entrada("DW"))) {
    if (!EsAncho(*dw)) return std::nullopt;
    f.por_defecto_ = dw->numero;
  }
  // "c [w1 w2 ...]": widths from code c on; "c1 c2 w": one width for c1 to c2.
  const std::vector<Valor>& e = w->elementos;
  for (size_t k = 0; k < e.size();) {
    // Every group needs at least a second element after its first code.
    if (!EsCodigo(e[k]) || k + 1 >= e.size()) return std::nullopt;
    const auto primero = static_cast<size_t>(e[k].numero);
    const Valor* lista = archivo.Resolver(&e[k + 1]);
    if (lista && lista->tipo == Valor::Tipo::Array) {
      // This keeps the last code at or below 0xFFFF. For example, a first code of 65530 with 7
      // widths ends at 65536, so the sum 65537 is rejected.
      if (primero + lista->elementos.size() > 0x10000) return std::nullopt;
      for (size_t j = 0; j < lista->elementos.size(); ++j) {
        if (!EsAncho(lista->elementos[j])) return std::nullopt;
        Poner(f.anchos_, f.por_defecto_, primero + j, lista->elementos[j].numero);
      }
      k += 2;
      continue;
    }
    // This is the range form. For example, "10 12 500" gives codes 10, 11 and 12 a width of 500. A
    // reversed range such as "12 10 500" fails.
    if (k + 2 >= e.size() || !EsCodigo(e[k + 1]) || !EsAncho(e[k + 2]) ||
        e[k + 1].numero < e[k].numero) {
      return std::nullopt;
    }
    for (auto c = primero; c <= static_cast<size_t>(e[k + 1].numero); ++c)
      Poner(f.anchos_, f.por_defecto_, c, e[k + 2].numero);
    k += 3;
  }
  return f;
}

}  // namespace pdf
