// The take-down message as a car's scene event.
#include "visitors/CarEventHelper.h"

#include "platform/bus/MessageBus.h"

namespace cretacea {

void CarEventHelper::Start() {
  MessageBus::Current().AddListener(
      "MessageBeforeTakeDownGuestFromCar", [this](const Message& m) { BeforeTakeDownGuestFromCar(m); }, Id());
}

void CarEventHelper::BeforeTakeDownGuestFromCar(const Message&) {
  for (const auto& action : std::vector(OnBeforeTakeDownGuestFromCar))
    if (action) action();
}

}  // namespace cretacea
