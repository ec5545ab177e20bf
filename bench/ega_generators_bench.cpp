// One problem of each ANEU_QUIM_EGA type through the shared dispatcher, as
// a collection of 500 problems generates them. The types that compute an
// equilibrium run the solver once or twice and may redraw their data.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/equilibrium_solver.h"

namespace {

void BM_TipoEga(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloEGA(), 60, "000000");
}
BENCHMARK(BM_TipoEga)->DenseRange(1, 4);

// The solver alone on a stiff case: a small constant, two products.
void BM_ResolverEquilibrio(benchmark::State& state) {
  for (auto _ : state) {
    auto r = ega::ResolverEquilibrio(1.3e-6, {-2, 2, 1, 0}, {3.5, 0.2, 4.1, 0});
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ResolverEquilibrio);

}  // namespace
