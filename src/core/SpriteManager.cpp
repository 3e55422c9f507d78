// The kept sprite catalogue.
#include "core/SpriteManager.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea {
namespace {

const bool kResetRegistered = [] {
  Engine::OnReset([] { SpriteManager::Instance = nullptr; });
  return true;
}();

}  // namespace

SpriteManager* SpriteManager::Instance = nullptr;

SpriteManager::~SpriteManager() {
  if (Instance == this) Instance = nullptr;
}

void SpriteManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SpriteManager::Awake() {
  if (Instance && Instance != this && !Instance->destroyMarked()) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  World::Current().DontDestroyOnLoad(gameObject());
}

}  // namespace cretacea
