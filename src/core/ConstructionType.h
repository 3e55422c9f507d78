// The kinds of constructions and popups; their member names are joined into message names and keys.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

// The scene and the data assets store the numbers; messages and stored keys use the member names.
enum class ConstructionType : std::int32_t {
  CAR_PARK = 0,
  ENTRANCE_TICKETS = 1,
  GAME_IN_PARK = 2,
  BALLOON = 3,
  ROLLER_COASTER = 4,
  WHEEL = 5,
  RESTROOM = 6,
  BUILD_NEW_GAME_IN_PARK = 7,
  MANAGERMENT = 8,
  BUY_CAMPAIGN = 9,
  GROUND_FERRIS = 10,
  RIVER_GAME = 11,
  HILL_TRACK = 12,
  CINEMA = 13,
  BUY_NEW_ISLAND = 14,
  MARKETING = 15,
  EPIC = 16,
  SHOP = 17,
  UpDownGame = 18,
  QUEST = 19,
  SETTING = 21,
  CURRENCY_FORMAT = 22,
  WATER_DINO = 23,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(ConstructionType type);
bool IsDefined(ConstructionType type);

}  // namespace cretacea
