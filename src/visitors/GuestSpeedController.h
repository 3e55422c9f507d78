// Keeps a visitor's top speed at the economy's walking speed, also after a figure bonus changes it.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Guest;

class GuestSpeedController : public Component {
 public:
  // Its visitor (scene); the visitor on the same object when not set.
  Ref<Guest> _guest;
  float _currentSpeed = 0.f;

  void Awake() override;
  void OnDestroy() override;
  // "ChangeSpeedMove": a VIP loses its 1.5 factor too.
  void CallBackEventChangeSpeedMove(const Message& message);

 private:
  void Apply();
};

}  // namespace cretacea
