// Camera projection: screen and world round trips (orthographic and perspective, turned cameras),
// rays through screen points, aspect from the screen, and which camera is the main one.
#include "EngineTestBase.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Checks the camera by projecting points both ways between screen and world, by casting rays, and
// by asking which camera is the main one. Screen points are pixels from the bottom left corner,
// with the distance in front of the camera as z. Results depend on the screen size, so the
// projection tests set it before they use a camera. MakeCamera gives both kinds of camera the same
// view values, and a test changes only those it is about.
class CameraTest : public EngineTest {
 protected:
  Camera* MakeCamera(bool ortho, Vec3 pos, Vec3 euler, const char* tag = "MainCamera") {
    GameObject* go = CreateObject("Cam");
    go->SetTag(tag);
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    auto* c = go->AddComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 20.f;
    c->fieldOfView = 60.f;
    return c;
  }
};

// The text names the case in a failure, since the same check runs for many points.
void ExpectNear(Vec3 a, Vec3 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForBothProjections) {
  Screen::SetSize(1080, 1920);
  struct Case {
    bool ortho;
    Vec3 pos, euler;
  };
  // The park camera looks down at the island from above and aside.
  const Case cases[] = {{true, {-51, 90, -21}, {45, 60, 0}}, {false, {-51, 90, -21}, {45, 60, 0}},
                        {true, {0, 0, 0}, {0, 0, 0}},        {false, {3, -2, 7}, {10, 200, 30}}};
  for (const Case& c : cases) {
    // Each case starts with an empty world, and the screen size is set again because the reset
    // comes after the first call.
    Engine::Reset();
    Screen::SetSize(1080, 1920);
    Camera* cam = MakeCamera(c.ortho, c.pos, c.euler);
    // The centre, two opposite corners and a point off the axis, each at another depth, so an
    // error in scale or aspect cannot cancel out.
    for (Vec3 screen : {Vec3(540, 960, 50), Vec3(0, 0, 10), Vec3(1080, 1920, 100), Vec3(200, 1500, 3)}) {
      Vec3 world = cam->ScreenToWorldPoint(screen);
      ExpectNear(cam->WorldToScreenPoint(world), screen, 0.05f, c.ortho ? "orthographic" : "perspective");
    }
    // The screen centre lies straight ahead.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), c.pos + cam->transform()->forward() * 10.f, 1e-3f, "centre");
  }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeightAndAspectComesFromTheScreen) {
  Screen::SetSize(2000, 1000);
  Camera* cam = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
  cam->orthographicSize = 5.f;
  EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
  // Half the height is 5 and the aspect is 2, so half the width is 10 and the corner pixel lands
  // on (10, 5) at any depth.
  ExpectNear(cam->ScreenToWorldPoint({2000, 1000, 1}), {10, 5, 1}, 1e-4f, "top right corner");
  ExpectNear(cam->WorldToScreenPoint({-10, -5, 4}), {0, 0, 4}, 1e-3f, "bottom left corner");
}

TEST_F(CameraTest, PerspectiveFieldOfViewIsVertical) {
  Screen::SetSize(1000, 1000);
  Camera* cam = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
  cam->fieldOfView = 90.f;  // at distance d the view is 2d high
  // Half of 90 degrees is 45, so at distance 7 the top edge is 7 above the axis.
  ExpectNear(cam->ScreenToWorldPoint({500, 1000, 7}), {0, 7, 7}, 1e-4f, "top edge");
  Vec3 behind = cam->WorldToScreenPoint({0, 0, -5});
  EXPECT_LT(behind.z, 0.f) << "a point behind the camera reports a negative depth";
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
  Screen::SetSize(1080, 1920);
  for (bool ortho : {true, false}) {
    Engine::Reset();
    Screen::SetSize(1080, 1920);
    Camera* cam = MakeCamera(ortho, {-51, 90, -21}, {45, 60, 0});
    Vec2 s(300, 700);
    Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
    Vec3 origin = cam->WorldToScreenPoint(ray.origin);
    EXPECT_NEAR(origin.z, cam->nearClipPlane, 1e-3f);
    // The ray is followed for 80 units and projected again. Only x and y are compared: a slanted
    // perspective ray has gone less than 80 in depth, and it started on the near plane.
    Vec3 far = cam->WorldToScreenPoint(ray.GetPoint(80.f));
    EXPECT_NEAR(far.x, s.x, 0.05f);
    EXPECT_NEAR(far.y, s.y, 0.05f);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // This camera is the oldest, so it would be chosen if the tag were not looked at.
  MakeCamera(true, {}, {}, "Untagged");
  Camera* first = MakeCamera(true, {}, {});
  Camera* second = MakeCamera(true, {}, {});
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first) << "creation order, not enable order";
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  // With the first object inactive and the second destroyed, only the untagged camera is left, and
  // it must not stand in as the main one.
  Destroy(second->gameObject());
  host.Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenRefusesEmptySizesAndKeepsTheSleepTimeout) {
  LogCapture cap;
  // One empty side is enough to refuse the whole size, and the size from before stays.
  Screen::SetSize(0, 100);
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "refused size"), 1);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
}

}  // namespace
}  // namespace cretacea::test
