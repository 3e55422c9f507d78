// Incomes: per rider with its stages, rounding and multipliers; the entrance; the car park; the park's
// income per minute; the islands' multipliers.
#include "CoreTestBase.h"
#include "EconomyTestSupport.h"
#include "constructions/IslandData.h"

namespace cretacea::test {
namespace {

// The store is not made in SetUp, because several tests change the small park first. Each test
// must call MakeStore before it asks for an income.
class IncomeTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
  }
  // Looks the wheel up on each call, so it follows the store made last. The result is dereferenced
  // unchecked, so the park must contain a wheel.
  const GameInParkData& Wheel() {
    return *GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::WHEEL);
  }
};

// The shown level is the stored one plus 1, so the first stage starts at stored level 4: (3 + 4) x
// 1.5 = 10.5. Stages multiply each other: at stored level 9 the income is 12 x 1.5 x 2 = 36, where
// adding the percentages would give 30.
TEST_F(IncomeTest, RiderIncomeGrowsByTheStagesReachedAtTheShownLevel) {
  MakeStore();
  struct Case {
    int level;
    double expected;
  };
  // Base 3 + 1 per level; +50 % from shown level 5, then +100 % from shown level 10.
  for (Case c : {Case{0, 3}, Case{3, 6}, Case{4, 10.5}, Case{8, 16.5}, Case{9, 36}}) {
    SCOPED_TRACE(c.level);
    GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::WHEEL, c.level);
    EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeGameInPark(Wheel()), c.expected);
  }
}

TEST_F(IncomeTest, RiderIncomeRoundsHalvesToEvenAtTwoDecimals) {
  GameDataAssets park = SmallPark();
  auto& wheel = park.lstGameInParkData->lstGameInParkContentData[1];
  wheel.rateIncome = 0.f;
  // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths go down to 12 and
  // 37.5 go up to 38. Rounding halves up would give 0.13 for the first.
  for (auto [base, expected] : {std::pair{0.125f, 0.12}, std::pair{0.375f, 0.38}, std::pair{1.2345f, 1.23}}) {
    SCOPED_TRACE(base);
    // Each round starts again from a reset engine, since the base income is changed before the
    // store is made.
    Engine::Reset();
    wheel.costBaseIncome = base;
    MakeStore(park);
    EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeGameInPark(Wheel()), expected);
  }
}

// The factors apply in turn to the rounded 10.5: doubled to 21, then about 23.1 with the island,
// then about 25.41 with the figure. The result is not rounded again.
TEST_F(IncomeTest, RevenueIslandsAndProfitFigureMultiplyTheRoundedIncome) {
  GameDataAssets park = SmallPark();
  park.lstGameInParkData->lstGameInParkContentData[1].listEpicGameData = {
      Figure(EpicType::GAME_INCREASE_PROFIT, {2, 3}, {10, 20})};
  MakeStore(park);
  GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::WHEEL, 4);  // 10.5 per rider
  Common::IsBoostRevenue = true;
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeGameInPark(Wheel()), 21);
  GameDataManager::SetCurrentAmountIsland(2);  // the second island adds 10 %, as a single-precision share
  // 0.1f widened to double is not 0.1, and the difference is larger than EXPECT_DOUBLE_EQ allows,
  // so the expected value must be worked out the same way.
  double withIsland = 21 + 21 * static_cast<double>(0.1f);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeGameInPark(Wheel()), withIsland);
  prefs.SetInt("EpicFragmentsGAME_INCREASE_PROFITWHEEL", 2);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeGameInPark(Wheel()), withIsland * 1.1);
}

TEST_F(IncomeTest, RidersPerMinuteAndAttractionIncome) {
  MakeStore();
  GameDataManager::SetLevelSeatConstruction(ConstructionType::WHEEL, 1);  // 6 seats, 20 s rides
  // Six seats filled three times a minute, 60 / 20, carry 18 riders.
  EXPECT_FLOAT_EQ(EconomyManager::GetCapacityConstruction(Wheel()), 18.f);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeGameInParkInMinutes(Wheel()), 3 * 18);
  // Only built attractions count: the roller coaster (2 x 12) until the wheel is built.
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeAllGameInPark(), 24);
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeAllGameInPark(), 24 + 54);
}

TEST_F(IncomeTest, EntranceTicketPaysPerBuiltAttraction) {
  MakeStore();
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeEntranceTicket(), 1.5);
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeEntranceTicket(), 3);
  Common::IsBoostRevenue = true;
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeEntranceTicket(), 6);
}

// The level step is the same in both figures: level 3 adds 0.8 to the first booth's 10 and to its
// own rate of 6, and level 1 adds 0.3 to the second booth's 10 and 8.
TEST_F(IncomeTest, BoothsLetTenVisitorsAMinuteThroughPlusTheirLevelSteps) {
  MakeStore();
  EXPECT_FLOAT_EQ(EconomyManager::CalculatorTotalVisitorInMin(), 10.f);
  GameDataManager::SetLevelEntranceTicket(0, 3);
  EXPECT_FLOAT_EQ(EconomyManager::CalculatorTotalVisitorInMin(), 10.8f);
  GameDataManager::SetCurrentAmountEntranceTicket(2);
  GameDataManager::SetLevelEntranceTicket(1, 1);
  EXPECT_FLOAT_EQ(EconomyManager::CalculatorTotalVisitorInMin(), 10.8f + 10.3f);
  // The booth's own check-in rate starts from its data.
  EXPECT_FLOAT_EQ(EconomyManager::GetClientAttendedInTimeTicketEntrance(0), 6.8f);
  EXPECT_FLOAT_EQ(EconomyManager::GetTimeCheckInTicketEntrance(0), 60.f / 6.8f);
  EXPECT_FLOAT_EQ(EconomyManager::GetClientAttendedInTimeTicketEntrance(1), 8.3f);
  // The capture starts just before the request for a booth that does not exist, so the one error
  // counted belongs to it.
  LogCapture cap;
  EXPECT_FLOAT_EQ(EconomyManager::GetTimeCheckInTicketEntrance(7), 0.f);
  EXPECT_EQ(cap.Errors(), 1);
}

TEST_F(IncomeTest, CarParkFactorsGuardReplacesCamera) {
  MakeStore();
  struct Case {
    bool camera;
    bool guard;
    double expected;
  };
  // The camera doubles the base of 0.5 and the guard multiplies it by 5. With both the result
  // stays 2.5 and does not become 5.
  for (Case c : {Case{false, false, 0.5}, Case{true, false, 1.0}, Case{false, true, 2.5}, Case{true, true, 2.5}}) {
    SCOPED_TRACE(testing::Message() << c.camera << c.guard);
    GameDataManager::SetIsUpgradeSecurityCamera(c.camera);
    GameDataManager::SetIsUpgradeSecurityGuard(c.guard);
    EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeCarParking(), c.expected);
  }
}

TEST_F(IncomeTest, ParkIncomePerMinuteCountsOccupiedSpaces) {
  MakeStore();
  Common::AmountCarOccupied = 4;
  // Entrance 1.5 x 10 visitors, car park 0.5 x 4 spaces, roller coaster 2 x 12 riders.
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeInMinutesAllConstruction(), 15 + 2 + 24);
}

// 25 % of 10 is 2.5 and goes to 2, while 25 % of 14 is 3.5 and goes to 4. Rounding halves up would
// give 13 for the first island tested.
TEST_F(IncomeTest, IslandMultiplierRoundsTheFigureShareHalfToEven) {
  GameDataAssets park = SmallPark();
  park.islandData->lstIslandData[1].multiplier = 10;
  park.islandData->lstIslandData[2].multiplier = 14;
  park.epicUpgradeData->lstEpicData = {Figure(EpicType::SERVICE_INCREASE_MULTIPLIER_ISLAND, {1}, {25})};
  MakeStore(park);
  EXPECT_EQ(EconomyManager::CalculatorMultiplierIsland(1), 10);
  // The stored fragments are read at each calculation, so the figure takes effect without making a
  // new store.
  prefs.SetInt("EpicFragmentsSERVICE_INCREASE_MULTIPLIER_ISLAND", 1);
  EXPECT_EQ(EconomyManager::CalculatorMultiplierIsland(1), 12);  // 10 + round(2.5)
  EXPECT_EQ(EconomyManager::CalculatorMultiplierIsland(2), 18);  // 14 + round(3.5)
  EXPECT_EQ(EconomyManager::CalculatorMultiplierIsland(3), 0);   // no such island
}

}  // namespace
}  // namespace cretacea::test
