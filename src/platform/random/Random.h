// Seedable random numbers that come out the same on every platform and standard library.
#pragma once

#include <cstdint>
#include <random>

namespace cretacea {

// std::mt19937_64's output is fixed by the standard; the distributions are not, so the mapping to
// ranges is done here.
class Random {
 public:
  explicit Random(std::uint64_t seed = kDefaultSeed);

  void Seed(std::uint64_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between the two ends, both reachable (also when given in reverse order).
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends reachable.
  float Value();

  // The instance game code draws from; starts from kDefaultSeed and goes back to it with every engine
  // reset; the game seeds it from its --seed option.
  static Random& Default();

  static constexpr std::uint64_t kDefaultSeed = 5489u;

 private:
  // 24 random bits: as many steps as a float has between 0 and 1 at full precision.
  std::uint32_t Next24();

  std::mt19937_64 engine_;
};

}  // namespace cretacea
