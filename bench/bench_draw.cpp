// Drawing a frame of the first island with every attraction built: gathering the park's faces, filling
// them in software, rasterizing the interface over them (the park's canvases, or a grid of panels and
// labels standing in while the park has none), and the whole software frame, at the phone's size and at
// half of it, each beside the fill as it was before the bands; the screenshot's PNG encoding beside the
// old writer; then the window's frame on SDL's renderer on a virtual X display at half size (Xvfb is
// started when there is no DISPLAY; skipped when none can be had).
#include "BuiltPark.h"
#include "core/ConstructionType.h"
#include "platform/camera/Screen.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/thread/WorkerPool.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/window/FrameDescription.h"
#include "platform/window/PixelBuffer.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/UiRasterizer.h"
#include "reference/ReferencePngWriter.h"
#include "reference/ReferenceSceneRaster.h"
#include "reference/ReferenceUiRasterizer.h"
#include "scenes/Scenes.h"
#if CRETACEA_HAS_WINDOW
#include "platform/window/sdl/WindowHost.h"
#include "window/XvfbDisplay.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace cretacea {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kWarmUpSeconds = 120.0;
// The stand-in interface: a grid of translucent panels, each with an icon and a caption.
constexpr int kGridColumns = 4, kGridRows = 8;

// The park with every attraction built, played for two minutes, once for all the benchmarks.
struct Park : BuiltPark {
  bool syntheticInterface = false;

  Park() : BuiltPark(kFrame, kWarmUpSeconds) {
    bool screenCanvas = false;
    for (const Canvas* c : Canvas::All()) screenCanvas = screenCanvas || c->mode == CanvasMode::ScreenOverlay;
    if (!screenCanvas) AddPanelGrid();
  }

  void AddPanelGrid() {
    syntheticInterface = true;
    std::vector<uint8_t> icon(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        uint8_t* p = &icon[static_cast<size_t>(y * 32 + x) * 4];
        p[0] = 255;
        p[1] = 200;
        p[2] = 40;
        p[3] = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 15 * 15 ? 255 : 0;  // a coin
      }
    Sprites::Add("BenchIcon", 32, 32, icon);
    GameObject* root = CreateObject("BenchCanvas");
    root->AddComponent<Canvas>();
    const float w = Canvas::kReferenceWidth / kGridColumns, h = Canvas::kReferenceHeight / kGridRows;
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c) {
        GameObject* panel = CreateObject("Panel", root->transform());
        panel->AddComponent<RectTransform>()->Set(Vec2(0.f), Vec2(0.f), Vec2(0.f),
                                                  Vec2(c * w + 10.f, r * h + 10.f), Vec2(w - 20.f, h - 20.f));
        panel->AddComponent<Image>()->color = Vec4(0.1f, 0.1f, 0.2f, 0.6f);
        GameObject* mark = CreateObject("Icon", panel->transform());
        mark->AddComponent<RectTransform>()->Set(Vec2(0.f, 1.f), Vec2(0.f, 1.f), Vec2(0.f, 1.f), Vec2(10.f, -10.f),
                                                 Vec2(96.f, 96.f));
        mark->AddComponent<Image>()->SetSprite("BenchIcon");
        GameObject* caption = CreateObject("Caption", panel->transform());
        caption->AddComponent<RectTransform>()->Stretch();
        caption->AddComponent<Label>("Roller coaster 12.3 k/min")->fontSize = 40.f;
      }
    host->Step();
  }
};

// Made by the first benchmark that needs it, shared by the rest, closed before the program ends.
std::unique_ptr<Park> thePark;
Park& ThePark() {
  if (!thePark) thePark = std::make_unique<Park>();
  return *thePark;
}

void AtSize(benchmark::State& state) {
  ThePark();
  Screen::SetSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ThePark().host->Step();
}

void Counters(benchmark::State& state, const FrameDescription& frame) {
  state.counters["faces"] = static_cast<double>(frame.park.faces.size());
  state.counters["ui_triangles"] = static_cast<double>(frame.ui.indices.size() / 3);
  state.counters["ui_commands"] = static_cast<double>(frame.ui.commands.size());
  state.SetLabel(ThePark().syntheticInterface ? "panel grid" : "park canvases");
}

// The frame's description: the park's faces collected, every canvas laid out and listed.
void BM_DrawDescribeFrame(benchmark::State& state) {
  AtSize(state);
  SceneRenderer renderer;
  FrameDescription frame;
  for (auto _ : state) BuildFrame(renderer, frame);
  Counters(state, frame);
}

// The fills run on worker threads: every drawing benchmark is timed by the wall clock, and each one
// has its "Reference" twin, the fill as it was before the bands, so the two are compared in one run.
template <class Raster>
void RasterPark(benchmark::State& state) {
  AtSize(state);
  SceneRenderer renderer;
  FrameDescription frame;
  BuildFrame(renderer, frame);
  PixelBuffer image;
  Raster raster;
  for (auto _ : state) raster.Raster(frame.park, image);
  Counters(state, frame);
}
void BM_DrawRasterPark(benchmark::State& state) { RasterPark<SceneRenderer>(state); }
// The banded fill on the calling thread alone: what the bands save apart from the threads.
struct OneLane {
  WorkerPool pool{0};
};
struct OneLaneSceneRenderer : OneLane, SceneRenderer {
  OneLaneSceneRenderer() { SetWorkers(&pool); }
};
struct OneLaneUiRasterizer : OneLane, UiRasterizer {
  OneLaneUiRasterizer() { SetWorkers(&pool); }
};
void BM_DrawRasterParkOneLane(benchmark::State& state) { RasterPark<OneLaneSceneRenderer>(state); }
void BM_DrawRasterParkReference(benchmark::State& state) { RasterPark<reference::ReferenceSceneRaster>(state); }

template <class Ui>
void RasterInterface(benchmark::State& state) {
  AtSize(state);
  SceneRenderer renderer;
  FrameDescription frame;
  BuildFrame(renderer, frame);
  PixelBuffer park, image;
  renderer.Raster(frame.park, park);
  Ui ui;
  for (auto _ : state) {
    state.PauseTiming();
    image = park;
    state.ResumeTiming();
    ui.Draw(frame.ui, image);
  }
  Counters(state, frame);
}
void BM_DrawRasterInterface(benchmark::State& state) { RasterInterface<UiRasterizer>(state); }
void BM_DrawRasterInterfaceOneLane(benchmark::State& state) { RasterInterface<OneLaneUiRasterizer>(state); }
void BM_DrawRasterInterfaceReference(benchmark::State& state) {
  RasterInterface<reference::ReferenceUiRasterizer>(state);
}

// What the screenshot does each frame: describe, fill the park, rasterize the interface.
template <class Park, class Ui>
void SoftwareFrame(benchmark::State& state) {
  AtSize(state);
  SceneRenderer renderer;
  FrameDescription frame;
  PixelBuffer image;
  Park park;
  Ui ui;
  for (auto _ : state) {
    BuildFrame(renderer, frame);
    park.Raster(frame.park, image);
    ui.Draw(frame.ui, image);
  }
  Counters(state, frame);
}
void BM_DrawSoftwareFrame(benchmark::State& state) { SoftwareFrame<SceneRenderer, UiRasterizer>(state); }
void BM_DrawSoftwareFrameReference(benchmark::State& state) {
  SoftwareFrame<reference::ReferenceSceneRaster, reference::ReferenceUiRasterizer>(state);
}

// A screenshot's encoding: the software frame of the park as a PNG file in memory.
template <class Writer>
void EncodePng(benchmark::State& state) {
  AtSize(state);
  SceneRenderer renderer;
  FrameDescription frame;
  PixelBuffer image;
  DrawFrameInSoftware(renderer, frame, image);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> file = Writer::Encode(image);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_kb"] = static_cast<double>(bytes) / 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.pitch()) *
                          image.height());
}
void BM_PngEncode(benchmark::State& state) { EncodePng<PngWriter>(state); }
void BM_PngEncodeReference(benchmark::State& state) { EncodePng<reference::ReferencePngWriter>(state); }

#define SIZES \
  Args({1080, 1920})->Args({540, 960})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_DrawDescribeFrame)->SIZES;
BENCHMARK(BM_DrawRasterPark)->SIZES;
BENCHMARK(BM_DrawRasterParkOneLane)->SIZES;
BENCHMARK(BM_DrawRasterParkReference)->SIZES;
BENCHMARK(BM_DrawRasterInterface)->SIZES;
BENCHMARK(BM_DrawRasterInterfaceOneLane)->SIZES;
BENCHMARK(BM_DrawRasterInterfaceReference)->SIZES;
BENCHMARK(BM_DrawSoftwareFrame)->SIZES;
BENCHMARK(BM_DrawSoftwareFrameReference)->SIZES;
BENCHMARK(BM_PngEncode)->Args({1080, 1920})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PngEncodeReference)->Args({1080, 1920})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond)->UseRealTime();

#if CRETACEA_HAS_WINDOW
// One frame of the window: events, a game step of the real time since the last frame, the frame's
// description, the park's fill and upload, the interface on the renderer, the present. No pacing.
void BM_WindowFrame(benchmark::State& state) {
  std::unique_ptr<testing::XvfbDisplay> display;
  const char* existing = std::getenv("DISPLAY");
  if (!existing || !*existing) {
    display = std::make_unique<testing::XvfbDisplay>(540, 960);
    if (!display->ok()) {
      state.SkipWithError(("no display and no virtual one: " + display->error()).c_str());
      return;
    }
    setenv("DISPLAY", display->name().c_str(), 1);
  }
  ThePark();
  WindowHostOptions options;
  options.width = 540;
  options.height = 960;
  options.sound = false;
  auto window = std::make_unique<WindowHost>(options);
  if (!window->Open()) {
    state.SkipWithError("no window could be opened");
    if (display) unsetenv("DISPLAY");
    return;
  }
  const int rate = Device::targetFrameRate();
  Device::SetTargetFrameRate(1000000);  // no wait for the next frame
  for (int i = 0; i < 10; ++i) window->Frame();
  for (auto _ : state) window->Frame();
  Device::SetTargetFrameRate(rate);
  Counters(state, window->lastFrame());
  state.SetLabel(window->rendererName() + " renderer, " + (display ? "Xvfb" : "DISPLAY") + ", " +
                 (ThePark().syntheticInterface ? "panel grid" : "park canvases"));
  window.reset();
  if (display) unsetenv("DISPLAY");
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

}  // namespace

void CloseThePark() { thePark.reset(); }

}  // namespace cretacea

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The park's objects go with a reset engine, not in the order statics happen to die at exit.
  cretacea::CloseThePark();
  return 0;
}
