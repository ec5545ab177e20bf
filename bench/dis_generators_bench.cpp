// One problem of each ANEU_QUIM_DIS type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists with 20 or 26
// items. The colligative and osmotic types redraw until the effect is large
// enough, so their cost varies with the form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/dis/dis_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoDis(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d260000", tipo, variante++ % 2520);
    Generador().TextosOK = true;
    GenerarProblema(ModuloDIS(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoDis)->DenseRange(1, 21);

}  // namespace
