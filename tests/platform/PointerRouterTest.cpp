// Pointer routing: widgets before colliders, the nearest enabled collider, handlers up the parents,
// click against drag threshold, release over the pressed object, hover, and taps on named objects.
#include "EngineTestBase.h"
#include "TapScene.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/input/PointerHandler.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/PointerTarget.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace cretacea::test {
namespace {

// Writes each pointer callback to one log in arrival order, so a test that compares the whole log
// checks the order and also that nothing extra came. Enter and exit stay out unless hover is set,
// because a tap by finger brings them too and would break the plain four-entry logs.
class Events : public Component, public PointerHandler {
 public:
  std::vector<std::string> log;
  bool hover = false;  // also log enter and exit
  void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
  void OnPointerReleaseOver(const PointerEvent&) override { log.push_back("over"); }
  void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
  // A report without the dragging flag is logged as "drag?", which matches no expected log and so
  // fails the test that sees it.
  void OnPointerDrag(const PointerEvent& e) override { log.push_back(e.dragging ? "drag" : "drag?"); }
  void OnPointerEnter(const PointerEvent&) override {
    if (hover) log.push_back("enter");
  }
  void OnPointerExit(const PointerEvent&) override {
    if (hover) log.push_back("exit");
  }
};

// A screen rectangle that takes hits, as the UI widgets will.
class Widget : public Component, public PointerTarget {
 public:
  // Takes two opposite corners, smaller values first. PointerHit counts all four edges as inside,
  // and with the corners swapped no point would hit.
  Widget(Vec2 mn, Vec2 mx, int canvas) : min_(mn), max_(mx), canvas_(canvas) {}
  bool PointerHit(const Vec2& p) const override {
    return p.x >= min_.x && p.y >= min_.y && p.x <= max_.x && p.y <= max_.y;
  }
  int PointerCanvasOrder() const override { return canvas_; }
  // The router is handed this object's own address, so registration follows the enabled state and
  // OnDisable has to take the address back.
  void OnEnable() override { PointerRouter::RegisterTarget(this); }
  void OnDisable() override { PointerRouter::UnregisterTarget(this); }

 private:
  Vec2 min_, max_;
  int canvas_;
};

using Log_ = std::vector<std::string>;

class PointerRouterTest : public EngineTest {
 protected:
  // Also called by hand from the drag threshold test after an engine reset, so everything a test
  // needs from the scene has to be built here.
  void SetUp() override {
    EngineTest::SetUp();
    router = MakeTapScene();
  }
  // Puts the collider and the log on the same object, so the object that is hit is also the one
  // that handles the event. A null parent makes a root object.
  Events* Box(const std::string& name, Vec3 pos, Transform* parent = nullptr) {
    GameObject* go = CreateObject(name, parent);
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>();
    return go->AddComponent<Events>();
  }
  // TapAt only feeds input and the frames deliver it. After the two steps the press, the release
  // and the click have all reached the log.
  void Tap(Vec2 p) {
    InputInjector::TapAt(p);
    host.Step(2);
  }
  PointerRouter* router = nullptr;
};

// Both boxes lie under the pixel (500, 500) and differ only in depth, so each stage removes the
// current winner and looks at who gets the next tap.
TEST_F(PointerRouterTest, NearestEnabledColliderOnAnActiveObjectTakesTheTap) {
  Events* front = Box("Front", {0, 0, 0});
  Events* back = Box("Back", {0, 0, 5});
  Tap({500, 500});
  EXPECT_EQ(front->log, (Log_{"down", "up", "over", "click"}));
  EXPECT_TRUE(back->log.empty());

  front->log.clear();
  // Only the collider goes off. The object and its Events stay active, so an empty log shows that
  // the hit test itself passed over it.
  front->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
  Tap({500, 500});
  EXPECT_TRUE(front->log.empty()) << "a switched-off collider is not hit";
  EXPECT_EQ(back->log, (Log_{"down", "up", "over", "click"}));

  back->log.clear();
  // The front collider is still off at this point, so hiding the back box leaves nothing under the
  // pixel and HitObject has to return null.
  back->gameObject()->SetActive(false);
  Tap({500, 500});
  EXPECT_TRUE(back->log.empty()) << "an inactive object is not hit";
  EXPECT_EQ(PointerRouter::HitObject({500, 500}), nullptr);
}

// The collider sits on the child and the handler on the parent, so the object hit and the object
// told are different. Release-over and click must still arrive, which means the release is matched
// through the handler too.
TEST_F(PointerRouterTest, EventsGoToTheNearestParentWithAHandler) {
  GameObject* section = CreateObject("Section");
  auto* handler = section->AddComponent<Events>();
  GameObject* model = CreateObject("Model", section->transform());
  model->AddComponent<BoxCollider>();
  EXPECT_EQ(PointerRouter::HandlerObject(model), section);
  Tap({500, 500});
  EXPECT_EQ(handler->log, (Log_{"down", "up", "over", "click"}));
}

// The two cases lie on either side of the threshold: 9 pixels still gives a click, 11 gives a
// drag. Both releases end over the box, so "over" comes each time and only the click is lost.
TEST_F(PointerRouterTest, MovingPastTheDragThresholdTurnsTheClickIntoADrag) {
  struct Case {
    float move;
    Log_ expected;
  };
  for (const Case& c : {Case{9.f, {"down", "up", "over", "click"}}, Case{11.f, {"down", "drag", "up", "over"}}}) {
    // The framework runs SetUp once per test, not once per case. Without the reset, the box of the
    // 9 pixel case would still stand in the same place during the 11 pixel case.
    Engine::Reset();
    SetUp();
    Events* box = Box("Box", {0, 0, 0});
    Input::FeedPointerDown({500, 500});
    // Press, move and release each get a frame of their own, so the router sees the move while the
    // button is held.
    host.Step();
    Input::FeedPointerMove({500 + c.move, 500});
    host.Step();
    Input::FeedPointerUp({500 + c.move, 500});
    host.Step();
    EXPECT_EQ(box->log, c.expected) << "moved " << c.move << " pixels";
  }
}

TEST_F(PointerRouterTest, DragReportsEveryFrameThatMovesAndReleaseElsewhereIsOnlyUp) {
  Events* box = Box("Box", {0, 0, 0});
  Input::FeedPointerDown({500, 500});
  host.Step();
  Input::FeedPointerMove({530, 500});
  host.Step();
  host.Step();  // no movement: no drag report
  // The pointer is now off the box, yet the second "drag" still goes to it: the object that took
  // the press keeps the drag until the release.
  Input::FeedPointerMove({900, 900});
  host.Step();
  Input::FeedPointerUp({900, 900});
  host.Step();
  EXPECT_EQ(box->log, (Log_{"down", "drag", "drag", "up"})) << "released off the box: no release-over, no click";
}

// Covers both kinds of pointer in one scene. The mouse hovers with no button held, while a finger
// enters with the press and exits after the click.
TEST_F(PointerRouterTest, MouseHoverEntersAndExitsAndAFingerLeavesOnRelease) {
  Events* box = Box("Box", {0, 0, 0});
  box->hover = true;
  Input::FeedPointerMove({500, 500});
  host.Step();
  Input::FeedPointerMove({900, 900});
  host.Step();
  EXPECT_EQ(box->log, (Log_{"enter", "exit"}));

  box->log.clear();
  // From here the same kind of move counts as a finger that is not touching. The log was cleared
  // first, so only the finger's events are compared.
  Input::SetPlatform(Platform::Android);
  Input::FeedPointerMove({500, 500});
  host.Step();
  EXPECT_TRUE(box->log.empty()) << "a finger off the glass hovers nothing";
  Tap({500, 500});
  EXPECT_EQ(box->log, (Log_{"enter", "down", "up", "over", "click", "exit"}));
}

TEST_F(PointerRouterTest, WidgetsComeBeforeCollidersTopCanvasThenLatestSibling) {
  Events* park = Box("Park", {0, 0, 0});
  GameObject* canvas = CreateObject("Canvas");
  GameObject* low = CreateObject("Low", canvas->transform());
  // The low widget covers the high one entirely, and both have canvas order 0, so at (500, 500)
  // only their sibling order can decide.
  low->AddComponent<Widget>(Vec2(0, 0), Vec2(1000, 1000), 0);
  auto* lowEvents = low->AddComponent<Events>();
  GameObject* high = CreateObject("High", canvas->transform());
  high->AddComponent<Widget>(Vec2(400, 400), Vec2(600, 600), 0);
  auto* highEvents = high->AddComponent<Events>();

  Tap({500, 500});
  EXPECT_EQ(highEvents->log, (Log_{"down", "up", "over", "click"})) << "the later sibling is on top";
  EXPECT_TRUE(lowEvents->log.empty());
  EXPECT_TRUE(park->log.empty()) << "the screen covers the park";

  highEvents->log.clear();
  lowEvents->log.clear();
  // Only the order under the parent changes, not rectangles or canvas orders, so the tap must now
  // go to the other widget.
  high->transform()->SetAsFirstSibling();
  Tap({500, 500});
  EXPECT_EQ(lowEvents->log.size(), 4u) << "moved first, the widget lies under its sibling";

  GameObject* popup = CreateObject("Popup");
  popup->AddComponent<Widget>(Vec2(0, 0), Vec2(1000, 1000), 10);  // no handler: it only blocks
  bool onWidget = false;
  // Canvas order 10 beats the 0 of the other two. The popup is returned as the hit although it has
  // no handler, so a hit and a receiver have to be asked for separately.
  EXPECT_EQ(PointerRouter::HitObject({500, 500}, &onWidget), popup);
  EXPECT_TRUE(onWidget);
  EXPECT_EQ(PointerRouter::HandlerObject(popup), nullptr);
}

TEST_F(PointerRouterTest, TapObjectFindsTheScreenPointOfANamedObject) {
  Events* left = Box("Left", {-3, 1, 0});
  Events* right = Box("Right", {3, 1, 0});
  auto p = InputInjector::ScreenPointOf("Right");
  ASSERT_TRUE(p.has_value());
  // With x 0 in the middle at 500, x 3 lands on 800, so one world unit is 100 pixels here; y 1
  // gives 600 in the same way. The tolerance allows for float rounding in the projection.
  EXPECT_NEAR(p->x, 800.f, 1e-3f);
  EXPECT_NEAR(p->y, 600.f, 1e-3f);
  ASSERT_TRUE(InputInjector::TapObject("Right"));
  host.Step(2);
  EXPECT_EQ(right->log, (Log_{"down", "up", "over", "click"}));
  EXPECT_TRUE(left->log.empty());

  LogCapture cap;
  // At 100 pixels per unit, x 30 would land at 3500. An object out of view and a name that does
  // not exist both return false and give the same warning, hence the count of 2.
  Box("FarAway", {30, 0, 0});
  EXPECT_FALSE(InputInjector::TapObject("FarAway"));
  EXPECT_FALSE(InputInjector::TapObject("Nobody"));
  EXPECT_EQ(cap.Count(LogLevel::Warning, "is not on screen"), 2);
}

TEST_F(PointerRouterTest, ASecondRouterDeliversNothing) {
  LogCapture cap;
  CreateObject("EventSystem2")->AddComponent<PointerRouter>();
  // The warning is expected as soon as the component is added, before any frame runs.
  EXPECT_EQ(cap.Count(LogLevel::Warning, "second router"), 1);
  Events* box = Box("Box", {0, 0, 0});
  Tap({500, 500});
  // Counts clicks rather than comparing the log: if both routers delivered, there would be two.
  EXPECT_EQ(std::count(box->log.begin(), box->log.end(), "click"), 1);
}

TEST_F(PointerRouterTest, AHandlerThatDestroysItsObjectOnPressGetsNothingMore) {
  // Destroys its own object from inside the callback, so the router returns from the call with its
  // pressed object already condemned.
  struct Vanish : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { Destroy(gameObject()); }
    void OnPointerUp(const PointerEvent&) override { ADD_FAILURE() << "a destroyed object heard the release"; }
  };
  GameObject* go = CreateObject("Vanish");
  go->AddComponent<BoxCollider>();
  auto* v = go->AddComponent<Vanish>();
  // The plain pointer must not be used once the object is destroyed, so a Ref is taken beforehand
  // to ask whether it still lives.
  Ref<Vanish> ref(v);
  Input::FeedPointerDown({500, 500});
  host.Step();
  EXPECT_FALSE(ref.Alive());
  Input::FeedPointerUp({500, 500});
  host.Step();  // the pressed object is gone: no event, no crash
}

}  // namespace
}  // namespace cretacea::test
