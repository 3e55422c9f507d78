// Pointer routing over widgets: the topmost by canvas order then draw order, widgets before the park's
// colliders, canvas groups that let the pointer through, masks, and non-interactable buttons.
#include "UiTestBase.h"

#include "platform/camera/Camera.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"

namespace cretacea::test {
namespace {

// The tests stack widgets on the screen centre and ask which one gets the pointer, either directly
// through PointerRouter::HitObject or by a tap whose clicks are counted. A frame is stepped after
// building so that the rectangles are laid out before the first hit. Later switches of flags are
// mostly checked without another frame, as routing reads them at the time of the hit.
class UiRoutingTest : public UiTest {
 protected:
  const Vec2 kCentre{540, 960};
  // A button with its image at the screen centre.
  Button* ButtonAt(const std::string& name, Transform* parent, int* clicks) {
    auto* img = Widget<Image>(name, parent, {0, 0}, {200, 100});
    auto* b = img->gameObject()->AddComponent<Button>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A button "Back" and, over it, an overlay with a canvas group holding the button "Front".
  struct Overlaid {
    CanvasGroup* group;
    Button* front;
  };
  // The overlay is made after "Back" and so lies over it. It has a group but no graphic of its
  // own, so what catches the pointer is the image of "Front".
  Overlaid FrontOverBack(int* backClicks, int* frontClicks) {
    ButtonAt("Back", nullptr, backClicks);
    GameObject* overlay = Rect("Overlay", nullptr, {0, 0}, {400, 400})->gameObject();
    auto* group = overlay->AddComponent<CanvasGroup>();
    return {group, ButtonAt("Front", overlay->transform(), frontClicks)};
  }
};

TEST_F(UiRoutingTest, TheTopmostWidgetWinsByCanvasOrderThenDrawOrder) {
  Canvas* over = MakeCanvas("Over", 5);
  Canvas* under = MakeCanvas("Under", -5);
  auto* a = Widget<Image>("A", nullptr, {0, 0}, {200, 200});
  auto* b = Widget<Image>("B", nullptr, {0, 0}, {200, 200});      // later sibling: over A
  auto* child = Widget<Image>("AChild", a->transform(), {0, 0}, {50, 50});  // child of A: under B
  host.Step();
  // Drawing goes depth first: A, AChild, B. B comes last and wins, although AChild lies deeper in
  // the tree.
  EXPECT_EQ(PointerRouter::HitObject(kCentre), b->gameObject());

  // The order becomes B, A, AChild.
  b->transform()->SetAsFirstSibling();  // now A (and its child) come after B
  host.Step();
  EXPECT_EQ(PointerRouter::HitObject(kCentre), child->gameObject());

  auto* low = Widget<Image>("Low", under->transform(), {0, 0}, {200, 200});
  auto* high = Widget<Image>("High", over->transform(), {0, 0}, {200, 200});
  host.Step();
  EXPECT_EQ(PointerRouter::HitObject(kCentre), high->gameObject());
  // The canvases have orders 5, 0 and -5. Taking away the top one, then the middle one, uncovers
  // the next below, with no frame in between.
  over->SetEnabled(false);
  EXPECT_EQ(PointerRouter::HitObject(kCentre), child->gameObject());
  canvas->gameObject()->SetActive(false);
  EXPECT_EQ(PointerRouter::HitObject(kCentre), low->gameObject());
}

TEST_F(UiRoutingTest, WidgetsComeBeforeTheParksColliders) {
  GameObject* camGo = CreateObject("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  // The booth stands at the origin on the camera's axis, so it projects to the screen centre
  // whatever the view's size.
  camGo->AddComponent<Camera>()->orthographic = true;
  GameObject* box = CreateObject("Booth");
  box->AddComponent<BoxCollider>();
  auto* img = Widget<Image>("Panel", nullptr, {0, 0}, {200, 200});
  host.Step();
  bool onWidget = false;
  EXPECT_EQ(PointerRouter::HitObject(kCentre, &onWidget), img->gameObject());
  EXPECT_TRUE(onWidget);
  // The image is still drawn but no longer a target, so the same point falls through to the
  // collider and the flag must be set back to false.
  img->raycastTarget = false;
  EXPECT_EQ(PointerRouter::HitObject(kCentre, &onWidget), box);
  EXPECT_FALSE(onWidget);
}

TEST_F(UiRoutingTest, LabelsLetThePointerThroughToTheButtonBelow) {
  int clicks = 0;
  Button* b = ButtonAt("Buy", nullptr, &clicks);
  // The label has the button's full size and lies over it as its child, so a label that caught the
  // pointer would take every tap here.
  Widget<Label>("Price", b->transform(), {0, 0}, {200, 100})->SetText("100");
  host.Step();
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiRoutingTest, AGroupThatBlocksNoRaycastsLetsThePointerPassThrough) {
  int backClicks = 0, frontClicks = 0;
  CanvasGroup* group = FrontOverBack(&backClicks, &frontClicks).group;
  host.Step();
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1);
  group->blocksRaycasts = false;
  // The overlay's button is still in place; the tap goes past it and only the count of "Back"
  // rises.
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 1);
}

TEST_F(UiRoutingTest, ANonInteractableButtonStillCoversWhatLiesBelowButDoesNotClick) {
  int backClicks = 0, frontClicks = 0;
  auto [group, front] = FrontOverBack(&backClicks, &frontClicks);
  // The front image still catches the pointer, so the tap is swallowed and "Back" must not hear
  // it.
  front->SetInteractable(false);
  host.Step();
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0);
  front->SetInteractable(true);
  // The button's own flag is true again here. IsInteractable also takes in the group above, and
  // either one set to false stops the click.
  group->interactable = false;
  EXPECT_FALSE(front->IsInteractable());
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 0);
  group->interactable = true;
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiRoutingTest, AMaskLimitsHitsToItsRectangle) {
  RectTransform* view = Rect("View", nullptr, {0, 0}, {200, 200});
  view->gameObject()->AddComponent<RectMask>();
  // The item covers y 960..1160 and the view 860..1060, so only 960..1060 can be hit. The point at
  // 1100 is inside the item but cut off by the mask.
  auto* item = Widget<Image>("Item", view->transform(), {0, 100}, {200, 200});  // half outside the view
  host.Step();
  EXPECT_EQ(PointerRouter::HitObject({540, 1000}), item->gameObject());
  EXPECT_EQ(PointerRouter::HitObject({540, 1100}), nullptr);
}

TEST_F(UiRoutingTest, TapObjectFindsAWidgetByName) {
  int clicks = 0;
  Button* b = ButtonAt("Close", nullptr, &clicks);
  b->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({300, -500});
  // No frame has run since the move, so the point must come from the current position: 540 + 300
  // and 960 - 500. The assertion guards the dereference below.
  ASSERT_TRUE(InputInjector::ScreenPointOf("Close").has_value());
  EXPECT_EQ(*InputInjector::ScreenPointOf("Close"), Vec2(840, 460));
  EXPECT_TRUE(InputInjector::TapObject("Close"));
  host.Step(2);
  EXPECT_EQ(clicks, 1);
  // An inactive object has no screen point, so there is nothing to tap.
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(InputInjector::ScreenPointOf("Close").has_value());
}

}  // namespace
}  // namespace cretacea::test
