// Saving: the 30 s routine in game time, saving on leaving the app with the time of leaving, reloads of
// the park scene with a second copy of the store, and the makers' erase.
#include "CoreTestBase.h"

#include "core/DateText.h"
#include "core/NumberText.h"
#include "platform/bus/MessageBus.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <chrono>

namespace cretacea::test {
namespace {

using namespace std::chrono_literals;

// Watches when progress reaches prefs, through the ordered list of operations that RecordingPrefs
// keeps. Each save ends in one "flush", so counting that entry counts saves. SaveTest covers the
// timed save and leaving the app, moving game time with the host and wall time with the clock.
// ReloadTest adds a scene that brings a second store on every reload, to show which values and
// listeners outlive the change of scene.
int CountOps(const RecordingPrefs& p, const std::string& op) {
  return static_cast<int>(std::count(p.ops.begin(), p.ops.end(), op));
}

class SaveTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Without the finished tutorial a new store would erase prefs, and the tests that create a
    // second one would lose what they saved.
    FinishedTutorial();
  }
  // A missing or unreadable amount gives -1, which can't be mistaken for an amount used in these
  // tests.
  double StoredMoney() { return NumberText::Parse(prefs.GetString("TotalMoney", "")).value_or(-1); }
};

TEST_F(SaveTest, SavesAtOnceThenEvery30SecondsOfGameTime) {
  MakeStore();
  // The routine saves when the store is created and waits afterwards, so one flush is there before
  // time moves.
  EXPECT_EQ(CountOps(prefs, "flush"), 1);
  EXPECT_EQ(StoredMoney(), 200);
  GameDataManager::SetTotalMoney(900);
  GameDataManager::SetCurrentLevelParkSpacing(2);
  GameDataManager::SetTimeUserPlayInDay(77);
  EXPECT_EQ(StoredMoney(), 200) << "money and the memory values wait for the save";
  EXPECT_EQ(prefs.GetInt("CurrentParkSpacing", -1), 0);
  // The two runs straddle the 30 s mark: 29.9 s is too early, 30.1 s in total is past it.
  host.RunFor(29.9);
  EXPECT_EQ(CountOps(prefs, "flush"), 1);
  host.RunFor(0.2);
  EXPECT_EQ(CountOps(prefs, "flush"), 2);
  EXPECT_EQ(StoredMoney(), 900);
  EXPECT_EQ(prefs.GetInt("CurrentParkSpacing", -1), 2);
  EXPECT_EQ(prefs.GetInt("TimeUserPlayInDay", -1), 77);
}

TEST_F(SaveTest, TheSaveWaitStandsStillWhileTheTimeScaleIsZero) {
  MakeStore();
  Time::SetTimeScale(0.f);
  // At normal speed 120 s would bring several more saves. The wait counts scaled time, so a paused
  // game adds nothing.
  host.RunFor(120);
  EXPECT_EQ(CountOps(prefs, "flush"), 1);
  Time::SetTimeScale(1.f);
  host.RunFor(30.1);
  EXPECT_EQ(CountOps(prefs, "flush"), 2);
}

TEST_F(SaveTest, SaveWritesTheFourValuesInOrderThenFlushes) {
  MakeStore();
  prefs.ops.clear();
  GameDataManager::SaveData();
  // The flush comes last, so it covers the four values written before it.
  std::vector<std::string> expected = {"set TotalMoney", "set CurrentParkSpacing", "set CurrentParkSpacingQuest",
                                       "set TimeUserPlayInDay", "flush"};
  EXPECT_EQ(prefs.ops, expected);
}

TEST_F(SaveTest, LeavingTheAppStoresTheTimeOfLeavingThenSavesOnce) {
  struct Case {
    const char* name;
    std::function<void(HeadlessHost&)> leave;
  };
  std::vector<Case> cases = {{"pause", [](HeadlessHost& h) { h.Pause(true); }},
                             {"focus loss", [](HeadlessHost& h) { h.Focus(false); }},
                             {"quit", [](HeadlessHost& h) { h.Quit(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every way of leaving gets a new store and economy, so an earlier case can't have stored the
    // time already.
    Engine::Reset();
    MakeStore();
    MakeEconomy();
    host.Step();
    GameDataManager::SetTotalMoney(1234);
    // Moves the wall clock away from the moment of loading; otherwise a leaving time that wasn't
    // renewed would look right.
    clock.Advance(5min);
    prefs.ops.clear();
    c.leave(host);
    std::vector<std::string> expected = {"set TimeExitApp",        "set TotalMoney",
                                         "set CurrentParkSpacing", "set CurrentParkSpacingQuest",
                                         "set TimeUserPlayInDay",  "flush"};
    // Comparing the whole list also rules out a second save, and shows that the leaving time is
    // set before the flush.
    EXPECT_EQ(prefs.ops, expected);
    EXPECT_EQ(DateText::Parse(prefs.GetString("TimeExitApp", "")), clock.Now());
    EXPECT_EQ(StoredMoney(), 1234);
  }
}

TEST_F(SaveTest, ComingBackWritesNothing) {
  MakeStore();
  MakeEconomy();
  host.Step();
  prefs.ops.clear();
  host.Pause(false);
  host.Focus(true);
  EXPECT_TRUE(prefs.ops.empty());
}

TEST_F(SaveTest, NoNewTimeOfLeavingWhileTheOfferForTheTimeAwayIsOpen) {
  MakeStore();
  MakeEconomy();
  host.Step();
  std::string before = GameDataManager::timeExitApp();
  // While the offer is open the old leaving time is still in use. A new one would shrink the time
  // away it was made for.
  Common::PopupAdsOfflineOpen = true;
  clock.Advance(1h);
  prefs.ops.clear();
  host.Pause(true);
  EXPECT_EQ(GameDataManager::timeExitApp(), before);
  EXPECT_EQ(CountOps(prefs, "set TimeExitApp"), 0);
  // The rest of the progress is saved as usual; just the time is held back.
  EXPECT_EQ(CountOps(prefs, "flush"), 1);
}

// A park scene with the store and one component that listens on the bus, as the park's components do.
class Listener final : public Component {
 public:
  void Awake() override {
    MessageBus::Current().AddListener(
        "Ping", [](const Message&) {}, Id());
  }
};

class ReloadTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    SceneManager::Register("TestPark", [this] {
      GameObject* go = CreateObject("GameDataManager");
      auto* store = go->AddComponent<GameDataManager>();
      static_cast<GameDataAssets&>(*store) = SmallPark();
      // The builder captures the fixture and reads this field each time the scene is built, so a
      // test can change it before a reload.
      store->isPassTutorial1 = passTutorial;
      CreateObject("Listener")->AddComponent<Listener>();
    });
    // Loads at once, so the instance can be taken on the next line.
    SceneManager::Current().LoadSceneNow("TestPark");
    first = GameDataManager::Instance();
    host.Step();
  }
  void Reload() {
    SceneManager::Current().LoadScene("TestPark");
    // LoadScene takes effect during the next step, so the new scene isn't there before it.
    host.Step();
  }
  bool passTutorial = false;
  GameDataManager* first = nullptr;
};

TEST_F(ReloadTest, SecondCopyRemovesItselfAndLeavesNoOldListener) {
  // Registered without an owner id, so no component's removal takes it away; clearing the bus
  // does.
  MessageBus::Current().AddListener("Ping", [](const Message&) {});  // a listener of the old scene's era
  Reload();
  host.Step();
  EXPECT_EQ(GameDataManager::Instance(), first);
  // The true argument includes inactive objects, so a second copy that was merely switched off
  // would be counted.
  EXPECT_EQ(World::Current().FindObjectsOfType<GameDataManager>(true).size(), 1u);
  // Only the new scene's listener is left.
  EXPECT_EQ(MessageBus::Current().ListenerCount("Ping"), 1u);
}

TEST_F(ReloadTest, TheBackKeyStackIsEmptiedWhenTheParkLoads) {
  // A close button of the scene that is about to go.
  Common::LstBtnClose.push_back(World::Current().Find("Listener")->AddComponent<Button>());
  Reload();
  EXPECT_TRUE(Common::LstBtnClose.empty());
}

TEST_F(ReloadTest, EveryStaticValueEqualsTheStoredOneAfterAReload) {
  // The surviving store still holds 0 gold, so a reload that trusted memory would miss the 55.
  prefs.SetInt("TotalGold", 55);  // written behind the store's back
  Reload();
  EXPECT_EQ(GameDataManager::totalGold(), 55);
}

TEST_F(ReloadTest, MoneyEarnedSinceTheLastSaveSurvivesAReload) {
  GameDataManager::SetTotalMoney(4321);
  // Both values exist in memory alone at this point, while a reload reads prefs again, so they
  // would fall back to the last save if they weren't carried over.
  GameDataManager::SetCurrentLevelParkSpacing(2);
  Reload();
  EXPECT_EQ(GameDataManager::totalMoney(), 4321);
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), 2);
}

TEST_F(ReloadTest, TheIslandResetsMoneySurvivesTheReload) {
  GameDataManager::SetTotalMoney(1e6);
  GameDataManager::ClearAllStateBuildNewIsLand();
  // Read back after the reset because the amount varies; it lies between 500 and 999.
  double reset = GameDataManager::totalMoney();
  Reload();
  EXPECT_EQ(GameDataManager::totalMoney(), reset);
  EXPECT_GE(reset, 500);
  EXPECT_LE(reset, 999);
}

TEST_F(ReloadTest, TheTutorialSkipsBonusSurvivesTheReload) {
  // The skip adds its bonus through the money property and writes "TotalMoney" at once.
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() + 5000);
  // The text keeps enough digits to give back the same double: 200 + 5000 reads as 5200.
  prefs.SetString("TotalMoney", NumberText::RoundTrip(GameDataManager::totalMoney()));
  Reload();
  EXPECT_EQ(GameDataManager::totalMoney(), 5200);
}

TEST_F(ReloadTest, TheMakersEraseDeletesEverythingEvenWithASceneSwitch) {
  passTutorial = true;  // the reloaded scene would otherwise erase again by itself
  GameDataManager::SetTotalMoney(4321);
  GameDataManager::SetTotalGold(9);
  GameDataManager::DeleteAllData();
  // Pausing normally saves the money in memory. After the erase that would put 4321 back, so this
  // save must leave prefs alone.
  host.Pause(true);  // a save before the reload writes nothing back
  host.Pause(false);
  Reload();
  EXPECT_EQ(GameDataManager::totalMoney(), 200);
  EXPECT_EQ(GameDataManager::totalGold(), 0);
}

}  // namespace
}  // namespace cretacea::test
