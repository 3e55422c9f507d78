// Keeps a car's top speed at the economy's driving speed, also after a figure bonus changes it.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Car;

class CarSpeedController : public Component {
 public:
  float _currentSpeed = 0.f;
  Ref<Car> _car;

  void Awake() override;
  void SetCarSpeed();
  // "ChangeSpeedMove".
  void CallBackEventChangeSpeedMove(const Message& message);
};

}  // namespace cretacea
