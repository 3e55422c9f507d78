// The four kinds of progress property, the keyed accessors and the derived questions about the park.
#include "CoreTestBase.h"

#include "platform/bus/MessageBus.h"

#include <cmath>
#include <limits>

namespace cretacea::test {
namespace {

// Drives the static setters and getters of a loaded store and looks at three outcomes: the value
// read back, what reached prefs, and the messages sent on the bus. SetUp connects its two counters
// after MakeStore, because creating the store clears the bus. The park data behind the derived
// questions is SmallPark's, so the expected seats, queues and prices come from there. In most
// reads of prefs a default of -1 tells a missing key from a stored 0.
class PropertiesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
    MakeStore();
    MessageBus::Current().AddListener("EventTotalMoneyChange", [this](const Message&) { ++moneyMessages; });
    MessageBus::Current().AddListener("EventTotalGemChange", [this](const Message&) { ++goldMessages; });
  }
  int moneyMessages = 0;
  int goldMessages = 0;
};

TEST_F(PropertiesTest, EachMoneyChangeSendsOneMessageAndWritesNothing) {
  // The new store has already saved once, so those records are dropped before looking for new
  // writes.
  prefs.ops.clear();
  GameDataManager::SetTotalMoney(250);
  EXPECT_EQ(moneyMessages, 1);
  // The same amount again still sends a message: the setter doesn't compare old and new.
  GameDataManager::SetTotalMoney(250);
  EXPECT_EQ(moneyMessages, 2);
  EXPECT_TRUE(prefs.ops.empty());
  EXPECT_EQ(GameDataManager::totalMoney(), 250);
}

TEST_F(PropertiesTest, MoneyThatIsNotANumberIsRefused) {
  GameDataManager::SetTotalMoney(700);
  // NaN or infinity would stick, since later sums with it stay NaN or infinite, so the setter
  // keeps the previous amount and logs an error.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    LogCapture cap;
    GameDataManager::SetTotalMoney(bad);
    EXPECT_EQ(GameDataManager::totalMoney(), 700);
    EXPECT_EQ(cap.Errors(), 1);
  }
  // The one message belongs to the valid 700; the refused amounts sent none.
  EXPECT_EQ(moneyMessages, 1);
}

TEST_F(PropertiesTest, UnlimitedMoneySwitchShowsAHugeAmountButKeepsTheMoney) {
  GameDataManager::SetTotalMoney(700);
  // The switch acts on reading alone. The stored 700 isn't overwritten, so it shows again once the
  // switch is off.
  Common::IsInfinityMoney = true;
  EXPECT_EQ(GameDataManager::totalMoney(), 1.79769313486231E+300);
  Common::IsInfinityMoney = false;
  EXPECT_EQ(GameDataManager::totalMoney(), 700);
}

TEST_F(PropertiesTest, GoldIsWrittenAtOnceAndBroadcast) {
  GameDataManager::SetTotalGold(12);
  // Unlike money, gold doesn't wait for the periodic save.
  EXPECT_EQ(prefs.GetInt("TotalGold", -1), 12);
  EXPECT_EQ(goldMessages, 1);
  EXPECT_EQ(moneyMessages, 0);
}

TEST_F(PropertiesTest, WrittenAtOnceVersusKeptInMemory) {
  GameDataManager::SetCurrentToilet(3);
  GameDataManager::SetIsRated(true);
  GameDataManager::SetLanguage("Thai");
  GameDataManager::SetTimeOpenDay(4);
  EXPECT_EQ(prefs.GetInt("CurrentToilet", -1), 3);
  EXPECT_EQ(prefs.GetInt("IsRated", -1), 1);
  EXPECT_EQ(prefs.GetString("Language"), "Thai");
  EXPECT_EQ(prefs.GetInt("TimeOpenDay", -1), 4);
  // False is written as 0; the key isn't deleted.
  GameDataManager::SetIsRated(false);
  EXPECT_EQ(prefs.GetInt("IsRated", -1), 0);

  prefs.ops.clear();
  // These three values stay in memory until SaveData writes them, so a changed value can be read
  // back while prefs still hold the old one.
  GameDataManager::SetCurrentLevelParkSpacing(2);
  GameDataManager::SetCurrentLevelQuestParkSpacing(2);
  GameDataManager::SetTimeUserPlayInDay(60);
  EXPECT_TRUE(prefs.ops.empty());
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), 2);
}

TEST_F(PropertiesTest, TheIslandCountRebuildsTheUnlockedAttractions) {
  GameDataManager::SetCurrentAmountIsland(2);
  EXPECT_EQ(prefs.GetInt("CurrentAmountIsland", -1), 2);
  // Stops the test here if the list is too short, since the next line reads index 2.
  ASSERT_EQ(GameDataManager::LstGameInParkAvailable.size(), 3u);
  EXPECT_EQ(GameDataManager::LstGameInParkAvailable[2].constructionType, ConstructionType::BALLOON);
  // Islands beyond the data unlock nothing more.
  GameDataManager::SetCurrentAmountIsland(9);
  EXPECT_EQ(GameDataManager::LstGameInParkAvailable.size(), 3u);
}

TEST_F(PropertiesTest, KeyedAccessorsWriteTheirComposedKeys) {
  // The keys below are a fixed prefix followed by the enum's name or number, so renaming an enum
  // entry would cut the link to progress already stored.
  GameDataManager::SetLevelSeatConstruction(ConstructionType::UpDownGame, 3);
  GameDataManager::SetLevelQueueConstruction(ConstructionType::WHEEL, 2);
  GameDataManager::SetLevelEntranceTicket(10, 4);
  GameDataManager::SetLevelQuest(ConstructionType::CAR_PARK, QuestType::LEVEL_CAR_PARK, 5);
  GameDataManager::SetAmountUserViewAds(AdsType::INVESTOR, 6);
  EXPECT_EQ(prefs.GetInt("LevelSeatUpDownGame", -1), 3);
  // The key's spelling is part of the saved format: under another spelling an existing queue level
  // would no longer be found.
  EXPECT_EQ(prefs.GetInt("AmoutQueueWHEEL", -1), 2);
  EXPECT_EQ(prefs.GetInt("LevelTicket10", -1), 4);
  // Quest levels take two names, the attraction's and then the quest type's, so one attraction can
  // hold several quests.
  EXPECT_EQ(prefs.GetInt("QuestDataCAR_PARKLEVEL_CAR_PARK", -1), 5);
  EXPECT_EQ(prefs.GetInt("AmountUserViewAdsINVESTOR", -1), 6);
  EXPECT_EQ(GameDataManager::GetLevelSeatConstruction(ConstructionType::UpDownGame), 3);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(10), 4);
  // An entrance ticket without a stored level reads as 0, and the level of ticket 10 doesn't leak
  // into ticket 1.
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(1), 0);
}

TEST_F(PropertiesTest, BuildFlags) {
  // Takes no value: the call marks the first build as over by storing 0, and a missing key reads
  // as true.
  GameDataManager::SetIsFirstBuildConstruction(ConstructionType::WHEEL);
  EXPECT_FALSE(GameDataManager::GetIsFirstBuildConstruction(ConstructionType::WHEEL));
  EXPECT_EQ(prefs.GetInt("IsFirstBuildConstructionWHEEL", -1), 0);
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  EXPECT_EQ(prefs.GetInt("IsGameBuiledWHEEL", -1), 1);
  EXPECT_TRUE(GameDataManager::IsGameBuilded(ConstructionType::WHEEL));
  // A stored 0 can't take the roller coaster away, as it counts as built whatever prefs say. The
  // park therefore has a ride to start with.
  prefs.SetInt("IsGameBuiledROLLER_COASTER", 0);
  EXPECT_TRUE(GameDataManager::IsGameBuilded(ConstructionType::ROLLER_COASTER));
  // The built attractions come in the order of the park's data, as pointers, which is why the
  // entries are reached with an arrow.
  auto active = GameDataManager::GetListGameInParkActive();
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0]->constructionType, ConstructionType::ROLLER_COASTER);
  EXPECT_EQ(active[1]->constructionType, ConstructionType::WHEEL);
}

TEST_F(PropertiesTest, SeatsQueuesAndParkingSpaces) {
  GameDataManager::SetLevelSeatConstruction(ConstructionType::WHEEL, 2);
  GameDataManager::SetLevelQueueConstruction(ConstructionType::WHEEL, 1);
  // Base plus level times the step: 4 + 2 * 2 = 8 seats at seat level 2.
  EXPECT_EQ(GameDataManager::GetAmountSeatConstruction(ConstructionType::WHEEL), 4 + 2 * 2);
  EXPECT_EQ(GameDataManager::GetTotalSeatsOfConstruction(ConstructionType::WHEEL), 3);
  // The queue follows the same rule with its own level: 6 + 1 * 3 = 9 places.
  EXPECT_EQ(GameDataManager::GetAmountQueueConstruction(ConstructionType::WHEEL), 6 + 1 * 3);
  EXPECT_EQ(GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::CINEMA), nullptr);
  EXPECT_EQ(GameDataManager::GetAmountUserInShip(), 7);

  EXPECT_EQ(GameDataManager::GetAmountCarSpacing(), 10);
  // The price is that of the next level, so level 0 shows 100 and level 1 shows 250.
  EXPECT_EQ(GameDataManager::GetPriceUpgradeCarParkSpacing(), 100);
  GameDataManager::SetCurrentLevelParkSpacing(1);
  EXPECT_EQ(GameDataManager::GetAmountCarSpacing(), 14);
  EXPECT_EQ(GameDataManager::GetPriceUpgradeCarParkSpacing(), 250);
  // Past the last price there is no further level to buy.
  GameDataManager::SetCurrentLevelParkSpacing(2);
  EXPECT_EQ(GameDataManager::GetPriceUpgradeCarParkSpacing(), std::nullopt);
}

TEST_F(PropertiesTest, ADataLessTypeGivesZeroWithAnErrorLine) {
  LogCapture cap;
  // Zero keeps callers that add up seats working, while the error line names the type that has no
  // data.
  EXPECT_EQ(GameDataManager::GetAmountSeatConstruction(ConstructionType::CINEMA), 0);
  EXPECT_EQ(cap.Count(LogLevel::Error, "CINEMA"), 1);
}

}  // namespace
}  // namespace cretacea::test
