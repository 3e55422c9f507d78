// Member names of the construction kinds.
#include "core/ConstructionType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// 20 is no construction kind.
constexpr auto kNames = MakeEnumNames<ConstructionType>({
    "CAR_PARK",
    "ENTRANCE_TICKETS",
    "GAME_IN_PARK",
    "BALLOON",
    "ROLLER_COASTER",
    "WHEEL",
    "RESTROOM",
    "BUILD_NEW_GAME_IN_PARK",
    "MANAGERMENT",
    "BUY_CAMPAIGN",
    "GROUND_FERRIS",
    "RIVER_GAME",
    "HILL_TRACK",
    "CINEMA",
    "BUY_NEW_ISLAND",
    "MARKETING",
    "EPIC",
    "SHOP",
    "UpDownGame",
    "QUEST",
    nullptr,
    "SETTING",
    "CURRENCY_FORMAT",
    "WATER_DINO",
});
}  // namespace

// The table follows the enum's numbers, and its nullptr at 20 keeps SETTING at 21. WHEEL gives
// "WHEEL", while the value 20 gives "20".
std::string ToString(ConstructionType type) { return kNames.ToString(type); }
// False for 20 as well, although it lies between two members.
bool IsDefined(ConstructionType type) { return kNames.IsDefined(type); }

}  // namespace cretacea
