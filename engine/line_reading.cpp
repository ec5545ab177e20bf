#include "engine/line_reading.h"

#include <algorithm>

#include "engine/locale_tokens.h"
#include "engine/markup_items.h"

LecturaDeLinea::LecturaDeLinea(std::string_view linea) : largo_(linea.size()) {
  saltos_ = linea.find_first_of("\r\n") != std::string_view::npos;
  if (saltos_) return;
  std::vector<MarcaSustituida> marcas;
  const std::string leida = HTFC_SustituirMarcasIdioma(std::string(linea), marcas);
  long desplazamiento = 0;
  for (const MarcaSustituida& m : marcas) {
    inicios_.push_back(m.inicio);
    fines_.push_back(m.inicio + m.largo);
    desplazamiento += static_cast<long>(m.largo_sustituto) - static_cast<long>(m.largo);
    desplazamientos_.push_back(desplazamiento);
  }
  for (size_t i = leida.find_first_of(":&"); i != std::string::npos;
       i = leida.find_first_of(":&", i + 1)) {
    if (leida[i] == ':') {
      dos_puntos_.push_back(i);
    } else if (EsCodigoValor(std::string_view(leida).substr(i))) {
      codigos_.push_back(i);
    }
  }
  sangria_ = leida.rfind("&LSAN=");
  // Tags are found as the cutting of a block finds them: as text, wherever
  // they stand.
  for (size_t i = leida.find('#'); i != std::string::npos && i + 5 <= leida.size();
       i = leida.find('#', i + 1)) {
    const char ultimo = leida[i + 4];
    if (ultimo != '(' && ultimo != ')') continue;
    const std::string abre = leida.substr(i, 4) + "(";
    if (!BuscarEtiqueta(abre)) continue;
    Etiquetas& e = etiquetas_[abre];
    e.fines.push_back(i + 4);
    const long paso = ultimo == '(' ? 1 : -1;
    // A closing tag with nothing open closes nothing.
    e.abiertas.push_back(std::max(0L, (e.abiertas.empty() ? 0 : e.abiertas.back()) + paso));
  }
  for (auto& [abre, e] : etiquetas_) {
    e.minimo = e.abiertas;
    for (size_t j = e.minimo.size() - 1; j-- > 0;)
      e.minimo[j] = std::min(e.minimo[j], e.minimo[j + 1]);
  }
}

bool LecturaDeLinea::NadaCambiaTras(size_t corte) const {
  if (saltos_) return false;
  if (corte >= largo_) return true;
  // Where the cut falls in the line as laid out; not inside a token.
  const auto k = static_cast<size_t>(std::lower_bound(inicios_.begin(), inicios_.end(), corte) -
                                     inicios_.begin());
  if (k > 0 && fines_[k - 1] > corte) return false;
  const size_t corte_leido =
      static_cast<size_t>(static_cast<long>(corte) + (k > 0 ? desplazamientos_[k - 1] : 0));
  // A value code before the cut without a ":" after it before the cut.
  const auto antes = [corte_leido](const std::vector<size_t>& v) {
    const auto it = std::lower_bound(v.begin(), v.end(), corte_leido);
    return it == v.begin() ? std::string::npos : *std::prev(it);
  };
  const size_t codigo = antes(codigos_), dos_puntos = antes(dos_puntos_);
  if (codigo != std::string::npos && (dos_puntos == std::string::npos || dos_puntos < codigo) &&
      !dos_puntos_.empty() && dos_puntos_.back() >= corte_leido)
    return false;
  if (sangria_ != std::string::npos && sangria_ + 6 > corte_leido) return false;
  // A construct left open before the cut is closed after it when a
  // closing tag after the cut finds no opening of its own after the cut:
  // fewer constructs are open after it than were open at the cut.
  for (const auto& [abre, e] : etiquetas_) {
    const auto j = static_cast<size_t>(
        std::lower_bound(e.fines.begin(), e.fines.end(), corte_leido) - e.fines.begin());
    if (j > 0 && j < e.fines.size() && e.minimo[j] < e.abiertas[j - 1]) return false;
  }
  return true;
}
