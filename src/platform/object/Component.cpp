// Component basics: owner access and the enabled flag with its enable/disable steps.
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea {

// Owner queries fall back to null, an empty name or false while no object is attached. SetEnabled
// stores the flag, then passes the change to the current World.
Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyMarked_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already stored, so a change made before Awake or on an inactive object is kept
  // without notice.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  World& w = World::Current();
  if (on)
    w.NotifyEnable(this);
  else
    w.NotifyDisable(this);
}

}  // namespace cretacea
