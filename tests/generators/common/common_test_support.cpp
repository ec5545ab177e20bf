#include "tests/generators/common/common_test_support.h"

#include <cstdio>

#include "core/generator_params.h"
#include "generators/common/common_module.h"
#include "platform/random_stream.h"

namespace comun_test {

Problema Generar(int tipo, int variante, int apartados, uint64_t semilla) {
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(semilla);
  char codigo[17];
  std::snprintf(codigo, sizeof codigo, "%03d000%04d%02d0000", tipo, variante, apartados);
  Problema p;
  GenerarProblemaComun(codigo, p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  return p;
}

int ContarApartados(const std::string& texto) {
  int n = 0;
  for (char letra = 'a'; letra <= 'z'; ++letra) {
    if (texto.find(std::string("&+B") + letra + ")") != std::string::npos) ++n;
  }
  return n;
}

}  // namespace comun_test
