// One organic exercise of each type: the nomenclature types at their largest item count,
// through ATEM_QUIM_FOR as the fallback dispatch runs it: the tables are
// built and their slots expanded on every call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/generator_bench_support.h"
#include "core/modules/generator_module.h"
#include "generators/chemistry/for/for_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoFor(benchmark::State& state) {
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  char codigo[17];
  std::snprintf(codigo, sizeof codigo, "%03d000000020%04d", tipo, 0);
  std::string enunciado, solucion;
  for (auto _ : state) {
    GenerarProblemaRespaldo(ModuloRespaldoFOR(), codigo, enunciado, solucion);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoFor)->DenseRange(1, 10);

// Isomerism, reactions and hybridisation (types 11 to 13) through the topic
// module's own dispatcher, lists of 6 items.
void BM_TipoOrganica(benchmark::State& state) {
  generator_bench::GenerarPorVuelta(state, ModuloFOR(), 60, "060000");
}
BENCHMARK(BM_TipoOrganica)->DenseRange(11, 13);

}  // namespace
