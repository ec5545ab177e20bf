// One problem of each ANEU_QUIM_RDX type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists with 12 items.
// Types 1 and 5 redraw their reaction until it suits the form, so their
// cost varies with it.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/rdx/rdx_module.h"

namespace {

void BM_TipoRdx(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloRDX(), 9240, "120101");
}
BENCHMARK(BM_TipoRdx)->DenseRange(1, 8);

}  // namespace
