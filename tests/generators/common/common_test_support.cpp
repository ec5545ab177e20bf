/*
 * Builds one problem of the developer module through the shared test harness, and counts lettered
 * item markers in a generated text.
 */
#include "tests/generators/common/common_test_support.h"

#include "generators/common/common_module.h"

namespace comun_test {

Problema Generar(int tipo, int variante, int apartados, uint64_t semilla) {
  return generator_test::GenerarCon(GenerarProblemaComun,
                                    generator_test::Codigo(tipo, variante, apartados), semilla);
}

int ContarApartados(const std::string& texto) {
  int n = 0;
  for (char letra = 'a'; letra <= 'z'; ++letra) {
    // Each letter counts at most once, so a text with markers for a, a and c gives 2.
    if (texto.find(std::string("&+B") + letra + ")") != std::string::npos) ++n;
  }
  return n;
}

}  // namespace comun_test
