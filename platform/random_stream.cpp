#include "platform/random_stream.h"

#include <atomic>
#include <chrono>

namespace {

// SplitMix64's counter step, the golden ratio in 64 bits.
constexpr uint64_t kPasoSplitMix = 0x9E3779B97F4A7C15ULL;

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += kPasoSplitMix);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::atomic<uint64_t> g_clock_reseeds{0};

}  // namespace

void RandomStream::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& s : state_) s = SplitMix(x);
}

void RandomStream::SeedFromClock() {
  if (fixed_) {
    // Reseed n (from 0) seeds with the fixed seed advanced n + 1 steps of
    // SplitMix's counter, worked out at once rather than stepped through:
    // a benchmark or soak of many problems would otherwise take longer
    // for each problem than for the one before.
    ++reseeds_;
    Seed(fixed_seed_ + reseeds_ * kPasoSplitMix);
    return;
  }
  // The clock in nanoseconds mixed with a count of reseeds: equal clock
  // readings still give different seeds.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  uint64_t x = ticks ^ (g_clock_reseeds.fetch_add(1) * 0xD1B54A32D192ED03ULL);
  Seed(SplitMix(x));
}

void RandomStream::UseFixedSeed(uint64_t seed) {
  fixed_ = true;
  fixed_seed_ = seed;
  reseeds_ = 0;
  Seed(seed);
}

RandomStream& SharedRandom() {
  static RandomStream stream = [] {
    RandomStream s;
    s.SeedFromClock();
    return s;
  }();
  return stream;
}
