// Scene registry and the deferred scene switch.
#include "platform/scene/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace cretacea {
namespace {
// Keeps scene builders by name and switches scenes on request. LoadScene and LoadSceneAsync only
// queue a request; ActivatePending, called once per frame, picks the due ones and passes the last
// to LoadSceneNow, which clears the old scene and runs the builder.
std::map<std::string, SceneManager::Builder>& Registry() {
  static std::map<std::string, SceneManager::Builder> registry;
  return registry;
}
}  // namespace

SceneManager& SceneManager::Current() { return Engine::Get().scenes(); }

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::Exists(const std::string& name) { return Registry().count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) { pending_.push_back({name, 0, nullptr}); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({name, 1, op});
  return op;
}

void SceneManager::AddSceneLoaded(std::function<void(const std::string&)> callback) {
  loaded_.push_back(std::move(callback));
}

void SceneManager::LoadSceneNow(const std::string& name) {
  auto it = Registry().find(name);
  // Checked before anything is destroyed, so an unknown name leaves the current scene standing.
  if (it == Registry().end()) {
    Log::Error("Scene \"{}\" does not exist", name);
    return;
  }
  World& w = World::Current();
  w.DestroySceneObjects();
  active_ = name;
  ++loads_;
  // Opened after the old objects are gone and held until the callbacks return, so these run before
  // the new scene's create steps.
  BuildScope scope;
  it->second();
  for (auto& cb : loaded_) cb(name);
}

void SceneManager::ActivatePending() {
  if (pending_.empty()) return;
  // The latest request wins; earlier ones in the same frame are dropped but still report done.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The count is tested before it drops. A plain request starts at 0 and is due at once; an
    // async one goes from 1 to 0 and is due at the next call.
    if (it->framesLeft-- <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // Due requests have already left the queue, so a load requested while this scene builds waits
  // for a later call.
  LoadSceneNow(due.back().name);
  for (auto& p : due)
    if (p.op) {
      p.op->isDone = true;
      p.op->progress = 1.f;
    }
}

}  // namespace cretacea
