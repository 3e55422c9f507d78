// Member names of DialogType.
#include "core/DialogType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// Backs both functions below with one name table, whose entries must stand in the order of the
// enum's values, 0 to 6.
constexpr auto kNames = MakeEnumNames<DialogType>({
    "INVESTER_REWARD_MONEY",
    "INCREASE_SPEED_GAME",
    "FREE_CHECKIN",
    "CALL_SHIP",
    "INCREASE_REVENUE",
    "INVESTER_REWARD_GOLD",
    "INCREASE_REWARD_OFFLINE",
});
}  // namespace

std::string ToString(DialogType value) { return kNames.ToString(value); }
bool IsDefined(DialogType value) { return kNames.IsDefined(value); }

}  // namespace cretacea
