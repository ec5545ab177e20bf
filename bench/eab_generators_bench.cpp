// One problem of each ANEU_QUIM_EAB type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists at their largest
// item counts. The titrations redraw until their volumes fit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/eab/eab_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoEab(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d260000", tipo, variante++ % 66);
    Generador().TextosOK = true;
    GenerarProblema(ModuloEAB(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoEab)->DenseRange(1, 8);

}  // namespace
