#pragma once
// What the construct families share beyond the contract: cutting pieces out
// of a block by fixed positions, lower limits of lengths, the nesting levels
// of fraction-like constructs and of scripts, and the font a construct
// started with.

#include <string>
#include <string_view>

#include "engine/construct.h"

// `texto` without its first `primeros` and its last `ultimos` characters;
// "" when it is not longer than both together.
std::string SinExtremos(std::string_view texto, size_t primeros, size_t ultimos);

// `texto` from its character `k` on (1-based); "" when k lies beyond it.
std::string DesdeCaracter(std::string_view texto, long k);

// A construct length derived from TH, never below its floor.
inline double AlMenos(double valor, double minimo) {
  return valor < minimo ? minimo : valor;
}

// Two pieces centred one over the other in a column with `m` of room on
// each side (fractions, arrows with texts): how far each piece is moved in
// from the column's left room, and the column's whole width.
struct ColumnaCentrada {
  double desplaz_arriba = 0;
  double desplaz_abajo = 0;
  double ancho = 0;
};
ColumnaCentrada CentrarPiezas(const Parte& arriba, const Parte& abajo, double m);

// Fractions, stacked pairs, stacked scripts and arrows with texts raise the
// fraction level while their pieces are measured, so that a fraction inside
// one of them knows it is nested.
class NivelFraccionDentro {
 public:
  NivelFraccionDentro();
  ~NivelFraccionDentro();
  // The level with this construct counted: 1 for an outermost one.
  long Nivel() const;
  NivelFraccionDentro(const NivelFraccionDentro&) = delete;
  NivelFraccionDentro& operator=(const NivelFraccionDentro&) = delete;
};

// How a script level shrinks the font when it is entered.
enum class ReduccionIndice {
  HastaSegundo,  // level 1: 8/12, level 2: 6/8, deeper: as it is
  CadaNivel,     // level 1: 8/12, every deeper level: 6/8
};

// The script level of exponents, stacked texts and stacked scripts: raised
// on entry with the font shrunk by the rule, lowered (and the size put back)
// on exit.
class NivelIndiceDentro {
 public:
  NivelIndiceDentro(Surface& s, ReduccionIndice regla);
  ~NivelIndiceDentro();
  NivelIndiceDentro(const NivelIndiceDentro&) = delete;
  NivelIndiceDentro& operator=(const NivelIndiceDentro&) = delete;

 private:
  Surface& s_;
  double tamano_;
};

// The font a construct met on entry; each of its pieces is measured from it,
// so that a size or style code inside one piece does not carry into the next.
class FuenteEntrada {
 public:
  explicit FuenteEntrada(Surface& s) : s_(s), fuente_(s.Font()) {}
  void Reponer() { s_.SetFont(fuente_); }
  const FontSpec& Fuente() const { return fuente_; }

 private:
  Surface& s_;
  FontSpec fuente_;
};
