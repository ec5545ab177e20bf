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

  // A uniform fraction r with 0 <= r < 1. Defined here so that the
  // generators' draw loops, which take many fractions per problem, do not
  // pay a call for each.
  double Next() {
    // xoshiro256**
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  uint64_t state_[4];
  bool fixed_ = false;
  uint64_t fixed_seed_ = 0;
  uint64_t reseeds_ = 0;
};

// The shared stream of the program.
RandomStream& SharedRandom();

// A random fraction from the shared stream.
inline double Rnd() { return SharedRandom().Next(); }
