// The shared chemical facts, asked in every redraw loop of the chemistry
// generators and of every formula their soaks read back.
#include <benchmark/benchmark.h>

#include <iterator>

#include "generators/common/facts/facts.h"

namespace {

using namespace comun::quimica;

// Printed formulas of every kind: salts, acids, binaries, ions, organic.
constexpr const char* kFormulas[] = {
    "Fe_2(SO_4)_3", "KMnO_4",   "Hg_2Cl_2", "Na_2O_2",     "H_3PO_4",  "NH_4Cl",
    "FeI_3",        "SS_2",     "Cl_2S_3",  "Ca(HCO_3)_2", "SO_4^2^-", "N^3^+",
    "CH_3-CH_2OH",  "Pb(OH)_4", "Al_2S_3",  "CuSO_4",      "SiO_2",    "AuNO_3"};

void BM_LeerFormula(benchmark::State& state) {
  size_t i = 0;
  // Each iteration takes the next formula in turn: i % 18 wraps over the 18 formulas, so iteration
  // 19 reads "Fe_2(SO_4)_3" again and every kind weighs equally in the mean time.
  for (auto _ : state) benchmark::DoNotOptimize(LeerFormula(kFormulas[i++ % std::size(kFormulas)]));
}
BENCHMARK(BM_LeerFormula);

void BM_ConsultarFormula(benchmark::State& state) {
  size_t i = 0;
  // Same cycle through the 18 formulas as above, through ConsultarFormula.
  for (auto _ : state)
    benchmark::DoNotOptimize(ConsultarFormula(kFormulas[i++ % std::size(kFormulas)]));
}
BENCHMARK(BM_ConsultarFormula);

void BM_ConsultarCompuesto(benchmark::State& state) {
  // One fixed metal, charge and anion each iteration, so the same lookup is timed every time.
  for (auto _ : state) benchmark::DoNotOptimize(ConsultarCompuesto("Fe", 3, "SO_4"));
}
BENCHMARK(BM_ConsultarCompuesto);

void BM_ComportamientoEnAguaFormula(benchmark::State& state) {
  size_t i = 0;
  // Same cycle through the 18 formulas, including the ions and the organic one.
  for (auto _ : state)
    benchmark::DoNotOptimize(ComportamientoEnAguaFormula(kFormulas[i++ % std::size(kFormulas)]));
}
BENCHMARK(BM_ComportamientoEnAguaFormula);

void BM_DobleDesplazamiento(benchmark::State& state) {
  // The same two salts every iteration.
  for (auto _ : state) benchmark::DoNotOptimize(DobleDesplazamientoEnAgua("AgNO_3", "NaCl"));
}
BENCHMARK(BM_DobleDesplazamiento);

void BM_Oxida(benchmark::State& state) {
  // Four fixed ion formulas, the same in every iteration.
  for (auto _ : state) benchmark::DoNotOptimize(Oxida("MnO_4^-", "Mn^2^+", "Co^2^+", "Co^3^+"));
}
BENCHMARK(BM_Oxida);

void BM_EnlaceCompuesto(benchmark::State& state) {
  size_t i = 0;
  // Same cycle through the 18 formulas as the other formula benchmarks.
  for (auto _ : state)
    benchmark::DoNotOptimize(EnlaceCompuesto(kFormulas[i++ % std::size(kFormulas)]));
}
BENCHMARK(BM_EnlaceCompuesto);

}  // namespace
