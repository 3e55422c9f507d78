// The park as the benchmarks open it: the game's scenes and texts, the loading scene, then the park
// played for a warm-up at a fixed frame step.
#pragma once

#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"

#include <memory>

namespace cretacea {

inline std::unique_ptr<HeadlessHost> OpenPark(double frameSeconds, double warmUpSeconds) {
  RegisterScenes();
  Localization::Load();
  auto host = std::make_unique<HeadlessHost>(frameSeconds);
  SceneManager::Current().LoadSceneNow(FirstScene());
  host->RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 5.0);
  host->RunFor(warmUpSeconds);
  return host;
}

}  // namespace cretacea
