// Pin and unpin through the engine's position constraint.
#include "visitors/PositionConstrain.h"

#include "platform/object/GameObject.h"

namespace cretacea {

// Finds the constraint on the same object unless one is already set, then adds or drops sources on
// it. Both operations do nothing while no constraint is held.
void PositionConstrain::Awake() {
  if (!_positionConstraint) _positionConstraint = gameObject()->GetComponent<PositionConstraint>();
}

void PositionConstrain::SetSource(Transform* source, const Vec3& offset) {
  PositionConstraint* c = _positionConstraint.Get();
  if (!c) return;
  c->translationOffset = offset;
  c->AddSource(source, 1.f);
  c->constraintActive = true;
}

void PositionConstrain::RemoveTargetPositionConstraint() {
  PositionConstraint* c = _positionConstraint.Get();
  // The count is checked first, so unpinning with no source changes nothing.
  if (c && c->sourceCount() > 0) c->RemoveSource(0);
}

}  // namespace cretacea
