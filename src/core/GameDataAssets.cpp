// Loading the park's data assets.
#include "core/GameDataAssets.h"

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
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"

namespace cretacea {
namespace {

// Builds the whole set of park data from one JSON file per asset. Load first reads the assets that
// stand alone, each turned from document to record by this template, then the islands and the
// quests, whose own parsers also take records loaded before them. The order therefore matters: the
// attraction list has to be filled before the islands, and the booths and the car park as well
// before the quests. Errors raised on the way are not caught here, so a caller gets a full set or
// none.
template <class T>
T Read(const std::filesystem::path& dataDir, const char* name) {
  // The name "CarParkContent" gives CarParkContent.json inside dataDir. It is passed apart from
  // the type, so the two have to be kept in step by hand in Load.
  std::filesystem::path file = dataDir / (std::string(name) + ".json");
  nlohmann::json doc = LoadJsonFile(file);
  // The path goes along with the document so that an error about a field can name its file.
  return JsonReader(doc, file.string()).As<T>();
}

}  // namespace

// The records are complete here, so their copies are made here.
GameDataAssets::GameDataAssets() = default;
GameDataAssets::GameDataAssets(const GameDataAssets& other) = default;
GameDataAssets& GameDataAssets::operator=(const GameDataAssets& other) = default;
GameDataAssets::~GameDataAssets() = default;

GameDataAssets GameDataAssets::Load(const std::filesystem::path& dataDir) {
  GameDataAssets a;
  a.lstGameInParkData = Read<ListGameInParkData>(dataDir, "ListGameInParkData");
  a.carParkContent = Read<CarParkContent>(dataDir, "CarParkContent");
  a.ticketBuildingData = Read<ListTicketBuildingData>(dataDir, "ListTicketBuildingData");
  a.lstMarketingCampaignData = Read<ListMarketingCampaignData>(dataDir, "ListMarketingCampaignData");
  a.restroomData = Read<RestroomData>(dataDir, "RestroomData");
  a.adsBoosterData = Read<AdsBoosterData>(dataDir, "AdsBoosterData");
  a.listDialogData = Read<ListDialogData>(dataDir, "ListDialogData");
  a.tutorialStepData = Read<TutorialStepData>(dataDir, "TutorialStepData");
  a.epicUpgradeData = Read<EpicUpgradeData>(dataDir, "EpicUpgradeData");
  a.epicMachineData = Read<EpicMachineData>(dataDir, "EpicMachineData");
  // Islands name their attractions by kind, so they are read against the attraction list.
  std::filesystem::path islands = dataDir / "IslandData.json";
  nlohmann::json islandDoc = LoadJsonFile(islands);
  a.islandData = IslandData::FromJson(JsonReader(islandDoc, islands.string()), a.lstGameInParkData);
  // Quests measure the attractions, booths and car park, and must fit what those can reach.
  std::filesystem::path quests = dataDir / "QuestData.json";
  nlohmann::json questDoc = LoadJsonFile(quests);
  a.questData = QuestData::FromJson(JsonReader(questDoc, quests.string()), a.lstGameInParkData, a.ticketBuildingData,
                                    a.carParkContent);
  return a;
}

}  // namespace cretacea
