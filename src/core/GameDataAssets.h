// The park's data assets that the data store holds, and their loading from the JSON data folder.
#pragma once

#include "core/AssetRecord.h"

#include <filesystem>

namespace cretacea {

// Each record belongs to the subsystem that reads it; the files that read a record's fields include its
// header (constructions/, progression/, ui/, boosts/).
struct AdsBoosterData;
struct CarParkContent;
struct EpicMachineData;
struct EpicUpgradeData;
struct IslandData;
struct ListDialogData;
struct ListGameInParkData;
struct ListMarketingCampaignData;
struct ListTicketBuildingData;
struct QuestData;
struct RestroomData;
struct TutorialStepData;

// Read-only at run time. Each asset is a file named after its type ("CarParkContent.json").
struct GameDataAssets {
  AssetRecord<ListGameInParkData> lstGameInParkData;
  AssetRecord<CarParkContent> carParkContent;
  AssetRecord<ListTicketBuildingData> ticketBuildingData;
  AssetRecord<ListMarketingCampaignData> lstMarketingCampaignData;
  AssetRecord<RestroomData> restroomData;
  AssetRecord<AdsBoosterData> adsBoosterData;
  AssetRecord<ListDialogData> listDialogData;
  AssetRecord<IslandData> islandData;
  AssetRecord<TutorialStepData> tutorialStepData;
  AssetRecord<EpicUpgradeData> epicUpgradeData;
  AssetRecord<EpicMachineData> epicMachineData;
  AssetRecord<QuestData> questData;

  GameDataAssets();
  GameDataAssets(const GameDataAssets& other);
  GameDataAssets& operator=(const GameDataAssets& other);
  ~GameDataAssets();

  // Reads every asset from `dataDir`; a missing or bad file raises a DataError naming file and field.
  static GameDataAssets Load(const std::filesystem::path& dataDir);
};

}  // namespace cretacea
