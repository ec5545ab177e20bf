#include "tests/generators/common/common_test_support.h"

#include <cmath>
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

::testing::AssertionResult Concuerda(double impreso,
                                     const std::function<double(const std::vector<double>&)>& f,
                                     const std::vector<Dato>& datos, int cifras) {
  std::vector<double> valores;
  for (const Dato& d : datos) valores.push_back(d.valor);
  const double centro = f(valores);
  double propagado = 0;
  for (size_t i = 0; i < datos.size(); ++i) {
    std::vector<double> v = valores;
    v[i] += datos[i].error;
    propagado += std::fabs(f(v) - centro);
  }
  const double tolerancia =
      cep_test::MedioUlp(impreso, cifras) + 1.1 * propagado + 1e-12 * std::fabs(centro);
  if (std::isfinite(impreso) && std::fabs(impreso - centro) <= tolerancia) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "printed " << impreso << ", recomputed " << centro
                                       << " (tolerance " << tolerancia << ")";
}

int ContarApartados(const std::string& texto) {
  int n = 0;
  for (char letra = 'a'; letra <= 'z'; ++letra) {
    if (texto.find(std::string("&+B") + letra + ")") != std::string::npos) ++n;
  }
  return n;
}

}  // namespace comun_test
