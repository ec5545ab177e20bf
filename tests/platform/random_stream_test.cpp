#include "platform/random_stream.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<double> Take(RandomStream& s, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(s.Next());
  return v;
}

TEST(RandomStream, FractionsLieInTheHalfOpenUnitIntervalAndSpreadEvenly) {
  RandomStream s(42);
  int buckets[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const double r = s.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ++buckets[static_cast<int>(r * 10)];
  }
  for (int b : buckets) EXPECT_NEAR(b, 10000, 500);
}

TEST(RandomStream, ASeedRepeatsItsSequence) {
  RandomStream a(7), b(7), c(8);
  EXPECT_EQ(Take(a, 20), Take(b, 20));
  EXPECT_NE(Take(a, 20), Take(c, 20));
}

TEST(RandomStream, ClockReseedsNeverRepeatASequence) {
  RandomStream s;
  std::set<std::vector<double>> seen;
  for (int i = 0; i < 1000; ++i) {
    s.SeedFromClock();
    EXPECT_TRUE(seen.insert(Take(s, 3)).second) << "repeated at reseed " << i;
  }
}

TEST(RandomStream, AFixedSeedMakesClockReseedsRepeatable) {
  RandomStream a, b;
  a.UseFixedSeed(99);
  b.UseFixedSeed(99);
  std::vector<double> first_a, first_b;
  for (int i = 0; i < 5; ++i) {
    a.SeedFromClock();
    b.SeedFromClock();
    const auto va = Take(a, 4);
    EXPECT_EQ(va, Take(b, 4));
    if (i == 0) first_a = va;
    if (i == 1) {
      EXPECT_NE(va, first_a);  // each reseed starts a new sequence
    }
  }
  a.UseClock();
  a.SeedFromClock();
  EXPECT_NE(Take(a, 4), first_a);
}

// The streams a fixed seed's reseeds start are those a problem code has
// always re-created: reseed n starts the stream of the seed advanced n
// steps of the golden-ratio counter, however many reseeds came before.
TEST(RandomStream, FixedSeedReseedsStartTheStreamsTheyAlwaysStarted) {
  constexpr uint64_t kPaso = 0x9E3779B97F4A7C15ULL;
  RandomStream s;
  s.UseFixedSeed(99);
  for (uint64_t n = 1; n <= 20'000; ++n) {
    s.SeedFromClock();
    if (n % 997 != 1) continue;
    RandomStream expected(99 + n * kPaso);
    ASSERT_EQ(Take(s, 3), Take(expected, 3)) << "reseed " << n;
  }
}

}  // namespace
