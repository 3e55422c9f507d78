// Which child of the boost dialog is shown.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

enum class DialogType : std::int32_t {
  INVESTER_REWARD_MONEY = 0,
  INCREASE_SPEED_GAME = 1,
  FREE_CHECKIN = 2,
  CALL_SHIP = 3,
  INCREASE_REVENUE = 4,
  INVESTER_REWARD_GOLD = 5,
  INCREASE_REWARD_OFFLINE = 6,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(DialogType value);
bool IsDefined(DialogType value);

}  // namespace cretacea
