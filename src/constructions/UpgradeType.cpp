// Member names of the upgrade actions.
#include "constructions/UpgradeType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// Turns upgrade numbers into the names that messages are built from. Position is the only link
// between the two lists, so a new member needs the same place in both: "_UPGRADE_SEATING" stands
// seventh here and has number 6.
constexpr auto kNames = MakeEnumNames<UpgradeType>({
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
});
}  // namespace

std::string ToString(UpgradeType value) { return kNames.ToString(value); }
bool IsDefined(UpgradeType value) { return kNames.IsDefined(value); }

}  // namespace cretacea
