// Train car seats: shown, hidden, shrunk, emptied.
#include "constructions/TrainCar.h"

#include "core/Util.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "visitors/Seat.h"

namespace cretacea {

// Shows and hides one car's seat mesh and frees what sits on its seats; a car starts hidden and
// counts as activated from EnableSeatMesh on, even if the mesh is later hidden or shrunk.
void TrainCar::Awake() {
  AbstractTrain::Awake();
  if (GameObject* m = seatMesh.Get()) m->SetActive(false);
  _isActivated = false;
}

void TrainCar::EnableSeatMesh() {
  if (GameObject* m = seatMesh.Get()) {
    m->SetActive(true);
    Util::ScaleUpStatic(m->transform(), false);
  }
  _isActivated = true;
}

void TrainCar::DisableSeatMesh() {
  if (GameObject* m = seatMesh.Get()) m->SetActive(false);
}

void TrainCar::ScaleDown() {
  if (GameObject* m = seatMesh.Get()) Util::ScaleDownStatic(m->transform(), false);
}

void TrainCar::DetachChildren() {
  for (Seat* seat : gameObject()->GetComponentsInChildren<Seat>(true)) {
    // A copy of the list, because unparenting a child changes the seat's own children during the
    // loop.
    auto children = seat->transform()->children();
    for (Transform* child : children) child->SetParent(nullptr);
  }
}

}  // namespace cretacea
