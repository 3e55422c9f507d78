// Offline earnings: minutes away times the income now, capped, never negative.
#include "CoreTestBase.h"
#include "EconomyTestSupport.h"

#include "core/DateText.h"

#include <chrono>

namespace cretacea::test {
namespace {

using namespace std::chrono_literals;

// The time of leaving is set relative to the test's own clock, so the minutes away do not depend
// on when the test runs.
class OfflineTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
  }
  // A negative duration puts the time of leaving in the future, as after the clock was set back.
  void LeftAgo(std::chrono::system_clock::duration ago) {
    GameDataManager::SetTimeExitApp(DateText::Format(clock.Now() - ago));
  }
  // The small park earns 15 + 24 = 39 a minute with no car parked.
  static constexpr double kPerMinute = 39;
};

TEST_F(OfflineTest, MinutesAwayTimesIncomeUpToTheCap) {
  MakeStore();
  struct Case {
    const char* name;
    std::chrono::system_clock::duration away;
    double minutes;
  };
  // 10 hours are 600 minutes and are cut to 300, while 299 minutes still count in full. A time of
  // leaving ahead of now counts as 0.
  const Case cases[] = {{"nothing", 0s, 0},        {"half a minute", 30s, 0.5},
                        {"30 minutes", 30min, 30}, {"just under the cap", 299min, 299},
                        {"10 hours", 10h, 300},    {"clock set back", -2h, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeftAgo(c.away);
    EXPECT_NEAR(EconomyManager::CalculationIncomeExitGame(), c.minutes * kPerMinute, 1e-9);
  }
}

// The figure adds 50 % to the cap, 300 x 1.5 = 450. Ten hours away still lie beyond that, so the
// earnings show the new cap: 450 x 39 = 17550.
TEST_F(OfflineTest, TheTimeCloseFigureLengthensTheCap) {
  GameDataAssets park = SmallPark();
  park.epicUpgradeData->lstEpicData = {Figure(EpicType::SERVICE_TIME_CLOSE, {1, 1}, {50, 100})};
  MakeStore(park);
  MakeEconomy();
  EXPECT_FLOAT_EQ(EconomyManager::CalculatorTimeReceiveIncomeWhenExitGame(), 300.f);
  prefs.SetInt("EpicFragmentsSERVICE_TIME_CLOSE", 1);
  EXPECT_FLOAT_EQ(EconomyManager::CalculatorTimeReceiveIncomeWhenExitGame(), 450.f);
  LeftAgo(10h);
  EXPECT_DOUBLE_EQ(EconomyManager::CalculationIncomeExitGame(), 450 * kPerMinute);
}

// Both ends of the dates the clock holds lie further from now than its nanosecond count reaches.
TEST_F(OfflineTest, ATimeOfLeavingAtEitherEndOfTheClockIsCappedOrNothing) {
  MakeStore();
  for (const char* left : {"1678-01-01T00:00:00Z", "2262-01-01T00:00:00Z"}) {
    SCOPED_TRACE(left);
    // An unreadable date would also earn nothing, and the future case would then pass for the
    // wrong reason.
    ASSERT_TRUE(DateText::Parse(left));
    GameDataManager::SetTimeExitApp(left);
    // The year comes first in these texts, so comparing them as strings puts them in time order.
    const bool past = std::string(left) < DateText::Format(clock.Now());
    EXPECT_DOUBLE_EQ(EconomyManager::CalculationIncomeExitGame(), past ? 300 * kPerMinute : 0.0);
  }
}

TEST_F(OfflineTest, AFirstRunHasNoTimeAway) {
  MakeStore();
  // The clock stays where it is, and no time of leaving has been stored.
  clock.Advance(0s);
  EXPECT_EQ(EconomyManager::CalculationIncomeExitGame(), 0);
}

TEST_F(OfflineTest, AnUnreadableTimeOfLeavingGivesNothingAndAnErrorLine) {
  MakeStore();
  GameDataManager::SetTimeExitApp("sometime");
  LogCapture cap;
  EXPECT_EQ(EconomyManager::CalculationIncomeExitGame(), 0);
  // The error line is what sets an unreadable text apart from a visitor who was simply not away.
  EXPECT_EQ(cap.Errors(), 1);
}

}  // namespace
}  // namespace cretacea::test
