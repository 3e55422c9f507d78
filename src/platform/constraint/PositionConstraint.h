// Pins an object's position to the weighted average of source transforms plus an offset, applied in
// the late update (after the frame's movements and tweens), so a rider stays on a moving seat. The
// constraint's weight blends from the rest position (weight 0) to the pinned one (weight 1).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class Transform;

struct ConstraintSource {
  Ref<Transform> source;
  float weight = 1.f;
};

class PositionConstraint final : public Component {
 public:
  bool constraintActive = false;
  float weight = 1.f;
  Vec3 translationOffset{0.f};
  Vec3 translationAtRest{0.f};

  // Returns the new source's index.
  int AddSource(Transform* source, float sourceWeight = 1.f);
  // Out-of-range indices are refused with a warning.
  void RemoveSource(int index);
  int sourceCount() const { return static_cast<int>(sources_.size()); }
  const ConstraintSource& GetSource(int index) const;

  // Moves the object now, as the late update does.
  void Apply();
  void LateUpdate() override { Apply(); }

 private:
  std::vector<ConstraintSource> sources_;
};

}  // namespace cretacea
