// The number services run for every figure of every generated problem.
#include <benchmark/benchmark.h>

#include "core/modules/generator_services.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

void BM_NumText(benchmark::State& state) {
  double x = 0.000123456789;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::NumText(x));
    // Starting at 1.23e-4 and growing by 1.37, x passes 1E20 after about 175 steps and starts
    // over, so calls see small and large magnitudes alike.
    x *= 1.37;
    if (x > 1E20) x = 0.000123456789;
  }
}
BENCHMARK(BM_NumText);

void BM_FormatoCientifico(benchmark::State& state) {
  double x = 0.000123456789;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatoCientifico(x, 3));
    x *= 1.37;
    if (x > 1E20) x = 0.000123456789;
  }
}
BENCHMARK(BM_FormatoCientifico);

void BM_Aleatorio(benchmark::State& state) {
  // Reseeding the shared stream makes every run draw the same numbers.
  SharedRandom().Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(Aleatorio(0.1, 9.9, 0.1, 1));
}
BENCHMARK(BM_Aleatorio);

}  // namespace
