// Game start-up: services, the first scene, then the window loop or the headless run with its report.
#include "app/GameApp.h"

#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"

#include <fmt/format.h>

#include <cmath>

namespace cretacea {

int RunGame(const AppOptions& opts) {
  RegisterScenes();
  Engine& engine = Engine::Get();
  engine.scenes().LoadSceneNow(FirstScene());

  HeadlessHost host;
  host.RunFor(opts.gameSeconds);
  fmt::print("Cretacea headless run\n");
  fmt::print("  frames: {}\n", engine.time().frameCount);
  fmt::print("  game time: {:.2f} s\n", engine.time().time);
  fmt::print("  scene: {}\n", engine.scenes().activeScene());
  engine.SendApplicationQuit();
  return 0;
}

}  // namespace cretacea
