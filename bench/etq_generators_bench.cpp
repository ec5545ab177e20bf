// One problem of each ANEU_QUIM_ETQ type through the shared dispatcher, as
// a collection of 500 problems generates them. Type 5 is a list of 26
// equations; every numeric type looks up the names of the whole reaction
// table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/etq/etq_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoEtq(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d260000", tipo, variante++ % 60);
    Generador().TextosOK = true;
    GenerarProblema(ModuloETQ(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoEtq)->DenseRange(1, 6);

}  // namespace
