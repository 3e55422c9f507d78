// A car top that opens as the take-down begins.
#include "visitors/BatmanCarShed.h"

#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"
#include "visitors/Car.h"

namespace cretacea {

// Turns a car's top open when the bus message names the car found among its parents, and turns it
// back to zero rotation on PlayBackAnimation. Start must run first, since it both subscribes and
// looks up the car that DoAnimation compares against.
void BatmanCarShed::Start() {
  MessageBus::Current().AddListener(message, [this](const Message& m) { DoAnimation(&m); }, Id());
  _car = Ref<Car>(gameObject()->GetComponentInParent<Car>());
}

void BatmanCarShed::DoAnimation(const Message* msg) {
  if (msg && Car::FromMessage(*msg) != _car.Get()) return;
  Tweens::LocalRotate(transform(), Vec3(0.f, 300.f, 0.f), duration, RotateMode::Fast).SetEase(Ease::InOutBack);
}

void BatmanCarShed::PlayBackAnimation() {
  Tweens::LocalRotate(transform(), Vec3(0.f), duration, RotateMode::Fast).SetEase(Ease::InOutBack);
}

}  // namespace cretacea
