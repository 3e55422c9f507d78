// The park manager in the park from a fresh store with money raised: a tap on the HUD's build button
// opens it, a tap on the ferris wheel's row builds the wheel, the camera flies to its section, the park
// hears of the build on the camera's arrival, and the wheel stands and takes riders; a tap on the HUD's
// marketing button and on the start button runs a campaign and the cars come more often.
#include "constructions/AbstractPlayableConstruction.h"
#include "core/CameraHandler.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuildNewGameUI.h"
#include "ui/GamePlayUI.h"
#include "ui/ThemeParkManagerInfoPopup.h"
#include "visitors/CarSpawner.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <optional>

namespace cretacea::test {
namespace {

class ParkManagerParkTest : public ParkTest {
 protected:
  ParkManagerParkTest() : ParkTest(16) {}

  void Tap(GameObject* go) {
    ASSERT_NE(go, nullptr);
    std::optional<Vec2> at = InputInjector::ScreenPointOf(go);
    ASSERT_TRUE(at.has_value()) << go->name();
    InputInjector::TapAt(*at);
    host.Step(2);
  }
  static BuildNewGameUI* Row(ConstructionType type) {
    for (BuildNewGameUI* row : World::Current().FindObjectsOfType<BuildNewGameUI>(true))
      if (row->gameInParkData.constructionType == type) return row;
    return nullptr;
  }
  static AbstractPlayableConstruction* Attraction(ConstructionType type) {
    for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>(true))
      if (a->constructionType == type) return a;
    return nullptr;
  }
};

TEST_F(ParkManagerParkTest, FromTheHudTheWheelIsBuiltTheCameraFliesThereAndTheWheelTakesRiders) {
  LogCapture cap;
  OpenGame();
  host.RunFor(3.5);  // the loading cover is gone
  GameDataManager::SetTotalMoney(1e6);
  auto* manager = World::Current().FindObjectOfType<ThemeParkManagerInfoPopup>(true);
  ASSERT_NE(manager, nullptr);
  Tap(GamePlayUI::Instance()->_openBuildManagerBtn.Get()->gameObject());
  ASSERT_TRUE(manager->IsOpen());
  host.RunFor(0.4);

  BuildNewGameUI* row = Row(ConstructionType::WHEEL);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->_buildNewGameBtn.Get()->interactable());
  const double price = BuildNewGameUI::Price(row->gameInParkData);
  GameObject* section = World::Current().Find(*BuildNewGameUI::SectionObjectName(ConstructionType::WHEEL));
  ASSERT_NE(section, nullptr);
  CameraHandler* camera = CameraHandler::instance();
  int announced = 0;
  float distanceAtArrival = -1.f;
  MessageBus::Current().AddListener("BuildNewConstruction", [&](const Message& m) {
    if (m.Get<ConstructionType>() != ConstructionType::WHEEL) return;
    ++announced;
    distanceAtArrival =
        Math::Distance(camera->transform()->position(), section->transform()->position() + CameraHandler::kLookOffset);
  });
  int tickets = 0;
  MessageBus::Current().AddListener("BuyTicket_WHEEL", [&tickets](const Message&) { ++tickets; });

  Tap(row->_buildNewGameBtn.Get()->gameObject());
  EXPECT_TRUE(GameDataManager::IsGameBuilded(ConstructionType::WHEEL));
  EXPECT_NEAR(GameDataManager::totalMoney(), 1e6 - price, 200.0);
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_TRUE(World::Current().Find("IgnoreClickImg")->activeSelf()) << "taps wait while the camera flies";
  EXPECT_TRUE(camera->isCameraFollowObject);
  EXPECT_EQ(announced, 0) << "the park hears of the build when the camera arrives";
  ASSERT_TRUE(host.RunUntil([&] { return announced > 0; }, 3.0));
  EXPECT_LT(distanceAtArrival, 0.2f) << "the camera stands over the wheel's section";
  host.RunFor(3.1);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(World::Current().Find("IgnoreClickImg")->activeSelf());

  AbstractPlayableConstruction* wheel = Attraction(ConstructionType::WHEEL);
  ASSERT_NE(wheel, nullptr);
  EXPECT_NE(wheel->currentModel(), nullptr) << "the wheel stands";
  EXPECT_TRUE(host.RunUntil([&tickets] { return tickets > 0; }, 240.0)) << "and takes riders";
  EXPECT_EQ(cap.Errors(), 0);
  EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0);
}

// A full-screen popup opened during the flight holds the camera: the park hears of the build when the
// click blocker goes, and the camera's late arrival adds nothing.
TEST_F(ParkManagerParkTest, AFirstBuildWhoseFlightIsHeldUpIsAnnouncedOnceWhenTheBlockerGoes) {
  OpenGame();
  host.RunFor(3.5);
  GameDataManager::SetTotalMoney(1e6);
  int announced = 0;
  MessageBus::Current().AddListener("BuildNewConstruction", [&announced](const Message& m) {
    if (m.Get<ConstructionType>() == ConstructionType::WHEEL) ++announced;
  });
  MessageBus::Current().Send("OpenPopupConstruction_", ConstructionType::MANAGERMENT);
  host.RunFor(0.4);
  Tap(Row(ConstructionType::WHEEL)->_buildNewGameBtn.Get()->gameObject());
  MessageBus::Current().Send("OpenPopupConstruction_", ConstructionType::QUEST);
  host.RunFor(2.8);
  EXPECT_EQ(announced, 0);
  host.RunFor(0.3);
  EXPECT_EQ(announced, 1) << "at the latest when the blocker goes";
  EXPECT_FALSE(World::Current().Find("IgnoreClickImg")->activeSelf());
  MessageBus::Current().Send("ClosePopupConstruction");
  ASSERT_TRUE(host.RunUntil([] { return !CameraHandler::instance()->isCameraFollowObject; }, 5.0));
  host.RunFor(2.0);  // the model stands a moment after the build
  EXPECT_EQ(announced, 1) << "the camera arrived later and added nothing";
  EXPECT_NE(Attraction(ConstructionType::WHEEL)->currentModel(), nullptr);
}

TEST_F(ParkManagerParkTest, ACampaignStartedFromTheHudBringsTheCarsMoreOften) {
  OpenGame();
  host.RunFor(3.5);
  GameDataManager::SetTotalMoney(1e9);
  auto* spawner = World::Current().FindObjectOfType<CarSpawner>(true);
  ASSERT_NE(spawner, nullptr);
  const float before = spawner->delaySpawnCar;
  const float widgetX = World::Current().Find("CountDownMarketing")->GetComponent<RectTransform>()->anchoredPosition().x;
  ASSERT_TRUE(InputInjector::TapObject("MarketingBtn"));
  host.Step(2);
  ASSERT_TRUE(World::Current().Find("MarketingPopupGroup")->activeInHierarchy());
  host.RunFor(0.4);
  ASSERT_TRUE(InputInjector::TapObject("BgRadioBtn"));
  host.Step(2);
  ASSERT_TRUE(InputInjector::TapObject("BuyCampaignBtn"));
  host.Step(2);
  EXPECT_TRUE(GameDataManager::isMarketingCampaignRunning());
  EXPECT_EQ(GameDataManager::idMarketingCampaignRunning(), 1);
  EXPECT_NEAR(spawner->delaySpawnCar, before / 1.4f, 1e-4f) << "40 % more cars";
  host.RunFor(0.6);
  EXPECT_GT(World::Current().Find("CountDownMarketing")->GetComponent<RectTransform>()->anchoredPosition().x, widgetX + 100.f)
      << "the countdown slid onto the HUD";
}

}  // namespace
}  // namespace cretacea::test
