// The first loop a player plays with the popups, in the whole park: tap the roller coaster, raise its
// ticket price with a held button, buy a seat row and a queue slot, close with the back key; then tap
// the car park and buy a parking level. The money, the stored levels and the park itself (the ride's
// seats and queue slots, the car park's spaces) follow every purchase.
#include "constructions/AbstractPathGameShowPeople.h"
#include "constructions/CarParkContent.h"
#include "constructions/CarParkController.h"
#include "constructions/GameInParkData.h"
#include "constructions/SplineGameShowPeople.h"
#include "core/CameraHandler.h"
#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/CarParkInfoPopup.h"
#include "ui/GameInParkInfoPopup.h"
#include "visitors/CarSlot.h"
#include "visitors/Line.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <string>

namespace cretacea::test {
namespace {

class PopupScenarioParkTest : public ParkTest {
 protected:
  PopupScenarioParkTest() : ParkTest(21) {}

  // The park earns from its visitors while the test holds and taps; never more than this here.
  static constexpr double kEarnedAtMost = 2000.0;

  static void LookAt(const std::string& name) {
    GameObject* go = World::Current().Find(name);
    ASSERT_NE(go, nullptr) << name;
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
  }
  // The centre of a button inside one popup (the popups share child names).
  static Vec2 PointIn(ConstructionPopupBase& popup, const std::string& name) {
    GameObject* go = popup.gameObject()->FindChildByName(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? go->GetComponent<RectTransform>()->screenRect().center() : Vec2(0.f);
  }
  void Tap(ConstructionPopupBase& popup, const std::string& name) {
    InputInjector::TapAt(PointIn(popup, name));
    host.Step(2);
  }
  static AbstractPlayableConstruction* Coaster() {
    for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>())
      if (a->constructionType == ConstructionType::ROLLER_COASTER) return a;
    return nullptr;
  }
  static int OpenQueueSlots(const AbstractPlayableConstruction& a) {
    int n = 0;
    for (const auto& s : a.line()->slots) n += s->isLocked ? 0 : 1;
    return n;
  }
  static int OpenParkingSpaces() {
    int n = 0;
    for (const auto& slot : World::Current().FindObjectOfType<CarParkController>()->ParkLine()->slots)
      n += slot->isLocked ? 0 : 1;
    return n;
  }
};

TEST_F(PopupScenarioParkTest, HoldToRaiseTheCoastersTicketPriceBuySeatsAndQueueThenAParkingLevel) {
  LogCapture cap;
  Input::SetPlatform(Platform::Android);
  OpenGame();
  host.RunFor(3.5);  // past the loading overlay, which holds the taps
  GameDataManager::SetIsTutorialShowed(true);
  const ConstructionType coaster = ConstructionType::ROLLER_COASTER;
  const GameInParkData* data = GameDataManager::GetGameInParkDataFromConstructionType(coaster);
  ASSERT_NE(data, nullptr);
  auto* ride = dynamic_cast<AbstractPathGameShowPeople*>(Coaster());
  ASSERT_NE(ride, nullptr);
  ASSERT_NE(ride->splineGameShowPeople(), nullptr);
  auto* gamePopup = World::Current().FindObjectOfType<GameInParkInfoPopup>(true);
  auto* carPopup = World::Current().FindObjectOfType<CarParkInfoPopup>(true);
  ASSERT_NE(gamePopup, nullptr);
  ASSERT_NE(carPopup, nullptr);

  // Every accepted purchase is charged at the price in force when its tap arrives (the listeners
  // registered here hear the tap before the popup, which registers at its opening).
  double charged = 0.0;
  int levelTaps = 0;
  MessageBus& bus = MessageBus::Current();
  bus.AddListener("ROLLER_COASTER_UPGRADE_TICKET_PRICE", [&](const Message&) {
    if (EconomyManager::CalculatorCostTicketGameInPark(*data) <= GameDataManager::totalMoney()) {
      charged += EconomyManager::CalculatorCostTicketGameInPark(*data);
      ++levelTaps;
    }
  });
  const double start = 1e7;
  GameDataManager::SetTotalMoney(start);
  const int level = GameDataManager::GetLevelTicketPriceGame(coaster);

  // Tap the coaster: its popup opens through the pointer routing.
  LookAt("Section1 Site");
  ASSERT_TRUE(InputInjector::TapObject("Section1 Site"));
  host.Step(2);
  host.RunFor(1.0);
  ASSERT_EQ(gamePopup->state(), ConstructionPopupBase::State::Open);
  ASSERT_EQ(gamePopup->shownType(), coaster);

  // Held for 1.5 s: the tap of the release and the repeats after 0.5, 0.96 and 1.38 s.
  const Vec2 price = PointIn(*gamePopup, "UpgradeTicketPriceBtn");
  Input::FeedPointerDown(price);
  host.RunFor(1.5);
  Input::FeedPointerUp(price);
  host.Step(2);
  const int raised = GameDataManager::GetLevelTicketPriceGame(coaster);
  EXPECT_GE(raised, level + 4);
  EXPECT_EQ(raised, level + levelTaps) << "every accepted tap is one stored level";
  EXPECT_GE(GameDataManager::totalMoney(), start - charged);
  EXPECT_LE(GameDataManager::totalMoney(), start - charged + kEarnedAtMost);

  // One seat row and one queue slot, tapped: stored, and opened on the ride.
  const auto& seatRows = data->LevelUpgradeData.lstPriceUpgradeSeatsData;
  const int seatLevel = GameDataManager::GetLevelSeatConstruction(coaster);
  ASSERT_LT(seatLevel, static_cast<int>(seatRows.size()));
  ASSERT_LE(seatRows[static_cast<size_t>(seatLevel)].level, raised + 1) << "the raised level unlocks the seats";
  const int seats = ride->splineGameShowPeople()->ReadySeats();
  const int slots = OpenQueueSlots(*ride);
  const int queueLevel = GameDataManager::GetLevelQueueConstruction(coaster);
  double money = GameDataManager::totalMoney();
  const double seatPrice = EconomyManager::CalculatorSeatsPrice(coaster, seatLevel);
  Tap(*gamePopup, "IncreaseSeatingBtn");
  EXPECT_EQ(GameDataManager::GetLevelSeatConstruction(coaster), seatLevel + 1);
  EXPECT_GT(ride->splineGameShowPeople()->ReadySeats(), seats) << "the train has more seats";
  EXPECT_LE(GameDataManager::totalMoney(), money - seatPrice + kEarnedAtMost);
  money = GameDataManager::totalMoney();
  const double queuePrice = *EconomyManager::CalculatorQueuesPrice(coaster, queueLevel);
  Tap(*gamePopup, "IncreaseQueueBtn");
  EXPECT_EQ(GameDataManager::GetLevelQueueConstruction(coaster), queueLevel + 1);
  EXPECT_GT(OpenQueueSlots(*ride), slots) << "the line has more places";
  EXPECT_LE(GameDataManager::totalMoney(), money - queuePrice + kEarnedAtMost);

  // The back key closes it.
  Input::FeedBackKey(true);
  host.Step();
  Input::FeedBackKey(false);
  host.RunFor(1.0);
  EXPECT_EQ(gamePopup->state(), ConstructionPopupBase::State::Closed);
  EXPECT_TRUE(Common::LstBtnClose.empty());

  // Tap the car park and buy a parking level.
  const CarParkContent& content = *GameDataManager::Assets().carParkContent;
  const int parking = GameDataManager::currentLevelParkSpacing();
  const int spaces = OpenParkingSpaces();
  const double parkingPrice = *EconomyManager::CalculatorCarParkSpacingPrice();
  LookAt("CarParkGround");
  ASSERT_TRUE(InputInjector::TapObject("CarParkGround"));
  host.RunFor(0.6);
  ASSERT_EQ(carPopup->state(), ConstructionPopupBase::State::Open);
  money = GameDataManager::totalMoney();
  Tap(*carPopup, "UpgradeParkingSpaceBtn");
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), parking + 1);
  EXPECT_LE(GameDataManager::totalMoney(), money - parkingPrice + kEarnedAtMost);
  EXPECT_GE(GameDataManager::totalMoney(), money - parkingPrice);
  host.RunFor(1.5);
  EXPECT_EQ(OpenParkingSpaces(), spaces + content.amountSlotUpgrade) << "the car park opened the new spaces";

  EXPECT_EQ(cap.Errors(), 0);
}

}  // namespace
}  // namespace cretacea::test
