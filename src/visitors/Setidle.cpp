// A riding animal that runs with its car.
#include "visitors/Setidle.h"

#include "core/Util.h"
#include "platform/animator/Animator.h"
#include "platform/object/GameObject.h"
#include "visitors/Car.h"

namespace cretacea {

// Drives one animator from the speed its car publishes: Start subscribes to the car found above
// it, and each reported speed leads to the idle or the run trigger. The animator is looked up anew
// on each call, so every user has to handle null.
Animator* Setidle::animator() const {
  if (Animator* a = m_Animator.Get()) return a;
  return gameObject()->GetComponentInChildren<Animator>(true);
}

void Setidle::Start() {
  Animator* a = animator();
  if (a) {
    GoForward();
    a->SetBool(Idle, IsIdle);
  }
  _car = Ref<Car>(gameObject()->GetComponentInParent<Car>());
  if (Car* car = _car.Get()) {
    _speed = car->realSpeed.Subscribe(
        [this](const float& v) {
          // A speed of 0.5 still counts as standing, while 0.6 starts the run.
          if (v <= 0.5f) {
            SetIdle();
            return;
          }
          Animator* anim = animator();
          if (anim && !Util::IsAnimationIsPlaying(anim, Run)) {
            anim->SetTrigger(Run);
            anim->SetFloat(Multiplier, 1.f);
          }
        },
        Id());
  }
}

void Setidle::OnEnable() { GoForward(); }

// The subscribed lambda holds a raw this, so the subscription must end with the object.
void Setidle::OnDestroy() { _speed.Dispose(); }

void Setidle::GoForward() {
  Animator* a = animator();
  if (!a || !Util::IsAnimationIsPlaying(a, Run)) return;
  a->SetTrigger(Run);
  a->SetFloat(Multiplier, 1.f);
}

void Setidle::SetIdle() {
  Animator* a = animator();
  // Slow readings may come repeatedly; the trigger is set only when idle is not playing yet.
  if (!a || Util::IsAnimationIsPlaying(a, Idle)) return;
  a->SetTrigger(Idle);
}

void Setidle::GoBackward() {
  Animator* a = animator();
  if (!a || Util::IsAnimationIsPlaying(a, "run")) return;
  a->SetTrigger(Run);
  a->SetFloat(Multiplier, multiplier);
}

}  // namespace cretacea
