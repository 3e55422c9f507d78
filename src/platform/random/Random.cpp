// Seedable random numbers that come out the same on every platform and standard library.
#include "platform/random/Random.h"

namespace cretacea {
namespace {

constexpr double kMax24 = 16777215.0;  // 2^24 - 1

}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  // Drop the lowest (2^64 mod span) draws so every value is equally likely.
  const std::uint64_t threshold = (0 - span) % span;
  std::uint64_t draw = engine_();
  while (draw < threshold) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double t = Next24() / kMax24;
  const double a = minInclusive;
  const double b = maxInclusive;
  // a * (1 - t) + b * t hits both ends exactly and cannot overflow for any pair of floats.
  double v = a * (1.0 - t) + b * t;
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return static_cast<float>(v);
}

float Random::Value() { return static_cast<float>(Next24() / kMax24); }

std::uint32_t Random::Next24() { return static_cast<std::uint32_t>(engine_() >> 40); }

Random& Random::Default() {
  // A fixed start, so every run and every test draws the same numbers unless it seeds otherwise.
  static Random instance{kDefaultSeed};
  return instance;
}

}  // namespace cretacea
