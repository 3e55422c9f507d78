// Composes the keys of the stored key families: a prefix followed by member names or a booth index.
#pragma once

#include "core/AdsType.h"
#include "core/ConstructionType.h"
#include "core/EpicType.h"
#include "core/QuestType.h"

#include <string>
#include <string_view>

namespace cretacea {

class StoredKey {
 public:
  // "LevelSeat" + UpDownGame -> "LevelSeatUpDownGame".
  static std::string ForType(std::string_view prefix, ConstructionType type);
  // "LevelTicket" + 10 -> "LevelTicket10" (plain decimal, no padding).
  static std::string ForBooth(std::string_view prefix, int index);
  // "QuestData" + CAR_PARK + LEVEL_CAR_PARK -> "QuestDataCAR_PARKLEVEL_CAR_PARK".
  static std::string ForQuest(std::string_view prefix, ConstructionType type, QuestType quest);
  static std::string ForAds(std::string_view prefix, AdsType ads);
  // A park-wide figure, and a figure of one attraction.
  static std::string ForEpic(std::string_view prefix, EpicType epic);
  static std::string ForEpic(std::string_view prefix, EpicType epic, ConstructionType type);
};

}  // namespace cretacea
