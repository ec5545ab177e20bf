#pragma once
// Chemical equations: "#CEQ(" the row count n (one digit), the equation
// between apostrophes, then the cells "#A" r c "(" ... "#A" r c ")" of rows
// 2 to n. Row 1 is the equation: a blank label column, one column per
// term, "+" between the terms of a side and the arrow between the sides;
// the further rows stand in the same columns (label left, values centred
// under their terms), with a thin rule in the line colour between rows.

#include "engine/construct.h"

std::unique_ptr<Construccion> HTFC_EcuacionQuimica(const std::string& bloque,
                                                   std::string_view etiqueta, Contexto& ctx);

// The equation's first row as the handler cuts it: the cells (column 1 the
// blank label), the column of the last left-hand term, and the arrow.
struct FilaEcuacion {
  enum class Flecha { Ninguna, Derecha, Izquierda, Equilibrio };
  std::vector<std::string> celdas;
  size_t ultima_izquierda = 0;  // 1-based column m
  Flecha flecha = Flecha::Ninguna;
};
FilaEcuacion CortarEcuacion(const std::string& ecuacion);
