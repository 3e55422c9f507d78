// Member names of EpicMachineType.
#include "progression/EpicMachineType.h"

#include "core/EnumNames.h"

namespace cretacea {
namespace {
// Names stand in the order of the enum's values, NORMAL_MACHINE for 0 and SPECIAL_MACHINE for 1;
// both functions below answer from this one table.
constexpr auto kNames = MakeEnumNames<EpicMachineType>({
    "NORMAL_MACHINE",
    "SPECIAL_MACHINE",
});
}  // namespace

std::string ToString(EpicMachineType value) { return kNames.ToString(value); }
bool IsDefined(EpicMachineType value) { return kNames.IsDefined(value); }

}  // namespace cretacea
