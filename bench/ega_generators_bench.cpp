// One problem of each ANEU_QUIM_EGA type through the shared dispatcher, as
// a collection of 500 problems generates them. The types that compute an
// equilibrium run the solver once or twice and may redraw their data.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/equilibrium_solver.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoEga(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d000000", tipo, variante++ % 60);
    Generador().TextosOK = true;
    GenerarProblema(ModuloEGA(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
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
