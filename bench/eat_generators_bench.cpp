// One problem of each ANEU_QUIM_EAT type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists with 10 items.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/eat/eat_module.h"

namespace {

void BM_TipoEat(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloEAT(), 960, "100000");
}
BENCHMARK(BM_TipoEat)->DenseRange(1, 13);

}  // namespace
