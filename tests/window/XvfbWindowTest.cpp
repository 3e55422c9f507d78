// The game in a real X window on a virtual display: the window opens at the asked size and shows the
// park, and a HUD button pressed with real X input darkens on screen. Where the button is comes from
// the same park opened in this process at the same screen size. Skipped where no virtual display can
// be started.
#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/FrameDescription.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/UiRasterizer.h"
#include "scenes/ParkTestBase.h"
#include "window/ChildProcess.h"
#include "window/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kW = 540, kH = 960;
// Time from the window's opening to the picture checked: the loading scene, the park's start and the
// HUD's loading cover (gone 3 s after the park opens).
constexpr double kSettleSeconds = 4.5;
constexpr double kWindowWaitSeconds = 15.0;
// After the press: the pressed tint's fade, and a frame or two.
constexpr int kPressMilliseconds = 500;
// The HUD's buttons, tried first, in this order.
const char* const kHudButtons[] = {"SettingBtn", "QuestBtn", "EpicBtn", "BuildNewGameBtn"};

using Pixels = std::vector<std::pair<int, int>>;  // (column, row), window pixels from the top-left

double Luminance(Rgba8 p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

double MeanLuminance(const PixelBuffer& image, const Pixels& pixels, int offsetX, int offsetY) {
  double sum = 0;
  for (const auto& [x, row] : pixels) sum += Luminance(image.At(offsetX + x, offsetY + row));
  return pixels.empty() ? 0 : sum / static_cast<double>(pixels.size());
}

std::string ReadAll(const fs::path& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class XvfbWindowTest : public test::ParkTest {
 protected:
  XvfbWindowTest() : ParkTest(5) {}

  void SetUp() override {
    ParkTest::SetUp();
    dir = fs::temp_directory_path() / ("cretacea-xvfb-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    ParkTest::TearDown();
    fs::remove_all(dir);
  }

  // The button a tap would reach first: the HUD's by name, else any on a screen canvas, that is shown,
  // can be pressed and is what a pointer at its centre hits.
  Button* FindButton() {
    std::vector<Button*> candidates;
    for (const char* n : kHudButtons)
      if (GameObject* go = World::Current().Find(n))
        if (Button* b = go->GetComponent<Button>()) candidates.push_back(b);
    for (Button* b : World::Current().FindObjectsOfType<Button>()) candidates.push_back(b);
    for (Button* b : candidates) {
      const RectTransform* rt = b->gameObject()->GetComponent<RectTransform>();
      const Canvas* canvas = rt ? rt->canvas() : nullptr;
      if (!rt || !canvas || canvas->mode != CanvasMode::ScreenOverlay || !b->isActiveAndEnabled() ||
          !b->IsInteractable())
        continue;
      const UiRect r = rt->screenRect();
      if (r.min.x < 0 || r.min.y < 0 || r.max.x > kW || r.max.y > kH || r.size().x < 12 || r.size().y < 12) continue;
      if (PointerRouter::HandlerObject(PointerRouter::HitObject(r.center())) == b->gameObject()) return b;
    }
    return nullptr;
  }

  // This frame as the screenshot draws it.
  PixelBuffer Draw() {
    BuildFrame(park_, frame_);
    PixelBuffer image;
    park_.Raster(frame_.park, image);
    UiRasterizer().Draw(frame_.ui, image);
    return image;
  }

  // Presses the button here and gives back the pixels its pressed tint darkens (its own image, not the
  // icon on it), in window pixels.
  Pixels TintedPixels(const Button& button) {
    const UiRect r = button.gameObject()->GetComponent<RectTransform>()->screenRect();
    const PixelBuffer up = Draw();
    Input::FeedPointerDown(r.center());
    host.RunFor(kPressMilliseconds / 1000.0);
    const PixelBuffer down = Draw();
    Input::FeedPointerUp(r.center());
    host.Step();
    Pixels out;
    for (int row = static_cast<int>(kH - r.max.y); row < static_cast<int>(kH - r.min.y); ++row)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
        if (Luminance(down.At(x, row)) < Luminance(up.At(x, row)) - 10.0) out.emplace_back(x, row);
    return out;
  }

  // Keeps the picture for a look when a check fails.
  std::string Keep(const PixelBuffer& image, const char* what) {
    const fs::path kept = fs::temp_directory_path() / ("cretacea-xvfb-" + std::to_string(getpid()) + "-" + what + ".png");
    PngWriter::Write(image, kept);
    return kept.string();
  }

  fs::path dir;

 private:
  SceneRenderer park_;
  FrameDescription frame_;
};

TEST_F(XvfbWindowTest, TheWindowShowsTheParkAndAPressedButtonDarkens) {
  testing::XvfbDisplay display(kW, kH);
  if (!display.ok()) GTEST_SKIP() << "no virtual display: " << display.error();
  if (testing::FindProgram("xdotool").empty() || testing::FindProgram("xwd").empty())
    GTEST_SKIP() << "xdotool or xwd is not installed";

  testing::ChildProcess game;
  ASSERT_TRUE(game.Start({CRETACEA_BINARY, "--data-dir", (dir / "data").string(), "--seed", "5"},
                         {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "CRETACEA_WINDOW_SIZE=540x960"},
                         (dir / "game.log").string()));

  // Meanwhile the same park here, at the same size and as long after its start.
  Screen::SetSize(kW, kH);
  OpenGame();
  host.RunFor(kSettleSeconds);
  Canvas::LayoutAll();
  Button* button = FindButton();
  const std::string buttonName = button ? button->gameObject()->name() : "";
  const Pixels tinted = button ? TintedPixels(*button) : Pixels{};
  ASSERT_TRUE(!button || tinted.size() > 50) << buttonName << " shows no pressed tint even when drawn here";
  const Vec2 centre = button ? button->gameObject()->GetComponent<RectTransform>()->screenRect().center() : Vec2(0.f);

  // The window, once it is mapped.
  std::string id;
  const auto waitUntil = Clock::now() + std::chrono::duration<double>(kWindowWaitSeconds);
  while (Clock::now() < waitUntil && game.running()) {
    if (display.Xdotool("search --onlyvisible --name '^Cretacea$'", &id) && !id.empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const auto opened = Clock::now();
  ASSERT_FALSE(id.empty()) << "no window; the game said:\n" << ReadAll(dir / "game.log");
  id = id.substr(0, id.find('\n'));
  std::string geometry;
  ASSERT_TRUE(display.Xdotool("getwindowgeometry --shell " + id, &geometry));
  int x = -1, y = -1, w = 0, h = 0;
  std::istringstream lines(geometry);
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") x = value;
    if (key == "Y") y = value;
    if (key == "WIDTH") w = value;
    if (key == "HEIGHT") h = value;
  }
  ASSERT_EQ(w, kW) << geometry;
  ASSERT_EQ(h, kH) << geometry;
  ASSERT_TRUE(x >= 0 && y >= 0) << geometry;

  std::this_thread::sleep_until(opened + std::chrono::duration<double>(kSettleSeconds));
  ASSERT_TRUE(game.running()) << "the game ended; it said:\n" << ReadAll(dir / "game.log");
  std::string error;
  std::optional<PixelBuffer> shot = display.Grab(&error);
  ASSERT_TRUE(shot.has_value()) << error;
  ASSERT_GE(shot->width(), x + kW);
  ASSERT_GE(shot->height(), y + kH);
  // The park: lit, and in many colours (ground, paths, water, buildings), not a black or blank window.
  std::set<uint32_t> colours;
  int dark = 0, samples = 0;
  for (int row = 0; row < kH; row += 4)
    for (int col = 0; col < kW; col += 4, ++samples) {
      const Rgba8 p = shot->At(x + col, y + row);
      colours.insert(uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
      if (p.r + p.g + p.b < 30) ++dark;
    }
  EXPECT_LT(dark, samples / 10) << "a dark window: " << Keep(*shot, "park");
  EXPECT_GE(colours.size(), 8u) << "a blank window: " << Keep(*shot, "park");

  if (!button) GTEST_SKIP() << "the window shows the park; there is no button on a screen canvas to press yet";
  const int cx = x + static_cast<int>(centre.x), cy = y + static_cast<int>(kH - centre.y);
  ASSERT_TRUE(display.Xdotool("mousemove " + std::to_string(cx) + " " + std::to_string(cy)));
  // On a busy machine the game may still be fading its loading overlay: measure the button once two
  // grabs a moment apart agree.
  std::optional<PixelBuffer> before;
  for (int i = 0; i < 25 && !before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    std::optional<PixelBuffer> a = display.Grab(&error);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    std::optional<PixelBuffer> b = display.Grab(&error);
    if (a && b && MeanLuminance(*a, tinted, x, y) == MeanLuminance(*b, tinted, x, y)) before = std::move(b);
  }
  ASSERT_TRUE(before.has_value()) << "the button never stood still: " << error;
  const double was = MeanLuminance(*before, tinted, x, y);
  ASSERT_TRUE(display.Xdotool("mousedown 1"));
  // The pressed tint shows within a few frames; a loaded machine may take longer to draw them.
  std::optional<PixelBuffer> pressed;
  double now = was;
  for (int waited = 0; waited < 3000 && now >= was - 8.0; waited += kPressMilliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPressMilliseconds));
    pressed = display.Grab(&error);
    if (pressed) now = MeanLuminance(*pressed, tinted, x, y);
  }
  display.Xdotool("mouseup 1");
  ASSERT_TRUE(pressed.has_value()) << error;
  EXPECT_LT(now, was - 8.0) << buttonName << " at " << cx << "," << cy << " did not darken: " << Keep(*before, "before")
                            << " " << Keep(*pressed, "pressed");
  EXPECT_TRUE(game.running()) << ReadAll(dir / "game.log");
}

}  // namespace
}  // namespace cretacea
