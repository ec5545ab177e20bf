// One collection per student of a class, written into a new folder: the
// time per student stays the same however large the class (1,000 and 10,000
// names), with one problem of three drawn anew for every student.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/collection/collection_state.h"
#include "core/program/class_collections.h"
#include "core/program/problem_regen.h"
#include "core/program_state.h"
#include "generators/registry.h"
#include "platform/random_stream.h"

namespace {

// The program folder, the registered generator modules and the fixed seed 7 come before the three
// problems are regenerated, each with variant 100 * i (100, 200, 300).
void PrepararColeccion() {
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  RegistrarModulosGeneradores();
  SharedRandom().UseFixedSeed(7);
  EstadoColeccion& col = Coleccion();
  // Cleared first so nothing an earlier benchmark left in the shared collection carries over.
  col = EstadoColeccion{};
  col.Cabecera.Titulo = "Kinetics";
  col.Cabecera.PosSol = 3;
  col.Cabecera.NProb = 3;
  for (int i = 1; i <= 3; ++i) {
    TProblema& p = col.Problema(i);
    p.Modulo = "ANEU_QUIM_CEP";
    p.NumTipo = 1;
    p.OpcionA = p.OpcionB = 1;
    p.NumVariante = static_cast<int16_t>(100 * i);
    RegenerarProblema(p, i, false);
  }
}

void BM_ClassRun(benchmark::State& state) {
  PrepararColeccion();
  // Header and problems are copied once and put back before every iteration, so each iteration
  // starts from the prepared collection.
  const TCabecera cabecera = Coleccion().Cabecera;
  const auto problemas = Coleccion().Problemas;
  const std::filesystem::path raiz =
      std::filesystem::temp_directory_path() / ("qc_class_bench_" + std::to_string(getpid()));
  EncargoClase encargo;
  // At 10,000 students each name appears more than once: "Student 0" comes from i = 0, 3000, 6000
  // and 9000.
  for (int64_t i = 0; i < state.range(0); ++i)
    encargo.alumnos.push_back("Student " + std::to_string(i % 3000));  // names come back
  encargo.elegidos = {false, false, true, false};
  encargo.prefijo = "Student: ";
  int vuelta = 0;
  for (auto _ : state) {
    // Folder creation and restoring the collection run with the timer paused; each iteration gets
    // its own numbered folder under a root named by the process id.
    state.PauseTiming();
    encargo.carpeta = raiz / std::to_string(vuelta++);
    std::filesystem::create_directories(encargo.carpeta);
    Coleccion().Cabecera = cabecera;
    Coleccion().Problemas = problemas;
    state.ResumeTiming();
    const ResultadoClase r = EscribirColeccionesClase(encargo, {});
    benchmark::DoNotOptimize(r.escritos.size());
  }
  std::filesystem::remove_all(raiz);
  state.SetComplexityN(state.range(0));
  // The rate is inverted into seconds per student: with one iteration over 1,000 students taking 2
  // s, it reads 0.002.
  state.counters["s_per_student"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// One iteration per size, as each writes a whole class to disk.
BENCHMARK(BM_ClassRun)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
