// The kinds of quests; their member names follow a construction name in quest messages and keys.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

enum class QuestType : std::int32_t {
  LEVEL = 0,
  SEATS = 1,
  QUEUES = 2,
  VISITOR = 3,
  BUILD_NEW_GAME = 4,
  BUILD_NEW_TICKET = 5,
  LEVEL_HIGHEST_TICKET = 6,
  LEVEL_CAR_PARK = 7,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(QuestType value);
bool IsDefined(QuestType value);

}  // namespace cretacea
