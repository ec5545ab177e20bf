// One problem of each ANEU_QUIM_TER type through the shared dispatcher, as
// a collection of 500 problems generates them. Types 1, 2 and 5 redraw
// their reaction until it suits the form, so their cost varies with it.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/ter/ter_module.h"

namespace {

void BM_TipoTer(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloTER(), 960, "000002");
}
BENCHMARK(BM_TipoTer)->DenseRange(1, 7);

}  // namespace
