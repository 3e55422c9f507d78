// The software renderer against the scene's own projection: each shape's colour where the camera
// puts it, the background elsewhere, depth between solids and the ground, layering of flat shapes,
// hidden shapes, translucency and the near-plane cut, for both kinds of camera.
#include "platform/window/SceneRenderer.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/scene/World.h"
#include "platform/window/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace cretacea {
namespace {

constexpr int kW = 160, kH = 120;
// All five colours have alpha 1, so a covered pixel holds the shade of the front shape alone and
// the tests can compare it exactly. The translucent test makes its own colour.
const Vec4 kGround{0.3f, 0.6f, 0.3f, 1.f};
const Vec4 kBox{0.85f, 0.55f, 0.2f, 1.f};
const Vec4 kSphere{0.9f, 0.15f, 0.15f, 1.f};
const Vec4 kWater{0.15f, 0.35f, 0.8f, 1.f};
const Vec4 kPath{0.85f, 0.8f, 0.6f, 1.f};

// For failure messages: std::to_string gives each channel as a decimal number, where a byte
// streamed directly would come out as a character.
std::string Str(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
         ")";
}

// The parameter picks the camera: true is orthographic, false is perspective. Each TEST_P below
// therefore runs twice, and its sample points have to hold under both projections.
class SceneRendererTest : public ::testing::TestWithParam<bool> {
 protected:
  // The engine's state is shared by the whole process, so it is reset before a test as well as
  // after it. The screen size is set after the reset and before any camera projects a point, as
  // the expected pixels depend on it.
  void SetUp() override {
    Engine::Reset();
    Screen::SetSize(kW, kH);
  }
  void TearDown() override { Engine::Reset(); }

  // Looks down at the origin at 45 degrees from the -z side, as the park camera looks at the island.
  Camera* MakeCamera(bool orthographic, Vec3 position = {0.f, 20.f, -20.f}, Vec3 target = {0.f, 0.f, 0.f}) {
    GameObject* go = CreateObject("Main Camera");
    // Render() takes no camera argument, so the tag marks this one as the scene's main camera. The
    // pointer returned here serves the tests only for projecting points.
    go->SetTag(Camera::kMainCameraTag);
    go->transform()->SetPosition(position);
    // The position has to be set first, since the direction to the target is taken from it. From
    // (0, 20, -20) to the origin the view runs along (0, -1, 1), which is 45 degrees down.
    go->transform()->LookAt(target);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = 8.f;
    cam->fieldOfView = 40.f;
    return cam;
  }
  // The position is the middle of the shape: a box of size 2 at y 1 stands on y 0 and has its top
  // at y 2. The tests work out their sample points this way. The returned shape lets a test
  // disable it or reach its object.
  Shape* Add(const std::string& name, ShapeKind kind, Vec4 color, Vec3 size, Vec3 position) {
    GameObject* go = CreateObject(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<Shape>(kind, color, size);
  }
  // Projects the point with the scene's camera and reads the drawn pixel there, so the renderer's
  // placement is checked against the camera's own. It reads `image`, so a render must come first.
  // It does not tell whether the point itself is visible: the result is whatever shape is in front
  // at that pixel.
  Rgba8 At(const Camera* cam, Vec3 world) const {
    const Vec3 s = cam->WorldToScreenPoint(world);
    return image.AtScreen(s.x, s.y);
  }
  // The expected colour comes from the renderer's own shading and rounding, which allows exact
  // comparison. It proves which shape and which face was drawn, while the shading itself has its
  // own test at the end.
  static Rgba8 Lit(Vec4 color, Vec3 normal) { return SceneRenderer::ToRgba8(SceneRenderer::Shade(color, normal)); }
  Rgba8 Background() const { return SceneRenderer::ToRgba8(renderer.background); }
  void Render() { renderer.Render(image); }

  // The host is built before SetUp() runs and is still alive when TearDown() resets the engine.
  HeadlessHost host;
  SceneRenderer renderer;
  PixelBuffer image;
};

INSTANTIATE_TEST_SUITE_P(Cameras, SceneRendererTest, ::testing::Values(true, false), [](const auto& info) {
  return info.param ? std::string("Orthographic") : std::string("Perspective");
});

TEST_P(SceneRendererTest, DrawsEachShapeWhereTheCameraPutsItAndBackgroundElsewhere) {
  Camera* cam = MakeCamera(GetParam());
  Add("Ground", ShapeKind::Plane, kGround, {16.f, 1.f, 16.f}, {0.f, 0.f, 0.f});
  Add("Box", ShapeKind::Box, kBox, {2.f, 2.f, 2.f}, {-3.f, 1.f, 0.f});
  Add("Ball", ShapeKind::Sphere, kSphere, {3.f, 3.f, 3.f}, {3.f, 1.5f, 0.f});
  host.Step();
  const SceneRenderer::Stats stats = renderer.Render(image);

  ASSERT_EQ(image.width(), kW);
  ASSERT_EQ(image.height(), kH);
  EXPECT_EQ(stats.shapes, 3);
  // The box spans x -4 to -2, y 0 to 2 and z -1 to 1, so this is the middle of its top and the
  // next point the middle of its near side.
  EXPECT_EQ(At(cam, {-3.f, 2.f, 0.f}), Lit(kBox, Math::Up())) << "the box's top";
  EXPECT_EQ(At(cam, {-3.f, 1.f, -1.f}), Lit(kBox, {0.f, 0.f, -1.f})) << "the box's side facing the camera";
  // The normal changes across a ball, so no single Lit() value fits. The ratios are checked
  // instead: the colour's red is six times its green (0.9 to 0.15), which leaves room above the
  // three asked for, and green and blue start equal.
  const Rgba8 ball = At(cam, {3.f, 1.5f, 0.f});
  EXPECT_GT(ball.r, 3 * ball.g) << Str(ball);
  EXPECT_EQ(ball.g, ball.b) << Str(ball);
  EXPECT_EQ(At(cam, {0.f, 0.f, -5.f}), Lit(kGround, Math::Up())) << "open ground";
  EXPECT_EQ(image.At(0, 0), Background()) << "beyond the far edge of the ground";
  EXPECT_EQ(image.At(kW - 1, kH - 1), Background()) << "before the near edge of the ground";
}

TEST_P(SceneRendererTest, FarThingsAreHigherOnScreenAndTheImageKeepsItsTopRowFirst) {
  Camera* cam = MakeCamera(GetParam());
  // Both boxes are 0.2 high around y 0.1, so their tops lie at y 0.2, the height projected below.
  Add("Far", ShapeKind::Box, kBox, {3.f, 0.2f, 3.f}, {0.f, 0.1f, 6.f});
  Add("Near", ShapeKind::Box, kSphere, {3.f, 0.2f, 3.f}, {0.f, 0.1f, -6.f});
  host.Step();
  Render();
  const Vec3 far = cam->WorldToScreenPoint({0.f, 0.2f, 6.f});
  const Vec3 near = cam->WorldToScreenPoint({0.f, 0.2f, -6.f});
  // The camera looks at the origin, which falls in the middle of the screen at y 60. Screen y
  // grows upwards, so the far box must be above 60 and the near one below it.
  ASSERT_GT(far.y, kH / 2.f);
  ASSERT_LT(near.y, kH / 2.f);
  // Rows of the image run from the top: the far box is in the upper rows.
  EXPECT_EQ(image.At(static_cast<int>(far.x), kH - 1 - static_cast<int>(far.y)), Lit(kBox, Math::Up()));
  // Screen y counts from the bottom and image rows from the top: a screen y of 30.6 is cut to 30
  // and becomes row 120 - 1 - 30 = 89.
  EXPECT_EQ(image.At(static_cast<int>(near.x), kH - 1 - static_cast<int>(near.y)), Lit(kSphere, Math::Up()));
}

TEST_P(SceneRendererTest, NearerSolidHidesFartherOnesWhateverTheSceneOrder) {
  Camera* cam = MakeCamera(GetParam());
  // Behind the box as the camera looks, and made first, then the box in front of it.
  Add("Ball", ShapeKind::Sphere, kSphere, {6.f, 6.f, 6.f}, {0.f, 3.f, 3.f});
  Add("Box", ShapeKind::Box, kBox, {2.f, 2.f, 2.f}, {0.f, 1.f, -3.f});
  host.Step();
  Render();
  EXPECT_EQ(At(cam, {0.f, 1.f, -4.f}), Lit(kBox, {0.f, 0.f, -1.f}));
  EXPECT_EQ(At(cam, {0.f, 2.f, -3.f}), Lit(kBox, Math::Up()));
}

TEST_P(SceneRendererTest, SolidsCutIntoTheGround) {
  Camera* cam = MakeCamera(GetParam());
  Add("Ground", ShapeKind::Plane, kGround, {16.f, 1.f, 16.f}, {0.f, 0.f, 0.f});
  // The box reaches from y -2 to 2, so the ground cuts it in half. Both points below are on its
  // near side, z -2. The line of sight to the lower one meets the ground first, at about z -3.
  // Drawing whole shapes one over the other could not get both right, whichever came last.
  Add("Sunk", ShapeKind::Box, kBox, {4.f, 4.f, 4.f}, {0.f, 0.f, 0.f});
  host.Step();
  Render();
  EXPECT_EQ(At(cam, {0.f, 1.f, -2.f}), Lit(kBox, {0.f, 0.f, -1.f})) << "above the ground";
  EXPECT_EQ(At(cam, {0.f, -1.f, -2.f}), Lit(kGround, Math::Up())) << "below the ground, hidden by it";
}

TEST_P(SceneRendererTest, WaterLiesOverGroundAndPathsOverBothAtTheSameHeight) {
  Camera* cam = MakeCamera(GetParam());
  // Made in the reverse of the order they lie in.
  Add("Path", ShapeKind::PathRibbon, kPath, {1.f, 1.f, 12.f}, {0.f, 0.f, 0.f});
  // The pond covers x 0 to 6 and z -3 to 3, the path x -0.5 to 0.5 and z -6 to 6. All three shapes
  // lie at y 0, so depth cannot order them and their kind has to.
  Add("Pond", ShapeKind::Water, kWater, {6.f, 1.f, 6.f}, {3.f, 0.f, 0.f});
  Add("Ground", ShapeKind::Plane, kGround, {16.f, 1.f, 16.f}, {0.f, 0.f, 0.f});
  host.Step();
  Render();
  EXPECT_EQ(At(cam, {0.f, 0.f, 4.f}), Lit(kPath, Math::Up())) << "path on ground";
  EXPECT_EQ(At(cam, {0.f, 0.f, -1.f}), Lit(kPath, Math::Up())) << "path over the pond";
  EXPECT_EQ(At(cam, {4.f, 0.f, 1.f}), Lit(kWater, Math::Up())) << "pond";
  EXPECT_EQ(At(cam, {-4.f, 0.f, 1.f}), Lit(kGround, Math::Up())) << "ground";
}

TEST_P(SceneRendererTest, OnlyShownShapesAreDrawn) {
  Camera* cam = MakeCamera(GetParam());
  Add("Ground", ShapeKind::Plane, kGround, {16.f, 1.f, 16.f}, {0.f, 0.f, 0.f});
  Add("Inactive", ShapeKind::Box, kBox, {2.f, 2.f, 2.f}, {-4.f, 1.f, 0.f})->gameObject()->SetActive(false);
  Add("Disabled", ShapeKind::Box, kBox, {2.f, 2.f, 2.f}, {0.f, 1.f, 0.f})->SetEnabled(false);
  // Here the object is active and the shape enabled; only the separate Renderer component hides
  // it.
  Shape* hidden = Add("Hidden", ShapeKind::Box, kBox, {2.f, 2.f, 2.f}, {4.f, 1.f, 0.f});
  hidden->gameObject()->AddComponent<Renderer>()->SetVisible(false);
  // This one has a Renderer too, left visible, so having the component is not by itself a reason
  // to be skipped.
  Add("Shown", ShapeKind::Box, kBox, {2.f, 2.f, 2.f}, {0.f, 1.f, 4.f})->gameObject()->AddComponent<Renderer>();
  host.Step();
  const SceneRenderer::Stats stats = renderer.Render(image);
  // The two are the ground and "Shown".
  EXPECT_EQ(stats.shapes, 2);
  for (float x : {-4.f, 0.f, 4.f}) EXPECT_EQ(At(cam, {x, 0.f, -1.5f}), Lit(kGround, Math::Up())) << x;
  EXPECT_EQ(At(cam, {0.f, 2.f, 4.f}), Lit(kBox, Math::Up()));
}

TEST_P(SceneRendererTest, TranslucentColourIsLaidOverWhatLiesBehind) {
  Camera* cam = MakeCamera(GetParam());
  Add("Ground", ShapeKind::Plane, kGround, {16.f, 1.f, 16.f}, {0.f, 0.f, 0.f});
  Add("Glass", ShapeKind::Box, Vec4(0.1f, 0.1f, 0.9f, 0.5f), {2.f, 2.f, 2.f}, {0.f, 1.f, 0.f});
  host.Step();
  Render();
  const Rgba8 ground = Lit(kGround, Math::Up());
  const Rgba8 glass = Lit(Vec4(0.1f, 0.1f, 0.9f, 0.5f), Math::Up());
  const Rgba8 seen = At(cam, {0.f, 2.f, 0.f});
  // Ordinary "over" blending in byte units. With alpha 128, 200 over 100 gives (200 * 128 + 100 *
  // 127) / 255, about 150.2; the tolerance of 1 allows for rounding. Only one layer of glass is
  // expected, although the line of sight also leaves through the box's far side at about (0, 1,
  // 1).
  auto mixed = [&](uint8_t over, uint8_t under) { return (over * glass.a + under * (255 - glass.a)) / 255.0; };
  EXPECT_NEAR(seen.r, mixed(glass.r, ground.r), 1.0);
  EXPECT_NEAR(seen.g, mixed(glass.g, ground.g), 1.0);
  EXPECT_NEAR(seen.b, mixed(glass.b, ground.b), 1.0);
  EXPECT_EQ(seen.a, 255);
}

TEST(SceneRendererNearPlane, GroundAndSeaReachingBehindAPerspectiveCameraAreCutNotBroken) {
  struct Case {
    float height, pitch;
    bool skyAtTop;
  };
  // Low over the ground looking at the horizon; high above looking down, where ground and sea differ
  // in depth by little against their distance.
  for (const Case& c : {Case{2.f, 10.f, true}, Case{80.f, 40.f, false}}) {
    // There is no fixture here, so each case clears the objects of the one before and sets the
    // screen size again before it builds its scene.
    Engine::Reset();
    Screen::SetSize(kW, kH);
    HeadlessHost host;
    GameObject* go = CreateObject("Main Camera");
    go->SetTag(Camera::kMainCameraTag);
    go->transform()->SetPosition({0.f, c.height, 0.f});
    go->transform()->SetEulerAngles({c.pitch, 0.f, 0.f});
    go->AddComponent<Camera>()->fieldOfView = 40.f;
    // The sea a little below the island, both reaching far behind the camera.
    GameObject* sea = CreateObject("Sea");
    sea->transform()->SetPosition({0.f, -1.f, 0.f});
    // The sea reaches 2000 units each way and the ground 500, with the camera above their middle.
    // Some of their corners are behind the camera, where a perspective divide gives no usable
    // point, so the faces must be cut before they are projected.
    sea->AddComponent<Shape>(ShapeKind::Water, kWater, Vec3(4000.f, 1.f, 4000.f));
    CreateObject("Ground")->AddComponent<Shape>(ShapeKind::Plane, kGround, Vec3(1000.f, 1.f, 1000.f));
    host.Step();
    SceneRenderer renderer;
    PixelBuffer image;
    renderer.Render(image);
    const Rgba8 ground = SceneRenderer::ToRgba8(SceneRenderer::Shade(kGround, Math::Up()));
    for (int x : {0, kW / 2, kW - 1}) {
      EXPECT_EQ(image.At(x, kH - 1), ground) << "below the camera, x " << x << ", height " << c.height;
      // The middle row looks along the camera's axis. From height 80 at 40 degrees down, the
      // ground is about 124.5 units away and the sea, one unit lower, about 126, so depth must
      // still tell them apart at that distance.
      EXPECT_EQ(image.At(x, kH / 2), ground) << "ahead, x " << x << ", height " << c.height;
      EXPECT_EQ(image.At(x, 0), c.skyAtTop ? SceneRenderer::ToRgba8(renderer.background) : ground)
          << "at the top, x " << x << ", height " << c.height;
    }
  }
  Engine::Reset();
}

TEST(SceneRendererNoCamera, DrawsOnlyTheBackgroundAtTheScreenSize) {
  Engine::Reset();
  Screen::SetSize(40, 30);
  // A box of 100 units around the origin makes sure the scene is not empty, so the blank picture
  // comes from the missing camera.
  CreateObject("Box")->AddComponent<Shape>(ShapeKind::Box, kBox, Vec3(100.f));
  SceneRenderer renderer;
  // The image starts at another size on purpose: Render() has to bring it to the screen's 40 x 30
  // even when there is nothing to draw.
  PixelBuffer image(5, 5);
  const SceneRenderer::Stats stats = renderer.Render(image);
  EXPECT_EQ(stats.faces, 0);
  ASSERT_EQ(image.width(), 40);
  ASSERT_EQ(image.height(), 30);
  for (int row = 0; row < 30; ++row)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(image.At(x, row), SceneRenderer::ToRgba8(renderer.background));
  Engine::Reset();
}

TEST(SceneRendererShade, TheThreeSidesTheParkCameraSeesGetThreeShades) {
  // The park camera looks along +x and +z and down: it sees a box's top, its -x and its -z sides.
  const Vec4 c{1.f, 1.f, 1.f, 0.25f};
  // With a white colour the red channel is simply the light level of that side.
  const Rgba8 top = SceneRenderer::ToRgba8(SceneRenderer::Shade(c, Math::Up()));
  const Rgba8 west = SceneRenderer::ToRgba8(SceneRenderer::Shade(c, {-1.f, 0.f, 0.f}));
  const Rgba8 south = SceneRenderer::ToRgba8(SceneRenderer::Shade(c, {0.f, 0.f, -1.f}));
  EXPECT_GT(top.r, south.r);
  EXPECT_GT(south.r, west.r);
  // The cast cuts off the fraction, so the lower bound holds however the channel itself was
  // rounded.
  EXPECT_GE(west.r, static_cast<int>(SceneRenderer::kAmbient * 255.f));
  // 0.25 * 255 is 63.75, which rounds to 64.
  EXPECT_EQ(top.a, 64) << "alpha is not lit";
  EXPECT_EQ(SceneRenderer::Shade(c, Vec3(0.f)), SceneRenderer::Shade(c, Math::Up())) << "no normal counts as up";
}

}  // namespace
}  // namespace cretacea
