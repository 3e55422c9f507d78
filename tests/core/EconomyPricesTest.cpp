// Prices of upgrades, islands and parking levels, with their figure discounts and their last entries.
#include "CoreTestBase.h"
#include "EconomyTestSupport.h"
#include "constructions/IslandData.h"

namespace cretacea::test {
namespace {

// Puts one discount on seats, islands and parking, and two reduce-cost figures on the wheel. No
// fragments are stored at first, so each test sees the full price before it turns a discount on.
class PricesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
    park = SmallPark();
    park.lstGameInParkData->lstGameInParkContentData[1].listEpicGameData = {
        Figure(EpicType::GAME_REDUCE_COST, {1}, {20}), Figure(EpicType::GAME_REDUCE_COST, {1}, {50})};
    park.epicUpgradeData->lstEpicData = {Figure(EpicType::SERVICE_DISCOUNTSEATS, {1}, {10}),
                                        Figure(EpicType::SERVICE_DECREASE_ISLAND, {1}, {30}),
                                        Figure(EpicType::SECURITY_REDUCE_COST_CAR_PARK, {1}, {10})};
    MakeStore(park);
  }
  const GameInParkData& Wheel() {
    return *GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::WHEEL);
  }
  // Kept as a member so that a test can take a record straight from the data, as the island test
  // does.
  GameDataAssets park;
};

// The first figure takes 20 % off, 22.5 x 0.8 = 18. The second would halve the price to 11.25.
TEST_F(PricesTest, TicketPriceGrowsByRateAndTheFirstReduceCostFigureApplies) {
  GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::WHEEL, 2);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorCostTicketGameInPark(Wheel()), 22.5);
  prefs.SetInt("EpicFragmentsGAME_REDUCE_COSTWHEEL", 1);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorCostTicketGameInPark(Wheel()), 22.5 * 0.8);
}

// The second argument gives the level to price, in place of the stored one. A missing booth has no
// price at all, which callers can tell apart from a price of 0.
TEST_F(PricesTest, BoothCheckInPriceAndNoPriceForAMissingBooth) {
  GameDataManager::SetLevelEntranceTicket(0, 3);
  EXPECT_EQ(EconomyManager::CalculatorCostTicketEntrance(0), 80.0);
  EXPECT_EQ(EconomyManager::CalculatorCostTicketEntrance(1, 2), 180.0);
  EXPECT_EQ(EconomyManager::CalculatorCostTicketEntrance(2), std::nullopt);
}

// Index 0 costs 100 and drops to 90 with the figure. Past the last upgrade the price is 0 with an
// error line, while an attraction the park does not have gives 0 silently.
TEST_F(PricesTest, SeatPricesFromTextWithTheSeatFigureAndTheirErrorLine) {
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorSeatsPrice(ConstructionType::WHEEL, 1), 200);
  prefs.SetInt("EpicFragmentsSERVICE_DISCOUNTSEATS", 1);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorSeatsPrice(ConstructionType::WHEEL, 0), 90);
  {
    // The inner block ends this capture before the next one starts, so each counts only its own
    // lines.
    LogCapture cap;
    EXPECT_EQ(EconomyManager::CalculatorSeatsPrice(ConstructionType::WHEEL, 2), 0);
    EXPECT_EQ(cap.Count(LogLevel::Error, "constructionType : WHEEL"), 1);
  }
  LogCapture cap;
  EXPECT_EQ(EconomyManager::CalculatorSeatsPrice(ConstructionType::CINEMA, 0), 0);
  EXPECT_EQ(cap.Errors(), 0);
}

// The seat discount is switched on to show that it leaves the queue price at 75.5. Past the last
// entry there is no price, but an absent attraction gives 0.
TEST_F(PricesTest, QueuePricesHaveNoFigureAndEndWithTheirList) {
  prefs.SetInt("EpicFragmentsSERVICE_DISCOUNTSEATS", 1);
  EXPECT_EQ(EconomyManager::CalculatorQueuesPrice(ConstructionType::WHEEL, 1), 75.5);
  EXPECT_EQ(EconomyManager::CalculatorQueuesPrice(ConstructionType::WHEEL, 2), std::nullopt);
  EXPECT_EQ(EconomyManager::CalculatorQueuesPrice(ConstructionType::CINEMA, 0), 0.0);
}

// The figure takes 30 % off, 10000 - 3000 = 7000.
TEST_F(PricesTest, IslandPriceWithItsDiscount) {
  const IslandItem& second = park.islandData->lstIslandData[1];
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIsLandPrice(second), 10000);
  prefs.SetInt("EpicFragmentsSERVICE_DECREASE_ISLAND", 1);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIsLandPrice(second), 7000);
}

TEST_F(PricesTest, ParkingLevelPriceWithASinglePrecisionDiscountAndNoneBeyondTheLastLevel) {
  EXPECT_EQ(EconomyManager::CalculatorCarParkSpacingPrice(), 100.0);
  prefs.SetInt("EpicFragmentsSECURITY_REDUCE_COST_CAR_PARK", 1);
  // The expected value repeats the single-precision step because the comparison is exact; the
  // result is only very close to 225.
  EXPECT_EQ(EconomyManager::CalculatorCarParkSpacingPrice(1), 250 + 250 * static_cast<double>(-0.1f));
  // Without an argument the stored level is priced. Levels 0 and 1 have the prices 100 and 250,
  // and from level 2 there is nothing left to buy.
  GameDataManager::SetCurrentLevelParkSpacing(2);
  EXPECT_EQ(EconomyManager::CalculatorCarParkSpacingPrice(), std::nullopt);
  EXPECT_EQ(EconomyManager::CalculatorCarParkSpacingPrice(-1), std::nullopt);
}

}  // namespace
}  // namespace cretacea::test
