// The popup protocol in the park: a tap on a built attraction's section, on a ticket booth or on the car
// park asks for that construction's popup, a pan that ends over one asks for nothing, and taps wait for
// the popup to close; a ride's radial timer runs over the ride and hides when it ends.
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/TicketEntrance.h"
#include "core/CameraHandler.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/CooldownUI.h"
#include "ui/EventShowConstructionInfoPopup.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

class ParkPopupProtocolTest : public ParkTest {
 protected:
  ParkPopupProtocolTest() : ParkTest(12) {}

  void Open() {
    OpenGame();
    host.RunFor(3.5);  // the owned attraction is built, its model and seats made
    MessageBus::Current().AddListener("OpenPopupConstruction_", [this](const Message& m) {
      if (auto t = m.Get<ConstructionType>()) asked.push_back(*t);
    });
  }
  // Points the park camera at the object, as the player's pan would.
  static void LookAt(const std::string& name) {
    GameObject* go = World::Current().Find(name);
    ASSERT_NE(go, nullptr) << name;
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
  }
  void Tap(const std::string& name) {
    LookAt(name);
    ASSERT_TRUE(InputInjector::TapObject(name)) << name;
    host.Step(2);
  }
  void PanOver(const std::string& name) {
    LookAt(name);
    std::optional<Vec2> at = InputInjector::ScreenPointOf(name);
    ASSERT_TRUE(at.has_value());
    Input::FeedPointerDown(*at);
    host.Step();
    for (int i = 1; i <= 4; ++i) {
      Input::FeedPointerMove(*at + Vec2(15.f * float(i), 0.f));
      host.Step();
    }
    Input::FeedPointerMove(*at);
    host.Step();
    Input::FeedPointerUp(*at);
    host.Step();
  }

  std::vector<ConstructionType> asked;
};

TEST_F(ParkPopupProtocolTest, TapsOnTheParksConstructionsAskForTheirPopups) {
  LogCapture cap;
  Open();
  struct Case {
    const char* object;
    ConstructionType type;
  };
  const Case cases[] = {{"Section1 Site", ConstructionType::ROLLER_COASTER},
                        {"TicketBooth3", ConstructionType::ENTRANCE_TICKETS},
                        {"CarParkGround", ConstructionType::CAR_PARK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    asked.clear();
    Tap(c.object);
    ASSERT_EQ(asked, std::vector<ConstructionType>{c.type});
    // Until its popup has closed, the park takes no taps.
    Tap("Section1 Site");
    EXPECT_EQ(asked.size(), 1u);
    // A popup that opened closes itself and tells the park; for the others the test tells it.
    MessageBus::Current().Send("CloseAllPopup");
    host.RunFor(1.0);
    MessageBus::Current().Send("ClosePopupConstruction");
    host.Step();
  }

  // A pan that ends over the roller coaster asks for nothing; the next tap does.
  asked.clear();
  PanOver("Section1 Site");
  EXPECT_TRUE(asked.empty());
  Tap("Section1 Site");
  EXPECT_EQ(asked, std::vector<ConstructionType>{ConstructionType::ROLLER_COASTER});
  EXPECT_EQ(cap.Errors(), 0);
  EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0);
}

TEST_F(ParkPopupProtocolTest, AnUnbuiltSectionTakesNoTap) {
  Open();
  auto* tap = World::Current().Find("Section2 Site")->GetComponent<EventShowConstructionInfoPopup>();
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->constructionType, ConstructionType::WHEEL) << "its attraction wrote its kind";
  EXPECT_FALSE(tap->gameObject()->GetComponent<BoxCollider>()->enabled());
  LookAt("Section2 Site");
  InputInjector::TapObject("Section2 Site");
  host.Step(2);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ParkPopupProtocolTest, ARidesTimerRunsOverTheRideAndHidesWhenItEnds) {
  Open();
  AbstractPlayableConstruction* coaster = nullptr;
  for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>())
    if (a->constructionType == ConstructionType::ROLLER_COASTER) coaster = a;
  ASSERT_NE(coaster, nullptr);
  CooldownUI* timer = coaster->cooldownUi();
  ASSERT_NE(timer, nullptr);
  Canvas* canvas = timer->gameObject()->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->mode, CanvasMode::WorldSpace) << "over the ride in the park";
  EXPECT_GT(timer->transform()->position().y, coaster->transform()->position().y + 3.f);
  EXPECT_FALSE(timer->isCooldowning);
  EXPECT_FLOAT_EQ(timer->cooldownImage->color.w, 0.f);

  ASSERT_TRUE(host.RunUntil([&] { return timer->isCooldowning; }, 240.0)) << "no ride started";
  EXPECT_TRUE(coaster->IsPlaying());
  EXPECT_NEAR(timer->_duration, coaster->GetTimeOfPlay(), 1e-4f) << "the timer runs the ride's time";
  host.RunFor(0.5);
  EXPECT_FLOAT_EQ(timer->cooldownImage->color.w, 1.f) << "shown";
  EXPECT_LT(timer->fill(), 1.f) << "emptying";
  ASSERT_TRUE(host.RunUntil([&] { return !timer->isCooldowning; }, 120.0));
  host.RunFor(0.25);
  EXPECT_FLOAT_EQ(timer->cooldownImage->color.w, 0.f) << "hidden at the end of the ride";
  EXPECT_FLOAT_EQ(timer->fill(), 1.f);
}

}  // namespace
}  // namespace cretacea::test
