#pragma once
// Sheets as File > New makes them, for the tests that read whole sheets:
// the catalogue's problem types, and a sheet made from some of them
// through the wizard's tree, the records, the shuffle and the generation.

#include <cstdint>
#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
#include "tests/generators/support/generator_test_support.h"

struct TipoCatalogo {
  std::string modulo;
  int tipo = 0;
  int maxItems = 0;  // a list's most items; 0 for a numeric problem
  bool lista = false;
};

// The types of the catalogue as built (RecopilarCatalogo), in its order.
std::vector<TipoCatalogo> TiposDelCatalogo();

// `cantidad` problems of each type chosen, with the random stream on
// `semilla`; lists take the wizard's six items (or `items`) where they
// can. `cuenta` (when given) gets how the redraws went.
std::vector<TProblema> HojaDelAsistente(const std::vector<TipoCatalogo>& elegidos, int cantidad,
                                        uint64_t semilla, CuentaRedibujos* cuenta = nullptr,
                                        int items = 6);

// A test over whole sheets: every generator module registered and the
// catalogue built afresh, its types in `tiposCatalogo`.
class PruebaDeHojas : public generator_test::GeneratorTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<TipoCatalogo> tiposCatalogo;
};
