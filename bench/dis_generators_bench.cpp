// One problem of each ANEU_QUIM_DIS type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists with 20 or 26
// items. The gas, colligative and osmotic types redraw until the conditions
// can be, so their cost varies with the form.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/dis/dis_module.h"

namespace {

void BM_TipoDis(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloDIS(), 2520, "260000");
}
BENCHMARK(BM_TipoDis)->DenseRange(1, 21);

}  // namespace
