// A car top that opens after the take-down.
#include "visitors/CarShed.h"

#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"
#include "visitors/Car.h"

namespace cretacea {

// Opens and closes a car's top like a hinged lid and runs scene actions just before each turn.
// Start subscribes and finds the owning car; a message about another car stops DoAnimation before
// its actions run.
void CarShed::Start() {
  MessageBus::Current().AddListener(message, [this](const Message& m) { DoAnimation(&m); }, Id());
  _car = Ref<Car>(gameObject()->GetComponentInParent<Car>());
}

void CarShed::DoAnimation(const Message* msg) {
  if (msg && Car::FromMessage(*msg) != _car.Get()) return;
  // Loops over a copy, so an action may change the list while it runs.
  for (const auto& action : std::vector(OnGuestDownFromCar))
    if (action) action();
  Tweens::LocalRotate(transform(), Vec3(0.f, 313.f, 0.f), duration, RotateMode::Fast).SetEase(Ease::InOutBack);
}

void CarShed::PlayBackAnimation() {
  for (const auto& action : std::vector(OnCarStartGoAgian))
    if (action) action();
  Tweens::LocalRotate(transform(), Vec3(0.f), duration, RotateMode::Fast).SetEase(Ease::InOutBack);
}

}  // namespace cretacea
