// Member names of QuestType.
#include "core/QuestType.h"

#include <array>

namespace cretacea {
namespace {
constexpr std::array<const char*, 8> kNames = {
    "LEVEL",          "SEATS", "QUEUES", "VISITOR", "BUILD_NEW_GAME", "BUILD_NEW_TICKET", "LEVEL_HIGHEST_TICKET",
    "LEVEL_CAR_PARK",
};
}  // namespace

std::string ToString(QuestType value) {
  if (IsDefined(value)) return kNames[static_cast<std::size_t>(value)];
  return std::to_string(static_cast<std::int32_t>(value));
}

bool IsDefined(QuestType value) {
  auto v = static_cast<std::int32_t>(value);
  return v >= 0 && v < static_cast<std::int32_t>(kNames.size());
}

}  // namespace cretacea
