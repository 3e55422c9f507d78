// The kinds of figure bonuses; 0 to 10 are park-wide figures, 11 to 13 belong to one attraction.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

enum class EpicType : std::int32_t {
  SERVICE_SUSHI = 0,
  SERVICE_MRMILLION = 1,
  SERVICE_DISCOUNTSEATS = 2,
  SERVICE_DECREASE_ISLAND = 3,
  SERVICE_INCREASE_MULTIPLIER_ISLAND = 4,
  SERVICE_TIME_CLOSE = 5,
  SECURITY_REDUCE_COST_CAR_PARK = 6,
  SECURITY_ACCESS_QUICKER = 7,
  VISITOR_MOVE_FASTER = 8,
  VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE = 9,
  VIDEO_INCREASE_VIP_CAMPAIGN = 10,
  GAME_REDUCE_COST = 11,
  GAME_INCREASE_PROFIT = 12,
  GAME_INCREASE_SPEED = 13,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(EpicType value);
bool IsDefined(EpicType value);

}  // namespace cretacea
