/*
 * Times problem generation one type per benchmark argument: each iteration builds a problem code
 * and passes it to a dispatcher, given directly or wrapped around a topic module. The seed and the
 * generator's flags are reset first, so runs repeat.
 */
#include "bench/generator_bench_support.h"

#include <cstdio>

#include "core/modules/generator_module.h"
#include "core/generator_params.h"
#include "core/program_state.h"
#include "platform/random_stream.h"

namespace generator_bench {

void GenerarPorVuelta(benchmark::State& state, const Despachador& despachar, int variantes,
                      const char* resto) {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  int variante = 0;
  std::string enunciado, solucion;
  for (auto _ : state) {
    char codigo[40];
    // The code is the type in three digits, a zero Aux, the variant modulo `variantes` and six
    // characters of `resto`. For example, type 5, variant 12 and "120101" give "0050000012120101".
    std::snprintf(codigo, sizeof codigo, "%03d000%04d%.6s", tipo, variante++ % variantes, resto);
    // Each generation starts with its flags set and its subjects block
    // empty, as the program's dispatch starts it.
    Generador().TextosOK = true;
    Generador().Asuntos.Vaciar();
    despachar(codigo, enunciado, solucion, false);
    benchmark::DoNotOptimize(solucion);
  }
}

void GenerarPorVuelta(benchmark::State& state, const ModuloGenerador& modulo, int variantes,
                      const char* resto) {
  GenerarPorVuelta(
      state,
      [&modulo](const std::string& c, std::string& e, std::string& s, bool catalogo) {
        // The lambda holds `modulo` by reference and is only called during this call.
        return GenerarProblema(modulo, c, e, s, catalogo);
      },
      variantes, resto);
}

}  // namespace generator_bench
