// A car's top speed follows the economy's driving speed.
#include "visitors/CarSpeedController.h"

#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "visitors/Car.h"

namespace cretacea {

// Copies the economy's driving speed into the car's MAX_SPEED at creation and again on a
// ChangeSpeedMove message. The message content is ignored, since SetCarSpeed reads the value
// afresh. Without a Car on the object only _currentSpeed is updated.
void CarSpeedController::Awake() {
  _car = Ref<Car>(gameObject()->GetComponent<Car>());
  SetCarSpeed();
  MessageBus::Current().AddListener(
      ConstString::EventChangeSpeedMove, [this](const Message& m) { CallBackEventChangeSpeedMove(m); }, Id());
}

void CarSpeedController::SetCarSpeed() {
  _currentSpeed = EconomyManager::GetSpeedMove(false);
  if (Car* c = _car.Get()) c->MAX_SPEED = _currentSpeed;
}

void CarSpeedController::CallBackEventChangeSpeedMove(const Message&) { SetCarSpeed(); }

}  // namespace cretacea
