// Member names of AdsType.
#include "core/AdsType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// Names for the boost kinds, listed in the order of the enum's numbers: "INVESTOR" stands fifth
// and has number 4.
constexpr auto kNames = MakeEnumNames<AdsType>({
    "NONE",
    "CALL_SHIP",
    "INCREASE_SPEED_GAME",
    "INCREASE_REVENUE",
    "INVESTOR",
    "REWARD_OFFLINE",
    "FREE_CHECKIN",
});
}  // namespace

std::string ToString(AdsType value) { return kNames.ToString(value); }
bool IsDefined(AdsType value) { return kNames.IsDefined(value); }

}  // namespace cretacea
