#pragma once
// Small collections the collection tests share.

#include <string>
#include <vector>

#include "core/collection/collection_format.h"

namespace collection_test {

// A header with every kind of field set.
inline TCabecera CabeceraEjemplo() {
  TCabecera c;
  c.PagIni = 1;
  c.PosNumPag = 9;
  c.ColResPro = 255;
  c.ProPre = "(";
  c.ProSuf = ")";
  c.ProIni = 1;
  c.PosSol = 2;
  c.Titulo = "Gases";
  c.PosTi1 = "Group A";
  c.Ordena = true;
  return c;
}

inline TProblema ProblemaEjemplo(std::string enunciado = "Find p.&LF",
                                 std::string solucion = "p = 2 atm&LF") {
  TProblema p;
  p.Modulo = "ANEU_QUIM_DIS";
  p.NumTipo = 7;
  p.Aux = 123;
  p.NumVariante = 45;
  p.NumApartados = 10;
  p.OpcionA = 3;
  p.OpcionB = 1;
  p.Enunciado = std::move(enunciado);
  p.Solucion = std::move(solucion);
  return p;
}

// The collection read back as a plain list, for comparisons.
inline std::vector<TProblema> Problemas(const ColeccionLeida& c) {
  return c.Problemas;
}

}  // namespace collection_test
