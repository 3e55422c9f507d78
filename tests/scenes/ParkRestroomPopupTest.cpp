// The restroom popup: its prices and maximums against the restroom data, and in the park a tap on the
// restroom opens it at once; its purchases charge the price they show, stop at the last level and the
// last toilet, and it stays out of the back key's way.
#include "constructions/RestroomData.h"
#include "constructions/RestroomUpgrade.h"
#include "core/CameraHandler.h"
#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/InputInjector.h"
#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/RestroomInfoPopup.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <utility>
#include <vector>

namespace cretacea::test {
namespace {

// Builds restroom data for the price tests with a base cost of 500 and a rate of 1.5, so a test
// names just the limits and the toilet prices it needs. The list is taken by value and moved in.
RestroomData Data(int levelMax, int maxToilet, std::vector<double> prices) {
  RestroomData d;
  d.LevelMax = levelMax;
  d.MaxToilet = maxToilet;
  d.CostBase = 500;
  d.Rate = 1.5f;
  d.LstPriceToilet = std::move(prices);
  return d;
}

TEST(RestroomPricesTest, LevelPriceIsRoundedToTheCentHalvesToEven) {
  RestroomData d = Data(10, 8, {});
  d.CostBase = 0.125;
  d.Rate = 1.f;
  EXPECT_DOUBLE_EQ(RestroomInfoPopup::LevelPrice(d, 3), 0.12);
  d.CostBase = 0.135;  // not exactly representable; lands on the nearer cent
  EXPECT_NEAR(RestroomInfoPopup::LevelPrice(d, 3), 0.14, 1e-9);
  d.CostBase = 500;
  d.Rate = 1.5f;
  // The rate is raised to the level: 500 * 1.5 * 1.5 = 1125. Both factors are exact in binary, so
  // an exact comparison is fair.
  EXPECT_DOUBLE_EQ(RestroomInfoPopup::LevelPrice(d, 2), 1125.0);
}

TEST(RestroomPricesTest, MaximumsAreAtOrPastTheLastEntry) {
  // Levels count from 0, so with ten of them 9 is the last. The toilet count indexes the price
  // list, so with three prices a count of 3 has no next price and is already the maximum, although
  // MaxToilet is 4.
  const RestroomData d = Data(10, 4, {100, 200, 300});  // the price list ends before MaxToilet
  struct Case {
    int value;
    bool levelMax;
    bool toiletMax;
  };
  for (const Case& c : {Case{0, false, false}, Case{2, false, false}, Case{3, false, true}, Case{4, false, true},
                        Case{8, false, true}, Case{9, true, true}, Case{12, true, true}}) {
    EXPECT_EQ(RestroomInfoPopup::LevelAtMax(d, c.value), c.levelMax) << c.value;
    EXPECT_EQ(RestroomInfoPopup::ToiletAtMax(d, c.value), c.toiletMax) << c.value;
  }
  // A negative count has no price entry either, so it must read as full rather than index the
  // list.
  EXPECT_TRUE(RestroomInfoPopup::ToiletAtMax(d, -1));
}

TEST(RestroomPricesTest, PlainNumberHasNoSuffixOrTag) {
  EXPECT_EQ(RestroomInfoPopup::PlainNumber(300), "300");
  EXPECT_EQ(RestroomInfoPopup::PlainNumber(180000), "180000");
  EXPECT_EQ(RestroomInfoPopup::PlainNumber(12.5), "12.5");
}

// Drives the popup by taps and bus messages and reads its labels back. Each test calls Open first,
// since it sets the popup pointer that the other helpers look through.
class ParkRestroomPopupTest : public ParkTest {
 protected:
  ParkRestroomPopupTest() : ParkTest(21) {}

  // The close listener is added after the park has loaded, so closed counts just the messages sent
  // from then on.
  void Open() {
    OpenGame();
    host.RunFor(3.5);
    MessageBus::Current().AddListener("ClosePopupConstruction", [this](const Message&) { ++closed; });
    popup = World::Current().FindObjectOfType<RestroomInfoPopup>(true);
    ASSERT_NE(popup, nullptr);
  }
  // Helpers that use ASSERT_ macros must return void, because a failed one returns from the
  // helper; the calling test still runs on.
  void Tap(const std::string& name) {
    ASSERT_TRUE(InputInjector::TapObject(name)) << name;
    host.Step(2);
  }
  // Other popups carry children of the same names ("ClosePopup", "BgFillAmount"): look inside this one.
  GameObject* InPopup(const std::string& name) const { return popup->gameObject()->FindChildByName(name); }
  void TapInPopup(const std::string& name) {
    std::optional<Vec2> at = InputInjector::ScreenPointOf(InPopup(name));
    ASSERT_TRUE(at.has_value()) << name;
    InputInjector::TapAt(*at);
    host.Step(2);
  }
  // Brings the restroom under the camera first, then steps once so that the tap is aimed with the
  // camera already in its new place.
  void TapRestroom() {
    GameObject* go = World::Current().Find("Restroom");
    ASSERT_NE(go, nullptr);
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
    host.Step();
    Tap("Restroom");
  }
  std::string Text(const std::string& name) const {
    GameObject* go = InPopup(name);
    Label* l = go ? go->GetComponent<Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  Button* ButtonOf(const std::string& name) const {
    GameObject* go = InPopup(name);
    return go ? go->GetComponent<Button>() : nullptr;
  }
  static const RestroomData& Restroom() { return GameDataManager::Assets().restroomData; }

  RestroomInfoPopup* popup = nullptr;
  int closed = 0;
};

TEST_F(ParkRestroomPopupTest, TapOpensAtOnceAndBuysALevelAtItsShownPrice) {
  Open();
  const RestroomData& data = Restroom();
  // With a LevelMax of 2, stored level 1 would already be the last and the purchase below would be
  // refused.
  ASSERT_GT(data.LevelMax, 2);
  GameDataManager::SetTotalMoney(1e6);
  const std::size_t backKeys = Common::LstBtnClose.size();

  TapRestroom();
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(Common::LstBtnClose.size(), backKeys);  // no back-key entry
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), 1);
  // The stored level counts from 0 and the label from 1, so 1 shows as "LEVEL 2" and the bar fills
  // to 2 / LevelMax.
  EXPECT_EQ(Text("CurrentLevelTxt"), "LEVEL 2");
  EXPECT_EQ(Text("MaxLevelTxt"), "LEVEL " + std::to_string(data.LevelMax));
  EXPECT_EQ(Text("DurationTxt"), "12S");
  EXPECT_EQ(Text("RestroomTxt"), "1/8");
  EXPECT_EQ(Text("BuildToletPriceTxt"), RestroomInfoPopup::PlainNumber(data.LstPriceToilet.at(1)));
  EXPECT_FLOAT_EQ(InPopup("BgFillAmount")->GetComponent<Image>()->fillAmount(), 2.f / data.LevelMax);

  // Worked out before the tap, because the purchase raises the level and the label then shows the
  // next price.
  const double price = RestroomInfoPopup::LevelPrice(data, 1);
  EXPECT_EQ(Text("UpgradeRestroomPriceTxt"), EconomyManager::ConvertToFormatCurrency(price));
  TapInPopup("UpgradeRestroomBtn");
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), 2);
  // An exact match, so no other income or cost may land between setting the money and this check.
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1e6 - price);
  EXPECT_EQ(Text("CurrentLevelTxt"), "LEVEL 3");
  EXPECT_EQ(Text("UpgradeRestroomPriceTxt"),
            EconomyManager::ConvertToFormatCurrency(RestroomInfoPopup::LevelPrice(data, 2)));
  // The restroom goes on serving from the park.
  EXPECT_NE(World::Current().Find("Restroom"), nullptr);

  // The back key leaves it open; its close button closes it at once and tells the park.
  TapInPopup("ClosePopup");
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Common::LstBtnClose.size(), backKeys);
  // Closed, it no longer buys.
  MessageBus::Current().Send(RestroomUpgrade::kReduceTime);
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), 2);
}

TEST_F(ParkRestroomPopupTest, ToiletPurchaseAndTheTwoMaximums) {
  Open();
  const RestroomData& data = Restroom();
  GameDataManager::SetTotalMoney(1e9);
  TapRestroom();
  ASSERT_TRUE(popup->IsOpen());

  // The index is the number of toilets owned, one at the start, so entry 1 is the price of the
  // second.
  const double toilet = data.LstPriceToilet.at(1);
  TapInPopup("BuildToletBtn");
  EXPECT_EQ(GameDataManager::currentToilet(), 2);
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1e9 - toilet);
  EXPECT_EQ(Text("RestroomTxt"), "2/8");

  // At the last level and the last toilet: "max", no taps, and the handlers refuse too.
  GameDataManager::SetCurrentLevelRestroom(data.LevelMax - 1);
  GameDataManager::SetCurrentToilet(data.MaxToilet);
  GameDataManager::SetTotalMoney(1e9);  // the money change repaints
  EXPECT_EQ(Text("UpgradeRestroomPriceTxt"), Localization::Get("max"));
  EXPECT_EQ(Text("BuildToletPriceTxt"), Localization::Get("max"));
  EXPECT_EQ(Text("CurrentLevelTxt"), "LEVEL " + std::to_string(data.LevelMax));
  EXPECT_EQ(Text("RestroomTxt"), std::to_string(data.MaxToilet) + "/8");
  EXPECT_FALSE(ButtonOf("UpgradeRestroomBtn")->interactable());
  EXPECT_FALSE(ButtonOf("BuildToletBtn")->interactable());
  // The disabled buttons would swallow taps, so the messages go straight to the purchase handlers;
  // the level, the count and the money must all stay put.
  MessageBus::Current().Send(RestroomUpgrade::kReduceTime);
  MessageBus::Current().Send(RestroomUpgrade::kSeating);
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), data.LevelMax - 1);
  EXPECT_EQ(GameDataManager::currentToilet(), data.MaxToilet);
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1e9);

  // Too poor: refused, the button grey.
  GameDataManager::SetCurrentLevelRestroom(1);
  // The level went back to 1 before the money was set, so the repaint sees a level below the
  // maximum and the lack of money alone greys the button.
  GameDataManager::SetTotalMoney(1);
  EXPECT_FALSE(ButtonOf("UpgradeRestroomBtn")->interactable());
  MessageBus::Current().Send(RestroomUpgrade::kReduceTime);
  EXPECT_EQ(GameDataManager::currentLevelRestroom(), 1);

  // Besides its own button, the popup also obeys the message that closes all popups.
  MessageBus::Current().Send("CloseAllPopup");
  EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace cretacea::test
