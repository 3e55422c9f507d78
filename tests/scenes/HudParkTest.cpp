// The HUD in the real park: every named object in place, the loading overlay over the first three
// seconds, the money counter painted, a tap on the build button heard as the park manager's popup, and
// no test panel in the game a player runs.
#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/bus/MessageBus.h"
#include "platform/camera/Screen.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/GamePlayUI.h"
#include "ui/dev/DeveloperSetting.h"

#include "scenes/ParkTestBase.h"

#include <string>
#include <vector>

namespace cretacea::test {
namespace {

class HudParkTest : public ParkTest {
 protected:
  HudParkTest() : ParkTest(11) {}
  void SetUp() override {
    ParkTest::SetUp();
    // The size is set after the base fixture is ready and before any test opens the game, so the
    // HUD is laid out on a portrait screen.
    Screen::SetSize(1080, 1920);
  }
  static GameObject* Find(const char* name) { return World::Current().Find(name); }
};

TEST_F(HudParkTest, TheParkHasItsHudWithEveryNamedObject) {
  OpenGame();
  GamePlayUI* ui = GamePlayUI::Instance();
  ASSERT_NE(ui, nullptr);
  GameObject* hud = ui->gameObject();
  // Each name is looked up twice, in the whole world and under the HUD, so a failure tells an
  // object that is missing from one that hangs in the wrong place.
  for (const char* name : {"TotalMoneyBtn", "TotalMoneyTxt", "TotalGemBtn", "TotalGemTxt", "OfflineTimeTxt", "EpicBtn",
                           "OpenIslandBtn", "QuestBtn", "MarketingBtn", "BuildNewGameBtn", "NotificationFreeCheckinBtn",
                           "SettingBtn", "ConstructionManager", "LoadingAnim"}) {
    GameObject* go = Find(name);
    ASSERT_NE(go, nullptr) << name;
    EXPECT_NE(hud->FindChildByName(name), nullptr) << name << " belongs to the HUD";
  }
  EXPECT_FALSE(Find("NotificationFreeCheckinBtn")->activeSelf());
  ASSERT_NE(Find("IgnoreClickImg"), nullptr);
  EXPECT_EQ(Find("IgnoreClickImg")->transform()->parent()->gameObject()->name(), "Canvas");
  EXPECT_FALSE(Find("IgnoreClickImg")->activeSelf());
  EXPECT_NE(Find("new island ui"), nullptr) << "the island banner sits in the popups' panel";
  EXPECT_EQ(Find("new island ui")->transform()->parent()->gameObject()->name(), "ConstructionManager");
  EXPECT_EQ(Find("TestPanel"), nullptr) << "a player's game has no test panel";
  EXPECT_EQ(Find("ForTestBtn"), nullptr);

  Label* money = Find("TotalMoneyTxt")->GetComponent<Label>();
  EXPECT_EQ(money->text(), Common::iconMoney + EconomyManager::ConvertToFormatCurrency(GameDataManager::totalMoney()));
  // The button grows with its text: a fixed 36 is added to the text's width and the height stays
  // at 52. A text 100 wide gives a button of 136 by 52.
  EXPECT_EQ(Find("TotalMoneyBtn")->GetComponent<RectTransform>()->sizeDelta(), Vec2(money->preferredWidth() + 36.f, 52.f));
  EXPECT_TRUE(Find("LoadingAnim")->activeSelf()) << "the overlay hides the park's first seconds";
  // Just past the overlay's three seconds.
  host.RunFor(3.1);
  EXPECT_FALSE(Find("LoadingAnim")->activeSelf());
}

TEST_F(HudParkTest, TappingTheBuildButtonOpensTheParkManager) {
  OpenGame();
  host.RunFor(3.1);  // the loading overlay has gone
  std::vector<std::string> opened;
  int clicksBefore = -1;
  // The click count is noted inside the listener, at the moment the message arrives, because a
  // count read after the frames could not tell which came first. A message without a construction
  // type is recorded as "?".
  MessageBus::Current().AddListener(ConstString::OpenPopupConstruction, [&](const Message& m) {
    const auto type = m.Get<ConstructionType>();
    opened.push_back(type ? ToString(*type) : "?");
    clicksBefore = AudioToolkit::Current().PlayCount("ui click");
  });
  const int clicks = AudioToolkit::Current().PlayCount("ui click");
  ASSERT_TRUE(InputInjector::TapObject("BuildNewGameBtn"));
  host.Step(2);
  EXPECT_EQ(opened, std::vector<std::string>{"MANAGERMENT"});
  // The button's click sounds first; the manager, which heard the message first, then clicks its tab.
  EXPECT_EQ(clicksBefore, clicks + 2) << "the click sounds first";
}

TEST_F(HudParkTest, TheLoadingOverlayTakesTheFirstTaps) {
  OpenGame();
  std::vector<std::string> opened;
  MessageBus::Current().AddListener(ConstString::OpenPopupConstruction, [&](const Message&) { opened.push_back("x"); });
  const auto point = InputInjector::ScreenPointOf("BuildNewGameBtn");
  ASSERT_TRUE(point.has_value());
  // The tap goes to the button's place on the screen and not to the button itself, since the
  // overlay above is expected to take it.
  InputInjector::TapAt(*point);
  host.Step(2);
  EXPECT_TRUE(opened.empty()) << "the park is still behind the loading overlay";
}

TEST_F(HudParkTest, TheDeveloperSettingBringsThePanel) {
  // Set before the game opens, because the HUD decides while it is being built whether there is a
  // test panel.
  DeveloperSetting::SetOverride(true);
  OpenGame();
  ASSERT_NE(Find("TestPanel"), nullptr);
  EXPECT_FALSE(Find("TestPanel")->activeSelf());
  // The overlay would take the tap on the panel's button, so it has to be gone first.
  host.RunFor(3.1);
  ASSERT_TRUE(InputInjector::TapObject("ForTestBtn"));
  host.Step(2);
  EXPECT_TRUE(Find("TestPanel")->activeSelf());
}

}  // namespace
}  // namespace cretacea::test
