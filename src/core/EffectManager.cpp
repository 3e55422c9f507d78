// Pooled effects at a position.
#include "core/EffectManager.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"

namespace cretacea {
namespace {
// Places pooled effects in the scene for callers that reach the manager through Instance(). Each
// named effect hands its pool name to Show, which asks the current object pool for an object with
// no rotation.
SceneSingleton<EffectManager> s_instance;
}  // namespace

EffectManager* EffectManager::Instance() { return s_instance.Get(); }

void EffectManager::Awake() {
  // A kept copy already marked for destruction does not count, so a new copy can take its place
  // while the old one is still being removed.
  if (Instance() && Instance() != this && !Instance()->destroyMarked()) {
    Destroy(gameObject());
    return;
  }
  s_instance.Set(this);
}

GameObject* EffectManager::Show(const std::string& pool, const Vec3& position) {
  ObjectPool* pools = ObjectPool::Current();
  if (!pools) {
    Log::Error("EffectManager: no object pool in the scene for \"{}\"", pool);
    return nullptr;
  }
  return pools->Spawn(pool, position, Math::Identity());
}

void EffectManager::ShowMoneyEffect(const Vec3& position) { Show(_moneyFX, position); }
void EffectManager::ShowTakePhotoEffect(const Vec3& position) { Show(_takePhotoFX, position); }
void EffectManager::ShowTakeGuestFx(const Vec3& position) { Show(_takeGuestFx, position); }
GameObject* EffectManager::ShowCollectMoneyFx(const Vec3& position) { return Show(_collectMoneyFx, position); }

}  // namespace cretacea
