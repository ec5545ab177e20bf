/*
 * Turns the print dialog's page choice into a vector of flags indexed by page, with index 0
 * unused, plus at most one fault. CalcularPaginas handles the fixed choices itself and passes
 * typed ranges to LeerIntervalos. LeerIntervalos strips blanks, checks the characters and splits
 * at commas; LeerParte and LeerNumero read each part into a span. UltimaPaginaElegible gives the
 * last page a flag is kept for. HojasAImprimir then expands the flags into the sheet order of a
 * print run, with its copies.
 */
#include "core/pages/page_selection.h"

#include <algorithm>
#include <string>

namespace {

// Capping after every digit keeps n × 10 + 9 well inside int64. A capped value is still over any
// last page, so it fails the range check.
constexpr int64_t kTope = 1'000'000'000;  // digits beyond this cannot name a page anyway

bool EsDigito(char c) {
  return c >= '0' && c <= '9';
}

// The run of digits at `pos` (after at most one "-", which is skipped); 0
// when there are none.
int64_t LeerNumero(std::string_view parte, size_t pos) {
  if (pos < parte.size() && parte[pos] == '-') ++pos;
  int64_t n = 0;
  for (; pos < parte.size() && EsDigito(parte[pos]); ++pos)
    n = std::min(kTope, n * 10 + (parte[pos] - '0'));
  return n;
}

struct Tramo {
  int64_t desde, hasta;
};

// The first number, and when the part holds a "-" the second one, read
// from after the part's first "-" (which may be the leading one).
Tramo LeerParte(std::string_view parte) {
  // "9-6" gives {6, 9}, and "-5" reads 5 twice, giving {5, 5}. "5-" gives {0, 5}, which then fails
  // as starting below 1.
  const int64_t primero = LeerNumero(parte, 0);
  const size_t guion = parte.find('-');
  if (guion == std::string_view::npos) return {primero, primero};
  const int64_t segundo = LeerNumero(parte, guion + 1);
  return {std::min(primero, segundo), std::max(primero, segundo)};
}

SeleccionPaginas Fallo(FalloPaginas f) {
  return {f, {}};
}

SeleccionPaginas LeerIntervalos(std::string_view rangos, int32_t ultima) {
  std::string texto;
  // Blanks are dropped before anything else, so "1 2" reads as 12.
  for (char c : rangos)
    if (c != ' ') texto += c;
  if (texto.empty()) return Fallo(FalloPaginas::MissingPagesIntervals);
  for (char c : texto)
    if (!EsDigito(c) && c != ',' && c != '-') return Fallo(FalloPaginas::BadCHARPageInterval);

  std::vector<Tramo> tramos;
  // The loop runs while inicio is at most the text's length, so the part after the last comma is
  // read. Empty parts such as the one in ",," are skipped.
  for (size_t inicio = 0; inicio <= texto.size();) {
    size_t fin = texto.find(',', inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string_view parte = std::string_view(texto).substr(inicio, fin - inicio);
    if (!parte.empty()) tramos.push_back(LeerParte(parte));
    inicio = fin + 1;
  }
  // The limit counts only non-empty parts.
  if (tramos.size() > static_cast<size_t>(kMaxPartesIntervalo))
    return Fallo(FalloPaginas::BadPageInterval);

  // Flags run from 0 to ultima; the range check below keeps every index inside the vector.
  SeleccionPaginas s{FalloPaginas::Ninguno, PaginasElegidas(static_cast<size_t>(ultima) + 1)};
  for (const Tramo& t : tramos) {
    // A bad part sets the fault but the other parts are still marked. With the fault set, the
    // flags go unused.
    if (t.desde < 1 || t.hasta > ultima) {
      s.fallo = FalloPaginas::BadPageInterval;
      continue;
    }
    for (int64_t p = t.desde; p <= t.hasta; ++p) s.paginas[static_cast<size_t>(p)] = true;
  }
  return s;
}

}  // namespace

// Flags are always kept for at least 199 pages.
int32_t UltimaPaginaElegible(int32_t num_paginas) {
  return std::max(kPaginasConMarca, num_paginas);
}

SeleccionPaginas CalcularPaginas(EleccionPaginas eleccion, std::string_view rangos,
                                 int32_t pagina_actual, int32_t ultima) {
  // A last page below 1 is raised to 1, so the flags vector always has index 1.
  ultima = std::max<int32_t>(ultima, 1);
  if (eleccion == EleccionPaginas::Intervalos) return LeerIntervalos(rangos, ultima);
  SeleccionPaginas s{FalloPaginas::Ninguno, PaginasElegidas(static_cast<size_t>(ultima) + 1)};
  for (int32_t p = 1; p <= ultima; ++p) {
    bool elegida = false;
    switch (eleccion) {
      case EleccionPaginas::Todas:
        elegida = true;
        break;
      case EleccionPaginas::Impares:
        elegida = p % 2 == 1;
        break;
      case EleccionPaginas::Pares:
        elegida = p % 2 == 0;
        break;
      default:
        break;
    }
    s.paginas[static_cast<size_t>(p)] = elegida;
  }
  // Actual leaves every flag false in the loop and then sets only the current page, which must lie
  // within 1 to ultima.
  if (eleccion == EleccionPaginas::Actual) {
    if (pagina_actual < 1 || pagina_actual > ultima) return Fallo(FalloPaginas::BadPageInterval);
    s.paginas[static_cast<size_t>(pagina_actual)] = true;
  }
  return s;
}

const char* ClaveFallo(FalloPaginas fallo) {
  switch (fallo) {
    case FalloPaginas::MissingPagesIntervals:
      return "MissingPagesIntervals";
    case FalloPaginas::BadCHARPageInterval:
      return "BadCHARPageInterval";
    case FalloPaginas::BadPageInterval:
      return "BadPageInterval";
    // Ninguno, or any other value, has no message key.
    default:
      return "";
  }
}

std::vector<int32_t> HojasAImprimir(const PaginasElegidas& paginas, int32_t num_paginas,
                                    int32_t copias, bool intercalar) {
  std::vector<int32_t> elegidas;
  // Flags beyond num_paginas or beyond the vector are ignored.
  for (int32_t p = 1; p <= num_paginas && static_cast<size_t>(p) < paginas.size(); ++p)
    if (paginas[static_cast<size_t>(p)]) elegidas.push_back(p);
  // With copies at 0 or below, one of the two counts is not positive, so the list comes out empty.
  const int32_t juegos = intercalar ? copias : 1;
  const int32_t repeticiones = intercalar ? 1 : copias;
  std::vector<int32_t> hojas;
  for (int32_t j = 0; j < juegos; ++j)
    for (int32_t p : elegidas)
      for (int32_t r = 0; r < repeticiones; ++r) hojas.push_back(p);
  return hojas;
}
