// The window on the GPU, in a real X window on a virtual display: the park and the interface drawn
// through OpenGL match the software drawing of the same frame region by region, a window resized to
// another shape keeps the interface inside it and the park camera's framing, and where no GL context
// can be made the window says so once and draws with SDL's renderer. Skipped (with the reason) where
// the display or the GL context cannot be had.
#if CRETACEA_HAS_WINDOW
#define SDL_MAIN_HANDLED
#include "platform/window/sdl/WindowHost.h"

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
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/OverlayText.h"
#include "platform/window/UiRasterizer.h"
#include "window/UiPanel.h"
#include "window/XvfbDisplay.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The system's GL driver and D-Bus keep a few allocations until the process ends, and the driver is
// unloaded with the last GL window, which leaves the leak checker of the sanitizer build only nameless
// frames. The libraries are pinned (below) and what they keep is not counted as ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:libLLVM\n"
         "leak:libglapi.so\nleak:libGLdispatch.so\n";
}
#endif

namespace cretacea {
namespace {

// Keeps the GL driver's libraries loaded once a context has brought them in.
void PinGraphicsLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* part : {"dri", "mesa", "LLVM", "glapi", "GLdispatch", "libGL", "libEGL", "dbus"})
          if (name.find(part) != std::string::npos) {
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        return 0;
      },
      nullptr);
}

constexpr int kW = 180, kH = 320;
// Regions compared: their mean colours may differ this much per channel (edges fall a pixel apart
// where a centre lies exactly on them; nothing else should differ).
constexpr int kRegion = 10;
constexpr double kRegionTolerance = 6.0;

Shape* AddShape(const char* name, ShapeKind kind, Vec4 color, Vec3 size, Vec3 position) {
  GameObject* go = CreateObject(name);
  go->transform()->SetPosition(position);
  return go->AddComponent<Shape>(kind, color, size);
}

Camera* AddCamera(bool orthographic) {
  GameObject* go = CreateObject("Main Camera");
  go->SetTag(Camera::kMainCameraTag);
  go->transform()->SetPosition({0.f, 20.f, -20.f});
  go->transform()->LookAt({0.f, 0.f, 0.f});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = orthographic;
  cam->orthographicSize = 8.f;
  cam->fieldOfView = 40.f;
  return cam;
}

// Ground, water and a path on it, solids that cut into each other and into the ground, a glass box.
void BuildPark(bool orthographic) {
  AddCamera(orthographic);
  AddShape("Ground", ShapeKind::Plane, {0.3f, 0.6f, 0.3f, 1.f}, {14.f, 1.f, 14.f}, {0.f, 0.f, 0.f});
  AddShape("Pond", ShapeKind::Water, {0.15f, 0.35f, 0.8f, 1.f}, {5.f, 1.f, 4.f}, {-3.f, 0.f, 3.f});
  AddShape("Path", ShapeKind::PathRibbon, {0.85f, 0.8f, 0.6f, 1.f}, {1.5f, 1.f, 12.f}, {2.f, 0.f, 0.f});
  AddShape("Box", ShapeKind::Box, {0.85f, 0.55f, 0.2f, 1.f}, {3.f, 3.f, 3.f}, {-2.f, 1.f, -2.f});
  AddShape("Ball", ShapeKind::Sphere, {0.9f, 0.15f, 0.15f, 1.f}, {3.f, 3.f, 3.f}, {-0.8f, 2.f, -2.f});
  AddShape("Tower", ShapeKind::Cylinder, {0.6f, 0.6f, 0.9f, 1.f}, {2.f, 5.f, 2.f}, {3.5f, 2.f, 3.f});
  AddShape("Glass", ShapeKind::Box, {1.f, 1.f, 1.f, 0.4f}, {2.f, 2.f, 2.f}, {3.f, 1.f, -3.f});
}

using test::Panel;

// Translucent panels, a sprite with transparent surroundings magnified (its edge is filtered), a
// tinted copy, and a mask that lets part of its child through; over the park.
void BuildInterface() {
  BuildPark(true);
  std::vector<uint8_t> disc(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = &disc[static_cast<size_t>(y * 16 + x) * 4];
      const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
      const bool in = dx * dx + dy * dy < 49.f;
      p[0] = 255;
      p[1] = static_cast<uint8_t>(in ? 180 + x * 4 : 0);
      p[2] = static_cast<uint8_t>(in ? 40 : 0);
      p[3] = in ? 255 : 0;
    }
  Sprites::Add("Coin", 16, 16, disc);
  GameObject* root = CreateObject("Canvas");
  root->AddComponent<Canvas>();
  Panel(root->transform(), "Veil", {0.f, 0.f}, {1080.f, 700.f}, {0.f, 0.f, 0.1f, 0.5f});
  Panel(root->transform(), "Card", {60.f, 900.f}, {960.f, 600.f}, {0.95f, 0.9f, 0.8f, 0.85f});
  Panel(root->transform(), "Coin", {120.f, 1000.f}, {360.f, 360.f}, {1.f, 1.f, 1.f, 1.f})->SetSprite("Coin");
  Panel(root->transform(), "Ghost", {540.f, 1000.f}, {360.f, 360.f}, {0.3f, 0.6f, 1.f, 0.6f})->SetSprite("Coin");
  Image* box = Panel(root->transform(), "Box", {300.f, 200.f}, {480.f, 300.f}, {1.f, 1.f, 1.f, 0.f});
  box->gameObject()->AddComponent<RectMask>();
  Panel(box->transform(), "Spill", {-240.f, -240.f}, {900.f, 900.f}, {1.f, 0.8f, 0.f, 1.f});
}

// Where the two drawings part: the worst region's mean colour difference and where it lies.
struct Comparison {
  double worst = 0;
  int x = 0, row = 0;
};
Comparison CompareRegions(const PixelBuffer& a, const PixelBuffer& b) {
  Comparison c;
  for (int top = 0; top < a.height(); top += kRegion)
    for (int left = 0; left < a.width(); left += kRegion) {
      double sum[3] = {0, 0, 0};
      int n = 0;
      for (int row = top; row < std::min(top + kRegion, a.height()); ++row)
        for (int x = left; x < std::min(left + kRegion, a.width()); ++x, ++n) {
          const Rgba8 p = a.At(x, row), q = b.At(x, row);
          sum[0] += p.r - q.r;
          sum[1] += p.g - q.g;
          sum[2] += p.b - q.b;
        }
      for (double s : sum)
        if (std::abs(s) / n > c.worst) c = {std::abs(s) / n, left, top};
    }
  return c;
}

class GlWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = std::make_unique<testing::XvfbDisplay>(640, 640); }
  static void TearDownTestSuite() { display_.reset(); }

  void SetUp() override {
    if (!display_->ok()) GTEST_SKIP() << "no virtual display: " << display_->error();
    Log::SetPrinting(false);
    Engine::Reset();
    if (const char* d = std::getenv("DISPLAY")) savedDisplay_ = d;
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    WindowHostOptions o;
    o.width = kW;
    o.height = kH;
    o.sound = false;
    window = std::make_unique<WindowHost>(o);
    LogCapture log;
    const bool opened = window->Open();
    std::string said;
    for (const LogLine& line : log.Lines()) said += line.text + "\n";
    ASSERT_TRUE(opened) << said;
    if (!window->gpu()) GTEST_SKIP() << "no GL context could be made on the virtual display: " << said;
    PinGraphicsLibraries();
  }
  void TearDown() override {
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
    if (savedDisplay_.empty())
      unsetenv("DISPLAY");
    else
      setenv("DISPLAY", savedDisplay_.c_str(), 1);
    Engine::Reset();
  }

  // Frames until the window has taken the given size (the X server answers a resize in its own time).
  bool FrameUntilSize(int w, int h) {
    for (int i = 0; i < 200; ++i) {
      if (!window->Frame()) return false;
      if (Screen::width() == w && Screen::height() == h) return true;
      SDL_Delay(5);
    }
    return false;
  }

  static inline std::unique_ptr<testing::XvfbDisplay> display_;
  std::string savedDisplay_;
  HeadlessHost host;
  std::unique_ptr<WindowHost> window;
};

struct Scene {
  const char* name;
  void (*build)();
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

class GlFrameMatchTest : public GlWindowTest, public ::testing::WithParamInterface<Scene> {};

INSTANTIATE_TEST_SUITE_P(Scenes, GlFrameMatchTest,
                         ::testing::Values(Scene{"OrthographicPark", [] { BuildPark(true); }},
                                           Scene{"PerspectivePark", [] { BuildPark(false); }},
                                           Scene{"InterfaceOverThePark", BuildInterface}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GlFrameMatchTest, TheGpuDrawsTheSceneAsTheSoftwareDoes) {
  GetParam().build();
  host.Step();
  ASSERT_TRUE(window->Frame());
  PixelBuffer shown, software;
  ASSERT_TRUE(window->ReadPixels(shown));
  const FrameDescription& frame = window->lastFrame();
  ASSERT_FALSE(frame.park.faces.empty());
  window->renderer().Raster(frame.park, software);
  UiRasterizer().Draw(frame.ui, software);
  ASSERT_EQ(shown.width(), software.width());
  ASSERT_EQ(shown.height(), software.height());
  const Comparison diff = CompareRegions(shown, software);
  EXPECT_LE(diff.worst, kRegionTolerance) << "the region at column " << diff.x << ", row " << diff.row;
}

TEST_F(GlWindowTest, ATextureIsUploadedAgainWhenItsPixelsChange) {
  BuildInterface();
  host.Step();
  ASSERT_TRUE(window->Frame());
  const Sprite* coin = Sprites::Find("Coin");
  ASSERT_NE(coin, nullptr);
  UiTexture* t = UiTextures::Get(coin->texture);
  ASSERT_NE(t, nullptr);
  for (size_t i = 0; i < t->rgba.size(); i += 4) {
    t->rgba[i] = 0;
    t->rgba[i + 1] = 0;
    t->rgba[i + 2] = 255;
  }
  UiTextures::Touch(coin->texture);
  ASSERT_TRUE(window->Frame());
  PixelBuffer shown, software;
  ASSERT_TRUE(window->ReadPixels(shown));
  window->renderer().Raster(window->lastFrame().park, software);
  UiRasterizer().Draw(window->lastFrame().ui, software);
  const Comparison diff = CompareRegions(shown, software);
  EXPECT_LE(diff.worst, kRegionTolerance) << "the region at column " << diff.x << ", row " << diff.row;
}

TEST_F(GlWindowTest, TheCornerTextStandsInForTheHudUntilAScreenCanvasIsDrawn) {
  BuildPark(true);
  window->SetOverlayText([] { return std::vector<std::string>{"<sprite=0> 12.5 k", "Visitors 42"}; });
  host.Step();
  ASSERT_TRUE(window->Frame());
  PixelBuffer shown, software;
  ASSERT_TRUE(window->ReadPixels(shown));
  window->renderer().Raster(window->lastFrame().park, software);
  PixelBuffer bare = software;
  OverlayText::Draw(software, {"<sprite=0> 12.5 k", "Visitors 42"});
  const Comparison diff = CompareRegions(shown, software);
  EXPECT_LE(diff.worst, kRegionTolerance) << "the region at column " << diff.x << ", row " << diff.row;

  // With the HUD drawn the corner shows the park again.
  CreateObject("Hud")->AddComponent<Canvas>();
  host.Step();
  ASSERT_TRUE(window->Frame());
  ASSERT_TRUE(window->ReadPixels(shown));
  EXPECT_LE(CompareRegions(shown, bare).worst, kRegionTolerance);
}

TEST_F(GlWindowTest, AResizedWindowKeepsTheInterfaceInsideAndTheParkFramed) {
  const Camera* cam = AddCamera(true);
  AddShape("Ground", ShapeKind::Plane, {0.3f, 0.6f, 0.3f, 1.f}, {14.f, 1.f, 14.f}, {0.f, 0.f, 0.f});
  GameObject* root = CreateObject("Canvas");
  root->AddComponent<Canvas>();
  // A bar along the bottom and a button in the top-right corner, as the HUD places them.
  GameObject* bar = CreateObject("Bar", root->transform());
  bar->AddComponent<RectTransform>()->Set(Vec2(0.f, 0.f), Vec2(1.f, 0.f), Vec2(0.5f, 0.f), Vec2(0.f), Vec2(0.f, 200.f));
  bar->AddComponent<Image>()->color = Vec4(0.f, 0.f, 1.f, 1.f);
  GameObject* corner = CreateObject("Corner", root->transform());
  corner->AddComponent<RectTransform>()->Set(Vec2(1.f), Vec2(1.f), Vec2(1.f), Vec2(0.f), Vec2(240.f, 240.f));
  corner->AddComponent<Image>()->color = Vec4(1.f, 0.f, 0.f, 1.f);
  host.Step();
  ASSERT_TRUE(window->Frame());

  struct Size {
    int w, h;
  };
  for (const Size size : {Size{400, 225}, Size{120, 320}, Size{kW, kH}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, size.w, size.h);
    ASSERT_TRUE(FrameUntilSize(size.w, size.h)) << "the window never took its new size";
    const FrameDescription& frame = window->lastFrame();
    ASSERT_EQ(frame.width, size.w);
    ASSERT_FALSE(frame.ui.vertices.empty());
    for (const UiVertex& v : frame.ui.vertices) {
      EXPECT_GE(v.pos.x, -0.01f);
      EXPECT_LE(v.pos.x, static_cast<float>(size.w) + 0.01f);
      EXPECT_GE(v.pos.y, -0.01f);
      EXPECT_LE(v.pos.y, static_cast<float>(size.h) + 0.01f);
    }
    PixelBuffer shown;
    ASSERT_TRUE(window->ReadPixels(shown));
    ASSERT_EQ(shown.width(), size.w);
    ASSERT_EQ(shown.height(), size.h);
    EXPECT_EQ(shown.At(size.w - 2, 1), (Rgba8{255, 0, 0, 255})) << "the corner button stays in its corner";
    EXPECT_EQ(shown.At(size.w / 2, size.h - 2), (Rgba8{0, 0, 255, 255})) << "the bar along the bottom";
    // The camera keeps looking at the same place with the same height of view.
    const Vec3 centre = cam->WorldToScreenPoint(Vec3(0.f));
    EXPECT_NEAR(centre.x, size.w / 2.f, 0.5f);
    EXPECT_NEAR(centre.y, size.h / 2.f, 0.5f);
    const Vec3 top = cam->WorldToScreenPoint(cam->transform()->up() * cam->orthographicSize);
    EXPECT_NEAR(top.y, static_cast<float>(size.h), 0.5f);
  }
}

TEST(GlFrameFallback, WithoutAGlContextTheWindowSaysSoOnceAndDrawsWithSdl) {
  Log::SetPrinting(false);
  Engine::Reset();
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // a driver that makes no GL context
  {
    LogCapture log;
    WindowHostOptions o;
    o.width = 90;
    o.height = 160;
    o.sound = false;
    WindowHost window(o);
    ASSERT_TRUE(window.Open());
    EXPECT_FALSE(window.gpu());
    EXPECT_EQ(log.Count(LogLevel::Info, "no GL context"), 1);
    EXPECT_FALSE(window.rendererName().empty());
    HeadlessHost host;
    AddShape("Ground", ShapeKind::Plane, {0.3f, 0.6f, 0.3f, 1.f}, {14.f, 1.f, 14.f}, {0.f, 0.f, 0.f});
    ASSERT_TRUE(window.Frame());
    ASSERT_TRUE(window.Frame());
    PixelBuffer shown;
    ASSERT_TRUE(window.ReadPixels(shown));
    EXPECT_EQ(shown.width(), 90);
    EXPECT_EQ(log.Count(LogLevel::Info, "no GL context"), 1) << "said once, not every frame";
  }
  unsetenv("SDL_VIDEODRIVER");
  Engine::Reset();
}

}  // namespace
}  // namespace cretacea
#endif
