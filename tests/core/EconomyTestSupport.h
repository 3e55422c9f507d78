// Helpers shared by the economy tests.
#pragma once

#include "platform/random/Random.h"
#include "progression/EpicUpgradeData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace cretacea::test {

inline EpicData Figure(EpicType type, std::vector<int> fragments, std::vector<int> values) {
  EpicData e;
  e.epicType = type;
  e.lstFragment = std::move(fragments);
  e.lstValue = std::move(values);
  return e;
}

// The first seed whose generator passes `accept`; lets a test pin the game's next draw.
inline std::uint64_t SeedWhere(const std::function<bool(Random&)>& accept) {
  for (std::uint64_t seed = 1;; ++seed) {
    Random r(seed);
    if (accept(r)) return seed;
  }
}

}  // namespace cretacea::test
