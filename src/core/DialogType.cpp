// Member names of DialogType.
#include "core/DialogType.h"

#include <array>

namespace cretacea {
namespace {
constexpr std::array<const char*, 7> kNames = {
    "INVESTER_REWARD_MONEY", "INCREASE_SPEED_GAME",     "FREE_CHECKIN", "CALL_SHIP", "INCREASE_REVENUE",
    "INVESTER_REWARD_GOLD",  "INCREASE_REWARD_OFFLINE",
};
}  // namespace

std::string ToString(DialogType value) {
  if (IsDefined(value)) return kNames[static_cast<std::size_t>(value)];
  return std::to_string(static_cast<std::int32_t>(value));
}

bool IsDefined(DialogType value) {
  auto v = static_cast<std::int32_t>(value);
  return v >= 0 && v < static_cast<std::int32_t>(kNames.size());
}

}  // namespace cretacea
