// An animal riding on a car: it runs while the car drives, idles while it stands, runs backwards at
// half speed while the car backs out.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"

#include <string>

namespace cretacea {

class Animator;
class Car;

class Setidle : public Component {
 public:
  inline static const std::string Multiplier = "Multiplier";
  inline static const std::string Idle = "Idle";
  inline static const std::string Run = "Run";
  inline static const std::string Back = "Back";

  // Its animator (scene); the one on its object or below when not set.
  Ref<Animator> m_Animator;
  bool IsIdle = false;
  float multiplier = -0.5f;
  Ref<Car> _car;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Bound to the wheels' scene events.
  void GoForward();
  void GoBackward();
  void SetIdle();

 private:
  Animator* animator() const;
  Subscription _speed;
};

}  // namespace cretacea
