// The park's own data loads and meets its balance targets; a price out of reach is caught by the check.
#include "core/GameDataAssets.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "platform/log/Log.h"
#include "tools/BalanceCheck.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace cretacea {
namespace {

const std::filesystem::path kParkData = std::filesystem::path(CRETACEA_SOURCE_DIR) / "assets" / "data";

class AssetsBalanceTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetPrinting(false); }
};

TEST_F(AssetsBalanceTest, TheParkDataLoadsAndMeetsEveryTarget) {
  GameDataAssets assets = GameDataAssets::Load(kParkData);
  BalanceReport report = BalanceCheck::Run(assets);
  ASSERT_EQ(report.targets.size(), 3u);
  for (const BalanceTarget& t : report.targets) EXPECT_TRUE(t.Met()) << t.name << "\n" << report.Table(false);
  // A new game starts with the data store's money and goes through every island.
  ASSERT_FALSE(report.steps.empty());
  EXPECT_EQ(report.steps.front().what, "ROLLER_COASTER ticket price, level 1 to 2");
  EXPECT_EQ(report.steps.back().what, "island " + std::to_string(assets.islandData->lstIslandData.size()));
}

TEST_F(AssetsBalanceTest, APriceOutOfReachMissesItsTarget) {
  struct Case {
    const char* name;
    std::function<void(GameDataAssets&)> change;
    size_t missed;  // index of the target that must be missed
  };
  const Case cases[] = {
      {"second island a thousand times dearer", [](GameDataAssets& a) { a.islandData->lstIslandData[1].price *= 1000; },
       2},
      {"first new attraction tens of times dearer (the pile speeds the first minutes)",
       [](GameDataAssets& a) { a.lstGameInParkData->lstGameInParkContentData[1].priceBuilding = "40000"; }, 1},
      {"tutorial upgrades dearer than the starting money",
       [](GameDataAssets& a) { a.lstGameInParkData->lstGameInParkContentData[0].costBase = 40; }, 0},
  };
  const GameDataAssets park = GameDataAssets::Load(kParkData);
  for (const Case& c : cases) {
    GameDataAssets assets = park;
    // Two islands are enough to reach every target.
    assets.islandData->lstIslandData.resize(2);
    c.change(assets);
    BalanceReport report = BalanceCheck::Run(assets);
    EXPECT_FALSE(report.AllMet()) << c.name;
    for (size_t i = 0; i < report.targets.size(); ++i)
      EXPECT_EQ(report.targets[i].Met(), i != c.missed) << c.name << ": " << report.targets[i].name;
  }
}

}  // namespace
}  // namespace cretacea
