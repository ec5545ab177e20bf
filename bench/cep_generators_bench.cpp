// One problem of each ANEU_QUIM_CEP type through the shared dispatcher, as
// a collection of 500 problems generates them. The solubility types redraw
// their salt until it fits the form, so their cost varies with the form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/cep/cep_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoCep(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d000000", tipo, variante++ % 420);
    Generador().TextosOK = true;
    GenerarProblema(ModuloCEP(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoCep)->DenseRange(1, 5);

}  // namespace
