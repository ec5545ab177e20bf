#pragma once
// The program's one stream of random fractions. The problem dispatchers
// reseed it from the clock before every problem; tests and tools switch it
// to a fixed seed, after which every reseed "from the clock" takes the next
// seed of a fixed sequence, so a whole run repeats exactly.

#include <cstdint>

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) { Seed(seed); }

  // Starts the sequence that belongs to `seed`.
  void Seed(uint64_t seed);

  // Reseeds from the clock; two reseeds never give the same sequence, even
  // within one clock tick. With a fixed seed in force, takes the next seed
  // of that fixed sequence instead.
  void SeedFromClock();

  // From now on, SeedFromClock draws its seeds from `seed` (and reseeds now).
  void UseFixedSeed(uint64_t seed);
  // Back to seeding from the clock.
  void UseClock() { fixed_ = false; }

  // A uniform fraction r with 0 <= r < 1.
  double Next();

 private:
  uint64_t state_[4];
  bool fixed_ = false;
  uint64_t fixed_seed_ = 0;
  uint64_t reseeds_ = 0;
};

// The shared stream of the program.
RandomStream& SharedRandom();

// A random fraction from the shared stream.
inline double Rnd() { return SharedRandom().Next(); }
