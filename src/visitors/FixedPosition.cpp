// Orientation lock.
#include "visitors/FixedPosition.h"

#include "platform/object/Transform.h"

namespace cretacea {

// Awake stores the local rotation once; Update writes it back each frame, overriding turns made
// since.
void FixedPosition::Awake() {
  _transform = transform();
  _quaternion = _transform->localRotation();
}

void FixedPosition::Update() { _transform->SetRotation(_quaternion); }

}  // namespace cretacea
