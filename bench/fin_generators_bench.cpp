// One inorganic nomenclature exercise of each type at its largest item
// count, through ATEM_QUIM_FIN as the fallback dispatch runs it. The list
// types redraw repeated species, so a narrow class shows here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_module.h"
#include "generators/chemistry/fin/fin_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoFin(benchmark::State& state) {
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  char codigo[17];
  std::snprintf(codigo, sizeof codigo, "%03d000000026%04d", tipo, 0);
  std::string enunciado, solucion;
  for (auto _ : state) {
    Generador().Asuntos.Vaciar();
    GenerarProblemaRespaldo(ModuloRespaldoFIN(), codigo, enunciado, solucion);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoFin)->DenseRange(1, 20);

}  // namespace
