// Turns a car's wheels with the car's effective speed, the other way round while it backs out.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"

#include <functional>
#include <vector>

namespace cretacea {

class Car;
class Transform;

class CarWheelAnimation : public Component {
 public:
  // The wheel transforms (scene).
  std::vector<Ref<Transform>> carWheelAnimations;
  // Scene events.
  std::vector<std::function<void()>> OnCarGoBackward;
  std::vector<std::function<void()>> OnCarGoForward;
  Ref<Car> _car;
  float _speed = 0.f;
  float multiplier = 15.f;
  // -1 forward, +1 backwards.
  float _direction = -1.f;
  Subscription carForward;
  Subscription carBackward;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void RegisterCar();
  // "CarStartBackwardEvent".
  void PlayBackWard(const Message& message);
  // "CarStopBackwardEvent".
  void PlayAnimCarWheel(const Message& message);
  // Only tells whether the message is about this car.
  void StopCarWheel(const Message& message);

 private:
  void Follow(Car* car, Subscription& into);
};

}  // namespace cretacea
