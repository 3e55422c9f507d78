// Loading the progress: first-run defaults, the erase of an unfinished first run and its two switches,
// unreadable stored values.
#include "CoreTestBase.h"

#include "core/DateText.h"
#include "platform/bus/MessageBus.h"

namespace cretacea::test {
namespace {

using LoadTest = CoreTest;

// Fills prefs with chosen values, creates the store and compares what the static getters return.
// Stored keys survive loading if the tutorial flag is exactly 1 or a scene switch is on; otherwise
// prefs are erased first and the defaults apply. Several tests go through Engine::Reset to start a
// further round in the same body. Others build the world by hand with BeginBuild and EndBuild, to
// control what happens around the creation steps.
TEST_F(LoadTest, FirstRunFromAnEmptyStoreGivesEveryDefault) {
  MakeStore();
  EXPECT_EQ(GameDataManager::totalMoney(), 200);
  EXPECT_EQ(GameDataManager::totalGold(), 0);
  EXPECT_EQ(GameDataManager::currentAmountIsland(), 1);
  EXPECT_EQ(GameDataManager::currentAmountEntranceTicket(), 1);
  EXPECT_EQ(GameDataManager::currentAmountEntranceTicketQuest(), 1);
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), 1);
  EXPECT_EQ(GameDataManager::currentToilet(), 1);
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), 0);
  EXPECT_TRUE(GameDataManager::isSoundOn());
  EXPECT_TRUE(GameDataManager::isMusicOn());
  EXPECT_FALSE(GameDataManager::isTutorialShowed());
  EXPECT_FALSE(GameDataManager::isUpgradeSecurityGuard());
  EXPECT_EQ(GameDataManager::language(), "");
  EXPECT_EQ(GameDataManager::fpsSetting(), "");
  EXPECT_EQ(GameDataManager::timeStartMarketingCampaign(), "");
  EXPECT_TRUE(GameDataManager::GetIsFirstBuildConstruction(ConstructionType::WHEEL));
  EXPECT_TRUE(GameDataManager::IsGameBuilded(ConstructionType::ROLLER_COASTER));
  EXPECT_FALSE(GameDataManager::IsGameBuilded(ConstructionType::WHEEL));
  EXPECT_FALSE(GameDataManager::IsGameBuilded(ConstructionType::BALLOON));
  // "TimeExitApp" reads as now: a first run has no time away.
  auto left = DateText::Parse(GameDataManager::timeExitApp());
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(*left, clock.Now());
  // The first island unlocks its two attractions.
  ASSERT_EQ(GameDataManager::LstGameInParkAvailable.size(), 2u);
  EXPECT_EQ(GameDataManager::LstGameInParkAvailable[1].constructionType, ConstructionType::WHEEL);
}

TEST_F(LoadTest, UnfinishedFirstRunErasesEveryKeyBeforeLoading) {
  // A missing tutorial is 0, and 2 shows that a nonzero value isn't enough: the flag has to be 1.
  for (int stored : {0, 2}) {
    SCOPED_TRACE(stored);
    Engine::Reset();
    prefs.DeleteAll();
    // Clearing the recorded operations keeps the rounds apart, since the recorder is shared by
    // both.
    prefs.ops.clear();
    prefs.SetInt("IsTutoriaShowed", stored);
    prefs.SetString("Language", "French");
    prefs.SetString("QuestShow", "1,2");
    prefs.SetString("TotalMoney", "5000");
    prefs.SetInt("TotalGold", 40);
    MakeStore();
    EXPECT_FALSE(prefs.HasKey("Language"));
    EXPECT_FALSE(prefs.HasKey("QuestShow"));
    EXPECT_FALSE(prefs.HasKey("TotalGold"));
    // Money is checked through the getter and not by its key, because the new store saves at once
    // and so writes "TotalMoney" again.
    EXPECT_EQ(GameDataManager::totalMoney(), 200);
    EXPECT_EQ(GameDataManager::totalGold(), 0);
    EXPECT_EQ(GameDataManager::language(), "");
  }
}

TEST_F(LoadTest, FinishedTutorialKeepsTheStore) {
  FinishedTutorial();
  prefs.SetString("TotalMoney", "5000.25");
  prefs.SetInt("TotalGold", 40);
  prefs.SetString("Language", "French");
  MakeStore();
  EXPECT_TRUE(GameDataManager::isTutorialShowed());
  EXPECT_EQ(GameDataManager::totalMoney(), 5000.25);
  EXPECT_EQ(GameDataManager::totalGold(), 40);
  EXPECT_EQ(GameDataManager::language(), "French");
}

TEST_F(LoadTest, SceneSwitchesSkipTheEraseWithoutWritingTheFlag) {
  struct Case {
    const char* name;
    Switches switches;
  };
  // The first switch disables the tutorial, the second passes its first part; one is on per case.
  for (const Case& c : {Case{"pass tutorial 1", {false, true}}, Case{"disable tutorial", {true, false}}}) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    prefs.DeleteAll();
    // The tutorial flag is left out on purpose: without a switch this store would be erased and
    // the gold would read 0.
    prefs.SetInt("TotalGold", 40);
    MakeStore(SmallPark(), c.switches);
    EXPECT_TRUE(GameDataManager::isTutorialShowed());
    EXPECT_EQ(GameDataManager::totalGold(), 40);
    // The switch changes what this run sees, not the progress, so a later run without it starts
    // the tutorial again.
    EXPECT_FALSE(prefs.HasKey("IsTutoriaShowed"));
  }
}

TEST_F(LoadTest, LoadingWritesNothingAndSendsNothing) {
  FinishedTutorial();
  prefs.SetString("TotalMoney", "300");
  int money = 0;
  int gold = 0;
  // The store's creation step clears the bus, so listen from inside the build, after it.
  World::Current().BeginBuild();
  GameObject* go = CreateObject("GameDataManager");
  auto* store = go->AddComponent<GameDataManager>();
  // Assigns just the data part of the component. It has to happen before EndBuild, because the
  // creation step loads the progress and needs the data.
  static_cast<GameDataAssets&>(*store) = SmallPark();
  World::Current().EndBuild();
  MessageBus::Current().AddListener("EventTotalMoneyChange", [&](const Message&) { ++money; });
  MessageBus::Current().AddListener("EventTotalGemChange", [&](const Message&) { ++gold; });
  // Creating the store may already have written to prefs; dropping those records leaves the ones
  // of the direct call below.
  prefs.ops.clear();
  store->GetAllData();
  EXPECT_TRUE(prefs.ops.empty());
  EXPECT_EQ(money, 0);
  EXPECT_EQ(gold, 0);
}

// Registers a bus listener in its creation step, as the park's components do.
class EarlyListener final : public Component {
 public:
  void Awake() override {
    MessageBus::Current().AddListener(
        "Ping", [](const Message&) {}, Id());
  }
};

TEST_F(LoadTest, TheStoreClearsTheBusBeforeAnyOtherCreationStep) {
  World::Current().BeginBuild();
  // Created before the store on purpose. If creation steps simply ran in order, the store's
  // clearing would remove this listener and the count below would be 0.
  CreateObject("Before")->AddComponent<EarlyListener>();
  GameObject* go = CreateObject("GameDataManager");
  static_cast<GameDataAssets&>(*go->AddComponent<GameDataManager>()) = SmallPark();
  World::Current().EndBuild();
  EXPECT_EQ(MessageBus::Current().ListenerCount("Ping"), 1u);
}

TEST_F(LoadTest, FlagsReadTrueOnlyForAStoredOne) {
  FinishedTutorial();
  // A flag is true for a stored 1 alone, so 2 reads as false.
  prefs.SetInt("IsRated", 2);
  prefs.SetInt("IsSoundOn", 0);
  // Music is on by default, but the default covers a missing key, not an odd value such as this 2.
  prefs.SetInt("IsMusicOn", 2);
  prefs.SetInt("IsUpgradeSecurityCamera", 1);
  MakeStore();
  EXPECT_FALSE(GameDataManager::isRated());
  EXPECT_FALSE(GameDataManager::isSoundOn());
  EXPECT_FALSE(GameDataManager::isMusicOn());
  EXPECT_TRUE(GameDataManager::isUpgradeSecurityCamera());
}

TEST_F(LoadTest, UnreadableStoredValuesGiveTheirDefaultsWithAnErrorLine) {
  FinishedTutorial();
  // The comma isn't a decimal point here. The whole text is refused, so the result is the default
  // 200 and not 1 or 15.
  prefs.SetString("TotalMoney", "1,5");
  // The fallback for the leaving time is the present moment, so an unreadable date gives no time
  // away.
  prefs.SetString("TimeExitApp", "03/15/2024 10:00:00");
  prefs.SetString("TimeStartMarketingCampaign", "yesterday");
  // The errors are logged while the store loads, so the capture has to start before it is created.
  LogCapture cap;
  MakeStore();
  EXPECT_EQ(GameDataManager::totalMoney(), 200);
  // Comparing the optional directly is enough: an empty one is unequal to a time and fails the
  // test without being dereferenced.
  EXPECT_EQ(DateText::Parse(GameDataManager::timeExitApp()), clock.Now());
  EXPECT_EQ(GameDataManager::timeStartMarketingCampaign(), "");
  EXPECT_EQ(cap.Count(LogLevel::Error, "TotalMoney"), 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "TimeExitApp"), 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "TimeStartMarketingCampaign"), 1);
}

TEST_F(LoadTest, StoredMoneyOfAnyKindComesBackExactly) {
  // Values that a short decimal text would spoil: 0.1 + 0.2 differs from 0.3 in its last bits, and
  // 5e-324 is the smallest positive double.
  for (double money : {0.1 + 0.2, 1234567.891, 1e300, 5e-324, 42.5, 0.0}) {
    SCOPED_TRACE(money);
    Engine::Reset();
    FinishedTutorial();
    MakeStore();
    GameDataManager::SetTotalMoney(money);
    GameDataManager::SaveData();
    // Drops the loaded state, so the amount compared below has to come from the stored text.
    Engine::Reset();
    MakeStore();
    EXPECT_EQ(GameDataManager::totalMoney(), money);
  }
}

}  // namespace
}  // namespace cretacea::test
