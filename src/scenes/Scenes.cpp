// Scene assembly for the game.
#include "scenes/Scenes.h"

#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace cretacea {
namespace {

// Turns its object slowly: the first scene shows that the frame loop runs.
class Spinner final : public Component {
 public:
  void Update() override { transform()->Rotate(Vec3(0.f, 30.f * Time::deltaTime(), 0.f)); }
};

void BuildLoading() {
  GameObject* root = CreateObject("Loading");
  GameObject* island = CreateObject("Island", root->transform());
  island->AddComponent<Spinner>();
}

}  // namespace

void RegisterScenes() { SceneManager::Register("Loading", BuildLoading); }

std::string FirstScene() { return "Loading"; }

}  // namespace cretacea
