// Member names of the construction kinds.
#include "core/ConstructionType.h"

namespace cretacea {
namespace {
const char* Name(ConstructionType type) {
  switch (type) {
    case ConstructionType::CAR_PARK:
      return "CAR_PARK";
    case ConstructionType::ENTRANCE_TICKETS:
      return "ENTRANCE_TICKETS";
    case ConstructionType::GAME_IN_PARK:
      return "GAME_IN_PARK";
    case ConstructionType::BALLOON:
      return "BALLOON";
    case ConstructionType::ROLLER_COASTER:
      return "ROLLER_COASTER";
    case ConstructionType::WHEEL:
      return "WHEEL";
    case ConstructionType::RESTROOM:
      return "RESTROOM";
    case ConstructionType::BUILD_NEW_GAME_IN_PARK:
      return "BUILD_NEW_GAME_IN_PARK";
    case ConstructionType::MANAGERMENT:
      return "MANAGERMENT";
    case ConstructionType::BUY_CAMPAIGN:
      return "BUY_CAMPAIGN";
    case ConstructionType::GROUND_FERRIS:
      return "GROUND_FERRIS";
    case ConstructionType::RIVER_GAME:
      return "RIVER_GAME";
    case ConstructionType::HILL_TRACK:
      return "HILL_TRACK";
    case ConstructionType::CINEMA:
      return "CINEMA";
    case ConstructionType::BUY_NEW_ISLAND:
      return "BUY_NEW_ISLAND";
    case ConstructionType::MARKETING:
      return "MARKETING";
    case ConstructionType::EPIC:
      return "EPIC";
    case ConstructionType::SHOP:
      return "SHOP";
    case ConstructionType::UpDownGame:
      return "UpDownGame";
    case ConstructionType::QUEST:
      return "QUEST";
    case ConstructionType::SETTING:
      return "SETTING";
    case ConstructionType::CURRENCY_FORMAT:
      return "CURRENCY_FORMAT";
    case ConstructionType::WATER_DINO:
      return "WATER_DINO";
  }
  return nullptr;
}
}  // namespace

std::string ToString(ConstructionType type) {
  if (const char* n = Name(type)) return n;
  return std::to_string(static_cast<std::int32_t>(type));
}

bool IsDefined(ConstructionType type) { return Name(type) != nullptr; }

}  // namespace cretacea
