// The kept sprite catalogue.
#include "core/SpriteManager.h"

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/scene/World.h"

namespace cretacea {
namespace {
// Keeps one instance across scene loads: Awake destroys the object of a later copy, but lets the
// newcomer take over when the registered one is already marked for destruction.
SceneSingleton<SpriteManager> s_instance;
}  // namespace

SpriteManager* SpriteManager::Instance() { return s_instance.Get(); }

void SpriteManager::Awake() {
  if (Instance() && Instance() != this && !Instance()->destroyMarked()) {
    Destroy(gameObject());
    return;
  }
  s_instance.Set(this);
  World::Current().DontDestroyOnLoad(gameObject());
}

}  // namespace cretacea
