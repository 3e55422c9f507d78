// Named scenes: a scene is an assembly function; loading destroys the non-kept objects at the end of
// the frame and builds the new scene (every object exists before any create step).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cretacea {

struct AsyncOperation {
  bool isDone = false;
  float progress = 0.f;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static SceneManager& Current();

  // Scene assembly functions are process-wide: every engine knows the same scenes.
  static void Register(const std::string& name, Builder builder);
  static bool Exists(const std::string& name);

  // Loads at the end of this frame.
  void LoadScene(const std::string& name);
  // Loads at the end of the next frame; isDone turns true once the scene is built.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Builds a scene now (host start-up and tests): unload, build, create steps.
  void LoadSceneNow(const std::string& name);
  const std::string& activeScene() const { return active_; }
  int loadCount() const { return loads_; }

  // Called after every scene is built, before its start steps.
  void AddSceneLoaded(std::function<void(const std::string&)> callback);

  // Engine frame step.
  void ActivatePending();

 private:
  struct Pending {
    std::string name;
    int framesLeft = 0;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<Pending> pending_;
  std::string active_;
  int loads_ = 0;
  std::vector<std::function<void(const std::string&)>> loaded_;
};

}  // namespace cretacea
