// A sphere collider: centre and radius in the object's local space; the radius grows with the largest
// scale axis of the object.
#pragma once

#include "platform/physics/Collider.h"

namespace cretacea {

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  float WorldRadius() const;
  std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace cretacea
