#include "core/pagination.h"

#include <algorithm>

#include "core/page_composition.h"
#include "platform/services.h"

namespace {

constexpr size_t kLargoMarca = 9;  // "#MARK=" and three digits

// A try marks its blocks 1, 2, ... in the order offered, so that the
// layout's three-digit mark names a block of any collection, however long.
std::string TextoPrueba(std::span<const TBloque> bloques, int32_t desde, int32_t hasta) {
  std::string texto;
  for (int32_t k = desde; k <= hasta; ++k) {
    const std::string& propio = bloques[static_cast<size_t>(k - 1)].Texto;
    texto += MarcaBloque(k - desde + 1);
    texto.append(propio, propio.starts_with("#MARK=") ? kLargoMarca : 0);
  }
  return texto;
}

void Asignar(std::span<TBloque> bloques, int32_t desde, int32_t hasta, int32_t pagina) {
  for (int32_t k = desde; k <= hasta; ++k) bloques[static_cast<size_t>(k - 1)].Pagina = pagina;
}

struct Fase {
  std::span<TBloque> bloques;
  const TCabecera& cabecera;
  const MaquetarPagina& maquetar;
  const AvisoPagina& aviso;

  // The last block of the try that fits on a fresh page starting at
  // `cursor`, at least `cursor` itself (a block taller than a page stands
  // alone on its page).
  int32_t UltimoQueCabe(int32_t cursor, int32_t ultimo) const {
    for (int32_t ventana = kBloquesPorIntento;; ventana += kBloquesPorIntento) {
      ventana = std::min(ventana, kMaxBloquesPorPagina);
      const int32_t hasta = std::min(ultimo, cursor + ventana - 1);
      YieldToEvents();
      const int32_t m = maquetar(TextoPagina(cabecera, TextoPrueba(bloques, cursor, hasta)));
      if (m > 0) {
        // Nothing overflowed: every block offered is on the page.
        if (hasta == ultimo || ventana == kMaxBloquesPorPagina) return hasta;
        continue;
      }
      // m < 0: block -m did not fit. m == 0: the page overflowed before the
      // first block's mark (the header alone fills it).
      const int32_t no_cabe = m < 0 ? cursor - m - 1 : cursor;
      return std::clamp(no_cabe - 1, cursor, hasta);
    }
  }

  // Places blocks `primero` to `ultimo` from page `pagina` on; returns the
  // last page used (`pagina` - 1 when there was nothing to place).
  int32_t Paginar(int32_t primero, int32_t ultimo, int32_t pagina) const {
    int32_t cursor = primero;
    while (cursor <= ultimo) {
      const int32_t hasta = UltimoQueCabe(cursor, ultimo);
      Asignar(bloques, cursor, hasta, pagina);
      cursor = hasta + 1;
      if (cursor <= ultimo && aviso) aviso(pagina);
      ++pagina;
    }
    return pagina - 1;
  }
};

}  // namespace

std::string TextoPagina(const TCabecera& cabecera, const std::string& bloques) {
  // The free line goes in front for a number at the bottom too: at the end
  // of the text it would count only on a page that holds all its blocks,
  // and a full page would put its last line under the number.
  const std::string libre = cabecera.PosNumPag != 0 ? " &LF" : "";
  return libre + CabeceraPagina(cabecera) + bloques;
}

int32_t AsignarPaginas(std::span<TBloque> bloques, const TCabecera& cabecera,
                       const MaquetarPagina& maquetar, const AvisoPagina& aviso) {
  const auto n = static_cast<int32_t>(bloques.size());
  for (TBloque& b : bloques) b.Pagina = 0;
  // With answers on separate pages the statements form the first phase.
  int32_t fin_enunciados = n;
  if (cabecera.PosSol == 3) {
    const auto respuesta = std::find_if(bloques.begin(), bloques.end(),
                                        [](const TBloque& b) { return b.Problema < 0; });
    fin_enunciados = static_cast<int32_t>(respuesta - bloques.begin());
  }
  const Fase fase{bloques, cabecera, maquetar, aviso};
  int32_t paginas = fase.Paginar(1, fin_enunciados, 1);
  paginas = fase.Paginar(fin_enunciados + 1, n, paginas + 1);
  return std::max(paginas, 1);
}
