// A construction's tap target: a clean tap asks for its popup; a drag that ends over it (the player
// panned the camera) opens nothing; while any popup is open, from its open message to the next close
// message, taps open nothing.
#include "TapScene.h"
#include "UiKit.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/input/PointerRouter.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "ui/EventShowConstructionInfoPopup.h"

namespace cretacea::test {
namespace {

class TapTargetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeStore();
    BuildScope build;
    MakeTapScene();
    GameObject* go = CreateObject("Site");
    go->AddComponent<BoxCollider>()->size = Vec3(2.f);
    tap = go->AddComponent<EventShowConstructionInfoPopup>();
    tap->constructionType = ConstructionType::WHEEL;
  }
  void Start() {
    host.Step();
    opened.Listen("OpenPopupConstruction_");
    at = *InputInjector::ScreenPointOf(tap->gameObject());
  }
  void Tap() {
    InputInjector::TapAt(at);
    host.Step(2);
  }
  // A press on the target, a move past the drag threshold and back, and the release over the target.
  void DragOver() {
    Input::FeedPointerDown(at);
    host.Step();
    Input::FeedPointerMove(at + Vec2(40.f, 0.f));
    host.Step();
    Input::FeedPointerMove(at);
    host.Step();
    Input::FeedPointerUp(at);
    host.Step();
  }
  std::vector<ConstructionType> Opened() const {
    std::vector<ConstructionType> out;
    for (const std::any& p : opened.payloads) out.push_back(std::any_cast<ConstructionType>(p));
    return out;
  }

  EventShowConstructionInfoPopup* tap = nullptr;
  MessageCounter opened;
  Vec2 at{0.f};
};

TEST_F(TapTargetTest, ADragEndingOverTheTargetOpensNothingAndTheNextCleanTapOpens) {
  Start();
  DragOver();
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(tap->isMouseDrag) << "the release cleared the drag";
  Tap();
  EXPECT_EQ(Opened(), std::vector<ConstructionType>{ConstructionType::WHEEL});
}

TEST_F(TapTargetTest, WhileAnyPopupIsOpenTapsOpenNothingUntilAPopupCloses) {
  Start();
  // The HUD opens the shop: the park's constructions take no taps.
  MessageBus::Current().Send("OpenPopupConstruction_", ConstructionType::SHOP);
  Tap();
  EXPECT_EQ(Opened().size(), 1u) << "only the shop's own message";
  MessageBus::Current().Send("ClosePopupConstruction");
  Tap();
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened().back(), ConstructionType::WHEEL);
  // Its own popup is open now: a second tap asks for nothing more.
  Tap();
  EXPECT_EQ(Opened().size(), 2u);
  MessageBus::Current().Send("ClosePopupConstruction");
  // Popups opened by other messages do not block the taps.
  MessageBus::Current().Send("OpenIslandManager");
  MessageBus::Current().Send("OpenShortStats");
  Tap();
  EXPECT_EQ(Opened().size(), 3u);
}

TEST_F(TapTargetTest, AClickOnItsOwnDoesNothingTheReleaseOverTheTargetAsks) {
  Start();
  tap->OnPointerClick({});
  EXPECT_TRUE(Opened().empty());
  tap->OnPointerReleaseOver({});
  EXPECT_EQ(Opened().size(), 1u);
}

}  // namespace
}  // namespace cretacea::test
