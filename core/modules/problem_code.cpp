/*
 * Writes and reads the fixed-width problem code. CodigoProblema joins six padded fields of 3, 3,
 * 4, 2, 2 and 2 characters. DecodificarCodigo reads them back with rt::Mid starting at positions
 * 1, 4, 7, 11, 13 and 15, counting from 1.
 */
#include "core/modules/problem_code.h"

#include <cstdlib>

#include "platform/runtime.h"

namespace {

// The digits of a whole number without its sign, padded to the field.
std::string Campo(int32_t valor, size_t ancho) {
  // The value is widened before llabs, so the sign is dropped (-7 is written as 7) and the lowest
  // int32_t does not overflow.
  const auto digitos = std::to_string(std::llabs(static_cast<long long>(valor)));
  return rt::PadLeftCut(digitos, ancho);
}

double Valor(const std::string& codigo, long desde, long ancho) {
  return rt::Val(rt::Mid(codigo, desde, ancho));
}

}  // namespace

std::string CodigoProblema(int32_t numTipo, int32_t aux, int32_t numVariante, int32_t numApartados,
                           int32_t opcionA, int32_t opcionB) {
  return Campo(numTipo, 3) + Campo(aux, 3) + Campo(numVariante, 4) + Campo(numApartados, 2) +
         Campo(opcionA, 2) + Campo(opcionB, 2);
}

void DecodificarCodigo(const std::string& codigo, ParametrosGenerador& p) {
  p.NumTipoProblema = rt::Mid(codigo, 1, 3);
  p.CodigoAux = rt::CLng(Valor(codigo, 4, 3));
  p.NumVariante = rt::CLng(Valor(codigo, 7, 4));
  p.NumApartados = rt::CLng(Valor(codigo, 11, 2));
  p.OpcionA = Valor(codigo, 13, 2);
  p.OpcionB = Valor(codigo, 15, 2);
}
