// A visitor's car: a mover on the car road (the `CarPath` graph) with its seats and its body squash.
// Car messages on the bus ("CarStartBackwardEvent", "CarStopBackwardEvent" and the take-down
// messages) carry the car as a Ref<Car>; `FromMessage` reads it back.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Ref.h"
#include "visitors/paths/AbstractMovingObject.h"

#include <any>

namespace cretacea {

class CarSeatingController;
class CarShakeAnimation;

class Car : public AbstractMovingObject {
 public:
  // Its seats (scene); the controller on the same object when not set.
  Ref<CarSeatingController> _seatingController;
  Ref<CarShakeAnimation> _carShakeAnimation;

  void Awake() override;

  CarSeatingController* SeatingController() const;
  CarShakeAnimation* ShakeAnimation() const;

  // The payload of a message about a car.
  static std::any Payload(Car* car);
  // The car a message is about, or nullptr (also accepts a mover or an object handle).
  static Car* FromMessage(const Message& message);
};

}  // namespace cretacea
