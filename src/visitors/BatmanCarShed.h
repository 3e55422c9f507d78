// A car top that swings open as the visitors are about to get out and closes when the car leaves.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/CarAnimationBase.h"

#include <string>

namespace cretacea {

class Car;

class BatmanCarShed : public CarAnimationBase {
 public:
  float duration = 1.f;
  Ref<Car> _car;
  std::string message = "MessageBeforeTakeDownGuestFromCar";

  void Start() override;
  void DoAnimation(const Message* msg) override;
  void PlayBackAnimation() override;
};

}  // namespace cretacea
