// One problem of each shared science and conversion generator through the
// developer module's dispatch, as a collection of 500 problems generates
// them; the lists with their largest item counts. The list types redraw
// rejected items, so their cost shows here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/common/common_module.h"
#include "platform/random_stream.h"

namespace {

void BM_GeneradorComun(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d260000", tipo, variante++ % 9000);
    Generador().TextosOK = true;
    GenerarProblemaComun(codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_GeneradorComun)->DenseRange(1, 17);

}  // namespace
