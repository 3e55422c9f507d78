// Rewards: the investor's money and gold draws and the collectable pile.
#include "CoreTestBase.h"
#include "EconomyTestSupport.h"
#include "boosts/AdsBoosterData.h"

namespace cretacea::test {
namespace {

// Pins the investor's random reward by seeding the default generator, then checks the gold and
// money that come out. SetUp loads a small park with its own reward rows and two figures, and
// SeedForRoll searches for a seed whose first draw is the wanted roll. A figure counts as owned
// through a fragment count in prefs, so a test can switch it on after the store is made.
class RewardsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
    park = SmallPark();
    park.adsBoosterData->lstInvestorRewardPercent = {{50, 3.f}, {100, 5.f}};
    park.epicUpgradeData->lstEpicData = {Figure(EpicType::SERVICE_SUSHI, {1}, {25}),
                                        Figure(EpicType::SERVICE_MRMILLION, {1}, {20})};
    MakeStore(park);
  }
  // The seed under which the investor's roll (1 to 100 + bonus) comes out as `roll`.
  static std::uint64_t SeedForRoll(int roll, int bonus = 0) {
    return SeedWhere([&](Random& r) { return r.Range(1, 101 + bonus) == roll; });
  }
  static constexpr double kPerMinute = 39;  // the small park's income per minute
  GameDataAssets park;
};

TEST_F(RewardsTest, InvestorGoldByRoll) {
  struct Case {
    int roll;
    int gold;
  };
  for (Case c :
       {Case{1, 5}, Case{50, 5}, Case{51, 10}, Case{80, 10}, Case{81, 15}, Case{95, 15}, Case{96, 30}, Case{100, 30}}) {
    SCOPED_TRACE(c.roll);
    Random::Default().Seed(SeedForRoll(c.roll));
    EXPECT_EQ(EconomyManager::GetRewardInvestorsGold(), c.gold);
  }
}

TEST_F(RewardsTest, TheMillionaireFigureRollsHigher) {
  prefs.SetInt("EpicFragmentsSERVICE_MRMILLION", 1);
  // One fragment is worth the figure's 20, so the roll runs from 1 to 120 and 115 lands in the top
  // gold band.
  Random::Default().Seed(SeedForRoll(115, 20));
  EXPECT_EQ(EconomyManager::GetRewardInvestorsGold(), 30);
}

TEST_F(RewardsTest, InvestorMoneyDrawsAFactorBetweenNeighbouringRows) {
  for (int roll : {30, 50, 51, 100}) {
    SCOPED_TRACE(roll);
    std::uint64_t seed = SeedForRoll(roll);
    Random replay(seed);
    // Uses up the roll, so the next draw is the factor. Roll 51 draws from 3 to 5, which is 117 to
    // 195 in money.
    replay.Range(1, 101);
    float factor = roll <= 50 ? replay.Range(2.f, 3.f) : replay.Range(3.f, 5.f);
    Random::Default().Seed(seed);
    EXPECT_DOUBLE_EQ(EconomyManager::GetRewardInvestorsMoney(), static_cast<double>(factor) * kPerMinute);
  }
}

TEST_F(RewardsTest, InvestorMoneyIsNothingWhenNoRowCoversTheRoll) {
  prefs.SetInt("EpicFragmentsSERVICE_MRMILLION", 1);
  // The last row ends at 100, so a roll of 110 falls past the table.
  Random::Default().Seed(SeedForRoll(110, 20));
  EXPECT_EQ(EconomyManager::GetRewardInvestorsMoney(), 0);
}

TEST_F(RewardsTest, CollectablePileEarnsAHundredTwentiethOfTheMinuteIncome) {
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorSushiIncome(), kPerMinute / 120);
  prefs.SetInt("EpicFragmentsSERVICE_SUSHI", 1);
  // The figure's 25 % lifts 0.325 to 0.40625.
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorSushiIncome(), kPerMinute / 120 * 1.25);
}

}  // namespace
}  // namespace cretacea::test
