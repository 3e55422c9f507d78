// The car park's popup in the park: a tap on the car park opens it through the pointer routing; a tap on
// its parking button buys a level (money, stored level, spaces, cars a minute and the car interval
// follow); the camera and then the guard raise the parking income to twice and five times, once each;
// and at or past the last authored level the parking button shows its maximum.
#include "constructions/CarParkContent.h"
#include "constructions/CarParkController.h"
#include "core/CameraHandler.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiParticles.h"
#include "ui/CarParkInfoPopup.h"
#include "visitors/CarSlot.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace cretacea::test {
namespace {

// Plays the popup as a player would: injected taps open it and press its buttons, and the results
// are read back from the stored game data, the economy formulas, bus messages and the label texts.
// OpenByTap needs a park already opened by OpenGame and fills the popup member, which stays null
// until then. Balances are compared within kEarned, because income keeps arriving while frames
// run.
class CarParkPopupParkTest : public ParkTest {
 protected:
  // The park keeps earning from its visitors during a tap's few frames.
  static constexpr double kEarned = 40.0;

  CarParkPopupParkTest() : ParkTest(21) {}

  // A missing object is reported here with its name and returned as null, without ending the test.
  static GameObject* Obj(const std::string& name) {
    GameObject* go = World::Current().Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  // Gives "?" when the object or its label is missing, so the caller's comparison fails readably
  // instead of dereferencing null.
  static std::string TextOf(const std::string& name) {
    GameObject* go = Obj(name);
    Label* label = go ? go->GetComponent<Label>() : nullptr;
    return label ? label->text() : "?";
  }
  static const CarParkContent& Content() { return *GameDataManager::Assets().carParkContent; }
  // Counts the unlocked slots of the live car park, independently of the stored number from
  // GetAmountCarSpacing, so a test can see that a purchase reached both.
  static int OpenGroundPlaces() {
    auto* park = World::Current().FindObjectOfType<CarParkController>();
    int n = 0;
    for (const auto& slot : park->ParkLine()->slots)
      if (!slot->isLocked) ++n;
    return n;
  }
  // Taps the car park as the player does and waits for the popup's opening.
  void OpenByTap() {
    GameObject* ground = Obj("CarParkGround");
    ASSERT_NE(ground, nullptr);
    host.RunFor(3.5);  // the park takes taps once its start is over
    // The camera is moved over the car park first, so that the tap on the object lands within the
    // view.
    CameraHandler::instance()->transform()->SetPosition(ground->transform()->position() + CameraHandler::kLookOffset);
    ASSERT_TRUE(InputInjector::TapObject("CarParkGround"));
    host.RunFor(0.6);
    popup = World::Current().FindObjectOfType<CarParkInfoPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->state(), ConstructionPopupBase::State::Open);
  }
  // The two frames let the tap be routed and its effects reach the labels that callers read
  // straight afterwards.
  void TapButton(const std::string& name) {
    ASSERT_TRUE(InputInjector::TapObject(name)) << name;
    host.Step(2);
  }

  CarParkInfoPopup* popup = nullptr;
};

TEST_F(CarParkPopupParkTest, ATapOnTheCarParkOpensThePopupAndItsParkingButtonBuysALevel) {
  LogCapture cap;
  OpenGame();
  host.RunFor(1.3);
  ASSERT_EQ(OpenGroundPlaces(), 8);
  const auto& rates = Content().lstCarEntranceDataUpgrade;
  // The test reads rates[1] after the purchase, so at least two levels must be authored.
  ASSERT_GE(rates.size(), 2u);
  // The price is dereferenced, so level 0 must have one. Granting 50 more than it leaves too
  // little for the next level, which the disabled button later confirms.
  const double price = *EconomyManager::CalculatorCarParkSpacingPrice(0);
  GameDataManager::SetTotalMoney(price + 50.0);
  const int spaces = GameDataManager::GetAmountCarSpacing();
  // Stays empty until the message arrives, which tells "never sent" apart from any interval value.
  std::optional<float> interval;
  MessageBus::Current().AddListener("TimeSpawnCarChange", [&interval](const Message& m) { interval = m.GetFloat(); });

  OpenByTap();
  // A fatal assertion inside OpenByTap only leaves that helper, so the test has to stop itself
  // before using a popup that may be null.
  if (HasFatalFailure()) return;
  // Levels are stored from zero and shown from one: stored 0 reads "Level 1" and uses rates[0],
  // and after the purchase stored 1 reads "Level 2" and uses rates[1].
  EXPECT_EQ(TextOf("CurrentLevel"), "Level 1");
  EXPECT_EQ(TextOf("MaxLevel"), "Level " + std::to_string(rates.size()));
  EXPECT_EQ(TextOf("CarEntranceTxt"), std::to_string(rates[0]) + "/min");
  EXPECT_EQ(TextOf("ParkingSpaceTxt"), std::to_string(spaces));
  EXPECT_TRUE(Obj("UpgradeParkingSpaceBtn")->GetComponent<Button>()->interactable());

  TapButton("UpgradeParkingSpaceBtn");
  // Accepts a balance from 10 to 90.
  EXPECT_NEAR(GameDataManager::totalMoney(), 50.0, kEarned);
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), 1);
  EXPECT_EQ(TextOf("CurrentLevel"), "Level 2");
  EXPECT_EQ(TextOf("CarEntranceTxt"), std::to_string(rates[1]) + "/min");
  EXPECT_EQ(TextOf("ParkingSpaceTxt"), std::to_string(GameDataManager::GetAmountCarSpacing()));
  EXPECT_EQ(GameDataManager::GetAmountCarSpacing(), spaces + Content().amountSlotUpgrade);
  ASSERT_TRUE(interval.has_value());
  EXPECT_FLOAT_EQ(*interval, EconomyManager::GetTimeSpawnCar());
  EXPECT_FALSE(Obj("UpgradeParkingSpaceBtn")->GetComponent<Button>()->interactable()) << "50 is not enough";
  // The stored number changes with the purchase, but the slots on the ground are given time to
  // unlock before they are counted.
  host.RunFor(1.5);
  EXPECT_EQ(OpenGroundPlaces(), 8 + Content().amountSlotUpgrade) << "the car park opened the new spaces";
  EXPECT_EQ(cap.Errors(), 0);
}

TEST_F(CarParkPopupParkTest, TheCameraThenTheGuardRaiseTheIncomeToTwiceAndFiveTimesOnceEach) {
  OpenGame();
  const double camera = Content().securityCameraPrice, guard = Content().guardCameraPrice;
  GameDataManager::SetTotalMoney(camera + guard + 100.0);
  // Measured before any purchase, as both multiples below are taken from it.
  const double base = EconomyManager::CalculatorIncomeCarParking();
  OpenByTap();
  if (HasFatalFailure()) return;
  char digits[32];
  // Prints no decimals or group separators, so 50000 becomes "50000"; searching for it allows
  // other text around the digits in the label.
  std::snprintf(digits, sizeof digits, "%.0f", camera);
  EXPECT_NE(TextOf("SecurityCameraPriceTxt").find(digits), std::string::npos) << "the price as plain digits";
  int cameraShown = 0, guardShown = 0;
  MessageBus::Current().AddListener("UpgradeCamera", [&cameraShown](const Message&) { ++cameraShown; });
  MessageBus::Current().AddListener("UpgradeSecurity", [&guardShown](const Message&) { ++guardShown; });

  TapButton("UpgradeSecurityCamera");
  EXPECT_TRUE(GameDataManager::isUpgradeSecurityCamera());
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeCarParking(), 2 * base);
  EXPECT_NEAR(GameDataManager::totalMoney(), guard + 100.0, kEarned);
  EXPECT_TRUE(Obj("MaxSecurityObj")->activeSelf());
  EXPECT_FALSE(Obj("UpgradeSecurityCamera")->GetComponent<Button>()->interactable());

  TapButton("UpgradeSecurityGuard");
  // The guard replaces the camera's factor instead of multiplying it: a base of 100 gives 200 with
  // the camera and 500 with both, not 1000.
  EXPECT_DOUBLE_EQ(EconomyManager::CalculatorIncomeCarParking(), 5 * base) << "five times, not ten";
  EXPECT_NEAR(GameDataManager::totalMoney(), 100.0, kEarned);

  // A repeated purchase message (a held button, a late tap) takes nothing more.
  GameDataManager::SetTotalMoney(camera + guard);
  // Sent straight on the bus, past the disabled buttons, so the receiver itself must refuse. The
  // balance was just refilled to both prices, so lack of money cannot be the reason.
  MessageBus::Current().Send("CAR_PARK_UPGRADE_SECURITY_CAMERA");
  MessageBus::Current().Send("CAR_PARK_UPGRADE_SECURITY_GUARD");
  EXPECT_NEAR(GameDataManager::totalMoney(), camera + guard, kEarned);
  EXPECT_EQ(cameraShown, 1);
  EXPECT_EQ(guardShown, 1);
}

TEST_F(CarParkPopupParkTest, APurchaseSparklesOnTheIncomeAndAParkingLevelAlsoOnTheBar) {
  OpenGame();
  GameDataManager::SetTotalMoney(1e12);
  OpenByTap();
  if (HasFatalFailure()) return;
  // Returns -1 when the effect is missing, a value that matches none of the expected counts.
  auto plays = [this](const char* name) {
    GameObject* go = popup->gameObject()->FindChildByName(name);
    UiParticles* fx = go ? go->GetComponent<UiParticles>() : nullptr;
    EXPECT_NE(fx, nullptr) << name;
    return fx ? fx->playCount() : -1;
  };
  TapButton("UpgradeSecurityCamera");
  EXPECT_EQ(plays("PriceStarParticle"), 1);
  EXPECT_EQ(plays("PriceCircleParticle"), 1);
  EXPECT_EQ(plays("SlideBarStarParticle"), 0);
  // The stars are in the frame's interface, drawn over the popup.
  Canvas::LayoutAll();
  UiDrawList list;
  Canvas::BuildDrawList(list);
  const Sprite* star = Sprites::Find("star");
  ASSERT_NE(star, nullptr);
  uint32_t starIndices = 0;
  // Draw commands carry a texture and not a sprite name, so the stars are recognised by theirs,
  // and the indices are summed in case they span several commands.
  for (const UiDrawCmd& cmd : list.commands)
    if (cmd.texture == star->texture) starIndices += cmd.indexCount;
  EXPECT_GT(starIndices, 0u);

  TapButton("UpgradeParkingSpaceBtn");
  // Play counts accumulate: 2 is the camera plus the parking level, while the bar has sparkled
  // only for the level.
  EXPECT_EQ(plays("PriceStarParticle"), 2);
  EXPECT_EQ(plays("PriceCircleParticle"), 2);
  EXPECT_EQ(plays("SlideBarStarParticle"), 1);
  EXPECT_EQ(plays("SlideBarCircleParticle"), 1);
}

TEST_F(CarParkPopupParkTest, AtOrPastTheLastLevelTheParkingButtonShowsItsMaximumAndBuysNothing) {
  OpenGame();
  const int levels = static_cast<int>(Content().lstCarEntranceDataUpgrade.size());
  // The first park was opened only to read the number of levels; it is closed so that each stored
  // level starts from a fresh one.
  TearDown();
  // With 10 levels this tries 9, the last valid index, and 12, which lies past the end.
  for (int stored : {levels - 1, levels + 2}) {
    SCOPED_TRACE(testing::Message() << "stored level " << stored);
    SetUp();
    // Written between SetUp and OpenGame, so the park finds the level already stored when it
    // starts.
    prefs.SetInt("CurrentParkSpacing", stored);
    OpenGame();
    GameDataManager::SetTotalMoney(1e15);
    OpenByTap();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Obj("MaxSpaceObj")->activeSelf());
    EXPECT_FALSE(Obj("UpgradeParkingSpaceBtn")->GetComponent<Button>()->interactable());
    EXPECT_EQ(TextOf("CurrentLevel"), "Level " + std::to_string(levels));
    EXPECT_FLOAT_EQ(Obj("BgFillAmount")->GetComponent<Image>()->fillAmount(), 1.f);
    MessageBus::Current().Send("CAR_PARK_UPGRADE_PARKING_SPACE");
    // Even at 1e15 a double still resolves steps of 0.125, so a tolerance of 40 remains
    // meaningful.
    EXPECT_NEAR(GameDataManager::totalMoney(), 1e15, kEarned);
    // A level past the last one reads as the last one.
    EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), std::min(stored, levels - 1));
    // GoogleTest calls TearDown again after the body, so it must tolerate a park that is already
    // closed.
    TearDown();
  }
}

}  // namespace
}  // namespace cretacea::test
