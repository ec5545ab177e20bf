// One organic nomenclature exercise of each type at its largest item count,
// through ATEM_QUIM_FOR as the fallback dispatch runs it: the tables are
// built and their slots expanded on every call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_module.h"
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

}  // namespace
