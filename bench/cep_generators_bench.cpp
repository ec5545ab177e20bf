// One problem of each ANEU_QUIM_CEP type through the shared dispatcher, as
// a collection of 500 problems generates them. The solubility types redraw
// their salt until it fits the form, so their cost varies with the form.
#include <benchmark/benchmark.h>

#include "bench/generator_bench_support.h"
#include "generators/chemistry/cep/cep_module.h"

namespace {

void BM_TipoCep(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloCEP(), 420, "000000");
}
BENCHMARK(BM_TipoCep)->DenseRange(1, 5);

}  // namespace
