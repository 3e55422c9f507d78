// The upgrade actions; their member names are appended to a construction's member name to form the
// upgrade messages ("BALLOON" + "_UPGRADE_TICKET_PRICE").
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

// The scene and the data store the numbers; messages use the member names, underscores included.
enum class UpgradeType : std::int32_t {
  _UPGRADE_PARKING_SPACE = 0,
  _UPGRADE_SECURITY_CAMERA = 1,
  _UPGRADE_SECURITY_GUARD = 2,
  _UPGRADE_TIME_TICKET = 3,
  _UPGRADE_BUILD_NEW_TICKET = 4,
  _UPGRADE_TICKET_PRICE = 5,
  _UPGRADE_SEATING = 6,
  _UPGRADE_QUEUE = 7,
  _UPGRADE_REDUCE_TIME = 8,
  _UPGRADE_BUY_NEW_TOLET = 9,
  _BUILD_GAME_SHOOTING_GALLERY = 10,
  _BUILD_GAME_FERRIS_WHEEL = 11,
  _BUILD_GAME_ROLLER_COASTER = 12,
  _UPGRADE_TICKET_PRICE_SUCCESS = 13,
  _UPGRADE_BUILD_NEW_TICKET_SUCCESS = 14,
  _BUILD_GAME_FERRIS_GROUND = 15,
  _BUILD_GAME_BALLOON = 16,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(UpgradeType type);
bool IsDefined(UpgradeType type);

}  // namespace cretacea
