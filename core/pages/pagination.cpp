#include "core/pages/pagination.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/pages/page_composition.h"
#include "engine/line_reading.h"
#include "platform/services.h"

namespace {

constexpr size_t kLargoMarca = 9;  // "#MARK=" and three digits

size_t InicioCuerpo(const TBloque& b) {
  return b.Texto.starts_with("#MARK=") ? kLargoMarca : 0;
}

// The text of a try: blocks `desde` to `hasta`, the first from character
// `continua` of its text on (0: from its start), and of their texts no more
// than `limite` characters in all. A try marks its blocks 1, 2, ... in the
// order offered, so that the layout's three-digit mark names a block of any
// collection, however long.
struct Prueba {
  std::string texto;
  size_t origen = 0;            // where in the first block's text its body in `texto` starts
  std::vector<size_t> inicios;  // where each block's mark starts in `texto`
  bool cortada = false;         // the limit left text out
  int32_t bloque_cortado = 0;   // the block it was cut in
  size_t fin_cortado = 0;       // where in that block's text the part offered ends
  // A layout of the shortened text may stand for the whole one: no "&LSAN="
  // (looked for in a whole line) lies in or after the block it was cut in.
  bool cortada_sin_sangria = false;
};
Prueba TextoPrueba(std::span<const TBloque> bloques, std::span<const size_t> ultima_sangria,
                   int32_t desde, int32_t hasta, size_t continua, size_t limite) {
  Prueba p;
  size_t cuerpos = 0;
  for (int32_t k = desde; k <= hasta; ++k) {
    const TBloque& b = bloques[static_cast<size_t>(k - 1)];
    const size_t inicio =
        std::min(k == desde && continua > 0 ? continua : InicioCuerpo(b), b.Texto.size());
    if (k == desde) p.origen = inicio;
    const size_t largo = std::min(b.Texto.size() - inicio, limite - cuerpos);
    p.inicios.push_back(p.texto.size());
    p.texto += MarcaBloque(k - desde + 1);
    p.texto.append(b.Texto, inicio, largo);
    cuerpos += largo;
    if (largo < b.Texto.size() - inicio || (cuerpos == limite && k < hasta)) {
      p.cortada = true;
      p.bloque_cortado = k;
      p.fin_cortado = inicio + largo;
      p.cortada_sin_sangria = true;
      for (int32_t j = k; j <= hasta && p.cortada_sin_sangria; ++j) {
        const size_t ultima = ultima_sangria[static_cast<size_t>(j - 1)];
        p.cortada_sin_sangria = ultima == std::string::npos || (j == k && ultima < inicio);
      }
      break;
    }
  }
  return p;
}

// Where in the page text the part that did not fit begins (line `linea`,
// counted at "&LF", from column `columna`); npos when the layout did not say.
size_t PosicionDesborde(const std::string& pagina, long linea, size_t columna) {
  if (linea < 0) return std::string::npos;
  size_t pos = 0;
  for (long k = 0; k < linea; ++k) {
    pos = pagina.find("&LF", pos);
    if (pos == std::string::npos) return std::string::npos;
    pos += 3;
  }
  return pos + columna;
}

void Asignar(std::span<TBloque> bloques, int32_t desde, int32_t hasta, int32_t pagina) {
  for (int32_t k = desde; k <= hasta; ++k) bloques[static_cast<size_t>(k - 1)].Pagina = pagina;
}

// Characters this close to the end of a try may read differently once more
// text follows (a token cut in two).
constexpr size_t kCercaDelFin = 64;

struct Fase {
  std::span<TBloque> bloques;
  std::span<const size_t> ultima_sangria;  // of every block: where its last "&LSAN=" is
  const TCabecera& cabecera;
  const MaquetarPagina& maquetar;
  const AvisoPagina& aviso;
  size_t caracteres_por_intento;

  // The layout of a try: of the blocks' texts only as much as the page
  // needs, twice as much again while the page does not overflow well before
  // the end of what was offered, or the text left out could still change
  // what the page holds.
  struct Intento {
    Prueba prueba;
    std::string texto;
    ResultadoPagina resultado;
  };
  Intento Maquetar(int32_t cursor, int32_t hasta, size_t continua) const {
    for (size_t limite = caracteres_por_intento;; limite *= 2) {
      Intento i;
      i.prueba = TextoPrueba(bloques, ultima_sangria, cursor, hasta, continua, limite);
      i.texto = TextoPagina(cabecera, i.prueba.texto);
      i.resultado = maquetar(i.texto);
      if (!i.prueba.cortada || (i.prueba.cortada_sin_sangria &&
                                (!i.resultado.fin_leido || NadaCambiaTrasCorte(i, hasta))))
        return i;
    }
  }

  // A layout that read to the end of its line (a construct whose closing
  // tag it looked for there, or a code's value whose ":") stands for the
  // whole text when the page overflowed well before the cut and the rest of
  // the cut line holds nothing that could end either (LecturaDeLinea): then
  // more text would only be read to find the same. So a line of thousands
  // of constructs left open, or closed only at its end, costs each page
  // what the page holds, not the rest of the line.
  bool NadaCambiaTrasCorte(const Intento& i, int32_t hasta) const {
    const Prueba& p = i.prueba;
    const size_t desborde =
        PosicionDesborde(i.texto, i.resultado.linea_desborde, i.resultado.columna_desborde);
    if (desborde == std::string::npos || desborde + kCercaDelFin >= i.texto.size()) return false;
    const std::string& texto = bloques[static_cast<size_t>(p.bloque_cortado - 1)].Texto;
    const size_t corte = p.fin_cortado;
    if (corte >= texto.size()) return false;
    // The cut line: from the "&LF" before the cut to the one at or after
    // it (one the cut splits ends the line there). A block that ends
    // without one runs on into the next block offered, when there is one.
    const std::vector<size_t>& saltos = Saltos(p.bloque_cortado);
    const auto siguiente =
        std::lower_bound(saltos.begin(), saltos.end(), corte >= 2 ? corte - 2 : 0);
    size_t fin = texto.size();
    if (siguiente != saltos.end()) {
      fin = *siguiente;
    } else if (p.bloque_cortado < hasta) {
      return false;
    }
    if (fin < corte) return true;
    // A line that starts in the cut block may have begun in the block
    // before it, which runs on into it when it ends without "&LF" (a
    // gathered answer): what that block opened is not read here.
    if (siguiente == saltos.begin() && p.inicios.size() > 1 &&
        !bloques[static_cast<size_t>(p.bloque_cortado - 2)].Texto.ends_with("&LF"))
      return false;
    const size_t inicio = siguiente == saltos.begin() ? 0 : *std::prev(siguiente) + 3;
    const auto lectura = lecturas_.try_emplace(
        {p.bloque_cortado, inicio}, std::string_view(texto).substr(inicio, fin - inicio));
    return lectura.first->second.NadaCambiaTras(corte - inicio);
  }

  // Where block `k`'s text holds "&LF", read once.
  const std::vector<size_t>& Saltos(int32_t k) const {
    auto [it, nuevo] = saltos_.try_emplace(k);
    if (nuevo) {
      const std::string& texto = bloques[static_cast<size_t>(k - 1)].Texto;
      for (size_t i = texto.find("&LF"); i != std::string::npos; i = texto.find("&LF", i + 3))
        it->second.push_back(i);
    }
    return it->second;
  }

  // The cut lines read so far, by block and where the line starts in it,
  // and the line ends of the blocks cut.
  mutable std::map<std::pair<int32_t, size_t>, LecturaDeLinea> lecturas_ = {};
  mutable std::map<int32_t, std::vector<size_t>> saltos_ = {};

  // What a fresh page starting at block `cursor` (from character
  // `continua` of it) holds: the blocks up to `hasta` whole, or, when the
  // first block alone is taller than the page, its text up to `corte`.
  struct Pieza {
    int32_t hasta = 0;
    size_t corte = 0;
  };

  Pieza QueCabe(int32_t cursor, size_t continua, int32_t ultimo) const {
    const TBloque& primero = bloques[static_cast<size_t>(cursor - 1)];
    for (int32_t ventana = kBloquesPorIntento;; ventana += kBloquesPorIntento) {
      ventana = std::min(ventana, kMaxBloquesPorPagina);
      const int32_t hasta = std::min(ultimo, cursor + ventana - 1);
      YieldToEvents();
      const Intento intento = Maquetar(cursor, hasta, continua);
      const Prueba& prueba = intento.prueba;
      const std::string& texto = intento.texto;
      const ResultadoPagina& r = intento.resultado;
      const int32_t m = r.marca;
      if (m > 0) {
        // Nothing overflowed: every block offered is on the page.
        if (hasta == ultimo || ventana == kMaxBloquesPorPagina) return {hasta, 0};
        continue;
      }
      // Where the overflow began tells which block did not fit, also when
      // blocks run on in one line (answers without a line end).
      const size_t base = TextoPagina(cabecera, "").size();
      const size_t p = PosicionDesborde(texto, r.linea_desborde, r.columna_desborde);
      if (p != std::string::npos && p >= base) {
        const auto despues =
            std::upper_bound(prueba.inicios.begin(), prueba.inicios.end(), p - base);
        const auto j = static_cast<int32_t>(despues - prueba.inicios.begin()) - 1;
        if (j > 0) return {cursor + j - 1, 0};
        // The first block is taller than the page: it goes on from the
        // part that did not fit, or, when none of it fitted, has the page
        // to itself.
        if (p > base + kLargoMarca) {
          const size_t corte = prueba.origen + (p - base - kLargoMarca);
          if (corte > continua && corte < primero.Texto.size()) return {cursor - 1, corte};
        }
        return {cursor, 0};
      }
      // Without the place, by the mark: m < 0, block -m did not fit; m == 0,
      // the page overflowed before the first block's mark (the header alone
      // fills it).
      const int32_t no_cabe = m < 0 ? cursor - m - 1 : cursor;
      return {std::clamp(no_cabe - 1, cursor, hasta), 0};
    }
  }

  // Places blocks `primero` to `ultimo` from page `pagina` on; returns the
  // last page used (`pagina` - 1 when there was nothing to place).
  int32_t Paginar(int32_t primero, int32_t ultimo, int32_t pagina) const {
    int32_t cursor = primero;
    size_t continua = 0;  // where block `cursor` goes on, 0 at its start
    while (cursor <= ultimo) {
      const Pieza pieza = QueCabe(cursor, continua, ultimo);
      TBloque& actual = bloques[static_cast<size_t>(cursor - 1)];
      if (continua == 0) actual.Pagina = pagina;
      if (pieza.corte > 0) {
        actual.Cortes.push_back(pieza.corte);
        continua = pieza.corte;
      } else {
        Asignar(bloques, cursor + 1, pieza.hasta, pagina);
        cursor = pieza.hasta + 1;
        continua = 0;
      }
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
                       const MaquetarPagina& maquetar, const AvisoPagina& aviso,
                       size_t caracteres_por_intento) {
  const auto n = static_cast<int32_t>(bloques.size());
  for (TBloque& b : bloques) {
    b.Pagina = 0;
    b.Cortes.clear();
  }
  // With answers on separate pages the statements form the first phase.
  int32_t fin_enunciados = n;
  if (cabecera.PosSol == 3) {
    const auto respuesta = std::find_if(bloques.begin(), bloques.end(),
                                        [](const TBloque& b) { return b.Problema < 0; });
    fin_enunciados = static_cast<int32_t>(respuesta - bloques.begin());
  }
  std::vector<size_t> ultima_sangria;
  for (const TBloque& b : bloques) ultima_sangria.push_back(b.Texto.rfind("&LSAN="));
  const size_t caracteres = std::max<size_t>(caracteres_por_intento, 1);
  const Fase fase{bloques, ultima_sangria, cabecera, maquetar, aviso, caracteres};
  int32_t paginas = fase.Paginar(1, fin_enunciados, 1);
  paginas = fase.Paginar(fin_enunciados + 1, n, paginas + 1);
  return std::max(paginas, 1);
}
