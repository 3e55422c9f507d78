// The window host on SDL's dummy video driver: window events become the input layer's events with y
// up, the park camera pans and zooms through them, closing pauses then quits, minimising pauses and
// stops the frames, focus changes are passed on, and frames step the engine by real time; the
// interface is drawn on SDL's renderer as the software rasterizer draws it, with textures uploaded again
// when they change; the window's size can be set from the environment.
#if CRETACEA_HAS_WINDOW
#define SDL_MAIN_HANDLED
#include "platform/window/sdl/WindowHost.h"

#include "core/CameraHandler.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/UiRasterizer.h"
#include "window/UiPanel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace cretacea {
namespace {

using test::Panel;

// A twelfth of the 1080 by 1920 reference screen each way, so 12 canvas units make one pixel. The
// pixel positions and touch coordinates written out in the tests below hold for this size only.
constexpr int kW = 90, kH = 160;

// Keeps the application callbacks in the order they came, so a test can compare the whole sequence
// and notice a repeated or missing one.
class AppProbe final : public Component {
 public:
  std::vector<std::string> events;
  void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
  void OnApplicationQuit() override { events.push_back("quit"); }
};

// Tests hand made-up SDL events straight to HandleEvent, then let a frame pass before they read
// Input. That frame comes from the headless host where real time does not matter, and from the
// window's own Frame where drawing, pausing or timing is tested.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    // Must be set before the window opens: SDL reads the variable when its video part starts, and
    // without it the test would need a real display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowHostOptions o;
    o.width = kW;
    o.height = kH;
    o.sound = false;
    window = std::make_unique<WindowHost>(o);
    ASSERT_TRUE(window->Open());
    // Made after Open, so the list holds nothing that opening the window may have sent. The object
    // belongs to the world and the fixture only borrows the pointer.
    probe = CreateObject("Probe")->AddComponent<AppProbe>();
  }
  void TearDown() override {
    // The window goes first, while the driver setting and the engine it was opened with still
    // stand; the rest is undone after it.
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
    Engine::Reset();
  }

  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  // SDL_Event is a union, and motion and button events keep their coordinates in different
  // structs, so the position must be written to the one that fits the type. Coordinates are window
  // pixels with y down.
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  static SDL_Event Wheel(float y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field loses the fraction, 1.5 becoming 1, as SDL's own events do. The exact
    // amount is in preciseY, and the test with 1.5 passes only if the host reads that one.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, y down, not as pixels.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  std::unique_ptr<WindowHost> window;
  AppProbe* probe = nullptr;
  HeadlessHost host;
};

// Opening the window is enough to set the screen's size; no frame has run yet.
TEST_F(WindowHostTest, TheScreenIsTheWindow) {
  EXPECT_EQ(Screen::width(), kW);
  EXPECT_EQ(Screen::height(), kH);
}

TEST_F(WindowHostTest, MouseReachesThePointerWithYUpAtThePixelCentre) {
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  host.Step();
  EXPECT_TRUE(Input::PointerPressed());
  // Column 10 has its centre at 10.5. Row 20 counted from the top has its centre 20.5 below the
  // upper edge, which is 160 - 20.5 = 139.5 with y up.
  EXPECT_EQ(Input::PointerPosition(), Vec2(10.5f, kH - 20.5f));
  window->HandleEvent(Mouse(SDL_MOUSEMOTION, 12, 30));
  host.Step();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerDelta(), Vec2(2.f, -10.f)) << "moving down the window is moving down the screen";
  SDL_Event right = Mouse(SDL_MOUSEBUTTONUP, 12, 30);
  // Same place and same event type as a true release; only the button differs, so a host that
  // ignored the button would let go of the pointer here.
  right.button.button = SDL_BUTTON_RIGHT;
  window->HandleEvent(right);
  host.Step();
  EXPECT_TRUE(Input::PointerHeld()) << "only the left button is the pointer";
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 12, 30));
  host.Step();
  EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(WindowHostTest, WheelScrollsAwayFromTheUserAndEscapeIsTheBackKey) {
  window->HandleEvent(Wheel(2.f));
  host.Step();
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), 2.f);
  window->HandleEvent(Wheel(1.5f, true));
  host.Step();
  // The flipped flag means the sign has to be turned back. The result is -1.5 and not 0.5, so the
  // first turn of 2 lasted for its own frame only.
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), -1.5f) << "a system that turns the wheel round";

  window->HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  host.Step();
  EXPECT_TRUE(Input::BackKeyDown());
  window->HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));
  host.Step();
  EXPECT_FALSE(Input::BackKeyDown()) << "a held key's repeats are not new presses";
  window->HandleEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
  host.Step();
  EXPECT_TRUE(Input::BackKeyUp());
  window->HandleEvent(Key(SDL_KEYDOWN, SDLK_a));
  host.Step();
  EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(WindowHostTest, FingersBecomeTouchesNumberedFromZero) {
  window->HandleEvent(Finger(SDL_FINGERDOWN, 555, 0.5f, 0.25f));
  window->HandleEvent(Finger(SDL_FINGERDOWN, 777, 0.1f, 0.9f));
  host.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 0.5 of 90 columns is 45; 0.25 from the top is 0.75 from the bottom, and 0.75 of 160 is 120.
  // Unlike the mouse, no half pixel is added.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(45.f, 120.f));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  window->HandleEvent(Finger(SDL_FINGERMOTION, 555, 0.5f, 0.5f));
  // The move and the lift arrive within one frame, and the touch must then report its end, not the
  // movement.
  window->HandleEvent(Finger(SDL_FINGERUP, 555, 0.5f, 0.5f));
  host.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  window->HandleEvent(Finger(SDL_FINGERDOWN, 888, 0.2f, 0.2f));
  host.Step();
  host.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // Finger 777 keeps number 1, and 888 takes the freed 0 although it stands second in the list. A
  // touch's index and its fingerId are therefore not the same thing.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "a lifted finger's number is free again";
}

TEST_F(WindowHostTest, TheParkCameraZoomsWithTheWheelAndPansWithADrag) {
  GameObject* go = CreateObject("Main Camera");
  go->SetTag(Camera::kMainCameraTag);
  go->transform()->SetEulerAngles(Vec3(52.9f, 67.6f, 0.f));
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 20.f;
  auto* handler = go->AddComponent<CameraHandler>();
  // The limits lie well away from the sizes used, 20 before the wheel and 17 after it, so clamping
  // cannot hide a wrong zoom step.
  handler->zoomOutMin = 5.f;
  handler->zoomOutMax = 30.f;
  host.Step();
  handler->isEnablePanCamera = true;  // the tutorial keeps it off until it has run

  window->HandleEvent(Wheel(3.f));
  host.Step();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 17.f) << "wheel away from the user zooms in";

  // The world point under the middle of the window is remembered and projected again after the
  // drag. The pointer moves 30 pixels down, so with y up the point's screen height must fall; the
  // test asks for more than 10.
  const Vec3 ground = cam->ScreenToWorldPoint(Vec3(45.f, 80.f, 0.f));
  const float startY = cam->WorldToScreenPoint(ground).y;
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 45, 80));
  host.Step();
  window->HandleEvent(Mouse(SDL_MOUSEMOTION, 45, 110));
  host.Step();
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 45, 110));
  host.Step();
  EXPECT_LT(cam->WorldToScreenPoint(ground).y, startY - 10.f) << "the park follows the pointer down the window";
}

TEST_F(WindowHostTest, ClosingPausesThenQuitsAndEndsTheFrames) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  window->HandleEvent(quit);
  // Both ways of closing arrive, as SDL can send both for one closed window. The second must add
  // nothing to the list.
  window->HandleEvent(Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(probe->events, (std::vector<std::string>{"pause", "quit"}));
  EXPECT_TRUE(window->closed());
  EXPECT_FALSE(window->Frame());
}

TEST_F(WindowHostTest, MinimisingPausesAndHoldsTheGameFocusIsPassedOn) {
  ASSERT_TRUE(window->Frame());
  const int64_t frames = Time::frameCount();
  window->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  window->HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
  // A repeated minimise must not pause again: the list below has a single pause before its resume.
  window->HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(window->paused());
  // Frame still returns true while paused, since the window is alive; false is kept for a closed
  // one. Only the engine's frame is left out.
  ASSERT_TRUE(window->Frame());
  EXPECT_EQ(Time::frameCount(), frames) << "no game frame while minimised";
  window->HandleEvent(Window(SDL_WINDOWEVENT_RESTORED));
  window->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  ASSERT_TRUE(window->Frame());
  EXPECT_EQ(Time::frameCount(), frames + 1);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  // Closing a minimised window quits without a second pause.
  window->HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
  window->HandleEvent(Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(probe->events.back(), "quit");
  EXPECT_EQ(probe->events[probe->events.size() - 2], "pause");
  // The list is now blur, pause, resume, focus, pause, quit: one pause for each time the window
  // was minimised and none for the closing.
  EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "pause"), 2);
}

TEST_F(WindowHostTest, FramesStepTheEngineByTheRealTimeBetweenThem) {
  ASSERT_TRUE(window->Frame());
  EXPECT_EQ(Time::frameCount(), 1);
  ASSERT_TRUE(window->Frame());
  EXPECT_EQ(Time::frameCount(), 2);
  // Real time differs from run to run, so only its range is checked, and only after the second
  // frame, when there is an earlier one to measure from. The upper bound keeps a long stall from
  // reaching the game as one huge step.
  EXPECT_GT(Time::unscaledDeltaTime(), 0.f);
  EXPECT_LE(Time::unscaledDeltaTime(), static_cast<float>(WindowHost::kMaxFrameSeconds));
}

TEST_F(WindowHostTest, TheInterfaceIsDrawnOverTheParkAsTheSoftwareDrawsIt) {
  // An 8x8 sprite in four quarters: red, green, blue and transparent; drawn at its own size (the screen
  // is a twelfth of the reference one), so every sampler gives back its texels.
  std::vector<uint8_t> texels;
  const Rgba8 quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Integer division picks the quarter: x = 2, y = 5 gives 1 * 2 + 0 = 2, the blue one.
      const Rgba8 q = quarters[(y / 4) * 2 + x / 4];
      texels.insert(texels.end(), {q.r, q.g, q.b, q.a});
    }
  const Sprite& sprite = Sprites::Add("Quarters", 8, 8, texels);
  GameObject* root = CreateObject("Canvas");
  root->AddComponent<Canvas>();
  // 960 units are 80 pixels from the bottom, so the veil darkens rows 80 to 159 and leaves the
  // upper half, where the other panels are checked, as it was.
  Panel(root->transform(), "Veil", {0.f, 0.f}, {1080.f, 960.f}, {0.f, 0.f, 0.f, 0.5f});
  Panel(root->transform(), "Icon", {120.f, 1200.f}, {96.f, 96.f}, {1.f, 1.f, 1.f, 1.f})->SetSprite("Quarters");
  // A mask that lets only part of its child through.
  Image* box = Panel(root->transform(), "Box", {600.f, 1200.f}, {240.f, 240.f}, {1.f, 1.f, 1.f, 0.f});
  // The box is fully transparent and only lends its rectangle, columns 50 to 69 and rows 40 to 59.
  // Its child reaches 20 pixels beyond it on each side, so column 75 would be painted if the mask
  // did not cut.
  box->gameObject()->AddComponent<RectMask>();
  Panel(box->transform(), "Spill", {-240.f, -240.f}, {720.f, 720.f}, {1.f, 0.8f, 0.f, 1.f});
  host.Step();

  ASSERT_TRUE(window->Frame());
  PixelBuffer shown, software;
  ASSERT_TRUE(window->ReadPixels(shown));
  const FrameDescription& frame = window->lastFrame();
  ASSERT_FALSE(frame.ui.commands.empty());
  EXPECT_TRUE(frame.screenCanvas);
  // Both images come from one frame description, so nothing can have moved between them. The park
  // has to be filled first: it gives the image its size and the colours that the interface is
  // mixed over.
  window->renderer().Raster(frame.park, software);
  UiRasterizer().Draw(frame.ui, software);
  ASSERT_EQ(shown.width(), software.width());
  ASSERT_EQ(shown.height(), software.height());
  int differing = 0;
  for (int row = 0; row < kH; ++row)
    for (int x = 0; x < kW; ++x) {
      const Rgba8 a = shown.At(x, row), b = software.At(x, row);
      // Three levels of slack per channel leave room for different rounding when translucent
      // colours are mixed. The subtraction is done in int, so a darker first value does not wrap
      // round. Alpha is not compared.
      if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) ++differing;
    }
  EXPECT_EQ(differing, 0) << "the two backends draw the same frame";
  const Rgba8 sea = SceneRenderer::ToRgba8(SceneRenderer::kDefaultBackground);
  EXPECT_NEAR(shown.At(45, 150).b, sea.b / 2, 3) << "the half-black veil over the sea";
  // The icon covers columns 10 to 17 and rows 52 to 59.
  EXPECT_EQ(shown.At(10, 52), quarters[0]);
  EXPECT_EQ(shown.At(17, 52), quarters[1]);
  EXPECT_EQ(shown.At(10, 59), quarters[2]);
  EXPECT_EQ(shown.At(17, 59), shown.At(20, 59)) << "the transparent quarter shows the sea";
  EXPECT_EQ(shown.At(55, 50), (Rgba8{255, 204, 0, 255})) << "the masked child inside its mask";
  const Rgba8 outside = shown.At(75, 50);
  EXPECT_EQ(std::make_tuple(outside.r, outside.g, outside.b), std::make_tuple(sea.r, sea.g, sea.b))
      << "and nothing of it outside";

  // New pixels in the sprite's texture reach the window once the texture says it changed.
  UiTexture* t = UiTextures::Get(sprite.texture);
  ASSERT_NE(t, nullptr);
  // Two bytes turn the first texel from red to green, as its blue is already 0 and its alpha 255.
  // Nothing else in the scene changes, so the new colour can only come from the texture being
  // uploaded again.
  t->rgba[0] = 0;
  t->rgba[1] = 255;
  UiTextures::Touch(sprite.texture);
  ASSERT_TRUE(window->Frame());
  ASSERT_TRUE(window->ReadPixels(shown));
  EXPECT_EQ(shown.At(10, 52), quarters[1]);
}

TEST(WindowHostSize, WidthByHeightOrNothing) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  // The whole text must match: a plain sscanf for two numbers would accept both the leading space
  // and the trailing "x2". Zero, negative and overly large sides are refused too.
  const Case cases[] = {{"540x960", true, 540, 960}, {"1x1", true, 1, 1},     {"540", false, 0, 0},
                        {"540x", false, 0, 0},       {"x960", false, 0, 0},   {"0x960", false, 0, 0},
                        {"540x960x2", false, 0, 0},  {"-5x9", false, 0, 0},   {"99999x9", false, 0, 0},
                        {" 540x960", false, 0, 0}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(WindowHost::ParseSize(c.text, w, h), c.ok) << c.text;
    // The sizes are compared on success only; what a refused text leaves in them is not laid down
    // here.
    if (c.ok) {
      EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.text;
    }
  }
}

TEST(WindowHostSize, TheEnvironmentSetsTheWindowsSize) {
  Log::SetPrinting(false);
  Engine::Reset();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  WindowHostOptions o;
  o.sound = false;
  {
    setenv(WindowHost::kWindowSizeVariable, "120x200", 1);
    WindowHost window(o);
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 200);
  }
  {
    // Stands before the window so that it catches warnings from the constructor as well as from
    // Open. A bad value costs a warning, not the window.
    LogCapture cap;
    setenv(WindowHost::kWindowSizeVariable, "big", 1);
    WindowHost window(o);
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(cap.Count(LogLevel::Warning, "CRETACEA_WINDOW_SIZE=big"), 1);
    EXPECT_GT(Screen::height(), Screen::width()) << "the usual portrait window";
  }
  // The environment belongs to the whole process, so a value left behind would reach the windows
  // that later tests open.
  unsetenv(WindowHost::kWindowSizeVariable);
  unsetenv("SDL_VIDEODRIVER");
  Engine::Reset();
}

TEST(WindowHostPacing, AimsAtTheGamesRateElseTheDisplaysElseSixty) {
  // The game's rate wins over the display's even when it is lower. Zero or less counts as not set,
  // for the game in the second case and for both in the third.
  EXPECT_DOUBLE_EQ(WindowHost::FramePeriod(30, 144), 1.0 / 30);
  EXPECT_DOUBLE_EQ(WindowHost::FramePeriod(0, 75), 1.0 / 75);
  EXPECT_DOUBLE_EQ(WindowHost::FramePeriod(-1, 0), 1.0 / 60);
}

}  // namespace
}  // namespace cretacea
#endif
