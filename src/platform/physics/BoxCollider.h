// A box collider: an axis-aligned box in the object's local space (centre and size), turned and
// scaled with the object.
#pragma once

#include "platform/physics/Collider.h"

namespace cretacea {

class BoxCollider final : public Collider {
 public:
  Vec3 size{1.f};

  std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace cretacea
