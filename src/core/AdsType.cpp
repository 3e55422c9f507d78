// Member names of AdsType.
#include "core/AdsType.h"

#include <array>

namespace cretacea {
namespace {
constexpr std::array<const char*, 7> kNames = {
    "NONE", "CALL_SHIP", "INCREASE_SPEED_GAME", "INCREASE_REVENUE", "INVESTOR", "REWARD_OFFLINE", "FREE_CHECKIN",
};
}  // namespace

std::string ToString(AdsType value) {
  if (IsDefined(value)) return kNames[static_cast<std::size_t>(value)];
  return std::to_string(static_cast<std::int32_t>(value));
}

bool IsDefined(AdsType value) {
  auto v = static_cast<std::int32_t>(value);
  return v >= 0 && v < static_cast<std::int32_t>(kNames.size());
}

}  // namespace cretacea
