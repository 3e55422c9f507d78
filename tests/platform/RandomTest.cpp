// Seeded random numbers: reproducible, in range, both float ends reachable.
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace cretacea {
namespace {

// Seeds whose first draw is the lowest and the highest of the 2^24 float steps (found by search).
constexpr std::uint64_t kFirstDrawZero = 5322908;
constexpr std::uint64_t kFirstDrawOne = 3138459;

std::vector<double> Draws(Random& r) {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(r.Range(0, 1000));
    out.push_back(r.Range(-1.f, 1.f));
    out.push_back(r.Value());
  }
  return out;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(42);
  Random b(42);
  Random c(43);
  std::vector<double> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  EXPECT_NE(first, Draws(c));
  a.Seed(42);
  EXPECT_EQ(Draws(a), first);
}

TEST(RandomTest, SequenceIsFixedOnEveryPlatform) {
  // Pinned so a change of mapping (or a library's own distribution sneaking in) shows up.
  Random r(2024);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{74, 69, 81, 14, 12, 77}));
  EXPECT_EQ(r.Value(), 0.936450779f);
  EXPECT_EQ(r.Range(10.f, 20.f), 15.6681986f);
}

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, IntRangeEdgeCases) {
  Random r(1);
  struct Case {
    int min, max;
  };
  for (Case c : {Case{5, 5}, Case{5, 2}, Case{INT_MAX, INT_MIN}}) EXPECT_EQ(r.Range(c.min, c.max), c.min);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(r.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    EXPECT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX);  // the widest span must not overflow
  }
}

TEST(RandomTest, IntRangeIsEven) {
  Random r(7);
  int counts[10] = {};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[r.Range(0, 10)];
  for (int c : counts) EXPECT_NEAR(c, draws / 10, draws / 100);
}

TEST(RandomTest, FloatRangesReachBothEndsExactly) {
  Random r;
  r.Seed(kFirstDrawZero);
  EXPECT_EQ(r.Value(), 0.f);
  r.Seed(kFirstDrawOne);
  EXPECT_EQ(r.Value(), 1.f);

  // Ends that do not add up exactly in float arithmetic.
  const float lo = 0.1f, hi = 0.7f;
  r.Seed(kFirstDrawZero);
  EXPECT_EQ(r.Range(lo, hi), lo);
  r.Seed(kFirstDrawOne);
  EXPECT_EQ(r.Range(lo, hi), hi);
  r.Seed(kFirstDrawOne);
  EXPECT_EQ(r.Range(-FLT_MAX, FLT_MAX), FLT_MAX);
  r.Seed(kFirstDrawOne);
  EXPECT_EQ(r.Range(hi, lo), lo);  // reversed ends: the result still lies between them
}

TEST(RandomTest, FloatRangesStayInside) {
  Random r(3);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = r.Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    sum += v;
    float w = r.Range(-2.5f, 4.f);
    ASSERT_GE(w, -2.5f);
    ASSERT_LE(w, 4.f);
    ASSERT_TRUE(std::isfinite(r.Range(-FLT_MAX, FLT_MAX)));
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RandomTest, TheDefaultInstanceCanBeReseeded) {
  Random& d = Random::Default();
  EXPECT_EQ(&d, &Random::Default());
  d.Seed(11);
  Random same(11);
  EXPECT_EQ(Draws(d), Draws(same));
}

}  // namespace
}  // namespace cretacea
