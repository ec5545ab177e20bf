// One problem of each shared science and conversion generator through the
// developer module's dispatch, as a collection of 500 problems generates
// them; the lists with their largest item counts. The list types redraw
// rejected items, so their cost shows here.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/common/common_module.h"

namespace {

void BM_GeneradorComun(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, GenerarProblemaComun, 9000, "260000");
}
BENCHMARK(BM_GeneradorComun)->DenseRange(1, 17);

}  // namespace
