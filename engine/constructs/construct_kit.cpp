/*
 * Helpers shared by the construct handlers. They cut substrings by fixed counts or 1-based
 * positions, and centre two stacked pieces in a column. Two stack guards count fraction and script
 * nesting in the global engine state. These guards must stay alive while the inner pieces are
 * measured, so that nested constructs see the raised level; their destructors undo exactly what
 * the constructors did.
 */
#include "engine/constructs/construct_kit.h"

#include "engine/engine_state.h"

namespace {

// Script sizes: the first level at 8/12 of the text, further ones at 6/8.
constexpr double kPrimerNivel = 8.0 / 12.0;
constexpr double kNivelSiguiente = 6.0 / 8.0;

}  // namespace

std::string SinExtremos(std::string_view texto, size_t primeros, size_t ultimos) {
  if (texto.size() <= primeros + ultimos) return "";
  return std::string(texto.substr(primeros, texto.size() - primeros - ultimos));
}

std::string DesdeCaracter(std::string_view texto, long k) {
  if (k < 1) k = 1;
  if (static_cast<size_t>(k) > texto.size()) return "";
  return std::string(texto.substr(static_cast<size_t>(k) - 1));
}

NivelFraccionDentro::NivelFraccionDentro() {
  ++EstadoHTFC().HTFC_NivelFraccion;
}

NivelFraccionDentro::~NivelFraccionDentro() {
  --EstadoHTFC().HTFC_NivelFraccion;
}

long NivelFraccionDentro::Nivel() const {
  return EstadoHTFC().HTFC_NivelFraccion;
}

NivelIndiceDentro::NivelIndiceDentro(Surface& s, ReduccionIndice regla)
    : s_(s), tamano_(s.FontSize()) {
  const long nivel = ++EstadoHTFC().HTFC_NivelExponente;
  if (nivel == 1) {
    // The size is saved before shrinking and restored on exit. So 12 pt becomes 8 at level 1 and 6
    // at level 2, and under HastaSegundo level 3 stays at 6.
    s.SetFontSize(tamano_ * kPrimerNivel);
  } else if (nivel == 2 || (nivel > 2 && regla == ReduccionIndice::CadaNivel)) {
    s.SetFontSize(tamano_ * kNivelSiguiente);
  }
}

NivelIndiceDentro::~NivelIndiceDentro() {
  --EstadoHTFC().HTFC_NivelExponente;
  s_.SetFontSize(tamano_);
}

ColumnaCentrada CentrarPiezas(const Parte& arriba, const Parte& abajo, double m) {
  const double ancho_arriba = arriba.caja.X0 + arriba.caja.Ancho;
  const double ancho_abajo = abajo.caja.X0 + abajo.caja.Ancho;
  // For example, an upper piece 300 wide over a lower one 500 wide gives diferencia 100: the upper
  // piece is moved in 100, and the column is 2m+500.
  const double diferencia = (ancho_abajo - ancho_arriba) / 2;
  if (diferencia > 0) return {diferencia, 0, 2 * m + ancho_abajo};
  return {0, -diferencia, 2 * m + ancho_arriba};
}
