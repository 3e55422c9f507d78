// The park's data assets that the data store holds, and their loading from the JSON data folder.
#pragma once

#include "boosts/AdsBoosterData.h"
#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/RestroomData.h"
#include "progression/EpicMachineData.h"
#include "progression/EpicUpgradeData.h"
#include "progression/QuestData.h"
#include "progression/TutorialStepData.h"
#include "ui/ListDialogData.h"
#include "ui/ListMarketingCampaignData.h"

#include <filesystem>

namespace cretacea {

// Read-only at run time. Each asset is a file named after its type ("CarParkContent.json").
struct GameDataAssets {
  ListGameInParkData lstGameInParkData;
  CarParkContent carParkContent;
  ListTicketBuildingData ticketBuildingData;
  ListMarketingCampaignData lstMarketingCampaignData;
  RestroomData restroomData;
  AdsBoosterData adsBoosterData;
  ListDialogData listDialogData;
  IslandData islandData;
  TutorialStepData tutorialStepData;
  EpicUpgradeData epicUpgradeData;
  EpicMachineData epicMachineData;
  QuestData questData;

  // Reads every asset from `dataDir`; a missing or bad file raises a DataError naming file and field.
  static GameDataAssets Load(const std::filesystem::path& dataDir);
};

}  // namespace cretacea
