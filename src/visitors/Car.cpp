// A car on the car road and the way car messages name it.
#include "visitors/Car.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "visitors/CarSeatingController.h"
#include "visitors/CarShakeAnimation.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/Graphway.h"

namespace cretacea {

// Puts a car on the graph found beside the scene's CarPath marker and converts between cars and
// bus payloads. Awake replaces whatever graph the base class set, even with null when no road is
// found, which it logs.
void Car::Awake() {
  AbstractMovingObject::Awake();
  CarPath* marker = World::Current().FindObjectOfType<CarPath>(true);
  Graphway* road = marker ? marker->gameObject()->GetComponent<Graphway>() : nullptr;
  _carPath = Ref<CarPath>(marker);
  _graphway = Ref<Graphway>(road);
  _carShakeAnimation = Ref<CarShakeAnimation>(gameObject()->GetComponent<CarShakeAnimation>());
  if (!road) Log::Error("Car Path = null");
}

CarSeatingController* Car::SeatingController() const {
  if (CarSeatingController* s = _seatingController.Get()) return s;
  // Looked up on each call and not stored, so _seatingController stays as the scene set it.
  return gameObject()->GetComponent<CarSeatingController>();
}

CarShakeAnimation* Car::ShakeAnimation() const { return _carShakeAnimation.Get(); }

std::any Car::Payload(Car* car) { return Ref<Car>(car); }

Car* Car::FromMessage(const Message& message) {
  // The first payload type that matches decides: an empty Ref<Car> gives nullptr without trying
  // the other two forms.
  if (auto r = message.Get<Ref<Car>>()) return r->Get();
  if (auto r = message.Get<Ref<AbstractMovingObject>>()) return r->As<Car>().Get();
  if (auto r = message.Get<Ref<GameObject>>()) {
    GameObject* go = r->Get();
    return go ? go->GetComponent<Car>() : nullptr;
  }
  return nullptr;
}

}  // namespace cretacea
