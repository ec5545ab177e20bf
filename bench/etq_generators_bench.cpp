// One problem of each ANEU_QUIM_ETQ type through the shared dispatcher, as
// a collection of 500 problems generates them. Type 5 is a list of 26
// equations; every numeric type looks up the names of the whole reaction
// table.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/etq/etq_module.h"

namespace {

void BM_TipoEtq(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloETQ(), 60, "260000");
}
BENCHMARK(BM_TipoEtq)->DenseRange(1, 6);

}  // namespace
