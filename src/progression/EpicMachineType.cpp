// Member names of EpicMachineType.
#include "progression/EpicMachineType.h"

#include <array>

namespace cretacea {
namespace {
constexpr std::array<const char*, 2> kNames = {"NORMAL_MACHINE", "SPECIAL_MACHINE"};
}  // namespace

std::string ToString(EpicMachineType value) {
  if (IsDefined(value)) return kNames[static_cast<std::size_t>(value)];
  return std::to_string(static_cast<std::int32_t>(value));
}

bool IsDefined(EpicMachineType value) {
  auto v = static_cast<std::int32_t>(value);
  return v >= 0 && v < static_cast<std::int32_t>(kNames.size());
}

}  // namespace cretacea
