// Position constraint: weighted sources, offset and blend.
#include "platform/constraint/PositionConstraint.h"

#include "platform/log/Log.h"
#include "platform/object/Transform.h"

namespace cretacea {

// Keeps a list of weighted sources and, on each Apply, averages the living ones with positive
// weight, adds the offset and blends from the rest position. The index returned here holds only
// until a source at a lower or equal index is removed.
int PositionConstraint::AddSource(Transform* source, float sourceWeight) {
  sources_.push_back({Ref<Transform>(source), sourceWeight});
  return sourceCount() - 1;
}

void PositionConstraint::RemoveSource(int index) {
  if (index < 0 || index >= sourceCount()) {
    Log::Warning("PositionConstraint on \"{}\": no source {} to remove ({} sources)", name(), index, sourceCount());
    return;
  }
  sources_.erase(sources_.begin() + index);
}

const ConstraintSource& PositionConstraint::GetSource(int index) const {
  // Gives bad indices a lasting object to refer to, with a default source and weight 1.
  static const ConstraintSource none;
  if (index < 0 || index >= sourceCount()) return none;
  return sources_[static_cast<size_t>(index)];
}

void PositionConstraint::Apply() {
  if (!constraintActive || !isActiveAndEnabled()) return;
  Vec3 sum(0.f);
  float total = 0.f;
  // A source that was destroyed (a seat of a swapped model) no longer pulls.
  for (const auto& s : sources_)
    if (Transform* t = s.source.Get(); t && s.weight > 0.f) {
      sum += t->position() * s.weight;
      total += s.weight;
    }
  // With nothing pulling, the object stays where it is rather than dividing by zero.
  if (total <= 0.f) return;
  // Sources at x = 0 (weight 1) and x = 4 (weight 3) give 12 / 4 = 3; offset 1 makes 4, and blend
  // 0.5 from rest 0 gives 2.
  Vec3 pinned = sum / total + translationOffset;
  float w = Math::Clamp01(weight);
  transform()->SetPosition(translationAtRest + (pinned - translationAtRest) * w);
}

}  // namespace cretacea
