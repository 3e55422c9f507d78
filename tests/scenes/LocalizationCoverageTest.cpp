// The shipped "Localization" table reads cleanly, fills every language for every key, and holds every key
// that the park's data assets and the game's code look up.
#include "core/GameDataAssets.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/log/Log.h"
#include "progression/EpicUpgradeData.h"
#include "progression/QuestData.h"
#include "progression/TutorialStepData.h"
#include "ui/ListDialogData.h"
#include "ui/ListMarketingCampaignData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace cretacea {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(CRETACEA_SOURCE_DIR) / "assets";
const std::filesystem::path kTableFile = kAssets / "localization" / "Localization.csv";

// Keys the code asks the table for by name (the data assets name the rest).
const char* const kCodeKeys[] = {
    "i_am_coming",    // loading scene text
    "max",            // the restroom popup: a purchase at its maximum, and its title
    "popup_restroom",
    "revenue_upper",  // the island banner after a purchase
    "best_ride",      // stats labels of the economy rules
    "least_profit",
    "hud_build",      // the HUD's button names
    "hud_quests",
    "hud_figures",
    "hud_islands",
    "hud_marketing",
    "hud_settings",
    "level",  // the car park popup
    "max",
    "car_park_more_spaces",
    "car_park_camera",
    "car_park_guard",
    "client_attack_to",
    "entrance_tickets",
    "upgrade_check_in",
    // the park manager
    "build",
    "park_manager",
    "tab_building",
    "tab_marketing",
    "tab_stats",
    "coming_soon",
    "game_available",  // followed by the island's name
    "campaign_visitors",
    "campaign_minutes",
    "campaign_active",
    "stats_attractions",
    "stats_entrance",
    "stats_parking",
    "stats_visitor_rate",
    "stats_ride_capacity",
    "stats_queues",
    "stats_free_spaces",
    "bubble_crocodile_man",  // the scenery scenes' bubbles (their keys are scene values)
    "bubble_wife",
    "bubble_husband",
    "progress_not_saved",  // the HUD's notice when saves fail
};

// Every key the data assets name for a label, as the game's loaders read them.
std::set<std::string> DataKeys(const GameDataAssets& a) {
  std::set<std::string> keys;
  for (const GameInParkData& game : a.lstGameInParkData->lstGameInParkContentData) {
    keys.insert({game.titleContent, game.upgradeContent, game.increaseSeatingContent, game.increaseQueueContent});
    for (const DevelopmentGameInPark& m : game.LevelUpgradeData.lstDevelopmentGameInPark)
      keys.insert({m.titlePopup, m.description});
    for (const EpicData& e : game.listEpicGameData) keys.insert({e.title, e.description});
  }
  for (const EpicData& e : a.epicUpgradeData->lstEpicData) keys.insert({e.title, e.description});
  for (const IslandItem& island : a.islandData->lstIslandData) keys.insert({island.title, island.content});
  for (const CampaignData& c : a.lstMarketingCampaignData->lstMarketingCampaignData) keys.insert(c.title);
  for (const TicketBuildingData& booth : a.ticketBuildingData->lstTicketBuilding) keys.insert(booth.UpgradeContent);
  for (const DialogData& d : a.listDialogData->lstDialogData) keys.insert(d.content);
  for (const StepData& step : a.tutorialStepData->lstStepData) keys.insert(step.lstDialog.begin(), step.lstDialog.end());
  for (const QuestItemData& q : a.questData->lstQuest) keys.insert({q.title, q.description});
  return keys;
}

class LocalizationCoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    LogCapture log;
    table = LocalizationTable::LoadFile(kTableFile);
    // Warnings here are authoring slips: an unquoted comma, a repeated key or language.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Errors(), 0);
  }

  // "" when the key has a text in every language, else the languages that lack one.
  std::string MissingLanguages(const std::string& key) {
    std::string missing;
    for (const std::string& language : table.Languages()) {
      table.SetLanguage(language);
      if (table.Get(key).empty()) missing += " " + language;
    }
    return missing;
  }

  LocalizationTable table;
};

TEST_F(LocalizationCoverageTest, EveryKeyHasATextInAllThirteenLanguages) {
  const std::set<std::string> languages(table.Languages().begin(), table.Languages().end());
  EXPECT_EQ(languages, (std::set<std::string>{"English", "Chinese", "Dutch", "French", "German", "Italian", "Japanese",
                                              "Polish", "Portuguese", "Russian", "Spanish", "Thai", "Vietnamese"}));
  // The file keeps one record per line (short labels, no line breaks), so its first cells are the keys.
  std::ifstream in(kTableFile);
  std::string line;
  std::getline(in, line);  // header
  int keys = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::string key = line.substr(0, line.find(','));
    ++keys;
    EXPECT_EQ(MissingLanguages(key), "") << "key \"" << key << "\" has no text in:";
  }
  EXPECT_GT(keys, 0);
}

TEST_F(LocalizationCoverageTest, HoldsEveryKeyTheDataAndTheCodeLookUp) {
  const GameDataAssets assets = GameDataAssets::Load(kAssets / "data");
  std::set<std::string> keys = DataKeys(assets);
  ASSERT_GT(keys.size(), 100u);  // the loaders filled the records
  keys.insert(std::begin(kCodeKeys), std::end(kCodeKeys));
  for (const std::string& key : keys) {
    if (key.empty()) {
      ADD_FAILURE() << "a data asset names an empty localization key";
      continue;
    }
    EXPECT_EQ(MissingLanguages(key), "") << "key \"" << key << "\" has no text in:";
  }
}

}  // namespace
}  // namespace cretacea
