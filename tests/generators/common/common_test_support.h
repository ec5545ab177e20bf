#pragma once
// Helpers of the shared generators' tests: one generation of a type of the
// developer module with a fixed seed, and the type numbers by name.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// An input of a recomputation: its value and how far the printed value may
// be from the true one.
struct Dato {
  double valor;
  double error;
};
inline Dato Impreso(double valor, int cifras = 4) {
  return {valor, cep_test::MedioUlp(valor, cifras)};
}

// Checks that `impreso` (shown with `cifras` figures) is f(datos) within
// half a unit of its last figure and the error that the rounding of the
// data carries through f (first order, with a 10 % margin).
::testing::AssertionResult Concuerda(double impreso,
                                     const std::function<double(const std::vector<double>&)>& f,
                                     const std::vector<Dato>& datos, int cifras = 4);

// The lettered items of a list ("&+Ba)" ... ) in a text.
int ContarApartados(const std::string& texto);

}  // namespace comun_test
