#include "tests/generators/chemistry/eat/eat_test_support.h"

#include <cstdio>

#include "core/generator_params.h"
#include "generators/chemistry/eat/eat_module.h"
#include "platform/random_stream.h"

namespace eat_test {

std::string Codigo(int tipo, int variante, int apartados) {
  char codigo[17];
  std::snprintf(codigo, sizeof codigo, "%03d000%04d%02d0000", tipo, variante, apartados);
  return codigo;
}

Problema Generar(int tipo, int variante, uint64_t semilla, int apartados) {
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(semilla);
  Problema p;
  GenerarProblema(ModuloEAT(), Codigo(tipo, variante, apartados), p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  return p;
}

int Cuenta(const std::string& texto, const std::string& aguja) {
  int n = 0;
  for (size_t p = texto.find(aguja); p != std::string::npos; p = texto.find(aguja, p + 1)) ++n;
  return n;
}

}  // namespace eat_test
