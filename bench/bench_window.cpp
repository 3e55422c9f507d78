// The window's frame at the phone's full size (1080x1920) on a virtual X display: the first island with
// every attraction built after ten minutes of play, the HUD and one open attraction popup; drawn through
// OpenGL (Mesa's CPU driver under Xvfb) and, for comparison, on SDL's renderer with the park filled in
// software (built only with the window host). Reports frames per second of wall time and the main
// thread's CPU time per frame (and the whole process's, which includes the driver's drawing threads).
#include "BuiltPark.h"
#include "core/ConstructionType.h"
#include "platform/bus/MessageBus.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "ui/ConstructionPopupBase.h"
#if CRETACEA_HAS_WINDOW
#include "platform/window/sdl/WindowHost.h"
#include "window/XvfbDisplay.h"
#endif

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace cretacea {
namespace {

#if CRETACEA_HAS_WINDOW
constexpr double kFrame = 1.0 / 60.0;
constexpr double kPlaySeconds = 600.0;
constexpr int kWidth = 1080, kHeight = 1920;

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The park played for ten minutes with one attraction's popup open, made once for both benchmarks.
struct Park : BuiltPark {
  bool popupOpen = false;

  Park() : BuiltPark(kFrame, kPlaySeconds) {
    MessageBus::Current().Send("OpenPopupConstruction_", ConstructionType::ROLLER_COASTER);
    host->RunFor(2.0);  // the popup's opening animation
    for (const ConstructionPopupBase* p : World::Current().FindObjectsOfType<ConstructionPopupBase>())
      popupOpen = popupOpen || p->state() == ConstructionPopupBase::State::Open;
  }
};

std::unique_ptr<Park> thePark;

// range(0): 1 through OpenGL, 0 on SDL's renderer.
void BM_WindowFrameFullSize(benchmark::State& state) {
  const bool gpu = state.range(0) != 0;
  std::unique_ptr<testing::XvfbDisplay> display;
  std::string saved;
  if (const char* d = std::getenv("DISPLAY")) saved = d;
  display = std::make_unique<testing::XvfbDisplay>(kWidth + 40, kHeight + 40);
  if (!display->ok()) {
    state.SkipWithError(("no virtual display: " + display->error()).c_str());
    return;
  }
  setenv("DISPLAY", display->name().c_str(), 1);
  if (!thePark) thePark = std::make_unique<Park>();
  WindowHostOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.sound = false;
  options.gpu = gpu;
  auto window = std::make_unique<WindowHost>(options);
  if (!window->Open() || window->gpu() != gpu) {
    state.SkipWithError(gpu ? "no GL context on the virtual display" : "no window could be opened");
  } else {
    const int rate = Device::targetFrameRate();
    Device::SetTargetFrameRate(1000000);  // no wait for the next frame
    for (int i = 0; i < 10; ++i) window->Frame();
    double cpu = 0;
    const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
      const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      window->Frame();
      cpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
    }
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    Device::SetTargetFrameRate(rate);
    const FrameDescription& frame = window->lastFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["main_cpu_ms"] = cpu * 1000.0 / static_cast<double>(state.iterations());
    // The driver's drawing threads too (Mesa draws on the CPU here); the X server's work is not counted.
    state.counters["process_cpu_ms"] = process * 1000.0 / static_cast<double>(state.iterations());
    state.counters["faces"] = static_cast<double>(frame.park.faces.size());
    state.counters["ui_triangles"] = static_cast<double>(frame.ui.indices.size() / 3);
    state.SetLabel(window->rendererName() + (thePark->popupOpen ? ", HUD and popup" : ", HUD (no popup opened)"));
  }
  window.reset();
  if (saved.empty())
    unsetenv("DISPLAY");
  else
    setenv("DISPLAY", saved.c_str(), 1);
}
BENCHMARK(BM_WindowFrameFullSize)->ArgName("gpu")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

}  // namespace
}  // namespace cretacea

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#if CRETACEA_HAS_WINDOW
  // The park's objects go with a reset engine, not in the order statics happen to die at exit.
  cretacea::thePark.reset();
#endif
  return 0;
}
