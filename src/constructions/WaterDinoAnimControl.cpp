// Water dinosaur animation: the train's multiplier to the animator's "Multiplier".
#include "constructions/WaterDinoAnimControl.h"

#include "constructions/SubWaterDino.h"
#include "platform/animator/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea {

// Copies each positive multiplier of the first SubWaterDino in the scene to the animator, through
// a subscription made once at start; with no train in the scene, nothing is subscribed.
void WaterDinoAnimControl::Start() {
  static const int kMultiplier = Animator::StringToHash("Multiplier");
  if (!_animator) _animator = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
  SubWaterDino* train = World::Current().FindObjectOfType<SubWaterDino>(true);
  if (!train) return;
  Ref<Animator> animator = _animator;
  train->_multiplier.Subscribe(
      [animator](const float& value) {
        // Zero and negative values are dropped, so the animator keeps its last positive speed.
        if (value <= 0.f) return;
        if (Animator* a = animator.Get()) a->SetFloat(kMultiplier, value);
      },
      Id());
}

}  // namespace cretacea
