// The HUD: what each button sends and when its click sounds, the counters and the money button's size,
// the park events' gold and money rewards, the gold button's raised place, the loading overlay's three
// seconds, and the HUD registry.
#include "HudTestBase.h"

#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "ui/TicketBuildingUI.h"

namespace cretacea::test {
namespace {

// Builds the HUD, clicks its buttons or sends the messages it listens to, and reads the result
// back from the label texts, the sibling order, the saved totals and the sound count. Messages
// land in heard together with the number of clicks played until then, which makes the order of
// message and sound testable. Money and gold go through GameDataManager, and the counters are
// expected to follow each write at once, without a frame in between. Tests clear heard before the
// click they want to judge.
TEST_F(HudTest, EachButtonSendsItsMessageOnTheRightSideOfTheClickSound) {
  MakeHud();
  // The type is the popup kind sent along with the message, empty when the message carries none.
  struct Case {
    const char* button;
    const char* message;
    const char* type;
    bool soundFirst;
  };
  const Case cases[] = {
      {"TotalMoneyBtn", "OpenShortStats", "", false},  // the short stats toggle: message, then sound
      {"EpicBtn", "OpenPopupConstruction_", "EPIC", true},
      {"OpenIslandBtn", "OpenIslandManager", "", true},
      {"MarketingBtn", "OpenPopupConstruction_", "MARKETING", true},
      {"TotalGemBtn", "OpenPopupConstruction_", "SHOP", true},
      {"QuestBtn", "OpenPopupConstruction_", "QUEST", true},
      {"BuildNewGameBtn", "OpenPopupConstruction_", "MANAGERMENT", true},
      {"SettingBtn", "OpenPopupConstruction_", "SETTING", true},
  };
  for (const Case& c : cases) {
    heard.clear();
    const int before = Clicks();
    Click(c.button);
    // An ASSERT, as the lines below read heard[0].
    ASSERT_EQ(heard.size(), 1u) << c.button;
    EXPECT_EQ(heard[0].name, c.message) << c.button;
    EXPECT_EQ(heard[0].type, c.type) << c.button;
    // The difference is the number of clicks played before the message was heard: 1 when the sound
    // came first, 0 when the message did.
    EXPECT_EQ(heard[0].clicksBefore - before, c.soundFirst ? 1 : 0) << c.button;
    EXPECT_EQ(Clicks() - before, 1) << c.button << " plays one click";
  }
  heard.clear();
  Click("TotalMoneyBtn");
  ASSERT_EQ(heard.size(), 1u) << "a second tap sends the toggle again";
  EXPECT_EQ(heard[0].name, "OpenShortStats");
  heard.clear();
  Find("NotificationFreeCheckinBtn")->GetComponent<Button>()->Click();
  EXPECT_TRUE(heard.empty()) << "the free check-in button is found but not wired here";
}

TEST_F(HudTest, AMoneyChangeOfAnySizeRepaintsTheCounterAndFitsItsButton) {
  GamePlayUI* ui = MakeHud();
  Label* text = LabelOf("TotalMoneyTxt");
  RectTransform* button = Find("TotalMoneyBtn")->GetComponent<RectTransform>();
  ASSERT_NE(text, nullptr);
  // From zero to an amount far beyond the integer types, so both the shortest and very large
  // values pass through the format.
  for (double money : {0.0, 7.0, 1234.5, 98765432.0, 1.5e15, 3e200}) {
    GameDataManager::SetTotalMoney(money);
    EXPECT_EQ(text->text(), Common::iconMoney + EconomyManager::ConvertToFormatCurrency(money));
    // The width follows the text plus a fixed 36, while the height stays at 52.
    EXPECT_EQ(button->sizeDelta(), Vec2(text->preferredWidth() + 36.f, 52.f)) << money;
  }
  EXPECT_GT(ui->_totalMoneyBtnRtf->sizeDelta().x, 36.f + text->fontSize) << "the coin and the digits count";
}

TEST_F(HudTest, StartPaintsTheCountersTheOfflineLimitAndFindsTheSceneObjects) {
  // Stored before the HUD is made, so the first paint has to show it.
  prefs.SetInt("TotalGold", 42);
  GamePlayUI* ui = MakeHud();
  ASSERT_EQ(ui, hudObject->GetComponent<GamePlayUI>());
  EXPECT_EQ(LabelOf("TotalGemTxt")->text(), "42");
  EXPECT_EQ(LabelOf("OfflineTimeTxt")->text(), "5H");
  EXPECT_EQ(LabelOf("TotalMoneyTxt")->text(),
            Common::iconMoney + EconomyManager::ConvertToFormatCurrency(GameDataManager::totalMoney()));
  // A later write must reach the label as well, not only the value read at the start.
  GameDataManager::SetTotalGold(43);
  EXPECT_EQ(LabelOf("TotalGemTxt")->text(), "43");

  EXPECT_EQ(ui->ignoreClick.Get(), Find("IgnoreClickImg"));
  EXPECT_EQ(ui->ignoreClick->transform()->parent()->gameObject()->name(), "Canvas");
  // The HUD must find this object although it is inactive.
  EXPECT_FALSE(ui->ignoreClick->activeSelf());
  EXPECT_EQ(ui->_constructionManager->gameObject()->name(), "ConstructionManager");
  EXPECT_EQ(ui->_notificationFreeCheckInBtn->name(), "NotificationFreeCheckinBtn");
  EXPECT_TRUE(ui->lstTicketBuildingUI.empty());
  for (const char* name : {"NotificationConstruction_Game", "NotificationTutorialCarParkSkipTut",
                           "NotificationTutorialTicketSkipTut"}) {
    GameObject* badge = Find(name);
    ASSERT_NE(badge, nullptr) << name;
    EXPECT_EQ(badge->transform()->parent()->gameObject()->name(), "NotificationBuildConstruction");
    EXPECT_FALSE(badge->activeSelf()) << name;
  }
}

TEST_F(HudTest, TheParkEventsGoldRewardIsOneOrTwoAboveEightyInOneWrite) {
  // The border lies between 80 and 81, so 20 of the 100 possible draws give two.
  for (int draw : {1, 2, 50, 79, 80}) EXPECT_EQ(GamePlayUI::GoldRewardForDraw(draw), 1) << draw;
  for (int draw : {81, 90, 100}) EXPECT_EQ(GamePlayUI::GoldRewardForDraw(draw), 2) << draw;

  GamePlayUI* ui = MakeHud();
  // Two generators with the same seed give the same numbers. The twin predicts each reward as long
  // as the HUD draws exactly once per event from the same range; one extra draw would put the two
  // out of step.
  Random draws(99), twin(99);
  ui->random = &draws;
  int writes = 0;
  MessageBus::Current().AddListener(ConstString::EventTotalGoldChange, [&](const Message&) { ++writes; });
  int expected = GameDataManager::totalGold();
  int twos = 0;
  for (int i = 0; i < 200; ++i) {
    // The two events alternate and must share one reward rule and one row of draws.
    MessageBus::Current().Send(i % 2 ? ConstString::GoFishingEvent : ConstString::GoCatchChickenEvent);
    const int reward = twin.Range(1, 101) > 80 ? 2 : 1;
    twos += reward == 2;
    expected += reward;
    // Stops at the first mismatch, because the running total would be wrong for all later events
    // too.
    ASSERT_EQ(GameDataManager::totalGold(), expected) << "event " << i;
  }
  // A reward of two must be added in a single write; two writes of one would push the count over
  // 200.
  EXPECT_EQ(writes, 200) << "one write per reward";
  // A fifth of 200 draws is 40, and the bounds leave 20 on either side.
  EXPECT_GT(twos, 20);
  EXPECT_LT(twos, 60) << "about one in five";
}

TEST_F(HudTest, TheMoneyRewardIsAThirdOfTheParksIncomePerMinute) {
  MakeHud();
  const double perMinute = EconomyManager::CalculatorIncomeInMinutesAllConstruction();
  // With no income the reward would be 0 and the check below would prove nothing.
  ASSERT_GT(perMinute, 0.0);
  const double before = GameDataManager::totalMoney();
  MessageBus::Current().Send(ConstString::IncreaseAdditionalMoney);
  EXPECT_NEAR(GameDataManager::totalMoney() - before, perMinute / 3.0, 1e-9);
  EXPECT_EQ(LabelOf("TotalMoneyTxt")->text(),
            Common::iconMoney + EconomyManager::ConvertToFormatCurrency(GameDataManager::totalMoney()));
}

TEST_F(HudTest, TheRaisedGoldButtonStandsOverThePopupsAndOpensNoShop) {
  GamePlayUI* ui = MakeHud();
  Transform* gem = Find("TotalGemBtn")->transform();
  Transform* panel = Find("ConstructionManager")->transform();
  // Sibling indices can be compared only under the same parent.
  ASSERT_EQ(gem->parent(), panel->parent()) << "the two are siblings";
  const int home = gem->GetSiblingIndex();
  EXPECT_EQ(ui->_indexDefaultTotalGem, home);
  // The button must start below the panel, or raising it would change nothing.
  ASSERT_LT(home, panel->GetSiblingIndex());

  ui->SetIndexTotalGem();
  // Both indices are read after the move, because taking the button out from below the panel
  // shifts the panel down by one. With the button at 2 and the panel at 5, they end at 5 and 4.
  EXPECT_EQ(gem->GetSiblingIndex(), panel->GetSiblingIndex() + 1) << "drawn right over the popups' panel";
  heard.clear();
  const int clicks = Clicks();
  // While raised, the button ignores its click altogether; putting it back restores the shop.
  Click("TotalGemBtn");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Clicks(), clicks) << "not even the click sound";

  ui->SetIndexDefaultTotalGem();
  EXPECT_EQ(gem->GetSiblingIndex(), home);
  Click("TotalGemBtn");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].type, "SHOP");
}

TEST_F(HudTest, TheLoadingOverlayGoesAfterThreeSecondsOfGameTime) {
  MakeHud();
  GameObject* overlay = Find("LoadingAnim");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeInHierarchy());
  // The doubled scale tells game time from the host's time: after 1.55 s of stepping, an overlay
  // that waited for unscaled time would still be there.
  Time::SetTimeScale(2.f);
  host.RunFor(1.4);
  EXPECT_TRUE(overlay->activeSelf()) << "2.8 s of game time";
  host.RunFor(0.15);
  EXPECT_FALSE(overlay->activeSelf()) << "3.1 s of game time";
}

TEST_F(HudTest, AMissingOverlayIsSkippedAndTheLastHudIsTheInstanceUntilItGoes) {
  MakeHud();
  GamePlayUI* first = GamePlayUI::Instance();
  ASSERT_NE(first, nullptr);
  Destroy(Find("LoadingAnim"));
  // The frame lets the destruction take effect before the second HUD is created.
  host.Step();
  GameObject* second = CreateObject("SecondHud");
  auto* other = second->AddComponent<GamePlayUI>();
  EXPECT_EQ(GamePlayUI::Instance(), other) << "the last one created wins";
  host.RunFor(3.5);  // its start finds no overlay (and no buttons) and goes on
  Destroy(second);
  host.Step();
  // The instance does not fall back to the first HUD, although that one still exists and is used
  // below.
  EXPECT_EQ(GamePlayUI::Instance(), nullptr) << "cleared when destroyed";
  first->lstTicketBuildingUI.emplace_back(CreateObject("Row")->AddComponent<TicketBuildingUI>());
  EXPECT_EQ(first->lstTicketBuildingUI.size(), 1u);
}

}  // namespace
}  // namespace cretacea::test
