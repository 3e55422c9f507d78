// The quests: what each measures, and its levels' targets and rewards as texts of whole numbers.
#pragma once

#include "core/ConstructionType.h"
#include "core/QuestType.h"

#include <string>
#include <vector>

namespace cretacea {

class JsonReader;
struct CarParkContent;
struct ListGameInParkData;
struct ListTicketBuildingData;

// One quest. `target`, `rewardType` and `reward` hold one whole number per quest level, separated by single
// spaces ("10 25 50"); a reward type of 1 pays money, any other number gold.
struct QuestItemData {
  ConstructionType constructionType = ConstructionType::CAR_PARK;  // CAR_PARK, ENTRANCE_TICKETS or an attraction
  QuestType questType = QuestType::LEVEL;
  std::string title;        // localization keys
  std::string description;  // shown with the target after it
  std::string target;
  std::string rewardType;
  std::string reward;
};

// In authoring order; a quest is known by its construction and quest kind, which key its stored level.
struct QuestData {
  std::vector<QuestItemData> lstQuest;

  // Quests are read against the park's data: each must name a construction the park has, measure something
  // that construction has, and set targets its upgrades can reach.
  static QuestData FromJson(const JsonReader& at, const ListGameInParkData& games, const ListTicketBuildingData& booths,
                            const CarParkContent& carPark);
};

}  // namespace cretacea
