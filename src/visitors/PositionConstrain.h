// Pins a visitor or an effect to a moving transform (a ride's seat, a visitor's head) through the
// engine's position constraint on the same object.
#pragma once

#include "platform/constraint/PositionConstraint.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Transform;

class PositionConstrain : public Component {
 public:
  Ref<PositionConstraint> _positionConstraint;

  void Awake() override;
  // Follows `source` at `offset`; each call adds one more source.
  void SetSource(Transform* source, const Vec3& offset);
  // Drops the first source.
  void RemoveTargetPositionConstraint();
};

}  // namespace cretacea
