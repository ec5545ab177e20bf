// One organic exercise of each type: the nomenclature types at their largest item count,
// through ATEM_QUIM_FOR as the fallback dispatch runs it (the tables are
// built and their slots expanded on the first call, then kept).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <span>
#include <string>

#include "bench/generator_bench_support.h"
#include "core/collection/collection_creation.h"
#include "core/collection/collection_state.h"
#include "core/generator_params.h"
#include "core/modules/generator_module.h"
#include "core/modules/topic_tree.h"
#include "core/program_state.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/registry.h"
#include "platform/random_stream.h"

namespace {

void BM_TipoFor(benchmark::State& state) {
  SharedRandom().UseFixedSeed(1);
  const int tipo = static_cast<int>(state.range(0));
  char codigo[17];
  std::snprintf(codigo, sizeof codigo, "%03d000000020%04d", tipo, 0);
  std::string enunciado, solucion;
  for (auto _ : state) {
    Generador().Asuntos.Vaciar();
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

// A new collection of 500 organic problems as File > New makes it: the
// wizard's tree of the thirteen types (38 or 39 problems each, the default
// item counts), records with fresh seeds, the shuffle, and every problem
// generated with the sheet's repeat check, redraws included.
void BM_CreateFiveHundredOrganicProblems(benchmark::State& state) {
  static const bool preparado = [] {
    Programa().CarpetaPrograma = QC_PROGRAM_DIR;
    RegistrarModulosGeneradores();
    return true;
  }();
  benchmark::DoNotOptimize(preparado);
  CuentaRedibujos cuenta;
  for (auto _ : state) {
    SharedRandom().UseFixedSeed(7);
    EstadoArbol& arbol = ArbolTemas();
    arbol = EstadoArbol{};
    arbol.NumItemsArbol = 1;
    arbol.Item(1).Carpeta = true;
    for (int tipo = 1; tipo <= 13; ++tipo) {
      ItemArbol& fila = arbol.Item(++arbol.NumItemsArbol);
      fila.Nivel = 2;
      fila.Seleccionado = true;
      fila.Cantidad = static_cast<int16_t>(tipo <= 6 ? 39 : 38);
      fila.NumTipo = static_cast<int16_t>(tipo);
      fila.Modulo = "ANEU_QUIM_FOR";
    }
    EstadoColeccion& col = Coleccion();
    col = EstadoColeccion{};
    Arbol_to_Var(arbol, col.Cabecera, col.Problemas);
    const std::span<TProblema> problemas(col.Problemas.data(),
                                         static_cast<size_t>(col.Cabecera.NProb));
    Barajar(problemas);
    GenerarProblemas(problemas, {}, &cuenta);
    benchmark::DoNotOptimize(col.Problemas[499].Solucion);
  }
  state.counters["problems"] = Coleccion().Cabecera.NProb;
  state.counters["generations"] = cuenta.generaciones;
}
BENCHMARK(BM_CreateFiveHundredOrganicProblems)->Unit(benchmark::kMillisecond);

}  // namespace
