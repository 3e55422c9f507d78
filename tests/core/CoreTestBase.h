// Shared fixture for the game-state tests: a fresh engine, an in-memory store, a fake clock, seeded
// random numbers, and a small park of data built in code.
#pragma once

#include "RideRecord.h"
#include "ServicesTestBase.h"
#include "boosts/AdsBoosterData.h"
#include "constructions/CarParkContent.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/clock/FakeClock.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "ui/ListMarketingCampaignData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cretacea::test {

// A store that also keeps the order of its writes and flushes ("set TotalMoney", "flush", ...).
class RecordingPrefs : public MemoryPrefs {
 public:
  void SetInt(std::string_view key, int value) override {
    ops.push_back("set " + std::string(key));
    MemoryPrefs::SetInt(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    ops.push_back("set " + std::string(key));
    MemoryPrefs::SetString(key, value);
  }
  void DeleteAll() override {
    ops.push_back("delete all");
    MemoryPrefs::DeleteAll();
  }
  void Flush() override { ops.push_back("flush"); }
  std::vector<std::string> ops;
};

inline GameInParkData Attraction(ConstructionType type, float costBaseIncome) {
  GameInParkData d = RideRecord{.type = type,
                                .price = "1000",
                                .duration = 20.f,
                                .seats = 4,
                                .queue = 6,
                                .seatsStep = 2,
                                .queueStep = 3,
                                .rate = 1.5f,
                                .costBaseIncome = costBaseIncome}
                         .Build();
  d.LevelUpgradeData.lstPriceUpgradeSeatsData = {{"100", 0}, {"200", 2}};
  d.LevelUpgradeData.lstPriceUpgradeQueue = {"50", "75.5"};
  d.multiplierData.lstLevelDevelopment = {5, 10};
  d.multiplierData.lstMultiplier = {50, 100};
  return d;
}

// Three attractions (the roller coaster stands from the start), two booths, a car park, three islands.
inline GameDataAssets SmallPark() {
  GameDataAssets a;
  a.lstGameInParkData->lstGameInParkContentData = {Attraction(ConstructionType::ROLLER_COASTER, 2.f),
                                                  Attraction(ConstructionType::WHEEL, 3.f),
                                                  Attraction(ConstructionType::BALLOON, 4.f)};
  a.ticketBuildingData->incomeBase = 1.5;
  a.ticketBuildingData->lstTicketBuilding = {{10.f, 2.f, "", 10, 6, 0}, {20.f, 3.f, "", 10, 8, 500}};
  a.carParkContent->baseIncome = 0.5;
  a.carParkContent->defaultSlot = 10;
  a.carParkContent->amountSlotUpgrade = 4;
  a.carParkContent->lstCarEntranceDataUpgrade = {6, 10, 12};
  a.carParkContent->lstPriceCarEntranceDataUpgrade = {100, 250};
  a.adsBoosterData->valueRevenue = 2.f;
  a.adsBoosterData->valueSpeedGameInPark = 2;
  a.adsBoosterData->amountUserInShip = 7;
  a.lstMarketingCampaignData->lstMarketingCampaignData = {{"newspaper", 20, 5, 0}, {"radio", 50, 10, 0}};
  IslandItem first;
  first.multiplier = 0;
  first.price = 0;
  first.lstGameInParkAvailable = {a.lstGameInParkData->lstGameInParkContentData[0],
                                  a.lstGameInParkData->lstGameInParkContentData[1]};
  IslandItem second;
  second.multiplier = 10;
  second.price = 10000;
  second.lstGameInParkAvailable = {a.lstGameInParkData->lstGameInParkContentData[2]};
  IslandItem third;
  third.multiplier = 25;
  third.price = 50000;
  a.islandData->lstIslandData = {first, second, third};
  return a;
}

// The data store's two scene switches.
struct Switches {
  bool isDisableTutorial = false;
  bool isPassTutorial1 = false;
};

class CoreTest : public ServicesTest<RecordingPrefs> {
 protected:
  CoreTest() : ServicesTest(12345) {}

  // Creates the data store the way a scene does: its fields are set before its creation step runs.
  GameDataManager* MakeStore(const GameDataAssets& assets = SmallPark(), Switches switches = Switches()) {
    World::Current().BeginBuild();
    GameObject* go = CreateObject("GameDataManager");
    auto* store = go->AddComponent<GameDataManager>();
    static_cast<GameDataAssets&>(*store) = assets;
    store->isDisableTutorial = switches.isDisableTutorial;
    store->isPassTutorial1 = switches.isPassTutorial1;
    World::Current().EndBuild();
    return store;
  }

  EconomyManager* MakeEconomy() { return CreateObject("EconomyManager")->AddComponent<EconomyManager>(); }

  // A store in which the main tutorial is done, so nothing is erased at start.
  void FinishedTutorial() { prefs.SetInt("IsTutoriaShowed", 1); }

};

}  // namespace cretacea::test
