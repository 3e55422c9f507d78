// Wheels that turn with the car, backwards while it backs out.
#include "visitors/CarWheelAnimation.h"

#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "visitors/Car.h"

namespace cretacea {

namespace {

void Raise(const std::vector<std::function<void()>>& event) {
  for (const auto& action : std::vector(event))
    if (action) action();
}

}  // namespace

void CarWheelAnimation::Start() {
  MessageBus& bus = MessageBus::Current();
  bus.AddListener("CarStartBackwardEvent", [this](const Message& m) { PlayBackWard(m); }, Id());
  bus.AddListener("CarStopBackwardEvent", [this](const Message& m) { PlayAnimCarWheel(m); }, Id());
  RegisterCar();
}

void CarWheelAnimation::RegisterCar() {
  _car = Ref<Car>(gameObject()->GetComponentInParent<Car>());
  Follow(_car.Get(), carForward);
}

void CarWheelAnimation::Follow(Car* car, Subscription& into) {
  into.Dispose();
  if (!car) return;
  into = car->realSpeed.Subscribe([this](const float& v) { _speed = v; }, Id());
}

void CarWheelAnimation::Update() {
  // An amount per frame, as the wheels were authored.
  const float degrees = _speed * multiplier * _direction;
  if (degrees == 0.f) return;  // a standing car: most of the car park
  for (const Ref<Transform>& r : carWheelAnimations)
    if (Transform* wheel = r.Get()) wheel->Rotate(Vec3(0.f, degrees, 0.f));
}

void CarWheelAnimation::OnDestroy() {
  carForward.Dispose();
  carBackward.Dispose();
}

void CarWheelAnimation::PlayBackWard(const Message& message) {
  if (!_car || Car::FromMessage(message) != _car.Get()) return;
  Raise(OnCarGoBackward);
  _direction = 1.f;
  carForward.Dispose();
  // The body now hangs under the backward pivot, whose own car mover drives it.
  Follow(gameObject()->GetComponentInParent<Car>(), carBackward);
}

void CarWheelAnimation::PlayAnimCarWheel(const Message& message) {
  if (!_car || Car::FromMessage(message) != _car.Get()) return;
  Raise(OnCarGoForward);
  _direction = -1.f;
  carBackward.Dispose();
  Follow(_car.Get(), carForward);
}

void CarWheelAnimation::StopCarWheel(const Message& message) { (void)(Car::FromMessage(message) == _car.Get()); }

}  // namespace cretacea
