// One problem of each ANEU_QUIM_EAB type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists at their largest
// item counts. The titrations redraw until their volumes fit.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/eab/eab_module.h"

namespace {

void BM_TipoEab(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloEAB(), 66, "260000");
}
BENCHMARK(BM_TipoEab)->DenseRange(1, 8);

}  // namespace
