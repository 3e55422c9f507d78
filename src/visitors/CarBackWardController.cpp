// Hangs a car under its backward or its forward pivot.
#include "visitors/CarBackWardController.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace cretacea {

Transform* CarBackWardController::CarForwardParent() const { return _carForwardParent.Get(); }
Transform* CarBackWardController::CarBackwardParent() const { return _carBackwardParent.Get(); }

void CarBackWardController::ChangeToBackwardParent() { Swap(_carForwardParent.Get(), _carBackwardParent.Get()); }

void CarBackWardController::ChangeToForwardParent() { Swap(_carBackwardParent.Get(), _carForwardParent.Get()); }

void CarBackWardController::Swap(Transform* from, Transform* to) {
  if (!from || !to) {
    Log::Error("The car \"{}\" lacks a pivot to back out with", gameObject()->name());
    return;
  }
  std::vector<Transform*> held = from->children();
  for (Transform* t : held) t->SetParent(nullptr, true);
  for (Transform* t : {_car.Get(), from, transform()}) {
    // The pivot itself and anything above it cannot hang under it.
    if (!t || t == to || to->IsChildOf(t)) continue;
    t->SetParent(to, true);
  }
}

}  // namespace cretacea
