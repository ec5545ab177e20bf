#pragma once
// Helpers of the shared generators' tests: one generation of a type of the
// developer module with a fixed seed, and the type numbers by name.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"

namespace comun_test {

using generator_test::Problema;

// The developer module's types.
enum Tipo {
  kMasa = 1,
  kLongitud,
  kSuperficie,
  kSuperficieAgraria,
  kVolumen,
  kCapacidad,
  kVolumenCapacidad,
  kTemperaturaDos,
  kTemperaturaSeis,
  kLongitudAnglosajona,
  kMasaAnglosajona,
  kReacciones,
  kDesintegracion,
  kFotoelectrico,
  kEnergiaEnlace,
  kEspectro,
  kCalorimetria,
  kUltimoTipo = kCalorimetria
};

// The program folder's texts, freshly loaded for each test.
using ComunTest = generator_test::GeneratorTest;

// One problem of the developer module: NumVariante `variante`, NumApartados
// `apartados`, the dispatcher's reseed taking `semilla`.
Problema Generar(int tipo, int variante, int apartados, uint64_t semilla);

using generator_test::Concuerda;
using generator_test::Dato;
// A printed input with `cifras` figures.
inline Dato Impreso(double valor, int cifras = 4) {
  return generator_test::DatoImpreso(valor, cifras);
}

// The lettered items of a list ("&+Ba)" ... ) in a text.
int ContarApartados(const std::string& texto);

}  // namespace comun_test
