// Member names of EpicType.
#include "core/EpicType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// Turns an EpicType into its declared name and tells whether a value is one of its members. The
// table is read by position, so each name stands at its member's value: entry 6 is
// SECURITY_REDUCE_COST_CAR_PARK.
constexpr auto kNames = MakeEnumNames<EpicType>({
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
});
}  // namespace

std::string ToString(EpicType value) { return kNames.ToString(value); }
bool IsDefined(EpicType value) { return kNames.IsDefined(value); }

}  // namespace cretacea
