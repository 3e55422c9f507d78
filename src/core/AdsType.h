// The kinds of boost; the member names also appear in stored keys and analytics.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

enum class AdsType : std::int32_t {
  NONE = 0,
  CALL_SHIP = 1,
  INCREASE_SPEED_GAME = 2,
  INCREASE_REVENUE = 3,
  INVESTOR = 4,
  REWARD_OFFLINE = 5,
  FREE_CHECKIN = 6,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(AdsType value);
bool IsDefined(AdsType value);

}  // namespace cretacea
