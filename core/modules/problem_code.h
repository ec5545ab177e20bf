#pragma once
// The 16-digit problem code: the type number within the module (3 digits),
// the auxiliary number (3), the variant (4), the number of items (2), how
// many problems of this type the collection holds (2) and the ordinal of
// this one among them (2). Collection files store it, and every dispatcher
// decodes it before it writes a problem.

#include <cstdint>
#include <string>

#include "core/generator_params.h"

// The code of a problem record's six numbers: each written with its digits,
// zero-padded on the left and cut to the last digits of its field
// (NumVariante 12345 becomes 2345).
std::string CodigoProblema(int32_t numTipo, int32_t aux, int32_t numVariante, int32_t numApartados,
                           int32_t opcionA, int32_t opcionB);

// Decodes a code into NumTipoProblema (the three characters as they stand),
// CodigoAux, NumVariante, NumApartados, OpcionA and OpcionB. Each number is
// the value its characters begin with (0 when they begin with none, or are
// missing in a short code); the three integers are rounded, halves to even.
void DecodificarCodigo(const std::string& codigo, ParametrosGenerador& parametros);
