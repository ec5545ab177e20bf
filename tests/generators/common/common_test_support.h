#pragma once
// Helpers of the shared generators' tests: one generation of a type of the
// developer module with a fixed seed, and the type numbers by name.

#include <cstdint>
#include <string>

#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace comun_test {

using cep_test::Problema;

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
using ComunTest = cep_test::CepTest;

// One problem of the developer module: NumVariante `variante`, NumApartados
// `apartados`, the dispatcher's reseed taking `semilla`.
Problema Generar(int tipo, int variante, int apartados, uint64_t semilla);

// The lettered items of a list ("&+Ba)" ... ) in a text.
int ContarApartados(const std::string& texto);

}  // namespace comun_test
