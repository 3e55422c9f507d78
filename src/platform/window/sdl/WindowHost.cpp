// SDL window, event translation, real-time frame loop with pacing, the frame drawn through OpenGL (or on
// SDL's renderer where no GL context can be made), and sound.
#define SDL_MAIN_HANDLED
#include "platform/window/sdl/WindowHost.h"

#include "platform/audio/AudioToolkit.h"
#include "platform/camera/Screen.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/host/QuitSignals.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/sdl/GlFrameRenderer.h"
#include "platform/window/sdl/SdlAudioOutput.h"

#include <SDL.h>
#if CRETACEA_HAS_TTF
#include <SDL_ttf.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace cretacea {
namespace {

// Corner text that is not shown for this many frames is let go.
constexpr uint64_t kTextKeepFrames = 120;
// Out of 255: the black box behind the corner text covers about 55 percent and lets the frame show
// through.
constexpr Uint8 kBackdropAlpha = 140;
constexpr int kMaxWindowSide = 16384;

// The draw list's vertices go to the renderer as they are: positions, colours and uvs read in place.
static_assert(sizeof(SDL_Color) == sizeof(Rgba8));
// SDL_RenderGeometryRaw is given the address of x alone and reads two floats from there, so y must
// follow x with nothing between.
static_assert(sizeof(float) * 2 == sizeof(Vec2));

// A copy of a texture for filtered drawing: each fully transparent texel takes the mean colour of its
// visible neighbours (its own alpha stays 0). The renderer blends texels with straight alpha, so the
// transparent black round a glyph or an icon would otherwise seep in as a dark fringe where it is
// sampled between texels; the software rasterizer weighs texels by their alpha and needs no copy.
void BleedIntoTransparent(const UiTexture& t, std::vector<uint8_t>& out) {
  // Colours are read from t.rgba and written to out, so a texel filled here never feeds its
  // neighbours: the bleed reaches exactly one texel beyond the visible edge.
  out = t.rgba;
  const int w = t.width, h = t.height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Byte offset of the texel, four bytes each in row order: in a texture 4 wide, x = 1 and y =
      // 2 give (2 * 4 + 1) * 4 = 36. The casts keep the product out of int range limits.
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      // Even an alpha of 1 counts as visible, so such a texel keeps its own colour.
      if (t.rgba[at + 3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // Neighbours outside the texture are skipped rather than wrapped, so a corner texel has
          // at most three to take colour from.
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t* p = &t.rgba[(static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)) * 4];
          if (p[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++n;
        }
      // With no visible neighbour the texel keeps the colour it was copied with, and the division
      // below never sees a zero.
      if (n == 0) continue;
      // Whole-number mean per channel: two visible neighbours with red 200 and 101 give 301 / 2 =
      // 150.
      for (int c = 0; c < 3; ++c) out[at + static_cast<size_t>(c)] = static_cast<uint8_t>(sum[c] / n);
    }
}

// Lets the audio toolkit own an output while the host keeps the device for its per-frame queue.
class SharedAudioOutput final : public AudioOutput {
 public:
  explicit SharedAudioOutput(std::weak_ptr<SdlAudioOutput> out) : out_(std::move(out)) {}
  void Start(const AudioVoice& v) override {
    // The locked pointer holds the device for the length of the call, so it cannot go away halfway
    // through.
    if (auto o = out_.lock()) o->Start(v);
  }
  void SetVolume(uint64_t h, float v) override {
    if (auto o = out_.lock()) o->SetVolume(h, v);
  }
  void Stop(uint64_t h) override {
    if (auto o = out_.lock()) o->Stop(h);
  }

 private:
  // Weak, so the toolkit's wrapper does not keep the device open: once Sdl lets its shared_ptr go,
  // lock() gives null and every call here does nothing.
  std::weak_ptr<SdlAudioOutput> out_;
};

}  // namespace

// Everything made through SDL, with the order of its release kept in the destructor. Open fills
// one of these step by step, so any handle may still be null when it is destroyed. Either `gl` and
// `context` are in use or `renderer` is, not both.
struct WindowHost::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlFrameRenderer> gl;  // drawing on the GPU; else `renderer`
  // The corner text for the GPU, drawn with the built-in font when its lines change.
  std::vector<std::string> overlayLines;
  PixelBuffer overlay;
  int overlayFor = 0;  // the screen height it was drawn for
  SDL_Renderer* renderer = nullptr;
  // The park's pixels as a texture, used only with `renderer`; Draw makes it anew when the size of
  // frame_ no longer matches frameW and frameH.
  SDL_Texture* frame = nullptr;
  int frameW = 0, frameH = 0;
  std::shared_ptr<SdlAudioOutput> audio;
  bool videoStarted = false;
  // Counts Draw calls and serves as the clock for CachedText::lastUsed.
  uint64_t frameNumber = 0;
#if CRETACEA_HAS_TTF
  bool ttfStarted = false;
  TTF_Font* font = nullptr;
  int fontSize = 0;
  // Set when SDL_ttf does not start or the font does not open, and not cleared while this struct
  // lives; Draw then puts the corner text into the frame with the built-in font.
  bool fontFailed = false;
  // One run of corner text, rendered white and kept under its own string, so a run that stays the
  // same from frame to frame is rendered once.
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  std::map<std::string, CachedText> texts;
  std::map<std::pair<int, int>, SDL_Texture*> icons;  // (sprite, size)
#endif
  // One renderer texture per interface texture, uploaded again when its revision changes.
  struct UiTextureCopy {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    // Number of the pixels last uploaded. UiTextureFor compares it with the table's number, so
    // changed pixels are noticed only when that number changes too.
    uint64_t revision = 0;
  };
  std::map<TextureId, UiTextureCopy> uiTextures;
  uint64_t uiGeneration = 0;  // of the texture table the copies were made from
  std::vector<TextureId> warnedTextures;
  bool warnedIndices = false;
  std::vector<int> indices;  // one command's, counted from its first vertex
  std::vector<uint8_t> upload;  // a texture's pixels on their way to the renderer

  void DropUiTextures() {
    for (auto& [id, t] : uiTextures) SDL_DestroyTexture(t.texture);
    uiTextures.clear();
  }
  // True the first time an id is reported, so a bad texture used in every frame logs one line. The
  // list is emptied when the texture table changes generation.
  bool WarnOnce(TextureId id) {
    if (std::find(warnedTextures.begin(), warnedTextures.end(), id) != warnedTextures.end()) return false;
    warnedTextures.push_back(id);
    return true;
  }
  // Gives the renderer's copy of an interface texture, making or refreshing it on the way. Null
  // means the texture cannot be drawn, and DrawInterface then leaves the command out.
  SDL_Texture* UiTextureFor(TextureId id) {
    if (uiGeneration != UiTextures::generation()) {
      // The table was cleared (an engine reset): its ids now name other textures.
      DropUiTextures();
      warnedTextures.clear();
      uiGeneration = UiTextures::generation();
    }
    const UiTexture* t = UiTextures::Get(id);
    // The bleed and the upload below both read width * height * 4 bytes, so a buffer of another
    // length is refused before either runs.
    if (!t || t->width <= 0 || t->height <= 0 ||
        t->rgba.size() != static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4) {
      if (WarnOnce(id)) Log::Warning("Window: texture {} is unknown or damaged; what is drawn with it is left out", id);
      return nullptr;
    }
    UiTextureCopy& copy = uiTextures[id];
    // A texture's size is fixed when it is made, so a new size needs a new texture. Resetting the
    // whole entry also puts its revision back to 0, as the new texture holds no pixels yet.
    if (copy.texture && (copy.w != t->width || copy.h != t->height)) {
      SDL_DestroyTexture(copy.texture);
      copy = {};
    }
    if (!copy.texture) {
      copy.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width, t->height);
      if (!copy.texture) {
        if (WarnOnce(id)) Log::Warning("Window: cannot make texture {} ({}x{}): {}", id, t->width, t->height, SDL_GetError());
        // The lookup above has already added an empty entry; it is taken out again, and the next
        // use of this id tries once more.
        uiTextures.erase(id);
        return nullptr;
      }
      SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
      // Smooth when scaled, as the software rasterizer samples (bilinear).
      SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
      copy.w = t->width;
      copy.h = t->height;
    }
    if (copy.revision != t->revision) {
      BleedIntoTransparent(*t, upload);
      // Rows are tightly packed, hence the pitch of four bytes times the width.
      SDL_UpdateTexture(copy.texture, nullptr, upload.data(), t->width * 4);
      copy.revision = t->revision;
    }
    return copy.texture;
  }

  // Also called when the font size changes, since both the texts and the icons are made to that
  // size.
  void DropTexts() {
#if CRETACEA_HAS_TTF
    for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
    texts.clear();
    for (auto& [k, t] : icons) SDL_DestroyTexture(t);
    icons.clear();
#endif
  }

  void DropGl() {
    // The GL renderer goes while its context still exists, so its destructor can still free what
    // it made there.
    gl.reset();
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
  }

  // Releases in order of dependence: textures before the renderer that owns them (SDL frees a
  // renderer's textures with it), the font before TTF_Quit, renderer and context before the
  // window, and SDL_Quit last. Each step checks its handle, because Open may give up at any point.
  ~Sdl() {
    DropTexts();
    DropUiTextures();
#if CRETACEA_HAS_TTF
    if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
#endif
    if (audio) {
      // The toolkit lets go of its wrapper first, then the device is released while SDL is still
      // running.
      AudioToolkit::Current().SetOutput(nullptr);
      audio.reset();
    }
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    DropGl();
    if (window) SDL_DestroyWindow(window);
    // Set only after SDL_Init succeeded, so a failed start is not answered with SDL_Quit.
    if (videoStarted) SDL_Quit();
  }
};

WindowHost::WindowHost(WindowHostOptions options) : options_(std::move(options)) {}

// Defined here because unique_ptr needs the full Sdl type to delete it, and the header only
// declares it.
WindowHost::~WindowHost() = default;

// Close only sets closed_: the window handle outlives it, so the handle alone does not tell
// whether the host is open.
bool WindowHost::isOpen() const { return sdl_ && sdl_->window && !closed_; }

bool WindowHost::Open() {
  if (isOpen()) return true;
  // Built in a local: each early return below destroys it and undoes the steps already taken, and
  // sdl_ is touched only once everything has worked.
  auto sdl = std::make_unique<Sdl>();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Info("Window: no display ({})", SDL_GetError());
    return false;
  }
  sdl->videoStarted = true;
  // SDL falls back to drivers that show nothing when there is no display; those count only when asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint must equal the driver's name, apart from case, for such a driver to be accepted:
  // "offscreen" asked and "offscreen" running goes on, while "offscreen" running unasked ends in
  // false.
  const bool showsNothing =
      driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
  if (showsNothing && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    Log::Info("Window: no display (only SDL's {} video driver)", driver);
    return false;
  }

  int w = options_.width, h = options_.height;
  // The options count only when both sides are given; with one missing, both come from the
  // environment variable or, failing that, from the display.
  if (w <= 0 || h <= 0) {
    if (const char* asked = std::getenv(kWindowSizeVariable); asked && *asked) {
      if (!ParseSize(asked, w, h)) {
        Log::Warning("Window: {}={} is not a size such as 540x960; the usual size is used", kWindowSizeVariable, asked);
        // ParseSize leaves w and h as they were when it fails. Clearing both makes the display
        // decide, even if the options had named one side.
        w = h = 0;
      }
    }
  }
  if (w <= 0 || h <= 0) {
    // As tall as the display allows (up to half the phone screen), in the phone's shape.
    SDL_Rect usable{0, 0, Screen::kDefaultWidth / 2, Screen::kDefaultHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A usable height of 1040 gives 936, unless half the phone's height is less. std::clamp needs
    // its bounds in order, so that half must stay at 240 or more.
    h = std::clamp(usable.h * 9 / 10, 240, Screen::kDefaultHeight / 2);
    // Multiplied before it is divided: for a portrait shape the whole-number ratio of width to
    // height alone would be 0.
    w = h * Screen::kDefaultWidth / Screen::kDefaultHeight;
  }
  std::string noGl;
  if (options_.gpu && !OpenGl(*sdl, w, h, noGl))
    Log::Info("Window: no GL context ({}); drawing with SDL's renderer", noGl);
  // OpenGl leaves no window behind when it fails, so a plain one is made here without the OpenGL
  // flag.
  if (!sdl->gl) {
    sdl->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE);
    if (!sdl->window) {
      Log::Info("Window: cannot open a window ({})", SDL_GetError());
      return false;
    }
    // The accelerated renderer is preferred and the software one tried next; only when both fail
    // is the window given up.
    sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl->renderer) sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl->renderer) {
      Log::Info("Window: cannot draw in the window ({})", SDL_GetError());
      return false;
    }
  }
#if CRETACEA_HAS_TTF
  if (TTF_Init() == 0) {
    sdl->ttfStarted = true;
  } else {
    Log::Warning("Window: no TrueType text ({}); the built-in font is used", TTF_GetError());
    sdl->fontFailed = true;
  }
#endif
  // Sound is optional: if no device opens, the window still does and the toolkit's output is left
  // as it was.
  if (options_.sound) {
    if (std::unique_ptr<SdlAudioOutput> out = SdlAudioOutput::Open()) {
      sdl->audio = std::shared_ptr<SdlAudioOutput>(std::move(out));
      AudioToolkit::Current().SetOutput(std::make_unique<SharedAudioOutput>(sdl->audio));
    }
  }
  sdl_ = std::move(sdl);
  closed_ = false;
  paused_ = false;
  // 0 marks that no frame has run yet, so the first Frame steps by 0 seconds instead of by the
  // time since the counter began.
  lastFrame_ = 0;
  // The window may not have come out at the size asked for, so the screen takes the size actually
  // obtained before the first frame and before the log line.
  SyncScreenSize();
  Log::Info("Window: {}x{} pixels, {} renderer", Screen::width(), Screen::height(), rendererName());
  return true;
}

// Makes window, context and GL renderer together: on success all three are set, on failure all are
// null again and `reason` says why. The attributes have to be set before SDL_CreateWindow, which
// picks the pixel format from them.
bool WindowHost::OpenGl(Sdl& sdl, int w, int h, std::string& reason) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The message comes in as a string of its own, copied before the clean-up calls below can
  // overwrite SDL's error text. The context goes before its window, and the attributes are reset
  // so that the fallback window does not inherit them.
  auto giveUp = [&](std::string why) {
    reason = std::move(why);
    sdl.DropGl();
    if (sdl.window) SDL_DestroyWindow(sdl.window);
    sdl.window = nullptr;
    SDL_GL_ResetAttributes();
    return false;
  };
  sdl.window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
  if (!sdl.window) return giveUp(SDL_GetError());
  bool es = true;
  sdl.context = SDL_GL_CreateContext(sdl.window);
  if (!sdl.context) {
    // A desktop driver without ES contexts: the same calls exist in GL 3.3's core profile.
    const std::string esError = SDL_GetError();
    es = false;
    // Only the context's attributes change, so the second attempt uses the same window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl.context = SDL_GL_CreateContext(sdl.window);
    if (!sdl.context) return giveUp("ES 3.0: " + esError + "; GL 3.3 core: " + SDL_GetError());
  }
  // GL calls act on the current context, so this has to come before Init.
  if (SDL_GL_MakeCurrent(sdl.window, sdl.context) != 0) return giveUp(SDL_GetError());
  // The host paces the frames itself; a swap that also waits for the display would wait twice.
  SDL_GL_SetSwapInterval(0);
  sdl.gl = std::make_unique<GlFrameRenderer>();
  std::string error;
  // `es` tells Init which of the two kinds of context it has been given.
  if (!sdl.gl->Init(&SDL_GL_GetProcAddress, es, error)) return giveUp(error);
  return true;
}

bool WindowHost::gpu() const { return sdl_ && sdl_->gl; }

std::string WindowHost::rendererName() const {
  if (sdl_ && sdl_->gl) return sdl_->gl->name();
  SDL_RendererInfo info{};
  if (!sdl_ || !sdl_->renderer || SDL_GetRendererInfo(sdl_->renderer, &info) != 0 || !info.name) return {};
  return info.name;
}

bool WindowHost::ReadPixels(PixelBuffer& out) const {
  if (sdl_ && sdl_->gl) {
    // The shown buffer cannot be read back: the last frame is drawn again, as it was, and read.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    // Takes the cached corner image instead of calling overlay_ again, which could return newer
    // lines than the ones on screen.
    const bool corner = overlay_ && !description_.screenCanvas && !sdl_->overlay.empty();
    // Drawn into the back buffer without a swap, so the window goes on showing what it showed.
    sdl_->gl->Draw(description_, w, h, corner ? &sdl_->overlay : nullptr);
    return sdl_->gl->ReadPixels(w, h, out);
  }
  if (!sdl_ || !sdl_->renderer) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_->renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
  out.Resize(w, h);
  return SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(),
                              static_cast<int>(out.pitch())) == 0;
}

// width and height are written only when both numbers are good, so a caller's values survive a bad
// text.
bool WindowHost::ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](const char* from, const char* to, int& out) {
    const auto [end, ec] = std::from_chars(from, to, out);
    // The whole piece must be one number: "540x960px" fails because parsing stops at the p, "540x"
    // because the second piece is empty, "0x960" and "20000x960" because of the range. A number
    // too large for int fails through ec.
    return ec == std::errc() && end == to && from != to && out >= 1 && out <= kMaxWindowSide;
  };
  int w = 0, h = 0;
  const char* s = text.data();
  if (!number(s, s + x, w) || !number(s + x + 1, s + text.size(), h)) return false;
  width = w;
  height = h;
  return true;
}

// Keeps Screen at the size in real pixels, which on a high-density display can be larger than the
// window's size in its own units.
void WindowHost::SyncScreenSize() {
  if (!sdl_) return;
  int w = 0, h = 0;
  if (sdl_->gl) {
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
  } else if (!sdl_->renderer || SDL_GetRendererOutputSize(sdl_->renderer, &w, &h) != 0) {
    return;
  }
  // An empty drawing area leaves the last good size in place, so Screen never takes a zero side
  // from here.
  if (w < 1 || h < 1) return;
  if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
}

double WindowHost::FramePeriod(int targetFrameRate, int displayRefreshRate) {
  // A positive target wins over the display: (30, 144) gives 1/30 s, (0, 144) gives 1/144 s and
  // (0, 0) gives 1/60 s.
  int rate = targetFrameRate > 0 ? targetFrameRate : displayRefreshRate;
  if (rate <= 0) rate = kFallbackFrameRate;
  return 1.0 / rate;
}

void WindowHost::Run() {
  while (Frame()) {
  }
}

bool WindowHost::Frame() {
  if (!isOpen()) return false;
  // Taken before the events are handled, so the time spent on events, step and drawing counts
  // towards the frame's period in Pace.
  const uint64_t start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // A quit asked by the system (SIGTERM, SIGINT, SIGHUP) closes like the window's close button.
  if (QuitSignals::Requested()) Close();
  // Checked before the step, so the engine is not stepped again after it has been told to quit.
  if (closed_) return false;

  const double elapsed = lastFrame_ ? static_cast<double>(start - lastFrame_) / frequency : 0.0;
  // Updated before the pause check as well, so the first frame after a pause does not count the
  // whole pause as elapsed time.
  lastFrame_ = start;
  Engine& engine = Engine::Get();
  if (paused_) {
    // A minimised game does not run; only the clock of real time goes on.
    engine.AdvanceRealtime(elapsed);
    // Sleeps until an event comes or 100 ms pass, which keeps a paused game from spinning. With a
    // null pointer the event stays in the queue for the next call's SDL_PollEvent.
    SDL_WaitEventTimeout(nullptr, 100);
    return true;
  }
  const double dt = std::min(elapsed, kMaxFrameSeconds);
  // After a stall of 2 s the game steps by 1/3 s and the other 1.67 s go to the real-time clock
  // alone, so that clock loses nothing.
  if (elapsed > dt) engine.AdvanceRealtime(elapsed - dt);
  engine.Step(dt);
  // Tick follows the step and Pump follows both, so sounds the step asks for can reach the device
  // in the same frame.
  AudioToolkit::Current().Tick();
  if (sdl_->audio) sdl_->audio->Pump();
  Draw();
  Pace(start);
  return !closed_;
}

// Waits until one period after the frame's start. The deadline comes from this frame alone, so a
// late frame is not made up for by hurrying the next ones, and a frame already over its period
// returns at once.
void WindowHost::Pace(uint64_t frameStart) {
  SDL_DisplayMode mode{};
  // A rate of 0 stands for unknown and sends FramePeriod on to its fallback.
  const int displayRate = SDL_GetWindowDisplayMode(sdl_->window, &mode) == 0 ? mode.refresh_rate : 0;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto deadline =
      frameStart + static_cast<uint64_t>(FramePeriod(Device::targetFrameRate(), displayRate) * frequency);
  while (true) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= deadline) break;
    // At 60 frames a second, a frame that took 5 ms has about 11.67 ms left: it sleeps 10 ms, then
    // loops with delays of 0 until the deadline.
    const double ms = static_cast<double>(deadline - now) * 1000.0 / frequency;
    // Sleep the coarse part (sleeps overshoot by about a millisecond), then yield for the rest.
    SDL_Delay(ms > 2.0 ? static_cast<Uint32>(ms - 1.0) : 0);
  }
}

// Keeps the corner text as an image, so unchanged lines cost no drawing. Needs overlay_ to be set,
// which Draw checks. The pointer leads into sdl_ and holds good only until the image is next
// changed.
const PixelBuffer* WindowHost::OverlayImage() {
  std::vector<std::string> lines = overlay_();
  if (lines != sdl_->overlayLines || sdl_->overlayFor != Screen::height()) {
    // Drawn over a transparent screen, then cut down to the corner the text takes.
    PixelBuffer full(Screen::width(), Screen::height(), Rgba8{0, 0, 0, 0});
    OverlayText::Draw(full, lines);
    // Starting at -1 makes a screen without a visible pixel come out as a 0 by 0 image, for which
    // the method returns null.
    int right = -1, bottom = -1;
    for (int row = 0; row < full.height(); ++row)
      for (int x = 0; x < full.width(); ++x)
        if (full.data()[(static_cast<size_t>(row) * static_cast<size_t>(full.width()) + static_cast<size_t>(x)) * 4 + 3]) {
          right = std::max(right, x);
          bottom = row;
        }
    // The cut starts at the top left corner, so only the far edges are searched for: right = 99
    // and bottom = 19 give an image of 100 by 20.
    sdl_->overlay.Resize(right + 1, bottom + 1, Rgba8{0, 0, 0, 0});
    // Copied row by row, because the cut image's rows are shorter than the full screen's.
    for (int row = 0; row <= bottom; ++row)
      std::copy_n(full.data() + static_cast<size_t>(row) * full.pitch(), sdl_->overlay.pitch(),
                  sdl_->overlay.data() + static_cast<size_t>(row) * sdl_->overlay.pitch());
    sdl_->overlayLines = std::move(lines);
    sdl_->overlayFor = Screen::height();
  }
  return sdl_->overlay.empty() ? nullptr : &sdl_->overlay;
}

void WindowHost::Draw() {
  SDL_Renderer* ren = sdl_->renderer;
  ++sdl_->frameNumber;
  // The size is settled before BuildFrame fills description_, which both ways of drawing below use
  // and ReadPixels draws from again.
  SyncScreenSize();
  BuildFrame(renderer_, description_);
  if (sdl_->gl) {
    // The corner text stands in for the HUD's figures until a screen canvas draws them.
    const PixelBuffer* corner = overlay_ && !description_.screenCanvas ? OverlayImage() : nullptr;
    if (!corner) sdl_->overlay.Resize(0, 0);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    sdl_->gl->Draw(description_, w, h, corner);
    SDL_GL_SwapWindow(sdl_->window);
    return;
  }
  renderer_.Raster(description_.park, frame_);
  // The corner text stands in for the HUD's figures until a screen canvas draws them.
  const bool corner = overlay_ && !description_.screenCanvas;
  bool ttfText = false;
#if CRETACEA_HAS_TTF
  ttfText = !sdl_->fontFailed;
#endif
  // The built-in text goes into the pixels before they are uploaded, so it lies under the
  // interface; TrueType text is drawn after the interface and lies over it.
  if (corner && !ttfText) OverlayText::Draw(frame_, overlay_());

  // When the texture cannot be made the size is still noted, and the null handle makes the next
  // frame try again. Until then the interface is drawn over plain black.
  if (!sdl_->frame || sdl_->frameW != frame_.width() || sdl_->frameH != frame_.height()) {
    if (sdl_->frame) SDL_DestroyTexture(sdl_->frame);
    sdl_->frame =
        SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame_.width(), frame_.height());
    sdl_->frameW = frame_.width();
    sdl_->frameH = frame_.height();
    if (!sdl_->frame) Log::Warning("Window: cannot make the frame texture ({})", SDL_GetError());
  }
  SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
  SDL_RenderClear(ren);
  if (sdl_->frame) {
    // Both the buffer and SDL keep rows top first; the renderer has already turned the screen's y-up.
    SDL_UpdateTexture(sdl_->frame, nullptr, frame_.data(), static_cast<int>(frame_.pitch()));
    SDL_RenderCopy(ren, sdl_->frame, nullptr, nullptr);
  }
  DrawInterface(description_.ui);
  if (corner && ttfText) DrawOverlay();
  SDL_RenderPresent(ren);
}

// Draws the commands in list order, so later ones cover earlier ones. A command that cannot be
// drawn is skipped on its own and the rest still go through.
void WindowHost::DrawInterface(const UiDrawList& list) {
  if (list.commands.empty()) return;
  SDL_Renderer* ren = sdl_->renderer;
  SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
  const size_t vertexCount = list.vertices.size();
  for (const UiDrawCmd& cmd : list.commands) {
    // Cut down to whole triangles: 8 indices draw as 6, and fewer than 3 draw nothing.
    const size_t first = cmd.firstIndex, count = cmd.indexCount / 3 * 3;
    if (count == 0) continue;
    // The command's vertices run between its lowest and highest index; the renderer gets only those.
    bool valid = first + count <= list.indices.size();
    uint32_t low = std::numeric_limits<uint32_t>::max(), high = 0;
    // The loop runs only when the index range lies inside the list, so a bad command is not read
    // past its end.
    for (size_t i = first; valid && i < first + count; ++i) {
      low = std::min(low, list.indices[i]);
      high = std::max(high, list.indices[i]);
    }
    // The span is kept below the largest int because high - low + 1 is passed to SDL as an int.
    valid = valid && high < vertexCount && high - low < static_cast<uint32_t>(std::numeric_limits<int>::max());
    if (!valid) {
      if (!sdl_->warnedIndices) Log::Warning("Window: a draw command names indices or vertices past its lists; it is left out");
      sdl_->warnedIndices = true;
      continue;
    }
    SDL_Texture* texture = nullptr;
    // The white texture needs no lookup: SDL takes a null texture as plain vertex colours.
    if (cmd.texture != kWhiteTexture) {
      texture = sdl_->UiTextureFor(cmd.texture);
      if (!texture) continue;
    }
    if (cmd.clipped) {
      if (cmd.clip.w <= 0 || cmd.clip.h <= 0) continue;
      const SDL_Rect clip{cmd.clip.x, cmd.clip.y, cmd.clip.w, cmd.clip.h};
      SDL_RenderSetClipRect(ren, &clip);
    } else {
      // The clip rectangle stays set in the renderer, so a command without one must clear what the
      // command before it left.
      SDL_RenderSetClipRect(ren, nullptr);
    }
    sdl_->indices.resize(count);
    // Counted from the lowest vertex: indices 100, 102, 101 with low = 100 become 0, 2, 1, and SDL
    // is handed three vertices starting at number 100.
    for (size_t i = 0; i < count; ++i) sdl_->indices[i] = static_cast<int>(list.indices[first + i] - low);
    const UiVertex& v = list.vertices[low];
    const int stride = static_cast<int>(sizeof(UiVertex));
    SDL_RenderGeometryRaw(ren, texture, &v.pos.x, stride, reinterpret_cast<const SDL_Color*>(&v.color), stride,
                          texture ? &v.uv.x : nullptr, texture ? stride : 0, static_cast<int>(high - low + 1),
                          sdl_->indices.data(), static_cast<int>(count), static_cast<int>(sizeof(int)));
  }
  // Cleared so that the corner text and the next frame's full-window copy are not cut to the last
  // command's rectangle.
  SDL_RenderSetClipRect(ren, nullptr);
}

void WindowHost::DrawOverlay() {
#if CRETACEA_HAS_TTF
  const std::vector<std::string> lines = overlay_();
  if (lines.empty()) return;
  SDL_Renderer* ren = sdl_->renderer;
  // Follows the screen's height: 960 pixels give size 24, and anything under 480 stays at 12.
  const int size = std::max(12, Screen::height() / 40);
  if (!sdl_->font || sdl_->fontSize != size) {
    if (sdl_->font) TTF_CloseFont(sdl_->font);
    // What was rendered at the old size would otherwise be found again under the same strings.
    sdl_->DropTexts();
    sdl_->font = TTF_OpenFont(options_.fontPath.c_str(), size);
    sdl_->fontSize = size;
    if (!sdl_->font) {
      Log::Warning("Window: cannot open the font {} ({}); the built-in font is used", options_.fontPath,
                   TTF_GetError());
      // This frame goes without corner text; from the next one Draw sees the flag and uses the
      // built-in font.
      sdl_->fontFailed = true;
      return;
    }
  }
  const uint64_t now = sdl_->frameNumber;
  // Finds or renders one run and marks it as used in this frame. The pointer stays good while
  // further runs are added, because a std::map does not move its entries.
  auto text = [&](const std::string& s) -> Sdl::CachedText* {
    auto it = sdl_->texts.find(s);
    if (it == sdl_->texts.end()) {
      SDL_Surface* surface = TTF_RenderUTF8_Blended(sdl_->font, s.c_str(), SDL_Color{255, 255, 255, 255});
      if (!surface) return nullptr;
      Sdl::CachedText t{SDL_CreateTextureFromSurface(ren, surface), surface->w, surface->h, now};
      SDL_FreeSurface(surface);
      if (!t.texture) return nullptr;
      it = sdl_->texts.emplace(s, t).first;
    }
    it->second.lastUsed = now;
    return &it->second;
  };
  // Four fifths of the font's ascent, so an icon sits level with the letters: an ascent of 20
  // gives 16 pixels.
  const int iconSize = TTF_FontAscent(sdl_->font) * 4 / 5;
  auto icon = [&](int sprite) -> SDL_Texture* {
    auto key = std::make_pair(sprite, iconSize);
    if (auto it = sdl_->icons.find(key); it != sdl_->icons.end()) return it->second;
    PixelBuffer pixels(iconSize, iconSize, Rgba8{0, 0, 0, 0});
    OverlayText::DrawIcon(pixels, 0, 0, iconSize, sprite);
    SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, iconSize, iconSize);
    if (t) {
      SDL_UpdateTexture(t, nullptr, pixels.data(), static_cast<int>(pixels.pitch()));
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // A failed texture is stored as null too, so it is not tried again in each frame; the drawing
    // pass then leaves the icon's space empty.
    sdl_->icons[key] = t;
    return t;
  };

  const int margin = std::max(4, size / 3);
  const int lineSkip = TTF_FontLineSkip(sdl_->font);
  const int gap = size / 5;
  std::vector<std::vector<TextRun>> parsed;
  int widest = 0;
  // A first pass only measures, since the backdrop has to be drawn before the text that lies on
  // it.
  for (const std::string& line : lines) {
    parsed.push_back(OverlayText::Runs(line));
    int w = 0;
    for (const TextRun& r : parsed.back()) {
      if (r.isSprite) {
        w += iconSize + gap;
      } else if (Sdl::CachedText* t = text(r.text)) {
        w += t->w + gap;
      }
    }
    // Takes off the gap after the last run: runs of 40 and 20 with a gap of 4 add up to 68 and
    // measure 64. A line without runs would come to -gap, and the maximum ignores it.
    widest = std::max(widest, w - gap);
  }
  SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(ren, 0, 0, 0, kBackdropAlpha);
  // One margin lies outside the box and one inside, so the text starts at twice the margin: with
  // size 24 the box begins at 8 and the text at 16.
  const SDL_Rect backdrop{margin, margin, widest + 2 * margin, static_cast<int>(lines.size()) * lineSkip + 2 * margin};
  SDL_RenderFillRect(ren, &backdrop);
  int top = 2 * margin;
  for (const auto& runs : parsed) {
    int x = 2 * margin;
    for (const TextRun& r : runs) {
      if (r.isSprite) {
        if (SDL_Texture* t = icon(r.sprite)) {
          // Centred in the line's height, as the text runs are, so icons and letters share a
          // middle line.
          const SDL_Rect dst{x, top + (lineSkip - iconSize) / 2, iconSize, iconSize};
          SDL_RenderCopy(ren, t, nullptr, &dst);
        }
        // Moves on even when the icon could not be drawn, to match the width measured above.
        x += iconSize + gap;
      } else if (Sdl::CachedText* t = text(r.text)) {
        const SDL_Rect dst{x, top + (lineSkip - t->h) / 2, t->w, t->h};
        SDL_RenderCopy(ren, t->texture, nullptr, &dst);
        x += t->w + gap;
      }
    }
    top += lineSkip;
  }
  // The money figure changes all the time: forget the texts no longer shown.
  for (auto it = sdl_->texts.begin(); it != sdl_->texts.end();) {
    // Runs after drawing, so whatever is on screen has lastUsed equal to now. lastUsed is never
    // ahead of now, so the unsigned difference cannot wrap.
    if (now - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = sdl_->texts.erase(it);
    } else {
      ++it;
    }
  }
#endif
}

void WindowHost::SetPaused(bool paused) {
  // Several events can report the same change, such as minimising and entering the background; the
  // engine hears of it once.
  if (paused == paused_) return;
  paused_ = paused;
  Engine::Get().SendApplicationPause(paused);
}

void WindowHost::Close() {
  // Closing the last window makes SDL send both a window close and a quit event; the second one
  // stops here.
  if (closed_) return;
  // Closing the window is leaving the game: it is paused first (it saves), then told it quits.
  SetPaused(true);
  Engine::Get().SendApplicationQuit();
  closed_ = true;
}

// Gives a finger the lowest slot no other finger holds: with 0 and 1 down, lifting 0 lets the next
// finger take 0. An unknown finger is added to the map, so callers that must not add one check the
// map first.
int WindowHost::FingerSlot(int64_t sdlFinger) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  int slot = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [slot](const auto& f) { return f.second == slot; })) ++slot;
  fingers_[sdlFinger] = slot;
  return slot;
}

void WindowHost::ReleaseFinger(int64_t sdlFinger) { fingers_.erase(sdlFinger); }

void WindowHost::HandleEvent(const SDL_Event& e) {
  // Window pixels to screen pixels: x from the left, y from the bottom, at the pixel's centre.
  int winW = Screen::width(), winH = Screen::height();
  if (sdl_ && sdl_->window) SDL_GetWindowSize(sdl_->window, &winW, &winH);
  // Screen pixels per window unit. With a window of 540x960 on a screen of 1080x1920 both factors
  // are 2, and a click at (0, 0) becomes (1, 1919).
  const float sx = winW > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(winW) : 1.f;
  const float sy = winH > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(winH) : 1.f;
  auto mouse = [&](int x, int y) {
    return Vec2((static_cast<float>(x) + 0.5f) * sx,
                static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f) * sy);
  };
  // SDL gives touch positions as fractions of the window from the top left, so only y is turned
  // over and no window size is needed.
  auto finger = [&](float nx, float ny) {
    return Vec2(nx * static_cast<float>(Screen::width()), (1.f - ny) * static_cast<float>(Screen::height()));
  };
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Close();
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Only the screen size is taken over here; Draw makes the frame texture anew when it
          // finds the new size.
          SyncScreenSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Engine::Get().SendApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Engine::Get().SendApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Close();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::FeedPointerMove(mouse(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      // Positive away from the user, whatever way the system turns the wheel.
      float delta = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      if (delta != 0.f) Input::FeedScroll(delta);
      break;
    }
    case SDL_FINGERDOWN:
      Input::FeedTouchDown(FingerSlot(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // Motion of a finger whose press was not seen is dropped; FingerSlot would otherwise give it
      // a slot without a touch having begun.
      if (fingers_.contains(e.tfinger.fingerId))
        Input::FeedTouchMove(FingerSlot(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (fingers_.contains(e.tfinger.fingerId)) {
        // The slot is looked up before the finger is released; the other way round, FingerSlot
        // would add the finger again and might return a different slot.
        Input::FeedTouchUp(FingerSlot(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
        ReleaseFinger(e.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are dropped, so a key held down gives one press and one release.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        Input::FeedBackKey(e.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

}  // namespace cretacea
