// One problem of each ANEU_QUIM_EAT type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists with 10 items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/eat/eat_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoEat(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d100000", tipo, variante++ % 960);
    Generador().TextosOK = true;
    GenerarProblema(ModuloEAT(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoEat)->DenseRange(1, 13);

}  // namespace
