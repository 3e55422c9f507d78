// Member names of the upgrade actions.
#include "constructions/UpgradeType.h"

#include <array>
#include <string_view>

namespace cretacea {
namespace {

constexpr std::array<std::string_view, 17> kNames = {
    "_UPGRADE_PARKING_SPACE",
    "_UPGRADE_SECURITY_CAMERA",
    "_UPGRADE_SECURITY_GUARD",
    "_UPGRADE_TIME_TICKET",
    "_UPGRADE_BUILD_NEW_TICKET",
    "_UPGRADE_TICKET_PRICE",
    "_UPGRADE_SEATING",
    "_UPGRADE_QUEUE",
    "_UPGRADE_REDUCE_TIME",
    "_UPGRADE_BUY_NEW_TOLET",
    "_BUILD_GAME_SHOOTING_GALLERY",
    "_BUILD_GAME_FERRIS_WHEEL",
    "_BUILD_GAME_ROLLER_COASTER",
    "_UPGRADE_TICKET_PRICE_SUCCESS",
    "_UPGRADE_BUILD_NEW_TICKET_SUCCESS",
    "_BUILD_GAME_FERRIS_GROUND",
    "_BUILD_GAME_BALLOON",
};

}  // namespace

bool IsDefined(UpgradeType type) {
  auto v = static_cast<std::int32_t>(type);
  return v >= 0 && v < static_cast<std::int32_t>(kNames.size());
}

std::string ToString(UpgradeType type) {
  if (!IsDefined(type)) return std::to_string(static_cast<std::int32_t>(type));
  return std::string(kNames[static_cast<size_t>(type)]);
}

}  // namespace cretacea
