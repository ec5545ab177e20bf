// One problem of each ANEU_QUIM_RDX type through the shared dispatcher, as
// a collection of 500 problems generates them; the lists with 12 items.
// Types 1 and 5 redraw their reaction until it suits the form, so their
// cost varies with it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoRdx(benchmark::State& state) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000%04d120101", tipo, variante++ % 9240);
    Generador().TextosOK = true;
    GenerarProblema(ModuloRDX(), codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}
BENCHMARK(BM_TipoRdx)->DenseRange(1, 8);

}  // namespace
