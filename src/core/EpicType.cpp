// Member names of EpicType.
#include "core/EpicType.h"

#include <array>

namespace cretacea {
namespace {
constexpr std::array<const char*, 14> kNames = {
    "SERVICE_SUSHI",
    "SERVICE_MRMILLION",
    "SERVICE_DISCOUNTSEATS",
    "SERVICE_DECREASE_ISLAND",
    "SERVICE_INCREASE_MULTIPLIER_ISLAND",
    "SERVICE_TIME_CLOSE",
    "SECURITY_REDUCE_COST_CAR_PARK",
    "SECURITY_ACCESS_QUICKER",
    "VISITOR_MOVE_FASTER",
    "VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE",
    "VIDEO_INCREASE_VIP_CAMPAIGN",
    "GAME_REDUCE_COST",
    "GAME_INCREASE_PROFIT",
    "GAME_INCREASE_SPEED",
};
}  // namespace

std::string ToString(EpicType value) {
  if (IsDefined(value)) return kNames[static_cast<std::size_t>(value)];
  return std::to_string(static_cast<std::int32_t>(value));
}

bool IsDefined(EpicType value) {
  auto v = static_cast<std::int32_t>(value);
  return v >= 0 && v < static_cast<std::int32_t>(kNames.size());
}

}  // namespace cretacea
