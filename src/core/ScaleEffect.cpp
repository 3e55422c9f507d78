// Grow-in and shrink-out of an object.
#include "core/ScaleEffect.h"

#include "core/Util.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

namespace cretacea {

void ScaleEffect::Awake() { _localScale = transform()->localScale(); }

void ScaleEffect::OnEnable() { ScaleUp(true); }

void ScaleEffect::OnDisable() { ScaleDown(false); }

void ScaleEffect::ScaleUp(bool isDelay) {
  // A shrink still under way would fight the growth, and must not lower the size it grows to.
  TweenManager::Current().KillTarget(transform()->Id());
  transform()->SetLocalScale(_localScale);
  Util::ScaleUpStatic(transform(), isDelay);
}

void ScaleEffect::ScaleDown(bool isDelay) {
  TweenManager::Current().KillTarget(transform()->Id());
  Util::ScaleDownStatic(transform(), isDelay);
}

}  // namespace cretacea
