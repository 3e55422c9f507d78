// Turns the take-down message into a scene event of the car that carries it.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"

#include <functional>
#include <vector>

namespace cretacea {

class CarEventHelper : public Component {
 public:
  // Scene event.
  std::vector<std::function<void()>> OnBeforeTakeDownGuestFromCar;

  void Start() override;
  // "MessageBeforeTakeDownGuestFromCar" about any car.
  void BeforeTakeDownGuestFromCar(const Message& message);
};

}  // namespace cretacea
