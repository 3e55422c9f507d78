// Flying dinosaur animator triggers.
#include "constructions/AnimFlyDinoController.h"

#include "platform/object/GameObject.h"

namespace cretacea {

// Passes rest and flight requests to the animator as triggers, starting at rest; an object without
// an animator ignores them all.
void AnimFlyDinoController::Awake() {
  _animator = Ref<Animator>(gameObject()->GetComponent<Animator>());
  IdleAnim();
}

void AnimFlyDinoController::FlyAnim() {
  if (Animator* a = _animator.Get()) a->SetTrigger(Fly);
}

void AnimFlyDinoController::IdleAnim() {
  if (Animator* a = _animator.Get()) a->SetTrigger(Idle);
}

}  // namespace cretacea
