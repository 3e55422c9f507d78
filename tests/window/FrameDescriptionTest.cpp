// The frame's description: one build gathers the park's faces as the camera sees them and the
// interface's draw list at the screen's size; filling draws what was gathered, not what the scene holds
// later; a screen canvas, not a world one, is what makes the corner text give way.
#include "platform/window/FrameDescription.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Shape.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/PixelBuffer.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/UiRasterizer.h"

#include <gtest/gtest.h>

namespace cretacea {
namespace {

constexpr int kW = 108, kH = 192;  // a tenth of the reference screen

class FrameDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    Screen::SetSize(kW, kH);
    GameObject* cam = CreateObject("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform()->SetPosition({0.f, 20.f, -20.f});
    cam->transform()->LookAt({0.f, 0.f, 0.f});
    camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8.f;
    box = CreateObject("Box");
    box->AddComponent<Shape>(ShapeKind::Box, Vec4(0.9f, 0.5f, 0.2f, 1.f), Vec3(4.f));
  }
  void TearDown() override { Engine::Reset(); }

  Canvas* AddCanvas(CanvasMode mode) {
    GameObject* go = CreateObject(mode == CanvasMode::ScreenOverlay ? "Hud" : "Bubble");
    Canvas* c = go->AddComponent<Canvas>();
    c->mode = mode;
    go->GetComponent<RectTransform>()->SetSizeDelta({200.f, 100.f});
    GameObject* panel = CreateObject("Panel", go->transform());
    // The bottom-left tenth of the canvas, in white.
    panel->AddComponent<RectTransform>()->Set(Vec2(0.f), Vec2(0.1f), Vec2(0.f), Vec2(0.f), Vec2(0.f));
    panel->AddComponent<Image>();
    return c;
  }

  HeadlessHost host;
  Camera* camera = nullptr;
  GameObject* box = nullptr;
  SceneRenderer renderer;
  FrameDescription frame;
};

TEST_F(FrameDescriptionTest, GathersTheParkAndTheInterfaceAndFillsWhatItGathered) {
  AddCanvas(CanvasMode::ScreenOverlay);
  host.Step();
  BuildFrame(renderer, frame);
  EXPECT_EQ(frame.width, kW);
  EXPECT_EQ(frame.height, kH);
  EXPECT_EQ(frame.park.stats.shapes, 1);
  EXPECT_EQ(frame.park.faces.size(), 2u) << "the box's top and the side facing the camera";
  ASSERT_EQ(frame.ui.commands.size(), 1u);
  EXPECT_EQ(frame.ui.commands[0].indexCount, 6u);
  EXPECT_TRUE(frame.screenCanvas);

  // The scene moves on; the description does not.
  Destroy(box);
  host.Step();
  PixelBuffer gathered, now;
  renderer.Raster(frame.park, gathered);
  UiRasterizer().Draw(frame.ui, gathered);
  renderer.Render(now);
  const Vec3 centre = camera->WorldToScreenPoint(Vec3(0.f, 2.f, 0.f));
  const Rgba8 sea = SceneRenderer::ToRgba8(SceneRenderer::kDefaultBackground);
  EXPECT_NE(gathered.AtScreen(centre.x, centre.y), sea) << "the box as it was gathered";
  EXPECT_EQ(now.AtScreen(centre.x, centre.y), sea);
  EXPECT_EQ(gathered.At(2, kH - 3), (Rgba8{255, 255, 255, 255})) << "the panel in the bottom-left corner";
}

TEST_F(FrameDescriptionTest, OnlyAScreenCanvasTakesTheCornerTextsPlace) {
  host.Step();
  BuildFrame(renderer, frame);
  EXPECT_FALSE(frame.screenCanvas);
  EXPECT_TRUE(frame.ui.commands.empty());

  AddCanvas(CanvasMode::WorldSpace);
  host.Step();
  BuildFrame(renderer, frame);
  EXPECT_FALSE(frame.screenCanvas) << "a bubble over the park is not the HUD";
  EXPECT_FALSE(frame.ui.empty());

  AddCanvas(CanvasMode::ScreenOverlay);
  host.Step();
  BuildFrame(renderer, frame);
  EXPECT_TRUE(frame.screenCanvas);
}

}  // namespace
}  // namespace cretacea
