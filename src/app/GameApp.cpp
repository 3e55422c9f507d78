// Game start-up: services, the first scene, then the window loop or the headless run with its report.
#include "app/GameApp.h"

#include "app/ScreenshotRun.h"
#include "platform/data/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefsService.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"
#if CRETACEA_HAS_WINDOW
#include "app/window/WindowRun.h"
#endif

#include <fmt/format.h>

#include <filesystem>

namespace cretacea {
namespace {

int RunHeadless(const AppOptions& opts) {
  Engine& engine = Engine::Get();
  engine.scenes().LoadSceneNow(FirstScene());
  HeadlessHost host;
  host.RunFor(opts.gameSeconds);
  // Leaving the game saves like a phone app that is closed.
  host.Pause(true);
  host.Quit();
  fmt::print("Cretacea headless run\n");
  fmt::print("  frames: {}\n", engine.time().frameCount);
  fmt::print("  game time: {:.2f} s\n", engine.time().time);
  fmt::print("  scene: {}\n", engine.scenes().activeScene());
  return 0;
}

// The window where one can be opened; false (nothing played) without a display or a window build.
bool RunWindowed(const AppOptions& opts, int& code) {
#if CRETACEA_HAS_WINDOW
  return RunInWindow(opts, code);
#else
  return false;
#endif
}

}  // namespace

int RunGame(const AppOptions& opts) {
  std::filesystem::path dataDir = opts.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(opts.dataDir);
  auto prefs = SqlitePrefs::Open(dataDir / kPrefsFileName);
  PrefsService::SetCurrent(prefs.get());
  Random::Default().Seed(opts.seed);

  int code = 0;
  try {
    // The texts are read before the first scene, so a damaged table stops the game at once, named.
    Localization::Load();
    RegisterScenes();
    if (!opts.screenshot.empty()) {
      code = RunScreenshot(opts);
    } else if (!opts.headless && RunWindowed(opts, code)) {
      // Played in the window until it was closed.
    } else {
      code = RunHeadless(opts);
    }
  } catch (const DataError& e) {
    // Bad authored data stops the game with the file and field at fault.
    fmt::print(stderr, "error: {}\n", e.what());
    code = 2;
  }
  prefs->Flush();
  Engine::Reset();
  PrefsService::SetCurrent(nullptr);
  return code;
}

}  // namespace cretacea
