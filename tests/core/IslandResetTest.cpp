// The island reset: levels and boosts back to a new park, money drawn afresh, the rest kept.
#include "CoreTestBase.h"

#include "core/NumberText.h"
#include "platform/bus/MessageBus.h"

namespace cretacea::test {
namespace {

// Each test starts from a well-developed second-island park, calls ClearAllStateBuildNewIsLand and
// checks what went back to its starting value, what survived and who was told. SetUp writes values
// that differ from the reset ones, so a field the reset skips shows up as a failure. The state
// lives in three places: stored preferences, static members of Common and EconomyManager, and
// flags on the economy component. The tests therefore read getters, raw keys and statics side by
// side.
class IslandResetTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
    MakeStore();
    economy = MakeEconomy();
    // The first frame runs before any value is written, so nothing the economy does on starting up
    // can overwrite the park set up below.
    host.Step();
    // A park in full swing on its second island.
    GameDataManager::SetCurrentAmountIsland(2);
    for (auto t : {ConstructionType::WHEEL, ConstructionType::BALLOON, ConstructionType::ROLLER_COASTER}) {
      GameDataManager::SetStateBuildNewGame(t);
      GameDataManager::SetLevelTicketPriceConstruction(t, 7);
      GameDataManager::SetLevelSeatConstruction(t, 2);
      GameDataManager::SetLevelQueueConstruction(t, 3);
      GameDataManager::SetLevelQuestTicketPriceConstruction(t, 7);
      GameDataManager::SetIsFirstBuildConstruction(t);
    }
    // Two booths are levelled and counted. After the reset the count is 1, yet both levels must
    // read 0, so booth 1 is cleared although it is no longer counted.
    GameDataManager::SetLevelEntranceTicket(0, 4);
    GameDataManager::SetLevelEntranceTicket(1, 2);
    GameDataManager::SetCurrentAmountEntranceTicket(2);
    GameDataManager::SetCurrentLevelRestroom(5);
    GameDataManager::SetCurrentToilet(4);
    GameDataManager::SetCurrentLevelParkSpacing(3);
    GameDataManager::SetIsUpgradeSecurityCamera(true);
    GameDataManager::SetIsUpgradeSecurityGuard(true);
    GameDataManager::SetIsMarketingCampaignRunning(true);
    GameDataManager::SetTotalGold(33);
    GameDataManager::SetTotalMoney(123456);
    prefs.SetString("QuestShow", "3,4");
    Common::AmountCarOccupied = 12;
    Common::IsBoostRevenue = true;
    Common::IsBoostFreeCheckIn.Set(true);
    Common::IsBoostSpeedGameInPark.Set(true);
    EconomyManager::UserInQueue = 9;
    economy->isBestProfitSetup = true;
    economy->isLeastProfitSetup = true;
  }
  EconomyManager* economy = nullptr;
};

TEST_F(IslandResetTest, ResetsLevelsAndCountersOfTheNewPark) {
  GameDataManager::ClearAllStateBuildNewIsLand();
  EXPECT_TRUE(GameDataManager::IsGameBuilded(ConstructionType::ROLLER_COASTER));
  // The default of -1 tells a stored 0 from a missing key. The roller coaster's flag is stored as
  // 0 while IsGameBuilded still answers true, so that answer does not rest on the stored flag
  // alone.
  EXPECT_EQ(prefs.GetInt("IsGameBuiledROLLER_COASTER", -1), 0);
  for (auto t : {ConstructionType::WHEEL, ConstructionType::BALLOON, ConstructionType::ROLLER_COASTER}) {
    SCOPED_TRACE(ToString(t));
    if (t != ConstructionType::ROLLER_COASTER) {
      EXPECT_FALSE(GameDataManager::IsGameBuilded(t));
    }
    EXPECT_EQ(GameDataManager::GetLevelTicketPriceGame(t), 0);
    EXPECT_EQ(GameDataManager::GetLevelSeatConstruction(t), 0);
    EXPECT_EQ(GameDataManager::GetLevelQueueConstruction(t), 0);
    // Quest marks and first-build flags survive.
    EXPECT_EQ(GameDataManager::GetLevelQuestTicketPriceGame(t), 7);
    EXPECT_FALSE(GameDataManager::GetIsFirstBuildConstruction(t));
  }
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), 0);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(1), 0);
  EXPECT_EQ(GameDataManager::currentAmountEntranceTicket(), 1);
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), 1);
  EXPECT_EQ(GameDataManager::currentToilet(), 0);
  EXPECT_EQ(prefs.GetInt("CurrentToilet", -1), 0);
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), 0);
  EXPECT_EQ(prefs.GetInt("CurrentParkSpacing", -1), 0);
  EXPECT_FALSE(GameDataManager::isUpgradeSecurityCamera());
  EXPECT_FALSE(GameDataManager::isUpgradeSecurityGuard());
  EXPECT_FALSE(GameDataManager::isMarketingCampaignRunning());
  // The fallback "?" would come back if the key were gone, so the reset has to leave the key in
  // place with an empty text.
  EXPECT_EQ(prefs.GetString("QuestShow", "?"), "");
  EXPECT_EQ(GameDataManager::totalGold(), 33);
  EXPECT_EQ(GameDataManager::currentAmountIsland(), 2);
  EXPECT_FALSE(economy->isBestProfitSetup);
  EXPECT_FALSE(economy->isLeastProfitSetup);
}

TEST_F(IslandResetTest, MoneyIsAWholeAmountFrom500To999StoredWithoutABroadcast) {
  int messages = 0;
  MessageBus::Current().AddListener("EventTotalMoneyChange", [&](const Message&) { ++messages; });
  // The amount is drawn anew on each reset, so fifty rounds make a value outside the range or with
  // a fraction far likelier to be caught than one would.
  for (int i = 0; i < 50; ++i) {
    GameDataManager::ClearAllStateBuildNewIsLand();
    double money = GameDataManager::totalMoney();
    EXPECT_GE(money, 500);
    EXPECT_LE(money, 999);
    EXPECT_EQ(money, std::floor(money));
    // Parse gives an optional, and an empty one never equals a number, so missing or unreadable
    // stored text fails here too.
    EXPECT_EQ(NumberText::Parse(prefs.GetString("TotalMoney")), money);
  }
  EXPECT_EQ(messages, 0);
}

TEST_F(IslandResetTest, SharedStateIsClearedAndBoostObserversAreTold) {
  int speedTold = 0;
  int checkInTold = 0;
  // Only notifications carrying false are counted. Speed is still on from SetUp, so the reset's
  // switch to off takes this counter from 0 to 1.
  Common::IsBoostSpeedGameInPark.Subscribe([&](const bool& on) { speedTold += on ? 0 : 1; });
  Common::IsBoostFreeCheckIn.Subscribe([&](const bool& on) { checkInTold += on ? 0 : 1; });
  Common::IsBoostFreeCheckIn.Set(false);  // already off: the reset still tells its observers
  checkInTold = 0;
  GameDataManager::ClearAllStateBuildNewIsLand();
  EXPECT_EQ(Common::AmountCarOccupied, 0);
  EXPECT_FALSE(Common::IsBoostRevenue);
  EXPECT_FALSE(Common::IsBoostSpeedGameInPark.Value());
  EXPECT_EQ(speedTold, 1);
  EXPECT_EQ(checkInTold, 1);
  EXPECT_EQ(EconomyManager::UserInQueue, 0);
}

TEST_F(IslandResetTest, ClearsTheBus) {
  MessageBus::Current().AddListener("Ping", [](const Message&) {});
  GameDataManager::ClearAllStateBuildNewIsLand();
  EXPECT_EQ(MessageBus::Current().ListenerCount(), 0u);
}

}  // namespace
}  // namespace cretacea::test
