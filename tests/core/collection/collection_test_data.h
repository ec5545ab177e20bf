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

// A whole GIF picture of one pixel; pictures of different `tono` differ in
// their bytes (the pixel's red).
inline std::string Gif(unsigned char tono = 0) {
  return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) +
         std::string{static_cast<char>(tono), 0, 0, '\xFF', '\xFF', '\xFF'} +
         std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B", 16);
}

// The collection read back as a plain list, for comparisons.
inline std::vector<TProblema> Problemas(const ColeccionLeida& c) {
  return c.Problemas;
}

}  // namespace collection_test
