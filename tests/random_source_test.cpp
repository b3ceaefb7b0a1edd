/*
 * Checks the random sources through the values they hand out: their range, their spread over 28
 * reel stops, and what Reseed does to the sequence. Seeded sources are compared in pairs with
 * equal seeds, because a single source cannot show that its run repeats. The clock-seeded one can
 * only be tested for change.
 */
#include <vector>

#include <gtest/gtest.h>

#include "RandomSource.h"

namespace tikirama {
namespace {

std::vector<double> Draws(RandomSource& random, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Uniform());
  return draws;
}

TEST(RandomSource, UniformStaysInTheHalfOpenUnitInterval) {
  const auto random = MakeSeededRandom(1);
  // Both start at the far end, so the first draw replaces them.
  double lowest = 1;
  double highest = 0;
  for (int i = 0; i < 200000; ++i) {
    const double u = random->Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
}

TEST(RandomSource, PicksEveryStopAboutEquallyOften) {
  const auto random = MakeSeededRandom(2);
  std::vector<int> counts(28);
  const int draws = 280000;
  // The cast truncates, and as a draw stays below 1 the index is at most 27.
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(28 * random->Uniform())];
  for (const int count : counts) {
    EXPECT_NEAR(count, draws / 28, 500);  // about 5 standard deviations
  }
}

// The reseeds follow each other at once, so the clock may hardly have moved between them.
TEST(RandomSource, TwoClockReseedsInARowGiveDifferentSequences) {
  const auto random = MakeClockSeededRandom();
  random->Reseed();
  const auto first = Draws(*random, 8);
  random->Reseed();
  const auto second = Draws(*random, 8);
  EXPECT_NE(first, second);
}

TEST(RandomSource, SeededRunsRepeatExactlyAcrossReseeds) {
  const auto one = MakeSeededRandom(42);
  const auto other = MakeSeededRandom(42);
  for (int spin = 0; spin < 3; ++spin) {
    one->Reseed();
    other->Reseed();
    EXPECT_EQ(Draws(*one, 147), Draws(*other, 147));
  }
  const auto different = MakeSeededRandom(43);
  EXPECT_NE(Draws(*different, 8), Draws(*MakeSeededRandom(42), 8));
}

TEST(RandomSource, EachReseedStartsANewSequence) {
  const auto random = MakeSeededRandom(5);
  random->Reseed();
  const auto first = Draws(*random, 8);
  random->Reseed();
  EXPECT_NE(Draws(*random, 8), first);
}

TEST(RandomSource, DrawsInABatchAreTheSameAsOneByOne) {
  const auto single = MakeSeededRandom(9);
  const auto batch = MakeSeededRandom(9);
  std::vector<double> batched(147);
  batch->UniformDraws(batched);
  EXPECT_EQ(batched, Draws(*single, 147));
  // Equal next draws show that the batch advanced its source by exactly 147.
  EXPECT_EQ(batch->Uniform(), single->Uniform());
}

}  // namespace
}  // namespace tikirama
