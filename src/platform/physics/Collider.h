// Base of the shapes that pointer rays can hit. A collider counts while it is enabled and its object is
// active; switching it off is how the game makes an object untappable.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/Ray.h"

#include <cstdint>
#include <optional>

namespace cretacea {

struct ColliderHit {
  float distance = 0.f;
  Vec3 point{0.f};
  Vec3 normal{0.f};
};

class Collider : public Component {
 public:
  // Centre of the shape in the object's local space.
  Vec3 center{0.f};
  // Layer 0..31, tested against the ray cast's layer mask.
  int layer = 0;

  // Where the ray enters the shape, when it does at a distance in [0, maxDistance]. A ray that starts
  // inside the shape does not hit it.
  virtual std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const = 0;
  // The shape's centre in world space.
  Vec3 WorldCenter() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cretacea
