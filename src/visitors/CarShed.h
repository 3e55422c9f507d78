// A car top that swings open once the visitors have got out and closes when the car leaves again.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/CarAnimationBase.h"

#include <functional>
#include <string>
#include <vector>

namespace cretacea {

class Car;

class CarShed : public CarAnimationBase {
 public:
  float duration = 1.f;
  // Scene events.
  std::vector<std::function<void()>> OnGuestDownFromCar;
  std::vector<std::function<void()>> OnCarStartGoAgian;
  Ref<Car> _car;
  std::string message = "MessageAfterTakeDownGuestFromCar";

  void Start() override;
  void DoAnimation(const Message* msg) override;
  void PlayBackAnimation() override;
};

}  // namespace cretacea
