// Ride durations, car spawning, speeds, visitors per car, stats labels, development stages and the
// economy state of the main house.
#include "CoreTestBase.h"
#include "EconomyTestSupport.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"

namespace cretacea::test {
namespace {

// Checks the numbers the economy derives from park data, stored levels, owned figures and global
// switches. A test adjusts a SmallPark copy, hands it to MakeStore, and then changes levels, prefs
// or Common values between calls to the static EconomyManager functions. Those calls read the
// current state, so the order of changes and expectations matters. The label tests also need an
// economy component and a step of the host, because labels are remembered between calls.
class RulesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
  }
  // Dereferences the lookup result, so the store must exist and the type must be in the park's
  // data; a type without data gives a null pointer.
  const GameInParkData& Data(ConstructionType t) { return *GameDataManager::GetGameInParkDataFromConstructionType(t); }
};

TEST_F(RulesTest, RideDurationWithTheSpeedBoostAndTheSpeedFigure) {
  GameDataAssets park = SmallPark();
  park.lstGameInParkData->lstGameInParkContentData[1].listEpicGameData = {
      Figure(EpicType::GAME_INCREASE_SPEED, {1}, {30})};
  // A third decimal shows whether the plain duration is rounded to hundredths, as the durations
  // shortened by the figure are.
  park.lstGameInParkData->lstGameInParkContentData[2].duration = 10.005f;
  MakeStore(park);
  EXPECT_FLOAT_EQ(EconomyManager::GetDurationGameInPark(ConstructionType::WHEEL), 20.f);
  EXPECT_FLOAT_EQ(EconomyManager::GetDurationGameInPark(ConstructionType::BALLOON), 10.005f) << "not rounded";
  EXPECT_FLOAT_EQ(EconomyManager::GetDurationGameInPark(ConstructionType::CINEMA), 0.f);
  // The boost halves the wheel's 20 s.
  Common::IsBoostSpeedGameInPark.Set(true);
  EXPECT_FLOAT_EQ(EconomyManager::GetDurationGameInPark(ConstructionType::WHEEL), 10.f);
  // This figure is owned per attraction: the key ends in the attraction's name, so the fragment
  // belongs to the wheel.
  prefs.SetInt("EpicFragmentsGAME_INCREASE_SPEEDWHEEL", 1);
  EXPECT_FLOAT_EQ(EconomyManager::GetDurationGameInPark(ConstructionType::WHEEL), 7.69f);  // 10 / 1.3
  Common::IsBoostSpeedGameInPark.Set(false);
  // Without the boost the figure works on the full 20 s: 20 / 1.3 = 15.3846, rounded to 15.38.
  EXPECT_FLOAT_EQ(EconomyManager::GetDurationGameInPark(ConstructionType::WHEEL), 15.38f);
}

TEST_F(RulesTest, CarSpawnIntervalByParkingLevelAndCampaign) {
  MakeStore();
  struct Case {
    int level;
    bool campaign;
    int campaignId;
    float seconds;
  };
  // 6, 10 and 12 cars a minute; the radio campaign adds 50 %.
  for (Case c : {Case{0, false, 0, 10.f}, Case{1, false, 0, 6.f}, Case{2, false, 0, 5.f}, Case{7, false, 0, 5.f},
                 Case{0, true, 1, 60.f / 9.f}, Case{1, true, 0, 5.f}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.campaign);
    GameDataManager::SetCurrentLevelParkSpacing(c.level);
    GameDataManager::SetIsMarketingCampaignRunning(c.campaign);
    GameDataManager::SetIdMarketingCampaignRunning(c.campaignId);
    EXPECT_FLOAT_EQ(EconomyManager::GetTimeSpawnCar(), c.seconds);
  }
  GameDataManager::SetCurrentLevelParkSpacing(0);
  GameDataManager::SetIsMarketingCampaignRunning(true);
  // No campaign answers to id 9: the interval stays at level 0's plain 10 s and one error is
  // logged.
  GameDataManager::SetIdMarketingCampaignRunning(9);
  LogCapture cap;
  EXPECT_FLOAT_EQ(EconomyManager::GetTimeSpawnCar(), 10.f);
  EXPECT_EQ(cap.Errors(), 1);
}

TEST_F(RulesTest, SpeedsAndVisitorsPerCarFollowTheirFigures) {
  GameDataAssets park = SmallPark();
  park.epicUpgradeData->lstEpicData = {Figure(EpicType::VISITOR_MOVE_FASTER, {1}, {25}),
                                      Figure(EpicType::SECURITY_ACCESS_QUICKER, {1}, {10}),
                                      Figure(EpicType::VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE, {1}, {100})};
  MakeStore(park);
  // The argument picks the walker: true gives the speed raised by VISITOR_MOVE_FASTER (4 to 5, 25
  // %), false the one raised by SECURITY_ACCESS_QUICKER (10 to 11, 10 %).
  EXPECT_FLOAT_EQ(EconomyManager::GetSpeedMove(true), 4.f);
  EXPECT_FLOAT_EQ(EconomyManager::GetSpeedMove(false), 10.f);
  // Repeated so that one lucky draw can't pass the test.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(EconomyManager::GetAmountUserInCar(), 2);
  prefs.SetInt("EpicFragmentsVISITOR_MOVE_FASTER", 1);
  prefs.SetInt("EpicFragmentsSECURITY_ACCESS_QUICKER", 1);
  prefs.SetInt("EpicFragmentsVISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE", 1);
  EXPECT_FLOAT_EQ(EconomyManager::GetSpeedMove(true), 5.f);
  EXPECT_FLOAT_EQ(EconomyManager::GetSpeedMove(false), 11.f);
  // At a value of 100 the figure's chance is certain, so twenty calls in a row give 3.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(EconomyManager::GetAmountUserInCar(), 3);
}

TEST_F(RulesTest, BestAndLeastLabelsGoToTheFirstRowThatAsks) {
  MakeStore();
  EconomyManager* economy = MakeEconomy();
  host.Step();
  // One built attraction: no label.
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::ROLLER_COASTER)), "");
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);  // 36 a minute against 24
  // Asking has a side effect: the row that receives a label uses it up. The roller coaster earns
  // the lesser 24, so it takes the least label.
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::ROLLER_COASTER)), "least_profit");
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::WHEEL)), "best_ride");
  // The best label was handed out by the call above, so the same row now gets an empty text.
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::WHEEL)), "");
  // A ticket upgrade may change the ranking, so this callback makes the labels available again.
  economy->CallbackUpgradeTicket();
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::WHEEL)), "best_ride");
}

TEST_F(RulesTest, EqualIncomesGiveBestThenLeast) {
  GameDataAssets park = SmallPark();
  // Brings the wheel's income level with the roller coaster's, so the order of asking decides
  // which row gets which label.
  park.lstGameInParkData->lstGameInParkContentData[1].costBaseIncome = 2.f;
  MakeStore(park);
  MakeEconomy();
  host.Step();
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::ROLLER_COASTER)), "best_ride");
  EXPECT_EQ(EconomyManager::GetStateGameInParkStats(Data(ConstructionType::WHEEL)), "least_profit");
}

TEST_F(RulesTest, NextDevelopmentStage) {
  GameDataAssets park = SmallPark();
  auto& stages = park.lstGameInParkData->lstGameInParkContentData[1].multiplierData;
  // The entry after the highest threshold reached is shown: level 10 reaches the second threshold,
  // so the third multiplier, 30, comes back.
  stages.lstLevelDevelopment = {5, 10, 15};
  stages.lstMultiplier = {10, 20, 30};
  MakeStore(park);
  struct Case {
    int level;
    int next;
  };
  // No threshold reached still shows entry 1; the last stage shows itself.
  for (Case c : {Case{0, 20}, Case{4, 20}, Case{5, 20}, Case{10, 30}, Case{15, 30}, Case{40, 30}}) {
    SCOPED_TRACE(c.level);
    GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::WHEEL, c.level);
    EXPECT_EQ(EconomyManager::CalculatorMultiplierGameInPark(ConstructionType::WHEEL), c.next);
  }
}

TEST_F(RulesTest, EconomyStateOfTheMainHouse) {
  GameDataAssets park = SmallPark();
  // With one island owned, the price of the next one is read from entry 1.
  park.islandData->lstIslandData[1].price = 8000;  // 1000 per step of 8
  MakeStore(park);
  // 30 minutes of 39 a minute = 1170: past the first step, short of the second.
  EXPECT_EQ(EconomyManager::GetStateEconomy(8), 1);
  // Income far beyond the full price stops at 7, the highest index of 8 steps.
  Common::AmountCarOccupied = 100000;
  EXPECT_EQ(EconomyManager::GetStateEconomy(8), 7);
  // With 3 islands, and with 5, the state is 4, although the income is still the one that gave 7
  // above.
  GameDataManager::SetCurrentAmountIsland(3);
  EXPECT_EQ(EconomyManager::GetStateEconomy(8), 4);
  GameDataManager::SetCurrentAmountIsland(5);
  EXPECT_EQ(EconomyManager::GetStateEconomy(8), 4);
}

TEST_F(RulesTest, EconomyStateWithZeroIncomeIsZero) {
  GameDataAssets park = SmallPark();
  for (auto& d : park.lstGameInParkData->lstGameInParkContentData) d.costBaseIncome = 0.f;
  // The ticket building earns on its own, so its base has to be zero too or the park would still
  // have an income.
  park.ticketBuildingData->incomeBase = 0;
  MakeStore(park);
  EXPECT_EQ(EconomyManager::GetStateEconomy(8), 0);
}

}  // namespace
}  // namespace cretacea::test
