// Widget layout: anchors, pivot, stretch and nesting resolved into screen rectangles; the screen
// canvas's scale on other screens; local scale; world canvases over park objects; the frame's pass.
#include "UiTestBase.h"

#include "platform/camera/Camera.h"
#include "platform/object/Transform.h"
#include "platform/ui/Image.h"

namespace cretacea::test {
namespace {

// Each test sets up rectangles with the fixture, has them laid out, then compares the screen
// rectangle with hand-worked pixels. The screen is 1080 x 1920 with its origin at the bottom left
// and y upwards, and a null parent places a widget directly under the fixture's canvas. Layout
// comes from an explicit Canvas::LayoutAll or from host.Step, and must run after a change and
// before screenRect is read. This helper allows a thousandth of a pixel for float error and names
// the failing case.
void ExpectRect(const UiRect& r, Vec2 min, Vec2 max, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
  EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
  EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
  EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

class UiLayoutTest : public UiTest {};

TEST_F(UiLayoutTest, AnchorsPivotAndStretchPlaceTheRectangleInTheCanvas) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Vec2 min, max;
  };
  // The size is added to the span between the anchors. With both anchors in one point it is the
  // plain size; stretched over 1080 x 1920, (-20, -40) leaves 1060 x 1880, a margin of 10 and 20
  // on each side. The position moves the pivot away from the anchor: for the top bar the pivot is
  // the top edge, so -100 puts it at 1820 and the height of 200 reaches down to 1620.
  const Case cases[] = {
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
      {"pivot top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {540, 910}, {640, 960}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {1070, 1900}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}, {0, 1620}, {1080, 1820}},
  };
  // The rectangles of earlier cases stay under the canvas, which is harmless as siblings do not
  // affect each other's layout here.
  for (const Case& c : cases) {
    RectTransform* rt = Rect(c.what, nullptr, {}, {});
    rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
    Canvas::LayoutAll();
    ExpectRect(rt->screenRect(), c.min, c.max, c.what);
  }
}

TEST_F(UiLayoutTest, NestedRectanglesResolveFromTheirParents) {
  RectTransform* panel = Rect("Panel", nullptr, {}, {});
  // The panel covers 100..500 by 100..300. The inner rectangle stretches over it less 20 in each
  // direction, giving 110..490 by 110..290, and the badge hangs from that one's top-right corner.
  panel->Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
  RectTransform* inner = Rect("Inner", panel->transform(), {}, {});
  inner->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  RectTransform* badge = Rect("Badge", inner->transform(), {}, {});
  badge->Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  // An object without a rectangle passes its parent's on.
  GameObject* plain = CreateObject("Plain", inner->transform());
  RectTransform* deep = Rect("Deep", plain->transform(), {}, {});
  // The plain object between them has no rectangle, so filling the parent here must give exactly
  // the inner rectangle's area.
  deep->Stretch();

  Canvas::LayoutAll();
  ExpectRect(inner->screenRect(), {110, 110}, {490, 290}, "inner");
  ExpectRect(badge->screenRect(), {440, 240}, {490, 290}, "badge");
  ExpectRect(deep->screenRect(), {110, 110}, {490, 290}, "through a plain object");
  // The size is in units before scaling: 400 - 20 by 200 - 20.
  EXPECT_EQ(inner->rectSize(), Vec2(380, 180));
}

TEST_F(UiLayoutTest, TheScreenCanvasScalesByTheShorterShareOfTheReference) {
  struct Case {
    int w, h;
    float scale;
    Vec2 canvasSize;
  };
  // The scale is the smaller of width / 1080 and height / 1920, so the reference area fits whole.
  // For 1080 x 1080 that is min(1, 0.5625), and the canvas then measures 1080 / 0.5625 = 1920
  // units each way. The spare room widens the canvas instead of stretching the widgets.
  const Case cases[] = {{1080, 1920, 1.f, {1080, 1920}},
                        {540, 960, 0.5f, {1080, 1920}},
                        {1080, 1080, 0.5625f, {1920, 1920}},
                        {2160, 1920, 1.f, {2160, 1920}}};
  RectTransform* rt = Rect("Corner", nullptr, {}, {});
  // One rectangle serves all the screen sizes, so each layout must work from the new scale and
  // keep nothing of the last one.
  rt->Set({0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    Canvas::LayoutAll();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas->canvasSize().x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvas->canvasSize().y, c.canvasSize.y, 1e-2f);
    // The canvas's own rectangle is in screen pixels, while canvasSize is in units.
    ExpectRect(canvas->gameObject()->GetComponent<RectTransform>()->screenRect(), {0, 0},
               {static_cast<float>(c.w), static_cast<float>(c.h)}, "canvas");
    ExpectRect(rt->screenRect(), Vec2(10, 20) * c.scale, Vec2(110, 70) * c.scale, "corner");
  }
}

TEST_F(UiLayoutTest, LocalScaleGrowsTheRectangleAndItsChildrenAboutThePivot) {
  // The pivot sits at (540, 960). Doubled, the 100 x 100 box reaches 100 pixels to each side of
  // it, hence 440..640 by 860..1060.
  RectTransform* rt = Rect("Popup", nullptr, {0, 0}, {100, 100});
  rt->transform()->SetLocalScale(Vec3(2.f, 2.f, 1.f));
  RectTransform* child = Rect("Corner", rt->transform(), {}, {});
  child->Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
  Canvas::LayoutAll();
  ExpectRect(rt->screenRect(), {440, 860}, {640, 1060}, "scaled");
  ExpectRect(child->screenRect(), {440, 860}, {460, 880}, "child of scaled");
  // Canvas scale 1 times the parent's local scale 2, which is why the child's 10 units cover 20
  // pixels.
  EXPECT_EQ(child->pixelScale(), Vec2(2.f));
}

TEST_F(UiLayoutTest, TheEngineFrameLaysOutAfterTheLateUpdates) {
  RectTransform* rt = Rect("Box", nullptr, {0, 0}, {100, 50});
  // No LayoutAll here: the frame itself has to run the layout.
  host.Step();
  ExpectRect(rt->screenRect(), {490, 935}, {590, 985}, "after a frame");
  rt->SetAnchoredPosition({100, 0});
  host.Step();
  ExpectRect(rt->screenRect(), {590, 935}, {690, 985}, "moved");
}

class UiWorldCanvasTest : public UiTest {
 protected:
  // The base set-up goes first, as it sets the screen size that the pixel figures below rely on.
  void SetUp() override {
    UiTest::SetUp();
    // 10 world units over the 1920-pixel height: 192 pixels per unit.
    GameObject* camGo = CreateObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the visible height, so the view is 10 units high.
    cam->orthographicSize = 5.f;
    ride = CreateObject("Ride");
    // One unit right of the camera's axis: 540 + 192 = 732 on the screen.
    ride->transform()->SetPosition({1, 0, 0});
    GameObject* go = CreateObject("RideCanvas", ride->transform());
    world = go->AddComponent<Canvas>();
    world->mode = CanvasMode::WorldSpace;
    // Adding the canvas has already given the object a rectangle. Its 100 x 40 come out as pixels
    // round the projected point and are not multiplied by the 192 pixels per unit.
    go->GetComponent<RectTransform>()->SetSizeDelta({100, 40});
    timer = Widget<Image>("Timer", go->transform(), {0, 0}, {40, 40});
  }
  Camera* cam = nullptr;
  GameObject* ride = nullptr;
  Canvas* world = nullptr;
  Image* timer = nullptr;
};

TEST_F(UiWorldCanvasTest, FollowsItsObjectThroughTheCameraAndHidesBehindIt) {
  host.Step();
  RectTransform* root = world->gameObject()->GetComponent<RectTransform>();
  ExpectRect(root->screenRect(), {732 - 50, 940}, {732 + 50, 980}, "world canvas");
  ExpectRect(timer->rectTransform()->screenRect(), {712, 940}, {752, 980}, "timer");
  EXPECT_TRUE(world->visible());
  EXPECT_EQ(PointerRouter::HitObject({732, 960}), timer->gameObject());
  // The screen canvas holds no widgets in these tests, so whatever is in the list comes from the
  // world canvas.
  EXPECT_FALSE(DrawList().empty());

  // Only the depth changes. An orthographic view would still project the point to x 732, so it is
  // the test against the camera's depth that hides the canvas.
  ride->transform()->SetPosition({1, 0, -20});  // behind the camera
  host.Step();
  EXPECT_FALSE(world->visible());
  EXPECT_EQ(PointerRouter::HitObject({732, 960}), nullptr);
  EXPECT_TRUE(DrawList().empty());
}

TEST_F(UiWorldCanvasTest, InactiveObjectsAndDisabledWidgetsAreNeitherDrawnNorHit) {
  // This one frame places the canvas. No further frame is stepped, so switching the object or the
  // widget must count at the next draw or hit.
  host.Step();
  timer->gameObject()->SetActive(false);
  EXPECT_TRUE(DrawList().empty());
  EXPECT_EQ(PointerRouter::HitObject({732, 960}), nullptr);
  timer->gameObject()->SetActive(true);
  timer->SetEnabled(false);
  EXPECT_TRUE(DrawList().empty());
  EXPECT_EQ(PointerRouter::HitObject({732, 960}), nullptr);
  timer->SetEnabled(true);
  EXPECT_FALSE(DrawList().empty());
}

}  // namespace
}  // namespace cretacea::test
