// Scene registration: the loading scene first, then the park.
#include "scenes/Scenes.h"

#include "core/LoadingAnim.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BackupScene.h"
#include "scenes/LoadingScene.h"

namespace cretacea {

void RegisterScenes() {
  RegisterBackupContent();
  SceneManager::Register("Loading", BuildLoadingScene);
  SceneManager::Register(LoadingAnim::kParkScene, BuildBackupScene);
}

std::string FirstScene() { return "Loading"; }

}  // namespace cretacea
