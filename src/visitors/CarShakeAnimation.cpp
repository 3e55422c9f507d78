// The squash of a driving car's body.
#include "visitors/CarShakeAnimation.h"

#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"
#include "visitors/Car.h"

namespace cretacea {

void CarShakeAnimation::Awake() {
  MessageBus::Current().AddListener(startMoveEvent, [this](const Message& m) { PlayShakeAnim(m); }, Id());
  _tween = Tweens::Scale(transform(), Vec3(1.f, 1.05f, 1.f), 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void CarShakeAnimation::OnDestroy() { _tween.Kill(); }

void CarShakeAnimation::PlayShakeAnim(const Message& message) {
  // Each car's squash is paused on its own when it parks, so only the car the message names resumes;
  // a message that names no car resumes every car.
  Car* about = Car::FromMessage(message);
  if (about && about != gameObject()->GetComponentInParent<Car>()) return;
  _tween.Play();
}

void CarShakeAnimation::PauseShakeAnim() { _tween.Pause(); }

}  // namespace cretacea
