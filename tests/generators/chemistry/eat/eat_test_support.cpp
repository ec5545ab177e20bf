/*
 * Builds one ANEU_QUIM_EAT problem through the shared generator helper, and counts how often a
 * substring occurs in a text.
 */
#include "tests/generators/chemistry/eat/eat_test_support.h"

#include "generators/chemistry/eat/eat_module.h"

namespace eat_test {

Problema Generar(int tipo, int variante, uint64_t semilla, int apartados) {
  return generator_test::GenerarCon(ModuloEAT(), Codigo(tipo, variante, apartados), semilla);
}

int Cuenta(const std::string& texto, const std::string& aguja) {
  int n = 0;
  // Restarting one character past each match counts overlapping occurrences, so "aaa" holds "aa"
  // twice.
  for (size_t p = texto.find(aguja); p != std::string::npos; p = texto.find(aguja, p + 1)) ++n;
  return n;
}

}  // namespace eat_test
